/*
 * Turns a tap on the melon into a fruit-slicing phase. The press creates o_fruit_foreground,
 * throws two o_fruit_darab halves from the item's place and then destroys the item. The halves are
 * entities of their own, so they fly on without it.
 */
#include "weapons/o_ninja_hud.h"

#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/o_fruit_foreground.h"
#include "weapons/o_fruit_fruit.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SoundName snd_fruitninjaselect{"snd_fruitninjaselect"};
constexpr int kItemFruit = 2;  // the item shows the third fruit, the melon
}  // namespace

void o_ninja_hud::on_pointer_pressed() {
  if (!tapped(true)) return;
  world().create<o_fruit_foreground>(x, y);
  play_sound(ctx(), assets().get(snd_fruitninjaselect), tuning::kFruitSelectPriority);
  flash_slot();
  // The melon breaks: half 1 is thrown back and up less, half 2 forward and up more.
  const double a = tuning::kFruitItemHalfAngle;
  const double push_x = tuning::kFruitItemHalfPush * std::cos(a * kRadPerDeg);
  const double push_y = tuning::kFruitItemHalfPush * std::sin(a * kRadPerDeg);
  const double j = tuning::kFruitItemHalfJitter;
  for (int half = 1; half <= 2; ++half) {
    const double sign = half == 1 ? -1 : 1;
    auto piece = world().create<o_fruit_darab>(x, y);
    // A half that could not be made is skipped; the other half and the removal of the item still
    // go ahead.
    if (!piece) continue;
    piece->image = fruit_sprite(assets(), kItemFruit);
    piece->im = half;
    piece->rot = a;
    // slot_speed gives both halves the belt's own motion, and taking off j / 2 centres the jitter
    // on zero.
    piece->x_speed = g().slot_speed + sign * push_x + rng().random(j) - j / 2;
    piece->y_speed = tuning::kFruitItemHalfSpeedY - sign * push_y + rng().random(j) - j / 2;
    piece->rot_speed = rng().random(tuning::kFruitItemHalfSpin) - tuning::kFruitItemHalfSpin / 2;
    // Half 1 keeps the item's depth and half 2 gets one less, so the two never start at the same
    // depth.
    piece->depth = depth - (half - 1);
    piece->depth_speed =
        (rng().random(tuning::kFruitItemHalfDrift) - 1) / tuning::kFruitItemHalfDriftDivisor;
  }
  // The qualified name picks Entity's own destroy, whatever a class in between declares under that
  // name.
  Entity::destroy();
}

void o_ninja_hud::on_draw() {
  if (!plant_latszik) return;
  const double sc = tuning::kSlotScale;
  draw().sprite(fruit_sprite(assets(), kItemFruit), 0, x, y, sc, sc);
}

}  // namespace pp
