#pragma once
// The effects of a level page's unlocking: the shine that marks a level about to open, the four
// pieces of the burst lock and the star flash of the burst.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// Turning rays behind a lock that is about to burst; it fades once told to.
struct o_menu_lvl_select_shine final : kind<o_menu_lvl_select_shine> {
  static constexpr std::string_view kName = "o_menu_lvl_select_shine";
  PP_FIELDS((Number, rot),   // degrees
            (Number, a, 2),  // opacity beyond 1 holds it full for a while
            (Flag, fading))

  void on_step();
  void on_draw();
};

// One of the burst lock's four pieces.
struct o_menu_lvl_select_lock_particle final : kind<o_menu_lvl_select_lock_particle> {
  static constexpr std::string_view kName = "o_menu_lvl_select_lock_particle";
  PP_FIELDS((Count, piece),          // 0 to 3: its frame
            (Number, direction),     // degrees
            (Number, speed),         // pixels per frame
            (Number, speed_target),  // pixels per frame
            (Number, spin),          // degrees per frame
            (Number, spin_target),
            (Number, angle),
            (Number, alpha, 1.3),
            (Number, parallax_depth),
            (Count, wait, 10))  // frames before it flies

  void on_step();
  void on_draw();
};

// The flash of the burst: a growing star that turns white, then fades.
struct o_menu_lvl_select_lock_star final : kind<o_menu_lvl_select_lock_star> {
  static constexpr std::string_view kName = "o_menu_lvl_select_lock_star";
  PP_FIELDS((Number, size, 1),
            (Number, growth),  // size per frame
            (Number, white),   // the white overlay's opacity
            (Number, alpha, 1.5))

  void on_step();
  void on_draw();
};

}  // namespace pp
