#pragma once
// o_menu_lvl_select_level: one page of the level-select map: its level's star board, lock and
// play button, and the win presentation when it is the level just won.
//
// The map creates the pages and sets `level`, `background`, `owner` and, every frame,
// `play_y`. A page then keeps itself: it loads its record one frame after creation, the won
// level's page prepares and runs the star presentation two frames after creation, and the
// unlock sequence passes from page to page. Over the scenery (the map's) it draws its lock and
// the bonus page's rays and countdown in the world pass, and its interface (title, board,
// stars, buttons) in the screen pass, over the map's belt.
#include <cstdint>
#include <string_view>

#include "menus/lvl_select_unlock_effects.h"
#include "menus/o_menu_lvl_select.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu_lvl_select_level final : kind<o_menu_lvl_select_level> {
  static constexpr std::string_view kName = "o_menu_lvl_select_level";

  PP_FIELDS((Count, level),      // the level of the page
            (Flag, background),  // a page below 0 or above 12: scenery only
            (Ref<o_menu_lvl_select>, owner),
            (Count, stars),        // the level's stored stars
            (Count, old_stars),    // stars shown as already earned
            (Flag, locked, true),  // the level is closed
            (Flag, unlocking),     // it opens in this visit
            (Flag, unlock_do),     // its lock has burst and the open animation runs
            (Number, unlock_button_frame, -20),
            (Number, unlock_starboard_y),  // the board's slide offset: 1 is 400 pixels down
            (Number, lock_depth, -30),     // the lock's parallax depth
            (Ref<o_menu_lvl_select_shine>, lock_shine),
            (Number, play_y, 750),            // the play line, set by the map every frame
            (Flag, play_btn),                 // the page's button is pressed
            (Number, stars_table_down, 950),  // the board's resting, raised and current lines
            (Number, stars_table_up, 450),
            (Number, stars_table_y, -1),
            (Number, stars_table_num, 1),  // between raised (0) and resting (1), and its target
            (Number, stars_table_cel_num, 1),
            (Number, starboard_shade_alpha),  // the glow behind the board
            (Number, starboard_shade_scale, 1),
            (Number, star_outline_im),  // the more-stars hint's countdown and the outlines' opacity
            (Number, star_outline_alp),
            (Flag, get_more_stars_anim),  // the hint waits for the map to arrive
            (Number, play_first_alp),     // the never-played badge's opacity
            (Number, time, -20),          // the win presentation's clock, frames
            (Flag, stars_move),           // the presentation runs
            (Number, star_1_alp_in),      // each star's fade-in, 0 to 1
            (Number, star_2_alp_in),
            (Number, star_3_alp_in),
            (Number, star_1_z),  // each star's lift: 1 high to 0 landed
            (Number, star_2_z),
            (Number, star_3_z),
            (Number, star_1_speed),  // each star's falling speed
            (Number, star_2_speed),
            (Number, star_3_speed),
            (Number, star_1_rot),  // each star's tilt, degrees
            (Number, star_2_rot),
            (Number, star_3_rot),
            (Flag, star_1_vibrated),  // each star has landed
            (Flag, star_2_vibrated),
            (Flag, star_3_vibrated),
            (Number, doles_x),  // the page's own tilt offsets
            (Number, doles_y),
            (Number, bonus_rot),  // level 0's turning rays and falling stars
            (Number, star_yy),
            (Number, width, 444))  // the page width

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_draw();
  void on_draw_screen();

  // A map level (1 to 12) that is not a background page.
  bool map_level() const { return !background && level >= 1 && level <= 12; }
  // Starts the more-stars hint: it blinks once the map has arrived here.
  void start_more_stars_hint() { get_more_stars_anim = true; }

  // Where the board and the locked sign are drawn (world pixels): the board's line, raised
  // where the view is too short for it to rest whole.
  double board_draw_line() const;

 private:
  struct Star {
    double* alp_in;
    double* z;
    double* speed;
    double* rot;
    bool* vibrated;
  };
  Star star(int i);  // 0 to 2

  void load();
  void prepare_presentation();
  void present_stars();
  void end_presentation();
  void burst_lock();
  void finish_unlock();
  double press_width() const;
  bool press_allowed() const;
  double button_shift() const;
  double board_line() const;

  void draw_lock();
  void draw_bonus_back();
  void draw_bonus_front();
  void draw_title(double px, double top) const;
  void draw_board(double px, double line) const;
  void draw_board_stars(double px, double line) const;
  void draw_button(double px, double py, double alpha) const;
  void draw_locked_sign(double px, double line) const;
  void draw_bonus_interface(double px, double py) const;

  bool starsup_played_ = false;
};

// The page of that level on the map, or nullptr.
o_menu_lvl_select_level* level_panel(World& world, int64_t level);
// One step of the unlock sequence: the lowest page still unlocking is next; the map is held
// and glides to it, and its lock bursts 30 frames later (60 after the bonus level).
void unlock_next_level(Ctx& ctx);
// The bonus countdown: a lock and a plate with hours, minutes and seconds.
void draw_lock_timer(Ctx& ctx, double seconds, double x, double y);

}  // namespace pp
