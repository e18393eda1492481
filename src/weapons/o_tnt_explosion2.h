#pragma once
// o_explosion2: one blast of a planted TNT's chain. A frame after it appears it throws the
// bird when near and breaks the nearest upper and lower pipe at its point; the blasts take
// no hearts themselves, the pieces they break off do.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_explosion2 final : kind<o_explosion2> {
  static constexpr std::string_view kName = "o_explosion2";

  PP_FIELDS((Number, img),         // animation frame, +0.5 per frame; ends at 16
            (Number, erosseg, 1),  // push on the bird ("erosseg": strength)
            (Number, dist),        // distance (at least 100) and direction to the bird
            (Number, dir))

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();
};

}  // namespace pp
