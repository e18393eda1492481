#pragma once
// o_splash2: the black cover over every start of the play room. At program start it shows the
// logo, a light sweeping behind its stencil, then fades into the game; after a restart it is
// only a short fade from black; after the map's classic start there is none. Its fade-out
// starts the start-up quality test. While it is up the title's buttons and the classic
// gesture wait (splash_showing).
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// The view's turn that keeps the splash upright on a device that may not turn to landscape:
// 0 upright, -90 or +90 held on either side, 180 upside down. `forward` is the device's
// forward tilt (upright above 0), `side` its sideways tilt, both as the title reads them.
double splash_turn(double forward, double side);

struct o_splash2 final : kind<o_splash2> {
  static constexpr std::string_view kName = "o_splash2";
  static constexpr Single kSingle = Single::refuse;  // a second splash makes nothing

  PP_FIELDS((Number, a),        // opacity: from splash_time x 1.2 (12, 1.2 or 0) down to 0
            (Number, light_x),  // the light's centre, from the view's top-left
            (Number, light_y),
            (Number, dx),  // its step per frame, pixels
            (Number, dy),
            (Number, angle),        // degrees
            (Flag, rescale, true),  // smooth filtering still on
            (Number, rotate))       // the view's turn this frame, degrees

  void on_create();
  void on_begin_step();
  void on_step();
  void on_draw_screen();
};

}  // namespace pp
