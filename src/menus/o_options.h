#pragma once
// o_options: the settings panel, a column of toggle rows (haptics where the system has them,
// sound, music, the tilt parallax) that slides up from the bottom; each change is saved at
// once. Opened anywhere but on the resting main menu it freezes the game (the music stays
// managed) over a blurred copy of the last frame, and thaws when it closes.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_options final : kind<o_options> {
  static constexpr std::string_view kName = "o_options";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Flag, on),                 // the panel is wanted open
            (Flag, state),              // 1: the game is frozen behind the blurred copy
            (Flag, create),             // 0: parked far below the screen, not drawn
            (Number, y),                // the top of the sound row, view pixels
            (Count, screenshot, -1),    // the blurred copy's render target; -1 none
            (Count, display_width),     // the screen size seen in the last frame
            (Count, display_height),
            (Flag, nodraw))             // the screen size changed this frame: nothing drawn

  void on_create();
  void on_destroy();
  void on_begin_step();
  void on_step();
  void on_pointer_pressed();
  void on_draw();
  void on_draw_screen();

  // Rows: which one a view height lies in (-1 none).
  enum class Row { none, haptic, sound, music, parallax };
  Row row_at(double py) const;
  bool has_haptic_row() const;

 private:
  bool in_menu() const;
  double bottom_offset() const;
  void freeze();
  void thaw();
  void make_targets();
  void free_targets();
  void capture();
  void toggle(Row row);

  bool captured_ = false;  // the screenshot holds this opening's blurred frame
  int64_t scratch_ = -1;   // the blur's second target while the copy is being made
  int64_t targets_made_ = -1;  // the frame the targets were made in
};

}  // namespace pp
