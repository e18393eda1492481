#pragma once
// The lose menu's board: the letter boxes o_menu_loose_slot that roll across the screen on a
// wave, and o_menu_loose_bg, the scrolling wall behind them with the boxes' shadows. Both go
// when the lose menu is gone.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// The frame of s_gameover_text that shows the character; -1 (an empty box) for any other.
int loose_letter(char c);
// The height of the wave at x after ido frames, around the line create_y.
double loose_wave_y(double x, double ido, double create_y);

struct o_menu_loose_slot final : kind<o_menu_loose_slot> {
  static constexpr std::string_view kName = "o_menu_loose_slot";
  PP_FIELDS((Count, letter, -1),  // frame of s_gameover_text; -1 an empty box
            (Count, ido),         // the box's own frame counter
            (Number, create_y),   // the wave's middle line
            (Number, dont_y))     // how far the lid stands off the box

  void on_create();
  void on_step();
  void on_draw();

  // Near enough to be drawn: no more than 100 pixels past the view's right edge.
  bool on_screen() const;
  // Where the lid is drawn: raised off the box by dont_y.
  double lid_y() const { return y - dont_y; }
};

struct o_menu_loose_bg final : kind<o_menu_loose_bg> {
  static constexpr std::string_view kName = "o_menu_loose_bg";
  PP_FIELDS((Number, xx))  // scroll offset of the wall, 0 to one tile

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
