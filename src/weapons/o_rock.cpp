#include "weapons/o_rock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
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

constexpr SpriteName s_rock{"s_rock"};
constexpr SpriteName s_rock_exp{"s_rock_exp"};
constexpr SpriteName s_minecraft_snowball{"s_minecraft_snowball"};
constexpr SpriteName s_bomb_minecraft_shadow{"s_bomb_minecraft_shadow"};
constexpr SoundName snd_weaponselect{"snd_weaponselect"};
constexpr SoundName snd_rockwish[] = {SoundName{"snd_rockwish1"}, SoundName{"snd_rockwish2"},
                                      SoundName{"snd_rockwish3"}};
constexpr SoundName snd_rocksmack[] = {SoundName{"snd_rocksmack"}, SoundName{"snd_rocksmack2"}};
constexpr SoundName snd_snowball[] = {SoundName{"snd_snowball1"}, SoundName{"snd_snowball2"},
                                      SoundName{"snd_snowball3"}};
constexpr SoundName snd_snowcave[] = {SoundName{"snd_snowcave1"}, SoundName{"snd_snowcave2"},
                                      SoundName{"snd_snowcave3"}};

constexpr double kDeg = std::numbers::pi / 180;

Vec2 finger(const Entity& e) {
  return e.view().window_to_world(e.input().window_x, e.input().window_y);
}

template <std::size_t N>
void play_one_of(Entity& e, const SoundName (&names)[N], int priority) {
  play_sound(e.ctx(), e.assets().get(names[e.rng().irandom(static_cast<int>(N))]), priority);
}

}  // namespace

double point_direction(double x1, double y1, double x2, double y2) {
  const double d = std::atan2(y1 - y2, x2 - x1) / kDeg;
  return d < 0 ? d + 360 : d;
}

RockAim assist_aim(double swipe_dir, double bird_dir) {
  RockAim aim{swipe_dir, false};
  if (std::abs(bird_dir - aim.dir) < tuning::kRockAssist) {
    aim.dir = (aim.dir + bird_dir) / 2;
    if (std::abs(bird_dir - aim.dir) < tuning::kRockHoming) {
      aim.precise = true;
      aim.dir = (aim.dir + bird_dir) / 2;
    }
  }
  return aim;
}

// ---- o_rock_hud ----

void o_rock_hud::on_create() {
  time_sin = rng().random(tuning::kRockItemClockStart);
}

void o_rock_hud::on_step() {
  time_sin += 1;
}

void o_rock_hud::on_pointer_pressed() {
  if (!tapped(true)) return;
  const Vec2 f = finger(*this);
  if (auto rock = world().create<o_rock>(f.x, f.y))
    rock->s_y = drawn_y() + tuning::kRockLaunchHeight;
  play_sound(ctx(), assets().get(snd_weaponselect), tuning::kWeaponSelectPriority);
  flash_slot();
  Entity::destroy();
}

void o_rock_hud::on_draw() {
  if (!plant_latszik) return;
  const GameState& s = g();
  const double sc = tuning::kSlotScale;
  if (!s.minecraft) {
    draw().sprite(assets().get(s_rock), 0, x, y, sc, sc);
    return;
  }
  // The same shadow and bob as the bomb's block-world item.
  draw().sprite(assets().get(s_bomb_minecraft_shadow), 0, x,
                y + tuning::kBombItemShadowBelow + tuning::kBombItemShadowTilt * s.doles, sc,
                sc * (2 + s.doles) / 2);
  const double bob_y = y - tuning::kBombItemBobAbove -
                       tuning::kBombItemBob * std::cos(time_sin / tuning::kBombItemBobPeriod);
  draw().sprite(assets().get(s_minecraft_snowball), 0, x, bob_y, sc, sc);
}

// ---- o_rock ----

