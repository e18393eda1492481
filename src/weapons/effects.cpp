/*
 * Scatters short-lived sprites: a maker creates one at a point, on_create rolls its random start,
 * and each step advances it until it removes itself. Falling bits end once they are past the
 * view's lower or left edge, while puffs, the splash and the smack end when their frame counter
 * runs out; the vase's puff obeys both tests. The effects do not know of one another, and what
 * they share is read from the game state: the ground line, the block world's flag and its
 * darkening. The create functions at the end let the pipes make effects without choosing the type
 * themselves.
 */
#include "weapons/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "level/level_parts.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_vase_par{"s_vase_par"};
constexpr SpriteName s_explosion{"s_explosion"};
constexpr SpriteName s_rock{"s_rock"};
constexpr SpriteName s_minecraft_snowball{"s_minecraft_snowball"};
constexpr SpriteName s_tomato_drop{"s_tomato_drop"};
constexpr SpriteName s_minecraft_egg_drop{"s_minecraft_egg_drop"};
constexpr SpriteName s_csobban{"s_csobban"};
constexpr SpriteName s_rock_exp{"s_rock_exp"};
constexpr std::array<SoundName, 3> snd_columnsplash{
    SoundName{"snd_columnsplash1"}, SoundName{"snd_columnsplash2"}, SoundName{"snd_columnsplash3"}};

constexpr int kRockFrames = 3;  // frames of s_rock and of s_tomato_drop
constexpr int kDripFrames = 3;

// irandom(4) gives 0 to 3, so the angle is 0, 90, 180 or 270 and a sprite turned by it stays
// square to the screen.
double quarter_turn(Random& rng) {
  return 90.0 * rng.irandom(4);
}

// The block world's darkening of 255 - dungeon_percent x force per channel.
Color dungeon_darkening(const GameState& s) {
  // The clamp has to come before the cast, since turning a double outside the range of uint8_t
  // into one is undefined. A product of 55 gives a grey of 200; 255 or more gives black.
  const auto c = static_cast<uint8_t>(std::clamp(255 - s.dungeon_percent * s.force, 0.0, 255.0));
  return {c, c, c};
}

// Beyond the view's left or bottom edge by `margin`.
bool left_view(const Entity& e, double margin_below, double margin_behind) {
  // y grows downward. The top and right edges are not tested: a bit thrown up past the top comes
  // down again by its gravity.
  const View& v = e.view();
  return e.y > v.y + v.h + margin_below || e.x < v.x - margin_behind;
}

}  // namespace

// ---- Vase shards and puff ----

void o_vase_par::on_create() {
  Random& r = rng();
  im = r.irandom(tuning::kVaseShardFrames);
  // Each speed is a roll minus an offset: x starts from -kVaseShardXBack, y lies between
  // -kVaseShardUp and 0, so a shard is thrown upward, and the spin is centred on 0, so it turns
  // either way.
  x_speed = r.random(tuning::kVaseShardXSpeed) - tuning::kVaseShardXBack;
  y_speed = r.random(tuning::kVaseShardUp) - tuning::kVaseShardUp;
  rot_speed = r.random(tuning::kVaseShardSpin) - tuning::kVaseShardSpin / 2;
  depth = tuning::kVaseShardDepth + r.random(tuning::kVaseShardDepthRange) -
          tuning::kVaseShardDepthRange / 2;
}

void o_vase_par::on_step() {
  rot += rot_speed;
  x += x_speed;
  y += y_speed;
  // Gravity is added after the move, so the first step still uses the speed rolled in on_create.
  y_speed += tuning::kVaseShardGravity;
  if (left_view(*this, tuning::kVaseBitsGone, tuning::kVaseBitsGone)) destroy();
}

void o_vase_par::on_draw() {
  draw().sprite(assets().get(s_vase_par), static_cast<double>(im), x, y, 1, 1, rot);
}

