#include "weapons/o_tomato.h"

#include <algorithm>
#include <cmath>

#include "level/banners.h"
#include "level/defeat.h"
#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screen.h"
#include "shell/sounds.h"
#include "weapons/tuning.h"
#include "world/dungeon.h"

namespace pp {

namespace {

constexpr SpriteName s_tomato{"s_tomato"};
constexpr SpriteName s_ruvo_tomato{"s_ruvo_tomato"};
constexpr SpriteName s_minecraft_egg{"s_minecraft_egg"};
constexpr SpriteName s_minecraft_egg_onbird{"s_minecraft_egg_onbird"};
constexpr SpriteName s_bomb_minecraft_shadow{"s_bomb_minecraft_shadow"};
constexpr SoundName snd_weaponselect{"snd_weaponselect"};
constexpr SoundName snd_rockwish[] = {SoundName{"snd_rockwish1"}, SoundName{"snd_rockwish2"},
                                      SoundName{"snd_rockwish3"}};
constexpr SoundName snd_eggsmack[] = {SoundName{"snd_eggsmack1"}, SoundName{"snd_eggsmack2"},
                                      SoundName{"snd_eggsmack3"}};
constexpr SoundName snd_eggcave[] = {SoundName{"snd_eggcave1"}, SoundName{"snd_eggcave2"},
                                     SoundName{"snd_eggcave3"}};
constexpr SoundName snd_tomatosmack{"snd_tomatosmack"};

constexpr double kDegrees = M_PI / 180;
constexpr int kEggPieceFrame = 8;

double direction(double x1, double y1, double x2, double y2) {
  return std::atan2(-(y2 - y1), x2 - x1) / kDegrees;
}

Vec2 finger(const Entity& e) {
  return e.view().window_to_world(e.input().window_x, e.input().window_y);
}

template <std::size_t N>
void play_one_of(Entity& e, const SoundName (&sounds)[N], int priority) {
  play_sound(e.ctx(), e.assets().get(sounds[e.rng().irandom(static_cast<int>(N))]), priority);
}

// The block world's wall and its egg-shell pieces (frames 8 and 9).
bool inside_dungeon_wall(World& world, double x, double y) {
  return minecraft_dunegon_wall(world, x, y);
}
void throw_egg_pieces(Entity& egg, int count, bool forward) {
  throw_block_pieces(egg, count, kEggPieceFrame, forward);
}

// The drip of the splat comes with the small effects (o_particle3).
void drip(Entity&, double, double) {}

}  // namespace

// ---- o_tomato_hud ----

void o_tomato_hud::on_create() {
  time_sin = rng().random(tuning::kBombItemClockStart);
}

void o_tomato_hud::on_step() {
  time_sin += 1;
}

void o_tomato_hud::on_pointer_pressed() {
  if (!tapped(true)) return;
  const Vec2 f = finger(*this);
  if (auto tomato = world().create<o_tomato>(f.x, f.y))
    tomato->s_y = drawn_y() + tuning::kTomatoItemLaunchBelow;
  play_sound(ctx(), assets().get(snd_weaponselect), tuning::kWeaponSelectPriority);
  flash_slot();
  Entity::destroy();
}

void o_tomato_hud::on_draw() {
  if (!plant_latszik) return;
  const GameState& s = g();
  const double sc = tuning::kSlotScale;
  if (!s.minecraft) {
    draw().sprite(assets().get(s_tomato), 0, x, y, sc, sc);
    return;
  }
  const Color tint = dungeon_tint();
  draw().sprite(assets().get(s_bomb_minecraft_shadow), 0, x,
                y + tuning::kBombItemShadowBelow + tuning::kBombItemShadowTilt * s.doles, sc,
                sc * (2 + s.doles) / 2, 0, tint);
  const double bob_y = y - tuning::kBombItemBobAbove -
                       tuning::kBombItemBob * std::cos(time_sin / tuning::kBombItemBobPeriod);
  draw().sprite(assets().get(s_minecraft_egg), 0, x, bob_y, sc, sc, 0, tint);
}

// ---- o_tomato ----

void o_tomato::on_create() {
  depth = tuning::kTomatoWaitDepth;
  screen_x = x - view().x;
  screen_y = y - view().y;
  start_x = x;
  start_y = y;
  spd = tuning::kTomatoSpeed;
  angle_speed = rng().random(tuning::kTomatoSpinRange) - tuning::kTomatoSpinRange / 2;
  finger_prev_x_ = finger(*this).x;
  g().stat_tomato += 1;
}

void o_tomato::on_step() {
  const o_ruvo* bird = g().RUVO.get();
  if (waiting()) decide_launch();
  if (loves) {
    fly();
  } else if (zuhan) {
    x += x_speed;
    y += y_speed;
    y_speed += tuning::kTomatoDropGravity;
    depth = ease(depth, depth_cel, tuning::kTomatoDropDepthEase);
  } else {
    if (bird != nullptr) radius = std::hypot(bird->x - start_x, bird->y - start_y);
    x = view().x + screen_x;
    y = view().y + screen_y;
  }
  finger_prev_x_ = finger(*this).x;
  if (y > view().y + view().h + tuning::kTomatoGone) Entity::destroy();
}

void o_tomato::decide_launch() {
  const Vec2 f = finger(*this);
  const double fx = f.x - view().x, fy = f.y - view().y;
  const double dx = fx - screen_x, dy = fy - screen_y;
  const double need =
      std::max(tuning::kTomatoSwipeMin, inch_to_pixel(ctx(), tuning::kTomatoSwipeInches));
  if (std::hypot(dx, dy) <= need) return;
  if (fy < screen_y - tuning::kTomatoSwipeUp)
    launch(dx, dy);
  else
    drop();
}

void o_tomato::launch(double swipe_dx, double swipe_dy) {
  GameState& s = g();
  loves = true;
  y = s_y;
  start_x = x;
  dir = direction(0, 0, swipe_dx, swipe_dy);
  if (const o_ruvo* bird = s.RUVO.get()) {
    const double precise_dir =
        direction(screen_x, screen_y, bird->x + tuning::kTomatoAimLead * bird->x_speed - view().x,
                  bird->y - view().y);
    // Plain differences: a swipe near 0 degrees and a bird near 360 are not helped.
    if (std::abs(precise_dir - dir) < tuning::kTomatoAimAssist) {
      dir = (dir + precise_dir) / 2;
      if (std::abs(precise_dir - dir) < tuning::kTomatoAimHome) {
        pontos = true;
        dir = (dir + precise_dir) / 2;
      }
    }
    radius = std::hypot(bird->x - start_x, bird->y - start_y);
  }
  x_speed = spd * std::cos(dir * kDegrees);
  y_speed = -spd * std::sin(dir * kDegrees) - radius / tuning::kTomatoLiftPerPixel;
  depth_speed = -depth / tuning::kTomatoDepthSteps;
  if (s.first_tomato) {
    s.first_tomato = false;
    ctx().analytics->event("first tomato");
  }
  play_one_of(*this, snd_rockwish, tuning::kTomatoThrowPriority);
}

void o_tomato::drop() {
  zuhan = true;
  y = s_y;
  depth_cel = depth;
  if (const o_slot* slot = world().nearest<o_slot>(x, y))
    depth_cel = slot->depth + tuning::kTomatoSlotDepthStep;
  depth = depth_cel;
  y_speed = -tuning::kTomatoDropThrowUp - rng().random(tuning::kTomatoDropThrowUpRange);
  x_speed = (finger(*this).x - finger_prev_x_) / tuning::kTomatoDropSwipe;
}

void o_tomato::fly() {
  const o_ruvo* bird = g().RUVO.get();
  if (pontos && bird != nullptr) {
    dir = direction(x, y, bird->x + bird->x_speed, bird->y);
    x_speed = spd * std::cos(dir * kDegrees);
    y_speed = -spd * std::sin(dir * kDegrees);
    x += x_speed;
    y += y_speed;
  } else {
    x += x_speed;
    y += y_speed;
    y_speed += tuning::kTomatoGravity;
  }
  rot += angle_speed;
  scale = (tuning::kTomatoFarDepth - depth) / tuning::kTomatoDepthSpan * tuning::kTomatoScaleRange +
          tuning::kTomatoScaleNear;
  if (bird != nullptr) radius = std::hypot(bird->x - start_x, bird->y - start_y);
  depth = std::min(tuning::kTomatoFarDepth, depth + depth_speed);
  if (tulment) {
    x_speed = ease(x_speed, 0, tuning::kTomatoFlyOnEase);
  } else if (std::hypot(x - start_x, y - start_y) > radius - tuning::kTomatoReachEarly) {
    tulment = true;
    reach_bird();
  }
}

// Judged at once where the bird is now; a miss flies on and falls out of the screen.
void o_tomato::reach_bird() {
  const GameState& s = g();
  const o_ruvo* bird = s.RUVO.get();
  if (bird != nullptr && std::hypot(bird->x - x, bird->y - y) < tuning::kTomatoHitRadius) {
    world().create<o_tomato_exp>(x, y);
    if (s.minecraft) throw_egg_pieces(*this, tuning::kTomatoBlockPieces, true);
    Entity::destroy();
  } else if (s.minecraft && inside_dungeon_wall(world(), x, y)) {
    throw_egg_pieces(*this, tuning::kTomatoWallPieces, false);
    Entity::destroy();
    play_one_of(*this, snd_eggcave, tuning::kTomatoSplatPriority);
  }
}

void o_tomato::on_pointer_released() {
  if (waiting()) drop();
}

void o_tomato::on_draw() {
  const double sc = tuning::kSlotScale * scale;
  const double alpha =
      (tuning::kTomatoFarDepth - depth) / tuning::kTomatoDepthSpan * tuning::kTomatoAlphaRange +
      tuning::kTomatoAlphaNear;
  const double yy = waiting() ? s_y : y;
  if (g().minecraft) {
    draw().sprite(assets().get(s_minecraft_egg), 0, x, yy, sc, sc, rot, kWhite, alpha);
    return;
  }
  const double angle = std::floor(rot / 90) * 90;
  draw().sprite(assets().get(s_tomato), waiting() ? 1 : 2, x, yy, sc, sc, angle, kWhite, alpha);
}

// ---- o_tomato_exp ----

// Every hit runs all of this; a second splat then leaves the first, its time started again.
void o_tomato_exp::on_create() {
  GameState& s = g();
  depth = tuning::kTomatoSplatDepth;
  s.TOMATO_EXP_ttl = tuning::kTomatoSplatFrames;
  if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(tuning::kTomatoHaptic);
  // The haptic stop countdown (o_haptic_off, kTomatoHapticFrames) comes with the options panel.
  if (s.minecraft)
    play_one_of(*this, s.dungeon_percent > tuning::kTomatoDarkCave ? snd_eggcave : snd_eggsmack,
                tuning::kTomatoSplatPriority);
  else
    play_sound(ctx(), assets().get(snd_tomatosmack), tuning::kTomatoSplatPriority);
  s.kamera_shake_dist += tuning::kTomatoSplatShake;
  if (o_ruvo* bird = s.RUVO.get()) {
    const double d = direction(x, y, bird->x, bird->y) * kDegrees;
    bird->x_speed += erosseg * std::cos(d);
    bird->y_speed -= erosseg * std::sin(d);
    bird->kileng_ido = tuning::kTomatoSplatKnockFrames;
    world().create<o_stunned>(bird->x, bird->y);
    x = bird->x;
    y = bird->y;
  }
  if (world().count<o_tomato_exp>() > 1) destroy();
}

void o_tomato_exp::on_step() {
  GameState& s = g();
  const o_ruvo* bird = s.RUVO.get();
  if (s.TOMATO_EXP_ttl > 0) s.TOMATO_EXP_ttl -= 1;
  if (s.TOMATO_EXP_ttl <= 0) {
    if (bird != nullptr) drip(*this, bird->x + tuning::kTomatoDripRight, bird->y);
    destroy();
    return;
  }
  if (world().exists<o_ruvo_rotate>()) s.TOMATO_EXP_ttl *= tuning::kTomatoDefeatShrink;
  if (bird != nullptr) {
    x = bird->x;
    y = bird->y;
    shift_nearest_gate();
    if (rng().random(1) < tuning::kTomatoDripChance)
      drip(*this, bird->x + tuning::kTomatoDripRight, bird->y);
  }
  im = std::clamp(std::floor((tuning::kTomatoSplatLife - s.TOMATO_EXP_ttl) /
                             tuning::kTomatoSplatLife * tuning::kTomatoSplatImages),
                  0.0, tuning::kTomatoSplatImages - 1);
}

// The bird steers for the gate's y; its pipes stay, so the gap the bird aims at is not there.
// The ocean and castle levels only move gates down.
void o_tomato_exp::shift_nearest_gate() {
  o_gate* gate = world().nearest<o_gate>(x, y);
  if (gate == nullptr || gate == nearest.get()) return;
  nearest = gate->handle();
  const GameState& s = g();
  const double way = (s.ocean || s.castle || rng().random(1) < 0.5) ? 1 : -1;
  gate->y += way * (tuning::kTomatoGateShift + rng().random(tuning::kTomatoGateShiftRange));
}

void o_tomato_exp::on_draw() {
  const o_ruvo* bird = g().RUVO.get();
  if (bird == nullptr) return;
  if (g().minecraft) {
    const double sc = tuning::kSlotScale;
    draw().sprite(assets().get(s_minecraft_egg_onbird), im, bird->x, bird->y, sc, sc,
                  bird->image_angle, dungeon_darken(g(), kWhite), alpha);
    return;
  }
  draw().sprite(assets().get(s_ruvo_tomato), im, bird->x, bird->y, 1, 1, bird->image_angle, kWhite,
                alpha);
}

}  // namespace pp