void o_rock::on_create() {
  depth = tuning::kRockHeldDepth;
  spd = tuning::kRockSpeed;
  angle_speed = rng().random(tuning::kRockSpin) - tuning::kRockSpin / 2;
  screen_x = x - view().x;
  screen_y = y - view().y;
  start_x = x;
  start_y = y;
  s_y = y;  // the item sets it; a rock made elsewhere leaves from where it is
  mouse_prev_x = finger(*this).x;
  g().rock_number += 1;
  g().stat_rock += 1;
}

void o_rock::refresh_radius() {
  if (const o_ruvo* bird = g().RUVO.get())
    radius = std::hypot(bird->x - start_x, bird->y - start_y);
}

void o_rock::on_step() {
  if (waiting()) launch_or_drop();
  if (loves) {
    fly();
  } else if (zuhan) {
    x += x_speed;
    y += y_speed;
    y_speed += tuning::kRockDropGravity;
    depth = ease(depth, depth_cel, tuning::kRockDropDepthEase);
  } else {
    refresh_radius();
    x = view().x + screen_x;
    y = view().y + screen_y;
  }
  mouse_prev_x = finger(*this).x;
  if (y > view().y + view().h + tuning::kRockGone) Entity::destroy();
}

void o_rock::launch_or_drop() {
  const Vec2 f = finger(*this);
  const double sx = f.x - view().x, sy = f.y - view().y;
  const double need =
      std::max(tuning::kRockSwipeMin, inch_to_pixel(ctx(), tuning::kRockSwipeInches));
  if (std::hypot(sx - screen_x, sy - screen_y) <= need) return;
  if (sy < screen_y - tuning::kRockSwipeUp)
    launch(point_direction(screen_x, screen_y, sx, sy));
  else
    drop();
}

void o_rock::launch(double swipe_dir) {
  GameState& s = g();
  loves = true;
  y = s_y;
  start_x = x;
  if (const o_ruvo* bird = s.RUVO.get()) {
    const double bird_dir = point_direction(
        screen_x, screen_y, bird->x + tuning::kRockBirdLead * bird->x_speed - view().x,
        bird->y - view().y);
    const RockAim aim = assist_aim(swipe_dir, bird_dir);
    dir = aim.dir;
    pontos = aim.precise;
  } else {
    dir = swipe_dir;
  }
  refresh_radius();
  x_speed = spd * std::cos(dir * kDeg);
  y_speed = -spd * std::sin(dir * kDeg) - radius / tuning::kRockLiftDivisor;
  depth_speed = -depth / tuning::kRockDepthSteps;
  play_one_of(*this, snd_rockwish, tuning::kRockWhooshPriority);
  if (s.first_stone) {
    s.first_stone = false;
    ctx().analytics->event("first stone");
  }
}

void o_rock::drop() {
  zuhan = true;
  y = s_y;
  if (const o_slot* slot = world().nearest<o_slot>(x, y))
    depth_cel = slot->depth + tuning::kRockBehindSlot;
  else
    depth_cel = depth;
  depth = depth_cel;
  y_speed = -tuning::kRockDropUp - rng().random(tuning::kRockDropUpRange);
  x_speed = (finger(*this).x - mouse_prev_x) / tuning::kRockDropSwipe;
}

void o_rock::fly() {
  const o_ruvo* bird = g().RUVO.get();
  if (pontos && bird != nullptr) {
    dir = point_direction(x, y, bird->x + bird->x_speed, bird->y);
    x_speed = spd * std::cos(dir * kDeg);
    y_speed = -spd * std::sin(dir * kDeg);
    x += x_speed;
    y += y_speed;
  } else {
    x += x_speed;
    y += y_speed;
    y_speed += tuning::kRockGravity;
  }
  rot += angle_speed;
  scale = (tuning::kRockDepthFar - depth) / tuning::kRockScaleDepth * tuning::kRockScaleShare +
          tuning::kRockScaleMin;
  refresh_radius();
  depth = std::min(depth + depth_speed, tuning::kRockDepthFar);
  if (!tulment) {
    if (std::hypot(x - start_x, y - start_y) > radius - tuning::kRockTestEarly) {
      tulment = true;
      if (auto test = world().create<o_rock_exp>(x, y)) test->owner = handle();
    }
  } else {
    x_speed = ease(x_speed, 0, tuning::kRockSlowAfterTest);
  }
}

