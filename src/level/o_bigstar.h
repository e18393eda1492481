#pragma once
// The bonus level's prize star: a big star in the middle of the screen that fills from the
// bottom as the golden bird loses health. It rises into view once the bonus set-up and the
// menu are gone, and when the bonus level is lost it empties in a second and sinks away.
#include <string_view>

#include "level/o_health_bar.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// Where the prize star's shine line runs at a fill: its ends xs1 and xs2 in art pixels from
// the star's centre line (xs2 < xs1 draws it mirrored), ys its depth in art rows from the top;
// below the legs' split a second line runs from -xs2 to -xs1.
struct ShineLine {
  double xs1 = 0, xs2 = 0, ys = 0;
  bool two_legs = false;
};
ShineLine bonus_star_shine(double fill);

// The prize star at (x, y), filled from the bottom by `fill`, its shine at opacity `shine`.
void draw_bonus_star(Entity& e, double x, double y, double scale, double fill, double shine);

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
