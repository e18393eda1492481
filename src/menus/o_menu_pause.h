#pragma once
// o_menu_pause: the pause menu. It freezes the level and every sound, shows the player's
// lifetime statistics, and offers continue (the level resumes where it stood) and quit (to the
// map, or to the main menu for a player without stars; no loss is recorded).
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// The buttons' areas for a view of this width and the buttons' lines; strictly inside counts.
struct PauseArea {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const;
};
PauseArea pause_continue_area(double view_w, double yy4);
PauseArea pause_quit_area(double view_w, double yy1);

struct o_menu_pause final : kind<o_menu_pause> {
  static constexpr std::string_view kName = "o_menu_pause";
  static constexpr Single kSingle = Single::warn;

  PP_FIELDS((Flag, continue_btn),  // the continue button is pressed
            (Flag, restart_btn),   // the quit button is pressed
            (Number, fade_out),    // the quit fade's opacity; 0 until quit
            (Number, scale, 1),    // the statistics board's scale
            (Number, yy1),         // lines, view pixels below the view's top: quit button,
            (Number, yy2),         //   title,
            (Number, yy3),         //   statistics board,
            (Number, yy4))         //   continue button

  void on_create();
  void on_step();
  void on_timer(int n);  // 0: resume
  void on_key_pressed(Key key);
  void on_pointer_pressed();
  void on_pointer_released();
  void on_draw();
  void on_draw_screen();

 private:
  void place_lines();
  void resume();
  void quit_to_menus();
  void draw_counter(int64_t value, int icon, double frame, double at_x,
                    double icon_y, double number_y);
  bool leaving() const { return fade_out > 0 || resuming_; }

  bool resuming_ = false;
  int display_w_ = 0, display_h_ = 0;  // the screen at the last check
};

}  // namespace pp
