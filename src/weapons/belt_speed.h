#pragma once
// The belt-speed pickups ("2" speeds the belt up, "0" slows it down) and their effects.
// Tapped, an item throws its pieces and a label, and one frame later starts its effect entity,
// which drives slot_speed for a while; OP eases it back to rest while neither exists. A
// speed-up wins: a slow-down ends while one runs.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"

namespace pp {

// What the two items share: their look and the pick.
struct a_slot_speed : kind<a_slot_speed, a_hud> {
  static constexpr std::string_view kName = "a_slot_speed";
  PP_FIELDS((Number, shine_im, -1),  // shine sweep frame; -1 before it starts
            (Flag, picked))          // tapped: the effect comes next frame

  void on_step();
  void on_pointer_pressed();
  void on_timer(int n);
  void on_draw();

  // Speed up (true) or slow down.
  virtual bool speeds_up() const { return true; }
};

struct o_slot_speed_up final : kind<o_slot_speed_up, a_slot_speed> {
  static constexpr std::string_view kName = "o_slot_speed_up";
  bool speeds_up() const override { return true; }
};

struct o_slot_speed_down final : kind<o_slot_speed_down, a_slot_speed> {
  static constexpr std::string_view kName = "o_slot_speed_down";
  bool speeds_up() const override { return false; }
};

struct o_slot_speed_up_op final : kind<o_slot_speed_up_op> {
  static constexpr std::string_view kName = "o_slot_speed_up_op";
  PP_FIELDS((Count, age))
  void on_step();
};

struct o_slot_speed_down_op final : kind<o_slot_speed_down_op> {
  static constexpr std::string_view kName = "o_slot_speed_down_op";
  PP_FIELDS((Count, age))
  void on_step();
};

// A piece of a tapped item, thrown and falling.
struct o_slot_speed_particle final : kind<o_slot_speed_particle> {
  static constexpr std::string_view kName = "o_slot_speed_particle";
  PP_FIELDS((Number, im), (Number, rot), (Number, spin), (Number, x_speed), (Number, y_speed))
  void on_create();
  void on_step();
  void on_draw();
};

// The label that rises from a tapped item: frame 1 faster, frame 0 slower.
struct o_slot_speed_particle_up final : kind<o_slot_speed_particle_up> {
  static constexpr std::string_view kName = "o_slot_speed_particle_up";
  PP_FIELDS((Number, im), (Number, start_y), (Number, alp, 1))
  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
