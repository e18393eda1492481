#pragma once
// o_bonus_level: the set-up of every level's intro (menu clock 15) and, on the bonus level
// (level 0), its slot machine. On every level it redoes the health bar for the level's hearts
// and sets the first fly check; on level 0 it first draws the variant from the earned weapons,
// then a banner crosses, the machine drops in and spins, the player presses STOP and the
// three reels stop on the weapon's symbol; at clock 270 the bonus game begins.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// What a reel at position p (in symbols; growing positions scroll downward) shows in its
// window: the upper symbol's bottom f of its rows at the window's top, the lower symbol's top
// 1 - f of its rows below them. Symbols are the reel art's frames, 0 to 5.
struct ReelWindow {
  int upper;
  int lower;
  double f;
};
ReelWindow reel_window(double p);

struct o_bonus_level final : kind<o_bonus_level> {
  static constexpr std::string_view kName = "o_bonus_level";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Count, ido),             // the machine's clock, frames
            (Number, y, -300),        // the machine's centre below the view's top, pixels
            (Number, level_x, 2640),  // the banner's x from the view's left, and its target
            (Number, level_cel_x, 2640),
            (Number, a_num),  // the reels' positions, in symbols
            (Number, b_num),
            (Number, c_num),
            (Count, a_num_time),  // frames since each reel began to stop
            (Count, b_num_time),
            (Count, c_num_time),
            (Number, leng_ampl),  // the wobble's amplitude (pixels) and phase ("leng": swing)
            (Number, leng_ido),
            (Count, time_rollloop),     // frames until the roll sound may repeat
            (Count, stopped),           // 0 spinning, 1 STOP released, 2 stopping
            (Flag, stop_im),            // STOP is pressed
            (Number, stop_arany, 1.5),  // STOP's x as a share of the view's width, and its target
            (Number, stop_cel_arany, 1.5),
            (Number, stop_y),    // STOP's line: the belt's
            (Number, hand_alp),  // the pointing hand's opacity and bobbing phase
            (Number, hand_time),
            (Count, reel_weapon))  // the weapon the reels land on

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_draw_screen();

 private:
  void set_up_machine();
  void timeline();
  void roll_sound();
  void move_reels();
  void move_hint();
  void begin_game();
  bool stop_hit() const;
  void draw_reel(double p, int64_t counter, double left, double top) const;
};

}  // namespace pp