void o_vase_smoke::on_create() {
  depth = tuning::kVasePuffDepth;
  rot = quarter_turn(rng());
  x_speed = rng().random(1) + tuning::kVasePuffXSpeed;
  y_speed = rng().random(tuning::kVasePuffYRange) - tuning::kVasePuffYRange / 2;
}

void o_vase_smoke::on_step() {
  x += x_speed;
  y += y_speed;
  im += 1;
  // Nothing pulls this puff down, so the frame count is what surely ends it, even when it drifts
  // up or to the right.
  if (im >= tuning::kPuffFrames || left_view(*this, tuning::kVaseBitsGone, tuning::kVaseBitsGone))
    destroy();
}

void o_vase_smoke::on_draw() {
  draw().sprite(assets().get(s_explosion), im, x, y, 1, 1, rot);
}

// ---- Rock fragments and tomato drips ----

void o_particle2::on_create() {
  parallax = true;
  Random& r = rng();
  // random(2 * s) - s gives an even spread from -s to s about the base speed; the same form serves
  // the depth and the spin below.
  x_speed =
      tuning::kFragmentXSpeed + r.random(2 * tuning::kFragmentSpread) - tuning::kFragmentSpread;
  y_speed = r.random(2 * tuning::kFragmentSpread) - tuning::kFragmentSpread;
  im = r.irandom(kRockFrames);
  // Only a target, rounded to a whole depth; on_step eases the real depth towards it instead of
  // jumping.
  depth_cel = std::round(r.random(2 * tuning::kBitDepthSpread) - tuning::kBitDepthSpread);
  image_angle = r.random(360);
  angle_speed = r.random(2 * tuning::kFragmentSpin) - tuning::kFragmentSpin;
}

void o_particle2::on_step() {
  x += x_speed;
  y += y_speed;
  y_speed += tuning::kBitGravity;
  image_angle += angle_speed;
  depth = ease(depth, depth_cel, tuning::kBitDepthEase);
  if (left_view(*this, tuning::kBitGoneBelow, tuning::kBitGoneBehind)) destroy();
}

// At the rock's own drawing scale (4 x), so that a fragment is a smaller rock.
void o_particle2::on_draw() {
  // Snaps the free-running angle down to a quarter turn: 200 draws at 180. Unlike a cast to int,
  // floor also holds for a backward spin: -30 draws at -90, not at 0.
  const double angle = std::floor(image_angle / 90) * 90;
  const double sc = tuning::kSlotScale * scale;
  const SpriteId sprite = assets().get(g().minecraft ? s_minecraft_snowball : s_rock);
  draw().sprite(sprite, static_cast<double>(im), x, y, sc, sc, angle, kWhite, tuning::kBitAlpha);
}

void o_particle3::on_create() {
  parallax = true;
  Random& r = rng();
  x_speed = r.random(tuning::kDripXRange) - tuning::kDripXBack;
  // Rolled from 0, so a drip has no upward start as some rock fragments do.
  y_speed = r.random(tuning::kDripYRange);
  im = r.irandom(kDripFrames);
  depth_cel = std::round(r.random(2 * tuning::kBitDepthSpread) - tuning::kBitDepthSpread);
}

void o_particle3::on_step() {
  x += x_speed;
  y += y_speed;
  y_speed += tuning::kBitGravity;
  depth = ease(depth, depth_cel, tuning::kBitDepthEase);
  if (left_view(*this, tuning::kBitGoneBelow, tuning::kBitGoneBehind)) destroy();
}

void o_particle3::on_draw() {
  const GameState& s = g();
  // The block world has its own sprite, base scale and tint, and returns before the plain drawing.
  // The scale set by the maker applies in both.
  if (s.minecraft) {
    const double sc = tuning::kDripBlockScale * scale;
    draw().sprite(assets().get(s_minecraft_egg_drop), static_cast<double>(im), x, y, sc, sc, 0,
                  dungeon_darkening(s), tuning::kBitAlpha);
    return;
  }
  draw().sprite(assets().get(s_tomato_drop), static_cast<double>(im), x, y, scale, scale, 0, kWhite,
                tuning::kBitAlpha);
}

