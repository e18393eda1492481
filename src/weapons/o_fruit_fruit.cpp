/*
 * Moves the fruits and their halves and turns a blade hit into a cut. A fruit picks its path,
 * picture and depth when created, then each step moves it, lets it cross in depth and asks
 * blade_hit whether the blade touches it. A hit leads to cut, which reports to the combo, hands
 * the fruit's motion to two halves and removes the fruit. The halves then fall on their own until
 * they leave the view.
 */
#include "weapons/o_fruit_fruit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/o_fruit_combo.h"
#include "weapons/o_fruit_foreground.h"
#include "weapons/o_fruit_slash.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr std::array<SpriteName, 4> s_fruits{
    SpriteName{"s_fruit_apple"}, SpriteName{"s_fruit_orange"}, SpriteName{"s_fruit_melon"},
    SpriteName{"s_fruit_lemon"}};
constexpr SpriteName s_clock_glow{"s_clock_glow"};
constexpr std::array<SoundName, 3> snd_fruitcut{
    SoundName{"snd_fruitcut1"}, SoundName{"snd_fruitcut2"}, SoundName{"snd_fruitcut3"}};

}  // namespace

// i indexes the table directly and must be from 0 to 3.
SpriteId fruit_sprite(const Assets& assets, int i) {
  return assets.get(s_fruits[static_cast<size_t>(i)]);
}

// ---- Fruit ----

void o_fruit_fruit::on_create() {
  parallax = true;
  const View& v = view();
  // It starts on one side of the course and crosses to the other.
  const double side = rng().irandom(2) == 0 ? -1 : 1;
  depth = side * (tuning::kFruitDepthMin + rng().random(tuning::kFruitDepthRange));
  // The target mirrors the start: a fruit created at depth 60 crosses to -60.
  depth_cel = -depth;
  y_szorzo = 1 + rng().random(tuning::kFruitLiftRange);
  const double aim =
      v.x + tuning::kFruitAimMargin + rng().random(v.w - 2 * tuning::kFruitAimMargin);
  // The scroll speed keeps the fruit level with the moving view; the second part carries it
  // towards a random point inside the side margins.
  x_speed = tuning::kScrollSpeed + (aim - x) / tuning::kFruitAimDivisor;
  y_speed = tuning::kFruitOwnSpeedY * y_szorzo;
  rot = rng().random(360);
  rot_speed = rng().random(2 * tuning::kFruitSpin) - tuning::kFruitSpin;
  image = fruit_sprite(assets(), rng().irandom(4));
  born_frame_ = world().frame_number();
}

void o_fruit_fruit::on_step() {
  const GameState& s = g();
  x += x_speed;
  y += y_speed;
  y_speed += tuning::kFruitGravity;
  rot += rot_speed;
  const bool above_ground = y < s.GROUND_Y;
  // The crossing speed is set once, from the rise still left. A fruit at depth -60 bound for 60
  // and rising at 20 pixels per frame gets 120 / 40 = 3 per frame. The lower bound of 1 keeps the
  // divisor from reaching zero.
  if (above_ground && !depth_speed_valid) {
    // Over its flight above the ground it crosses to the other side.
    depth_speed_valid = true;
    // One thrown from above the ground has no rise left to cross over.
    depth_speed = (depth_cel - depth) / std::max(1.0, std::abs(2 * y_speed));
  }
  depth += depth_speed;
  scale = tuning::kFruitScale - tuning::kFruitScaleDepth * depth / tuning::kFruitDepthSpan;
  if (y > view().y + view().h + tuning::kFruitGone) {
    destroy();
    return;
  }
  // Tested last, after the fruit has moved and any fruit below the view has already returned, so a
  // removed fruit is not cut.
  if (above_ground && world().frame_number() > born_frame_ && blade_hit(s, x, y, radius)) cut();
}

void o_fruit_fruit::cut() {
  // The new object may remove itself at once after adding to a running combo, so its result is not
  // used here.
  world().create<o_fruit_combo>(x, y);
  play_sound(ctx(), assets().get(snd_fruitcut[static_cast<size_t>(rng().irandom(3))]),
             tuning::kFruitCutPriority);
  // The halves part along the fruit's own angle: at rot 0 half 1 is pushed left and half 2 right;
  // at rot 90 half 1 goes down and half 2 up.
  const double push_x = tuning::kFruitHalfPush * std::cos(rot * kRadPerDeg);
  const double push_y = tuning::kFruitHalfPush * std::sin(rot * kRadPerDeg);
  const double j = tuning::kFruitHalfJitter;
  for (int half = 1; half <= 2; ++half) {
    const double sign = half == 1 ? -1 : 1;
    auto piece = world().create<o_fruit_darab>(x, y);
    if (!piece) continue;
    piece->image = image;
    piece->im = half;
    piece->x_speed = x_speed + sign * push_x + rng().random(j) - j / 2;
    piece->y_speed = y_speed - sign * push_y + rng().random(j) - j / 2;
    piece->rot = rot;
    piece->rot_speed = rot_speed + rng().random(j) - j / 2;
    // Half 2 gets a depth 1 lower, so the two halves do not start at the same depth.
    piece->depth = depth - (half - 1);
    piece->depth_speed = depth_speed;
  }
  create_fruit_slash(world(), x, y, rot + tuning::kFruitSlashTurn);
  destroy();
}

void o_fruit_fruit::on_draw() {
  Draw& d = draw();
  const double glow = tuning::kFruitGlowScale * scale;
  d.sprite(assets().get(s_clock_glow), 0, x, y, glow, glow, rot);
  draw_picture();
}

void o_fruit_fruit::draw_picture() {
  const double sc = tuning::kFruitArtScale * scale;
  draw().sprite(image, im, x, y, sc, sc, rot);
}

// ---- Fruit half ----

void o_fruit_darab::on_create() {
  parallax = true;
}

void o_fruit_darab::on_step() {
  x += x_speed;
  y += y_speed;
  y_speed += tuning::kFruitGravity;
  rot += rot_speed;
  // The halves of a belt item start in front of the course's band and keep their place in
  // front of the belt; every other half drifts within the band.
  const double limit = tuning::kFruitDepthLimit;
  // With a limit of 100, a half at 98 moving by 3 stops at 100, while one at -150 moves freely to
  // -147. A half that drifts into the band is held there from then on.
  depth = std::abs(depth) <= limit ? std::clamp(depth + depth_speed, -limit, limit)
                                   : depth + depth_speed;
  // Depth is clamped here as well, so a half far in front of the band is drawn no larger than one
  // at its front edge.
  scale = tuning::kFruitHalfScale -
          tuning::kFruitScaleDepth * std::clamp(depth, -limit, limit) / tuning::kFruitDepthSpan;
  if (y > view().y + view().h + tuning::kFruitHalfGone) destroy();
}

void o_fruit_darab::on_draw() {
  const double sc = tuning::kFruitArtScale * scale;
  draw().sprite(image, im, x, y, sc, sc, rot);
}

}  // namespace pp
