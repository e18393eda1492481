#pragma once
// o_menu_loose: the lose menu, made when the level clock runs out ("loose": lose). It records
// the loss, halts the level (every other entity is frozen), rolls a belt of letter boxes
// spelling "game over" across the screen (o_menu_loose_slot, o_menu_loose_bg) and offers two
// buttons: retry the level (through the fade o_loose_retry) or go back to the main menu.
#include <string_view>

#include "level/op.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// A button's area in view pixels; inside means strictly inside.
struct LooseArea {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const;
};
// The buttons' reference lines for a view of this height.
double loose_retry_line(double view_h);                     // yyretry
double loose_back_line(double view_h);                      // yy4
LooseArea loose_retry_area(double view_w, double yyretry);  // press and release
LooseArea loose_back_press_area(double view_w, double yy4);
LooseArea loose_back_release_area(double view_w, double yy4);

struct o_menu_loose final : kind<o_menu_loose> {
  static constexpr std::string_view kName = "o_menu_loose";
  static constexpr Single kSingle = Single::warn;

  PP_FIELDS((Text, text, "game over  "),  // what the boxes spell, again and again
            (Count, text_num),            // index of the next character to hand to a box
            (Number, ido),                // seconds since the menu opened ("ido": time)
            (Flag, retry_btn),            // the retry button is pressed
            (Flag, restart_btn),          // the back-to-menu button is pressed
            (Number, yyretry),            // the buttons' reference lines, view pixels
            (Number, yy4),
            (Number, fade_out_alp))  // the closing black overlay; 0 until back-to-menu

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_draw();
  void on_draw_screen();

  // The next character of text for a box, moving text_num on.
  char next_character();

 private:
  void record_loss();
  void place_buttons();
  void watch_display();
  void close_to_main_menu();
  bool chosen() const;  // retry or back-to-menu has been chosen: the buttons are done

  // The tilt parallax, driven here while the level controller is frozen.
  TiltDrive tilt() {
    return {y_ios_szorzo_, x_ios_szorzo_, doles_y_, doles_szog_, doles_offset_2_, y_arany_};
  }
  double y_ios_szorzo_ = 1, x_ios_szorzo_ = 1, doles_y_ = 0, doles_szog_ = 0, doles_offset_2_ = 0,
         y_arany_ = 0;
  int display_w_ = 0, display_h_ = 0;  // the screen at the last check
};

}  // namespace pp