// ---- Dust and impact puffs ----

void a_puff::on_step() {
  x += x_speed;
  y += y_speed;
  // Both kinds of puff run on this step. Half a frame a step over 16 frames makes 32 steps of
  // life; the view is not tested, so a puff off screen lives just as long.
  img += tuning::kPuffStep;
  if (img >= tuning::kPuffFrames) destroy();
}

void a_puff::on_draw() {
  draw().sprite(assets().get(s_explosion), img, x, y, scale, scale, rot);
}

void o_smoke_1::on_create() {
  parallax = true;
  Random& r = rng();
  // Replaces the y the maker passed: dust starts on the ground line, however high the pipe piece
  // is.
  y = g().GROUND_Y;
  x_speed = r.random(2 * tuning::kDustXSpeed) - tuning::kDustXSpeed;
  y_speed = r.random(tuning::kDustYRange) - tuning::kDustYSpeed;
  scale = 1 + r.random(tuning::kDustScaleRange);
  depth = std::round(r.random(2 * tuning::kDustDepthSpread) - tuning::kDustDepthSpread);
  rot = quarter_turn(r);
}


void o_smoke_explosion::on_create() {
  parallax = true;
  Random& r = rng();
  // The position stays as the maker gave it and scale keeps its default of 1, unlike the ground's
  // dust.
  x_speed = r.random(2 * tuning::kImpactXSpeed) - tuning::kImpactXSpeed;
  y_speed = r.random(2 * tuning::kImpactYSpeed) - tuning::kImpactYSpeed;
  depth = tuning::kImpactDepth - r.random(tuning::kImpactDepthRange);
  rot = quarter_turn(r);
}


// ---- Splash and smack ----

void o_csobban::on_create() {
  parallax = true;
  Random& r = rng();
  y = g().GROUND_Y + tuning::kSplashBelowGround;
  // The roll must stay within 0 to 2, as it indexes the three entries of snd_columnsplash; a sound
  // added there is not heard until the 3 is raised too.
  play_sound(ctx(), assets().get(snd_columnsplash[static_cast<size_t>(r.irandom(3))]),
             tuning::kSplashPriority);
  scale = 1 + r.random(tuning::kSplashScaleRange);
  depth = std::round(r.random(2 * tuning::kSplashDepthSpread) - tuning::kSplashDepthSpread);
}

void o_csobban::on_step() {
  // The test comes before the advance, so the value that first reaches the limit lasts one more
  // step and the next step removes the splash.
  if (im < tuning::kSplashFrames)
    im += tuning::kSplashStep;
  else
    destroy();
}

void o_csobban::on_draw() {
  const double sc = tuning::kSplashScale * scale;
  draw().sprite(assets().get(s_csobban), im, x, y, sc, sc);
}

void o_slap_anim::on_create() {
  parallax = true;
  depth = tuning::kSlapDepth;
  dir_vis = quarter_turn(rng());
}

// It keeps its place on the bird while the view scrolls.
void o_slap_anim::on_step() {
  // At half a frame a step, the eighth step brings im to 4 and the ninth removes the smack.
  if (im >= tuning::kSlapFrames) {
    destroy();
    return;
  }
  im += tuning::kSlapStep;
  x += tuning::kScrollSpeed;
}

void o_slap_anim::on_draw() {
  draw().sprite(assets().get(s_rock_exp), im, x, y, tuning::kSlotScale, tuning::kSlotScale,
                dir_vis);
}

// ---- What the pipes make ----

void create_strike_puff(World& world, double x, double y) {
  world.create<o_smoke_explosion>(x, y);
}
void create_piece_dust(World& world, double x, double y, bool ocean) {
  // Only x carries over: both on_create methods set their own y from the ground line.
  if (ocean)
    world.create<o_csobban>(x, y);
  else
    world.create<o_smoke_1>(x, y);
}
void create_slap(World& world, double x, double y) {
  world.create<o_slap_anim>(x, y);
}

}  // namespace pp
