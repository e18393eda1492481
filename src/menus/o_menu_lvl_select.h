#pragma once
// o_menu_lvl_select: the level-select map, an overlay in the play room. A row of pages, one per
// level, scrolled by swipes and arrows; it opens after a won level with the star presentation
// and unlocking, and leads into a level through a page's play button.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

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
            (Number, doles_offset_2))
};

}  // namespace pp
