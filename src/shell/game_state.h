#pragma once
// The persistent game state: the game-wide fields every part of the game shares, under
// their catalogue names. It lives for the whole run; room restarts keep it.
//
// The fields come in groups by lifetime and owner, each a struct with its own field list
// (type, name and first value; platform/engine/fields.h). GameState derives from them all,
// so every field is still `g().name`, and the inspector shows the groups one after another
// under the same flat names. o_init sets the fields that come from the save file, the
// device or the clock; OP calls start_level() at every level start. Dates are day counts
// (platform/engine/clock.h).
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

namespace state {

// The run and the device: who plays, how the program was started, the screen's shape.
struct RunFacts {
  // clang-format off
  PP_FIELDS(
      (Count, my_user_id),             // 13-digit analytics id
      (Count, play_number),            // runs before this one
      (Count, jatek_number),           // games started from the main menu, all runs ("jatek": game)
      (Flag, landscape_enable, true),  // landscape play allowed
      (Flag, CALSSIC_ROTATE),          // !landscape_enable
      (Flag, landscape),
      (Flag, landscape_prev),
      (Flag, tablet),
      (Number, splash_time, tuning::kSplashTimeAtStart),
      (Flag, go_to_lvl_select),
      (Flag, calm_forced),             // --calm: no full-screen flash or shake this run
      (Secret, HASH_PASSWORD, POBBIN_HASH_SALT))  // the digest salt, a build secret
  // clang-format on
};

// The player's settings and the quality level the game measured. Kept for the whole run.
struct Settings {
  // clang-format off
  PP_FIELDS(
      (Flag, sound, true),
      (Flag, music, true),
      (Flag, haptic),
      (Flag, parallax, true),
      (Flag, calm),              // "reduce flashing and shaking": no full-screen flash, no shake
      (Count, performance, -1),  // -1 not measured, 0 full quality to 4 cheapest
      (Flag, no_shade),
      (Flag, low_res),
      (Flag, extra_low_res))
  // clang-format on
};

// The A/B groups, drawn or read at start; none changes afterwards.
struct AbGroups {
  // clang-format off
  PP_FIELDS(
      (Text, skill, "NORMAL"),
      (Number, ADS_TIME, 120),                         // seconds between interstitials
      (Number, bonus_plus_time_hour, 9),               // hours
      (Number, bonus_plus_time_hour_first, 1.0 / 12),  // hours
      (Flag, item_effect_aviable),
      (Flag, tnt_fallback_always),
      (Flag, dobule_abird_tut),
      (Text, ab_abird_fallback, "NORMAL"))
  // clang-format on
};

// Progress kept in the save file: records and where the player stands.
struct Records {
  // clang-format off
  PP_FIELDS(
      (Count, best_level),
      (Count, temp_actual_level, 1),
      (Number, lvl_select_view, 1),  // fractional while the map scrolls
      (Flag, fly_enable),
      (Flag, bonus_hand, true),
      (Count, classic_point_record))
  // clang-format on
};

// Lifetime counters, read at start and written together by save_stat.
struct Statistics {
  // clang-format off
  PP_FIELDS(
      (Count, stat_ruvo),
      (Count, stat_rock),
      (Count, stat_bomb),
      (Count, stat_tomato),
      (Count, stat_tnt),
      (Count, stat_fruit),
      (Count, stat_abird),
      (Count, stat_zombies))
  // clang-format on
};

// The bonus level's stars, timer and weapons, and the cached play counts.
struct BonusRecords {
  // clang-format off
  PP_FIELDS(
      (Count, bonus_stars),
      (Number, bonus_time, -1),  // date-time the bonus level opens
      (Text, bonus_bomb, "waiting"),
      (Text, bonus_abird, "waiting"),
      (Text, bonus_tnt, "waiting"),
      (Text, bonus_fruit, "waiting"),
      (Text, bonus_plant, "waiting"),
      (Counts<kPlayCountLevels>, level_play_number_data),
      (Flag, level_play_number_valid))
  // clang-format on
};

// Which tutorial is still to be shown, and the level each runs on.
struct Tutorials {
  // clang-format off
  PP_FIELDS(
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
      (Count, tut_tnt_level, tuning::kTutTntLevel))
  // clang-format on
};

// What this run remembers across levels: firsts, misses, rocks thrown.
struct RunMemory {
  // clang-format off
  PP_FIELDS(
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
      (Flag, easter_dude, true))
  // clang-format on
};

// Which level is chosen and how the menus hand it over; set before a room restart.
struct LevelChoice {
  // clang-format off
  PP_FIELDS(
      (Count, level, -999),    // -999 none yet, 0 the bonus level, 1 to 12 the map's levels
      (Count, menu_autostart),
      (Flag, classic_mode),
      (Flag, classic_wait_for_action),
      (Count, classic_point),
      (Number, ido_oszto, 1))  // time divisor of per-frame motion ("ido_oszto": time divisor)
  // clang-format on
};

// The level's clock, set by the menus before the level starts.
struct LevelClock {
  // clang-format off
  PP_FIELDS(
      (Number, timeleft, 120),      // seconds
      (Number, timeleft_max, 120))  // seconds
  // clang-format on
};

// The level run: every field starts again at its first value at each level start.
struct LevelRun {
  // clang-format off
  PP_FIELDS(
      (Number, time_used_in_level),
      (Count, time_bonus_used),
      (Number, max_heart, 1),       // hearts
      (Number, heart, 1),
      (Number, last_heart, 1),
      (Number, last_heart2, 1),
      (Count, ruvo_number_combo),
      (Count, ruvo_time_all_combo),
      (Count, ruvo_time_in_combo),
      (Number, flash_alpha),
      (Number, kamera_shake_dist),  // pixels
      (Count, frame_number))
  // clang-format on
};

// Warnings and mutes that run on across level starts.
struct RunSignals {
  // clang-format off
  PP_FIELDS(
      (Number, fly_warning_y),
      (Count, fly_warning_ido),
      (Count, pipepass))  // frames the gate-pass sound stays muted
  // clang-format on
};

// Where the level run has got to; reset at each level start like LevelRun.
struct LevelTrack {
  // clang-format off
  PP_FIELDS(
      (Count, pipe_str_offset),
      (Number, shine_x),
      (Number, last_mouse_x))
  // clang-format on
};

// The view and the world's lines; reset at each level start.
struct ViewGeometry {
  // clang-format off
  PP_FIELDS(
      (Number, view_x),
      (Number, view_y),
      (Number, GROUND_Y, tuning::kGroundY),
      (Number, RUVO_VIEW_X, tuning::kRuvoViewX),
      (Number, doles, 0.18),  // vertical tilt-parallax factor ("doles": tilt)
      (Number, doles_x))      // horizontal tilt-parallax factor
  // clang-format on
};

// The level's theme: flags set from `level` at each level start, its sprites, and the block
// world's darkening, which its map sets (kept between levels).
struct Theme {
  // clang-format off
  PP_FIELDS(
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
      (Number, slot_in_dungeon))
  // clang-format on
};

// The weapons and the belt.
struct Belt {
  // clang-format off
  PP_FIELDS(
      (Number, slot_speed, tuning::kSlotSpeed),    // pixels per frame
      (Count, str_offset),
      (Text, bonus_string),
      (Number, item_offset, tuning::kItemOffset),  // pixels
      (Number, item_time),
      (Flag, plant_active),
      (Number, TOMATO_EXP_ttl),
      (Ref<o_fruit_foreground>, FRUIT_FOREGROUND),
      (Number, abird_tut_alpha),
      (Numbers<4>, abird_tut_pipe_y, tuning::kAbirdTutPipeY),
      (Count, abird_tut_pipe_i))
  // clang-format on
};

// The bonus level being played.
struct BonusLevel {
  // clang-format off
  PP_FIELDS(
      (Text, bonus_pipe_string_up, "nnn"),
      (Text, bonus_pipe_string_down, "nnn"),
      (Number, bonus_fly_time_min, -1),  // seconds; -1 no flies
      (Number, bonus_fly_time_max, -1),  // seconds; -1 no flies
      (Count, bonus_type_id))
  // clang-format on
};

// Damage values in hearts, set by damage() at start and at each level start.
struct Damage {
  // clang-format off
  PP_FIELDS(
      (Number, damage_pipe),
      (Number, damage_pipe_down),
      (Number, damage_pipe_down_base),
      (Number, damage_explosion),
      (Number, damage_rock),
      (Number, damage_fruit),
      (Number, damage_plant),
      (Number, damage_minecraft_block),
      (Number, damage_combo))
  // clang-format on
};

// Sound and music.
struct Music {
  // clang-format off
  PP_FIELDS(
      (Sound, music_snd),  // the music track playing now
      (Sound, snd_music_theme),
      (Sound, snd_music_theme_intro),
      (Number, snd_music_volume, tuning::kMusicVolume),
      (Number, snd_loose_volume, tuning::kLooseVolume),
      (Number, abird_volume, tuning::kAbirdVolume))
  // clang-format on
};

// Advertising.
struct Ads {
  // clang-format off
  PP_FIELDS(
      (Number, last_ads),      // date-time
      (Number, last_ads_shw),  // date-time
      (Count, ads_show_number, 1),
      (Count, ads_show_number_all, 1),
      (Flag, video_plus_star_enable))
  // clang-format on
};

// The level's entities and fonts, made at each level start.
struct LevelHandles {
  // clang-format off
  PP_FIELDS(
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
      (Font, FONT_bonus_level))
  // clang-format on
};

// The level-select map's shake.
struct MapShake {
  // clang-format off
  PP_FIELDS(
      (Number, remeg_x),  // shake offset, pixels ("remeg": tremble)
      (Number, remeg_y))  // shake offset, pixels
  // clang-format on
};

}  // namespace state

