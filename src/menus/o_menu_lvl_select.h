#pragma once
// o_menu_lvl_select: the level-select map, an overlay in the play room. A row of pages, one per
// level, scrolled by swipes and arrows; it opens after a won level with the star presentation
// and unlocking, and leads into a level through a page's play button.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "platform/engine/input.h"

namespace pp {

struct GameState;

// ---- The map's rules, also for the pages and the win presentation ----

// Stars held per level 1 to 12 (index 0 unused).
using LevelStars = std::array<int64_t, 13>;
// Among the open levels (the total reaches their need) the fewest stars held; the lowest level
// above 0 that holds exactly that many.
int64_t weakest_level(const LevelStars& stars, int64_t total_stars);
// The same from the save file's records and the total stars.
int64_t weakest_level(Ctx& ctx, int64_t total_stars);
// The lowest level above 0 that the total does not open; 99999 when every level is open.
int64_t first_locked_level(int64_t total_stars);
// The highest target a swipe or an arrow may reach: the last level, or the page after it (the
// social button) in portrait.
int64_t last_map_target(bool landscape);
// Where a released drag throws the map: `flick` frames' worth of the finger's speed (pixels per
// frame) beyond the position, rounded to a page and limited to the targets.
int64_t swipe_target(double position, double view_acc, double flick, bool landscape);
// The line of the play buttons for a view whose top is at view_top.
double map_slot_create_y(double view_top, double view_h);
// The horizontal tilt of a page: the map's tilt, shifted by the page's distance from the centre.
double page_tilt_x(const GameState& g, int64_t level);

struct o_menu_lvl_select final : kind<o_menu_lvl_select> {
  static constexpr std::string_view kName = "o_menu_lvl_select";

  PP_FIELDS((Count, starcount),   // total stars at creation
            (Count, prev_stars),  // total stars before the last win
            (Flag, from_win),     // the hand-off from the level just ended
            (Count, old_stars),
            (Count, stars),
            (Flag, from_bonus_win),
            (Flag, from_bonus_loose),
            (Flag, bonus_animation),
            (Colour, fade_in_color, kBlack),
            (Number, fade_in_alpha, 1.3),  // opacity of the opening overlay
            (Number, fade_out_alp_back_to_menu),
            (Count, lvl_select_view_cel),  // the scrolling target, a whole level ("cel": target)
            (Number, max_roll_speed),      // pages per frame at most while gliding
            (Number, view_acc),            // the finger's smoothed speed, pixels per frame
            (Flag, touch),                 // a drag is in progress
            (Number, prev_mouse_x),        // the finger's last x relative to the view
            (Flag, lvl_select_lock),       // the hold: the map stays on lvl_select_locked_view
            (Number, lvl_select_locked_view),
            (Count, lvl_select_lock_timer),
            (Count, last_rounded_lvl_select_view),
            (Count, time_without_swipe),
            (Count, time_without_tap),
            (Flag, arrow_prefer),          // the arrows are shown
            (Number, arrow_prefer_index),  // the vote between arrows (+) and swipes (-), -1 to 1
            (Number, arrow_alpha),
            (Number, arrow_w),
            (Number, arrow_h),
            (Number, arrow_scale),
            (Flag, arrow_1_btn),  // the left and right arrows are pressed
            (Flag, arrow_2_btn),
            (Count, first_unlock_level, 99999),  // the lowest locked level not unlocking
            (Flag, bonus_enable),                // the bonus level is open
            (Number, bonus_open_anim),           // its opening animation, 0 to 1
            (Number, lock_plus_y),               // the bonus lock's slide-in offset
            (Count, starcount_anim_minus),       // stars the counter still holds back
            (Number, vibrate_radius),            // shake strength, pixels
            (Flag, menu_music_playing),
            (Flag, menu_music_intro),
            (Flag, classic_mode_lehet),  // the classic-mode tilt gesture
            (Count, classic_mode_szamlalo),
            (Number, extra_size, 1),  // 1 plus the display's size beyond 4.7 inches / 4, at most 2
            (Number, doles_y),        // tilt parallax state
            (Number, doles_szog),
            (Number, doles_offset_2),
            (Number, slot_create_y, 750),  // the play line, recomputed at the end of every frame
            (Flag, menu_closing))          // the back key was taken: the main menu follows

  static constexpr Single kSingle = Single::refuse;

  void on_create();
  void on_begin_step();  // the arrow step armed by the last frame's release
  void on_step();
  void on_end_step();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_key_pressed(Key k);
  void on_draw();
  void on_draw_screen();

  // Hold the map on its held position (the win presentation and unlocking do).
  void hold();
  void release_hold();
  // Aim at a level without a throw: the glide starts slow.
  void aim_at(int64_t level);
  // Aim at the level the player should play next: the bonus level when it is open, else the
  // weakest level.
  void aim_at_next_level();
  // Shake the map: the radius decays by 1/8 per frame.
  void shake(double radius) { vibrate_radius = radius; }

 private:
  void opening_step();
  void start_bonus_star_flight();
  void arrow_preference();
  void arrow_size();
  void bonus_lock();
  void drag_and_glide();
  void page_tick();
  void idle_nudge();
  void tilt_parallax();
  void menu_music();
  void classic_mode_gesture();
  void follow_screen_size();
  void pending_arrow_step();
  void back_key();
  void send_swipe(int type, int64_t from, int64_t to);
  bool in_left_arrow(double sx) const { return sx < arrow_w; }
  bool in_right_arrow(double sx) const;
  void draw_belt() const;
  void draw_near_clouds() const;
  void draw_arrows() const;
  void draw_counter() const;

  double flick_ = 1;  // the throw factor for this screen
  bool arrow_step_armed_ = false;
  bool back_pressed_ = false;
  double tilt_sign_ = 1;             // -1 where the platform reads tilt mirrored
  int screen_w_ = 0, screen_h_ = 0;  // the screen's size at the last check
};

}  // namespace pp
