#pragma once
// o_foreground: the level clock with its sand-glass, the screen flash, the glow of a time
// bonus, the main menu's star count and the fade to black when time runs out. OP makes it at
// level start (FOREGROUND). The main menu, the bonus level and the tutorials set
// sziv_beuszas_cel = 1 (the health bar slides in) and timer = 1 (the clock comes up); a time
// bonus sets time_effect_mehet = 30 (the clock glows); the fly tutorial's fly sets
// heart_green = 2 (the health bar draws its hearts green while it counts down).
#include <cstdint>
#include <climits>
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct TitleStarCount;

// What the clock shows for a time left: minutes, seconds with two digits, and its colour.
struct ClockFace {
  std::string minutes, seconds;
  Color colour;
};
// villan is the blink phase; the clock is dark red in the first half of each of the last
// seconds, and white below 1 second.
ClockFace clock_face(double timeleft, double villan);
// The blink phase: (timeleft x 2) mod 2 in the last 10.25 seconds, else 0.
double clock_blink_phase(double timeleft);
// Frame of the sand-glass, 0 full to 5 empty.
int64_t sand_glass_frame(double timeleft, double timeleft_max);
// The full-screen flash as the player sees it. flash_alpha is what the blasts ask for; this
// starts a flash only when the request rises and the last start is kFlashMinGapFrames back,
// caps it at kFlashPeak, and shows nothing at all with the calm setting.
struct ScreenFlash {
  double shown = 0;  // opacity drawn this frame
  int64_t since_start = INT32_MAX;  // frames since the last start shown; none yet
  double last_request = 0;

  void step(double request, bool calm);
};

// Opacity of the black fade once the clock has run out; none on the bonus level (0).
double time_out_fade(double timeleft, int64_t level);

struct o_foreground final : kind<o_foreground> {
  static constexpr std::string_view kName = "o_foreground";

  PP_FIELDS((Number, sziv_beuszas),      // slide-in of the health bar, 0 hidden to 1 in place
            (Number, sziv_beuszas_cel),  // ... and its target ("sziv": heart, "beuszas": swim-in)
            (Flag, timer),               // the clock is to be shown
            (Number, timeleft_y, 150),   // offset of the clock below its place, pixels
            (Number, villan),            // blink phase of the clock ("villan": flashes)
            (Count, time_sand_im),       // frame 0 to 5 of the sand-glass
            (Count, time_effect_mehet),  // frames left of the time-bonus glow ("mehet": may go)
            (Number, time_effect_alp),
            (Number, time_effect_rot),
            (Number, flash_shown),       // opacity of the full-screen flash as drawn
            (Number, heart_green))       // green flash of the hearts; counts down to 0

  void on_create();
  void on_step();
  void on_end_step();
  void on_draw();

 private:
  ScreenFlash flash_;
  double clock_shift_ = 0;  // pixels right of the centre: off the plant's face while it serves
  void draw_clock(double cx, double bottom);
  void draw_star_count(const TitleStarCount& stars, double cx);
};

}  // namespace pp
