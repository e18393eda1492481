#pragma once
// The persistent game state: the game-wide fields every part of the game shares, under
// their catalogue names. It lives for the whole run; room restarts keep it.
//
// Each field starts at its first value; o_init sets the ones that come from the save file,
// the device or the clock, and OP resets the level-scoped ones at every level start. The one
// list below declares each field's type, name and first value, and gives the inspector its
// dump (platform/engine/fields.h). Dates are day counts (platform/engine/clock.h).
#include <cstdint>

#include "platform/engine/fields.h"
#include "shell/save_digest_settings.h"
#include "shell/tuning.h"

namespace pp {

struct o_ruvo;
struct o_health_bar;
struct o_foreground;
struct o_options;
struct o_fruit_foreground;

inline constexpr int kPlayCountLevels = 25;  // levels 0 to 24 have a cached play count

struct GameState {
  // One field a line, as a table; clang-format would pack them.
  // clang-format off
  PP_FIELDS(
      // ---- Run and device ----
      (Count, my_user_id),               // 13-digit analytics id
      (Count, play_number),              // runs before this one
      (Count, jatek_number),             // games started from the main menu, all runs ("jatek": game)
      (Flag, landscape_enable, true),    // landscape play allowed
      (Flag, CALSSIC_ROTATE),            // !landscape_enable
      (Flag, landscape),
      (Flag, landscape_prev),
      (Flag, tablet),
      (Number, splash_time, tuning::kSplashTimeAtStart),
      (Flag, go_to_lvl_select),
      (Secret, HASH_PASSWORD, POBBIN_HASH_SALT),  // the digest salt, a build secret

      // ---- Settings and quality ----
      (Flag, sound, true),
      (Flag, music, true),
      (Flag, haptic),
      (Flag, parallax, true),
      (Count, performance, -1),  // -1 not measured, 0 full quality to 4 cheapest
      (Flag, no_shade),
      (Flag, low_res),
      (Flag, extra_low_res),

      // ---- A/B groups ----
      (Text, skill, "NORMAL"),
      (Number, ADS_TIME, 120),                         // seconds between interstitials
      (Number, bonus_plus_time_hour, 9),               // hours
      (Number, bonus_plus_time_hour_first, 1.0 / 12),  // hours
      (Flag, item_effect_aviable),
      (Flag, tnt_fallback_always),
      (Flag, dobule_abird_tut),
      (Text, ab_abird_fallback, "NORMAL"),

      // ---- Progress, statistics and per-run memory ----
      (Count, best_level),
      (Count, temp_actual_level, 1),
      (Number, lvl_select_view, 1),  // fractional while the map scrolls
      (Flag, fly_enable),
      (Flag, bonus_hand, true),
      (Count, classic_point_record),
      (Count, stat_ruvo),
      (Count, stat_rock),
      (Count, stat_bomb),
      (Count, stat_tomato),
      (Count, stat_tnt),
      (Count, stat_fruit),
      (Count, stat_abird),
      (Count, stat_zombies),
      (Count, bonus_stars),
      (Number, bonus_time, -1),  // date-time the bonus level opens
      (Text, bonus_bomb, "waiting"),
      (Text, bonus_abird, "waiting"),
      (Text, bonus_tnt, "waiting"),
      (Text, bonus_fruit, "waiting"),
      (Text, bonus_plant, "waiting"),
      (Counts<kPlayCountLevels>, level_play_number_data),
      (Flag, level_play_number_valid),
      (Flag, tut_rock, true),
      (Flag, tut_fly, true),
      (Flag, tut_abird, true),
      (Flag, tut_abird2, true),
      (Flag, tut_plants, true),
      (Flag, tut_tomato, true),
      (Flag, tut_fruit, true),
      (Flag, tut_tnt, true),
      (Count, tut_rock_level, tuning::kTutRockLevel),
      (Count, tut_abird_level, tuning::kTutAbirdLevel),
      (Count, tut_tomato_level, tuning::kTutTomatoLevel),
      (Count, tut_plants_level, tuning::kTutPlantsLevel),
      (Count, tut_fruit_level, tuning::kTutFruitLevel),
      (Count, tut_fly_level, tuning::kTutFlyLevel),
      (Count, tut_abird2_level, tuning::kTutAbird2Level),
      (Count, tut_tnt_level, tuning::kTutTntLevel),
      (Flag, first_stone, true),
      (Flag, first_bomb, true),
      (Flag, first_angry_ruvo, true),
      (Flag, first_tomato, true),
      (Flag, first_tnt, true),
      (Count, abird_miss),
      (Count, tut_first_abird_num),
      (Count, tnt_miss),
      (Count, rock_number),  // rocks thrown
      (Count, rock_talalt),  // rocks that hit ("talalt": hit)
      (Flag, easter_dude, true),

      // ---- Level identity and flow ----
      (Count, level, -999),  // -999 none yet, 0 the bonus level, 1 to 12 the map's levels
      (Count, menu_autostart),
      (Flag, classic_mode),
      (Flag, classic_wait_for_action),
      (Count, classic_point),
      (Number, ido_oszto, 1),  // time divisor of per-frame motion ("ido_oszto": time divisor)

      // ---- Level clock and health ----
      (Number, timeleft, 120),      // seconds
      (Number, timeleft_max, 120),  // seconds
      (Number, time_used_in_level),
      (Count, time_bonus_used),
      (Number, max_heart, 1),  // hearts
      (Number, heart, 1),
      (Number, last_heart, 1),
      (Number, last_heart2, 1),
      (Count, ruvo_number_combo),
      (Count, ruvo_time_all_combo),
      (Count, ruvo_time_in_combo),
      (Number, flash_alpha),
      (Number, kamera_shake_dist),  // pixels
      (Count, frame_number),
      (Number, fly_warning_y),
      (Count, fly_warning_ido),
      (Count, pipepass),  // frames the gate-pass sound stays muted
      (Count, pipe_str_offset),
      (Number, shine_x),
      (Number, last_mouse_x),

      // ---- View and world geometry ----
      (Number, view_x),
      (Number, view_y),
      (Number, GROUND_Y, tuning::kGroundY),
      (Number, RUVO_VIEW_X, tuning::kRuvoViewX),
      (Number, doles, 0.18),  // vertical tilt-parallax factor ("doles": tilt)
      (Number, doles_x),      // horizontal tilt-parallax factor

      // ---- Theme of the level ----
      (Flag, abird_map),
      (Flag, pipe_ruins_in_map),
      (Flag, ocean),
      (Flag, zombie_back),
      (Flag, castle),
      (Flag, fruit_ninja_map),
      (Flag, buza_map),
      (Flag, minecraft),
      (Flag, hulla),
      (Flag, egyipt),
      (Sprite, pipe_sprite_pipe),
      (Sprite, pipe_sprite_head),
      (Sprite, pipe_sprite_crack),
      (Sprite, pipe_sprite_particle),
      (Sprite, img_slot),
      (Sprite, img_slot_back),
      (Sprite, img_plant_slot),
      (Sprite, img_plant_slot_bg),
      (Sprite, img_plant_slot_portrait),
      (Sprite, img_plant_slot_bg_portrait),
      (Number, dungeon_percent),
      (Number, dungeon_percent4),
      (Number, force),
      (Number, slot_in_dungeon),

      // ---- Weapons and belt ----
      (Number, slot_speed, tuning::kSlotSpeed),  // pixels per frame
      (Count, str_offset),
      (Text, bonus_string),
      (Number, item_offset, tuning::kItemOffset),  // pixels
      (Number, item_time),
      (Flag, plant_active),
      (Number, TOMATO_EXP_ttl),
      (Ref<o_fruit_foreground>, FRUIT_FOREGROUND),
      (Number, abird_tut_alpha),
      (Numbers<4>, abird_tut_pipe_y, tuning::kAbirdTutPipeY),
      (Count, abird_tut_pipe_i),

      // ---- Bonus level ----
      (Text, bonus_pipe_string_up, "nnn"),
      (Text, bonus_pipe_string_down, "nnn"),
      (Number, bonus_fly_time_min, -1),  // seconds; -1 no flies
      (Number, bonus_fly_time_max, -1),  // seconds; -1 no flies
      (Count, bonus_type_id),

      // ---- Damage values, in hearts (set by damage()) ----
      (Number, damage_pipe),
      (Number, damage_pipe_down),
      (Number, damage_pipe_down_base),
      (Number, damage_explosion),
      (Number, damage_rock),
      (Number, damage_fruit),
      (Number, damage_plant),
      (Number, damage_minecraft_block),
      (Number, damage_combo),

      // ---- Sound and music ----
      (Sound, music_snd),  // the music track playing now
      (Sound, snd_music_theme),
      (Sound, snd_music_theme_intro),
      (Number, snd_music_volume, tuning::kMusicVolume),
      (Number, snd_loose_volume, tuning::kLooseVolume),
      (Number, abird_volume, tuning::kAbirdVolume),

      // ---- Advertising ----
      (Number, last_ads),      // date-time
      (Number, last_ads_shw),  // date-time
      (Count, ads_show_number, 1),
      (Count, ads_show_number_all, 1),
      (Flag, video_plus_star_enable),

      // ---- Entity handles and fonts ----
      (Ref<o_ruvo>, RUVO),
      (Ref<o_health_bar>, HEALTHBAR),
      (Ref<o_foreground>, FOREGROUND),
      (Ref<o_options>, OPTIONS),
      (Font, FONT_21),
      (Font, FONT_21_bg),
      (Font, FONT_large),
      (Font, FONT_medium),
      (Font, FONT_lvl_select),
      (Font, FONT_lvl_select_small),
      (Font, FONT_starcount),
      (Font, FONT_bonus_level),

      // ---- Level-select map ----
      (Number, remeg_x),  // shake offset, pixels ("remeg": tremble)
      (Number, remeg_y))  // shake offset, pixels
  // clang-format on
};

}  // namespace pp
