#pragma once
// Classic mode, the hidden second game: the bird flaps on taps and the score is the gates
// passed. o_classic_mode enters it (the veil, and the view turning upside down where the screen
// may not turn to landscape), sets the course up, watches the exit and leaves; the get-ready
// hint o_classic_mode_tap, the score counter o_classic_mode_number and the end board
// o_classic_board come and go with it.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_classic_mode final : kind<o_classic_mode> {
  static constexpr std::string_view kName = "o_classic_mode";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Number, ido),         // animation clock, 0 to 30 ("ido": time)
            (Flag, from_menu, true),  // entered by the gesture: the view turns visibly
            (Number, alp),         // the black veil's strength
            (Flag, delete_),       // it is being left ("delete")
            (Count, del_time),     // frames since leaving began, to 15
            (Count, classic_mode_szamlalo))  // frames the exit tilt has been held ("szamlalo": counter)

  void on_create();
  void on_step();
  void on_draw();

  void leave() { delete_ = true; }

 private:
  void set_up();
  void lower_ground();
  void turn_view();
  void watch_exit();
  void draw_surround();
};

struct o_classic_mode_tap final : kind<o_classic_mode_tap> {
  static constexpr std::string_view kName = "o_classic_mode_tap";
  PP_FIELDS((Number, alp, 1),  // opacity
            (Flag, delete_),   // the first tap came: it fades out
            (Number, bob))     // pixels: the hand's tapping motion

  void on_create();
  void on_step();
  void on_draw();
};

struct o_classic_mode_number final : kind<o_classic_mode_number> {
  static constexpr std::string_view kName = "o_classic_mode_number";
  PP_FIELDS((Flag, delete_),   // told to leave
            (Count, wait),     // frames waited since
            (Number, offset))  // 0 to 1: how far it has lifted away

  void on_create();
  void on_step();
  void on_draw();
};

struct o_classic_board final : kind<o_classic_board> {
  static constexpr std::string_view kName = "o_classic_board";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Number, board_y),        // the board's centre, pixels below the view's top
            (Number, rest_y),         // ... where it comes to rest
            (Number, restart_dy),     // the restart line, from the centre
            (Number, back_dy),        // the back line, from the centre
            (Count, time),            // frames since it came
            (Flag, restart_btn),      // pressed
            (Flag, back_btn),
            (Number, back_alp, 0.6),  // the back button's opacity
            (Number, fade))           // the restart fade's opacity

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_draw();

  // The buttons' areas, in view pixels, for a board centred at board_y.
  struct Area {
    double x, y, w, h;
  };
  Area restart_area() const;
  Area back_area() const;

 private:
  bool in(const Area& a) const;
};

}  // namespace pp
