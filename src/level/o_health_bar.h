#pragma once
// o_health_bar: the bird's health in up to three stacked segments at the top of the view; the
// second segment is the bird's shield.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_health_bar final : kind<o_health_bar> {
  static constexpr std::string_view kName = "o_health_bar";

  PP_FIELDS((Number, hearth_per_bar, 2.5),  // hearts in one full segment
            (Count, bar_number),            // segments, 1 to 3
            (Number, w_size),               // width of one segment, pixels
            (Number, c1),                   // fill of the first, second and third segment, 0 to 1
            (Number, c2),
            (Number, c3),
            (Number, c_actual),      // fill of the segment draining now
            (Number, hit_alp),       // opacity of the hit flash
            (Number, heal_alp),      // opacity of the heal glow
            (Number, last_heart),    // heart at the end of the previous frame
            (Number, shade_x, 1.2),  // position of the sweeping shine
            (Count, time),
            (Number, scale, 1),
            (Number, alpha, 1))
};

}  // namespace pp
