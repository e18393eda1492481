#pragma once
// The time bonus: a clock on the belt (slot code '+'), offered only when time is short and at
// most three times a level. Tapped, it sends o_time_plus_effect flying to the level clock,
// which adds its 15 seconds one every two frames on the way.
#include <string_view>

#include "level/tuning.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"

namespace pp {

struct o_time_plus_hud final : kind<o_time_plus_hud, a_hud> {
  static constexpr std::string_view kName = "o_time_plus_hud";
  PP_FIELDS((Flag, destroy),          // taken; only its glow fades on
            (Number, effect_alp, 1),  // glow opacity
            (Number, effect_rot))     // glow angle, degrees

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();
};

struct o_time_plus_effect final : kind<o_time_plus_effect> {
  static constexpr std::string_view kName = "o_time_plus_effect";
  PP_FIELDS((Number, plus_time, tuning::kTimeBonusSeconds),  // seconds still to add
            (Number, x_speed),
            (Number, y_speed, tuning::kTimeFlightUp),
            (Number, sp_s, 1),  // homing looseness: 0 homes straight in
            (Number, scale, 1),
            (Number, alpha, tuning::kTimeFlightAlpha),
            (Number, rot),
            (Number, rot_speed),
            (Number, d_depth, tuning::kTimeFlightDepth),  // tilt-parallax depth, easing to 0
            (Flag, eff_max))                              // the flight has turned downward

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();
};

}  // namespace pp
