#pragma once
// a_hud: the base of every belt item. It rides on its slot (my_slot), hides while the plant
// shooter is up (plant_apl, plant_latszik) and goes when it has passed the left edge.
// Derived kinds test taps themselves with tapped() in their on_pointer_pressed.
// o_hud_dummy: the empty item, which removes itself at once.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/math_helpers.h"
#include "weapons/o_slot.h"
#include "weapons/tuning.h"

namespace pp {

struct a_hud : kind<a_hud> {
  static constexpr std::string_view kName = "a_hud";

  PP_FIELDS((Number, plant_apl),     // plant-shooter blink fade, 0 to 1
            (Flag, plant_latszik),   // drawn this frame ("latszik": shows)
            (Ref<o_slot>, my_slot))  // the slot it rides on

  void on_create();
  void on_step();

  // Where the item is drawn: its position shifted by the tilt parallax.
  double drawn_x() const;
  double drawn_y() const;
  // A press this frame inside the item's tap area. Weapon items keep their area from starting
  // below the ground line when the belt rides low; pickups use the plain area.
  bool tapped(bool weapon) const;
  // The pick: the slot under the item flashes.
  void flash_slot();
  // A weapon taken: the select sound, the slot's flash, and the item leaves the belt.
  void picked();
  // A weapon item's tap (bomb, TNT, slingshot bird): the weapon is held where the item was,
  // the level stops taking taps as aims while it is held, and the item is picked.
  template <class Held>
  void pick_weapon() {
    if (!tapped(true)) return;
    world().create<Held>(x, y);
    hold_weapon();
  }
  // Block world: the item bobs over its shadow by its clock time_sin, both tinted by the
  // dungeon. Returns the y it was drawn at.
  double draw_block_item(SpriteId sprite, double frame, double time_sin);
  // Block world: an item is darker on the dungeon's entry and exit pieces and darker still
  // inside, by the slot under it; white elsewhere.
  Color dungeon_tint() const;

  // The part of pick_weapon() after the weapon is made.
  void hold_weapon();

  // A taken plant item follows its slot by its own rules, so the base leaves it be.
  bool rides_own_way = false;
};

struct o_hud_dummy final : kind<o_hud_dummy, a_hud> {
  static constexpr std::string_view kName = "o_hud_dummy";
  void on_create() { destroy(); }
};

// A held weapon (bomb, TNT, slingshot bird) let go on the ground line or below is thrown away
// with the finger's last move: it falls in front of the belt when the finger is below the
// nearest slot, behind it otherwise. Sets the weapon's esik, x_speed, y_speed and depth_cel.
template <class Held>
void throw_away(Held& held, Vec2 finger) {
  held.y_speed = -tuning::kThrowAwayUp - held.rng().random(tuning::kThrowAwayUpRange);
  held.x_speed = (finger.x - held.mouse_prev_x) / tuning::kThrowAwaySwipe;
  held.esik = true;
  held.depth_cel = held.depth;
  if (const o_slot* slot = held.world().template nearest<o_slot>(held.x, held.y))
    held.depth_cel = slot->depth + (finger.y > slot->y ? -1 : 1) * tuning::kThrowAwayBeltDepth;
}

// One frame of the fall of a held weapon that did nothing (thrown away, or TNT that missed):
// it shrinks a little and eases to its depth_cel.
template <class Held>
void fall_step(Held& held) {
  held.y_speed += tuning::kFallGravity;
  held.scale = ease(held.scale, tuning::kFallScale, tuning::kHeldScaleEase);
  held.depth = ease(held.depth, held.depth_cel, tuning::kFallDepthEase);
  held.x += held.x_speed;
  held.y += held.y_speed;
}

// One frame of a held weapon: under the finger, easing to its held size, or falling once it
// was let go.
template <class Held>
void hold_or_fall(Held& held, Vec2 finger, double held_scale = tuning::kHeldScale,
                  double scale_ease = tuning::kHeldScaleEase) {
  if (held.esik) {
    fall_step(held);
    return;
  }
  held.x = finger.x;
  held.y = finger.y;
  held.scale = ease(held.scale, held_scale, scale_ease);
}

// Makes the belt item of a slot-string code at (x, y): the empty item for a code that is no
// item.
void create_belt_item(World& world, char code, double x, double y);

}  // namespace pp
