/*
 * Carries a plant ball from its shot to its burst, and the burst to what it hits. The ball flies
 * in depth towards the play plane at 0 and bursts once on passing it; inside a pipe it ends there,
 * otherwise it greys and flies on until it splats on the garden's fence or is too deep. The burst
 * is an entity of its own, o_explosion_plant, which measures the bird when made and a frame later
 * acts on the bird, pipes, slingshot birds and flies. Smoke and splats are pictures that affect
 * nothing else here.
 */
#include "weapons/o_plant_ball.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "level/flies.h"
#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/pipes.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "weapons/o_abird.h"
#include "weapons/o_rock.h"

namespace pp {

namespace {

constexpr SpriteName s_plant_ball{"s_plant_ball"};
constexpr SpriteName s_rock_exp{"s_rock_exp"};
constexpr SpriteName s_explosion{"s_explosion"};
constexpr SpriteName s_plant_splats[] = {SpriteName{"s_plant_splat1"}, SpriteName{"s_plant_splat2"},
                                         SpriteName{"s_plant_splat3"}};
constexpr SoundName snd_brickpunch{"snd_brickpunch"};
constexpr SoundName snd_plant_fences{"snd_plant_fences"};

// Flies within 65 pixels of a burst are shot down.
void kill_flies_near(World& world, double x, double y) {
  // Handles are gathered first and the flies shot after the walk, so shot_down cannot disturb the
  // walk. Each handle is looked up again in case its fly has gone meanwhile.
  std::vector<Handle<o_fly>> near;
  world.each<o_fly>([&](o_fly& fly) {
    if (std::hypot(fly.x - x, fly.y - y) < tuning::kBurstFlyReach) near.push_back(fly.handle());
  });
  for (const Handle<o_fly>& fly : near)
    if (o_fly* f = fly.get()) f->shot_down();
}

}  // namespace

// ---- o_plant_ball ----

void o_plant_ball::on_create() {
  parallax = true;
  depth = tuning::kBallStartDepth;
  last_view_x = view().x;
  // Waits a frame because o_plant::shoot sets the depth and the aim only after create has
  // returned.
  after(1, [this] { take_aim(); });
}

void o_plant_ball::take_aim() {
  // The frames to the play plane; a ball set there already still flies one.
  const double t = std::max(1.0, std::abs(depth / depth_speed));
  x_speed = (cel_x - x) / t;
  y_speed = tuning::kBallLift * (cel_y - y) / t;
  // Brings the vertical speed to 0 just as the ball reaches the plane. With a y_speed of -20 and a
  // t of 10 it is 2: the ball rises 20, 18 and so on down to 2, 110 pixels in all, then falls.
  gyorsulas = -y_speed / t;
}

void o_plant_ball::on_step() {
  // The view's own movement is added to x, so the ball's flight on screen does not depend on the
  // scrolling.
  const double moved = view().x - last_view_x;
  last_view_x = view().x;
  x += x_speed + moved;
  y += y_speed;
  y_speed += gyorsulas;
  if (!oszlop) x_speed *= tuning::kBallDrag;
  depth += depth_speed;
  if (depth > tuning::kBallGoneDepth) {
    destroy();
    return;
  }
  // tulment lets the ball burst only once, though its depth stays above 0 from here on. A burst in
  // a pipe has already destroyed the ball, hence the return.
  if (!tulment && depth > 0) {
    burst();
    if (oszlop) return;
  }
  if (tulment)
    szurke = std::max(tuning::kBallGreyMin, tuning::kBallGreyStart - tuning::kBallGreyFade * depth);
  // On the garden's fence a ball that flies low leaves a splat.
  const GameState& s = g();
  // The depth window is one step wide, so a ball is tested in it on a single frame. With a splat
  // depth of 10 and a speed of 3, depths 6, 9 and 12 match only at 9.
  if (s.zombie_back && depth >= tuning::kBallSplatDepth - depth_speed &&
      depth < tuning::kBallSplatDepth && y > s.GROUND_Y - tuning::kBallSplatAboveGround) {
    world().create<o_plant_ball_placs>(x, y);
    destroy();
  }
}

// The explosion is made whether or not a pipe is hit. Only the nearest pipe of each kind is
// tested, and either may be absent.
void o_plant_ball::burst() {
  tulment = true;
  world().create<o_explosion_plant>(x, y);
  const o_pipe_down* upper = world().nearest<o_pipe_down>(x, y);
  const o_pipe_up* lower = world().nearest<o_pipe_up>(x, y);
  if ((upper != nullptr && upper->holds(x, y, tuning::kBallPipeGrow)) ||
      (lower != nullptr && lower->holds(x, y, tuning::kBallPipeGrow))) {
    oszlop = true;
    destroy();
  }
}

void o_plant_ball::on_draw() {
  // The picture follows the depth covered since kBallStartDepth, not time, and holds the last
  // frame once the ball is deeper.
  const double frame = std::min(tuning::kBallFrames - 1,
                                std::floor((depth - tuning::kBallStartDepth) /
                                           tuning::kBallFrameSpan * tuning::kBallFrameScale));
  const auto grey = static_cast<uint8_t>(std::clamp(szurke, 0.0, 255.0));
  draw().sprite(assets().get(s_plant_ball), std::max(0.0, frame), x, y, 1, 1, 0, {grey, grey, grey},
                alp);
}

// ---- o_explosion_plant ----

void o_explosion_plant::on_create() {
  depth = tuning::kExplosionDepth - rng().random(tuning::kExplosionDepthRange);
  rot = rng().irandom(4) * 90;
  dist = tuning::kBurstReach;  // no bird: nothing near
  if (const o_ruvo* bird = g().RUVO.get()) {
    // The lower limit on the distance also limits the push that act() works out from it.
    dist = std::max(tuning::kBurstMinDist, std::hypot(bird->x - x, bird->y - y));
    dir = point_direction(x, y, bird->x, bird->y);
  }
  after(1, [this] { act(); });
}

// Uses the distance and direction measured in on_create, even if the bird has moved in the frame
// between.
void o_explosion_plant::act() {
  GameState& s = g();
  if (o_ruvo* bird = s.RUVO.get(); bird != nullptr && near_bird()) {
    // The push falls evenly with distance. Were the base 200 and the divisor 10, a bird 100 pixels
    // away would get 10 and one 150 away 5.
    const double push = (tuning::kBurstPushBase - dist) / tuning::kBurstPushDivisor;
    bird->x_speed += std::cos(dir * kRadPerDeg) * push;
    bird->y_speed -= std::sin(dir * kRadPerDeg) * push;
    bird->kileng_ido = tuning::kBurstKnockFrames;
    if (auto number = world().create<o_szam_sebzes>((x + bird->x) / 2, (y + bird->y) / 2))
      number->number = s.damage_plant;
    play_sound(ctx(), assets().get(snd_brickpunch), tuning::kBurstPriority);
  }
  // Each pipe twice, either side of the burst; the first cut may have taken the pipe.
  if (o_pipe_down* upper = world().nearest<o_pipe_down>(x, y)) {
    const Handle<o_pipe_down> pipe = upper->handle();
    pipe_tori_masik_pipe2(*upper, x - tuning::kBurstCutSide, y, false);
    if (pipe) pipe_tori_masik_pipe2(*upper, x + tuning::kBurstCutSide, y, false);
  }
  if (o_pipe_up* lower = world().nearest<o_pipe_up>(x, y)) {
    const Handle<o_pipe_up> pipe = lower->handle();
    pipe_tori_masik_pipe(*lower, x - tuning::kBurstCutSide, y, false);
    if (pipe) pipe_tori_masik_pipe(*lower, x + tuning::kBurstCutSide, y, false);
  }
  plant_blast_hits_slingshot_birds(world(), x, y);
  kill_flies_near(world(), x, y);
}

void o_explosion_plant::on_step() {
  img += tuning::kBurstFrameStep;
  if (img >= tuning::kBurstFrames) destroy();
}

void o_explosion_plant::on_draw() {
  // The picture appears only with the bird near, halfway between it and the burst; the entity runs
  // out its frames either way.
  const o_ruvo* bird = g().RUVO.get();
  if (!near_bird() || bird == nullptr) return;
  draw().sprite(assets().get(s_rock_exp), std::floor(img), (x + bird->x) / 2, (y + bird->y) / 2,
                tuning::kSlotScale, tuning::kSlotScale, rot);
}

// ---- o_plant_smoke ----

void o_plant_smoke::on_create() {
  parallax = true;
  depth = tuning::kPuffDepth;
  // Drawn tilt-displaced, it starts where the undisplaced mouth is.
  x += g().doles_x * depth;
  y += g().doles * depth;
  // Taking off half the spread centres the random part on kPuffSpeedX.
  x_speed = tuning::kPuffSpeedX + rng().random(tuning::kPuffSpread) - tuning::kPuffSpread / 2;
  y_speed = rng().random(tuning::kPuffSpread) - tuning::kPuffRise;
  rot = rng().irandom(4) * 90;
}

void o_plant_smoke::on_step() {
  x += x_speed;
  y += y_speed;
  im += 1;
  if (im >= tuning::kPuffFrames) destroy();
}

void o_plant_smoke::on_draw() {
  draw().sprite(assets().get(s_explosion), im, x, y, 1, 1, rot, kWhite, tuning::kPuffAlpha);
}

// ---- o_plant_ball_placs ----

void o_plant_ball_placs::on_create() {
  parallax = true;
  depth = tuning::kSplatDepth;
  // The argument is the number of pictures in s_plant_splats; change the two together.
  image = assets().get(s_plant_splats[rng().irandom(3)]);
  rot = rng().irandom(4) * 90;
  play_sound(ctx(), assets().get(snd_plant_fences), tuning::kSplatPriority);
}

void o_plant_ball_placs::on_step() {
  x += tutorial_running(world()) ? tuning::kSplatTutorialDrift : tuning::kSplatDrift;
  const double last = image == kNoAsset ? 0 : assets().sprite_info(image).frames - 1;
  // Plays once and stays on the last frame: a picture of 5 frames stops at 4, a missing one at 0.
  im = std::min(im + tuning::kSplatFrameStep, last);
  if (x < view().x - tuning::kSplatGone) destroy();
}

void o_plant_ball_placs::on_draw() {
  const double sc = tuning::kSlotScale;
  // The same picture in black, a little higher, goes down first so that the splat covers it.
  draw().sprite(image, std::floor(im), x, y - tuning::kSplatShadowAbove, sc, sc, rot, kBlack,
                tuning::kSplatShadowAlpha);
  draw().sprite(image, std::floor(im), x, y, sc, sc, rot);
}

}  // namespace pp
