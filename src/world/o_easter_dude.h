#pragma once
// The hidden fellow: hold the device tilted back for two seconds of play and he shoots up from
// the ground, screaming, once per run.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_easter_dude final : kind<o_easter_dude> {
  static constexpr std::string_view kName = "o_easter_dude";
  PP_FIELDS((Flag, eshet),    // launched ("eshet": may fall)
            (Count, szamol),  // tilted frames in a row ("szamol": counts)
            (Number, x_speed),
            (Number, y_speed),
            (Number, rot),
            (Number, rot_speed),
            (Number, im),
            (Number, last_view_x))

  void on_create();
  void on_step();
  void on_draw();

  // Whether the game is in play for the gesture: no splash, menu, tutorial or classic mode.
  bool watching() const;
  void launch();
};

}  // namespace pp