// Groups in the order the inspector shows them; each shows its own fields.
template <class... Groups>
struct StateGroups : Groups... {
  static constexpr int kFieldCount = (0 + ... + Groups::kFieldCount);
  void show_fields(FieldVisitor& v) const { (Groups::show_fields(v), ...); }
};

struct GameState : StateGroups<
    state::RunFacts,
    state::Settings,
    state::AbGroups,
    state::Records,
    state::Statistics,
    state::BonusRecords,
    state::Tutorials,
    state::RunMemory,
    state::LevelChoice,
    state::LevelClock,
    state::LevelRun,
    state::RunSignals,
    state::LevelTrack,
    state::ViewGeometry,
    state::Theme,
    state::Belt,
    state::BonusLevel,
    state::Damage,
    state::Music,
    state::Ads,
    state::LevelHandles,
    state::MapShake> {
  // The fields a level start gives their first values again; OP then sets the ones that
  // come from the view, the pointer, the random generator and the level's tables.
  void start_level() {
    static_cast<state::LevelRun&>(*this) = state::LevelRun{};
    static_cast<state::LevelTrack&>(*this) = state::LevelTrack{};
    static_cast<state::ViewGeometry&>(*this) = state::ViewGeometry{};
    // The belt's level-scoped fields live among its run-long ones.
    str_offset = 0;
    bonus_string.clear();
    plant_active = false;
  }
};

}  // namespace pp