void o_rock::on_pointer_released() {
  if (waiting()) drop();
}

void o_rock::on_draw() {
  const double sc = tuning::kSlotScale * scale;
  const double angle = std::floor(rot / 90) * 90;
  const double alpha =
      (tuning::kRockDepthFar - depth) / tuning::kRockScaleDepth * tuning::kRockAlphaShare +
      tuning::kRockAlphaMin;
  if (g().minecraft) {
    draw().sprite(assets().get(s_minecraft_snowball), 0, x, y, sc, sc, angle, kWhite, alpha);
    return;
  }
  if (waiting())
    draw().sprite(assets().get(s_rock), 1, x, s_y, sc, sc, angle, kWhite, alpha);
  else
    draw().sprite(assets().get(s_rock), 2, x, y, sc, sc, angle, kWhite, alpha);
}

// ---- o_rock_exp ----

void o_rock_exp::on_create() {
  radius = tuning::kRockHitRadius;
  erosseg = tuning::kRockPush;
  dir_vis = rng().irandom(4) * 90;
  d_x = x;
  d_y = y;
  if (const o_ruvo* bird = g().RUVO.get()) {
    d_x = (x + bird->x) / 2;
    d_y = (y + bird->y) / 2;
    dist = std::hypot(bird->x - x, bird->y - y);
    dir = point_direction(x, y, bird->x, bird->y);
  } else {
    dist = radius;  // nothing to hit
  }
  g().kamera_shake_dist += tuning::kRockShake;
}

void o_rock_exp::on_step() {
  if (im >= 0) {
    im += tuning::kRockSmackStep;
    d_x += tuning::kViewScroll;
    if (im >= tuning::kRockSmackFrames) Entity::destroy();
    return;
  }
  if (dist < radius) {
    hit();
    return;
  }
  // In the block world a miss inside the dungeon wall shatters the rock.
  if (o_rock* rock = owner.get(); rock != nullptr && snowball_breaks_on_wall(*rock)) {
    rock->destroy();
    play_one_of(*this, snd_snowcave, tuning::kRockSmackPriority);
  }
  Entity::destroy();
}

void o_rock_exp::hit() {
  GameState& s = g();
  if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(tuning::kRockHaptic);
  // The haptic stop (o_haptic_off with a zero count) comes with the options panel.
  if (s.minecraft && s.dungeon_percent > tuning::kRockSnowCave)
    play_one_of(*this, snd_snowcave, tuning::kRockSmackPriority);
  else if (s.minecraft)
    play_one_of(*this, snd_snowball, tuning::kRockSmackPriority);
  else
    play_one_of(*this, snd_rocksmack, tuning::kRockSmackPriority);
  if (o_ruvo* bird = s.RUVO.get()) {
    bird->x_speed += erosseg * std::cos(dir * kDeg);
    bird->y_speed = -erosseg * std::sin(dir * kDeg);
    bird->kileng_ido = tuning::kRockKnockFrames;
  }
  if (auto number = world().create<o_szam_sebzes>(d_x, d_y)) number->number = s.damage_rock;
  // Debris: o_particle2 at 0.8 x the rock's scale comes with the small effects.
  if (s.minecraft) throw_snowball_pieces(*this);
  if (o_rock* rock = owner.get()) rock->destroy();
  s.rock_talalt += 1;
  im = 0;
}

void o_rock_exp::on_draw() {
  if (im < 0) return;
  const GameState& s = g();
  Color tint = kWhite;
  if (s.minecraft) {
    // Darker inside the dungeon, like the block debris.
    const auto c = static_cast<uint8_t>(std::clamp(255 - s.dungeon_percent * s.force, 0.0, 255.0));
    tint = {c, c, c};
  }
  draw().sprite(assets().get(s_rock_exp), std::floor(im), d_x, d_y, tuning::kSlotScale,
                tuning::kSlotScale, dir_vis, tint);
}

}  // namespace pp
