#pragma once
// The bonus level's prize star: a big star in the middle of the screen that fills from the
// bottom as the golden bird loses health. It rises into view once the bonus set-up and the
// menu are gone, and when the bonus level is lost it empties in a second and sinks away.
#include <string_view>

#include "level/o_health_bar.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_bigstar final : kind<o_bigstar> {
  static constexpr std::string_view kName = "o_bigstar";
  PP_FIELDS((Number, plusz_y, 1000),  // below its place, pixels: 1000 is off screen
            (Number, arany),          // smoothed share of health lost, 0 to 1 ("arány": ratio)
            (Number, loose_szam, 1),  // drains to 0 when the bonus level is lost
            (Number, alp),            // shine opacity: the health bar's hit flash
            (Ref<o_health_bar>, hbar))

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
