#pragma once
// A cow of the wheat field. It stands still in the world while the level scrolls past, and
// some moo once on their way across the view.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_cow final : kind<o_cow> {
  static constexpr std::string_view kName = "o_cow";
  PP_FIELDS((Count, im),         // which cow
            (Number, irany, 1),  // facing, 1 or -1 ("irany": direction)
            (Flag, can_muuu),    // will moo
            (Number, muuu_x),    // pixels inside the right edge where it moos
            (Number, last_view_x))

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
