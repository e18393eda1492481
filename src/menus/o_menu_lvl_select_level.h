#pragma once
// o_menu_lvl_select_level: one page of the level-select map: its level's scenery, star board,
// lock, play button, and the win presentation when it is the level just won.
#include <string_view>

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
            (Sprite, lock_shine),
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
};

}  // namespace pp
