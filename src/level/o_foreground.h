#pragma once
// o_foreground: the level clock with its sand-glass, the screen flash, the glow of a time
// bonus, the main menu's star count and the fade to black when time runs out.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_foreground final : kind<o_foreground> {
  static constexpr std::string_view kName = "o_foreground";

  PP_FIELDS((Number, sziv_beuszas),      // slide-in of the health bar, 0 hidden to 1 in place
            (Number, sziv_beuszas_cel),  // ... and its target ("sziv": heart, "beuszas": swim-in)
            (Flag, timer),               // the clock is to be shown
            (Number, timeleft_y, 150),   // offset of the clock below its place, pixels
            (Number, villan),            // blink phase of the clock ("villan": flashes)
            (Count, time_sand_im),       // frame 0 to 5 of the sand-glass
            (Count, time_effect_mehet),  // frames left of the time-bonus glow
            (Number, time_effect_alp),
            (Number, time_effect_rot))
};

}  // namespace pp
