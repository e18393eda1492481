#pragma once
// The persistent game state: the game-wide fields every part of the game shares, under
// their catalogue names. It lives for the whole run; room restarts keep it.
//
// Each field starts at its first value; o_init sets the ones that come from the save file,
// the device or the clock, and OP resets the level-scoped ones at every level start.
// Numbers are doubles (whole numbers and 0/1 flags included), dates are day counts
// (platform/clock.h), assets are ids with kNoAsset for none.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/types.h"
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
  // ---- Run and device ----
  double my_user_id = 0;         // 13-digit analytics id
  double play_number = 0;        // runs before this one
  double jatek_number = 0;       // games started from the main menu, all runs ("jatek": game)
  double landscape_enable = 1;   // landscape play allowed
  double CALSSIC_ROTATE = 0;     // 1 - landscape_enable
  double landscape = 0;
  double landscape_prev = 0;
  double tablet = 0;
  double splash_time = tuning::kSplashTimeAtStart;
  double go_to_lvl_select = 0;
  std::string HASH_PASSWORD = POBBIN_HASH_SALT;

  // ---- Settings and quality ----
  double sound = 1;
  double music = 1;
  double haptic = 0;
  double parallax = 1;
  double performance = -1;  // -1 not measured, 0 full quality to 4 cheapest
  double no_shade = 0;
  double low_res = 0;
  double extra_low_res = 0;

  // ---- A/B groups ----
  std::string skill = "NORMAL";
  double ADS_TIME = 120;                         // seconds between interstitials
  double bonus_plus_time_hour = 9;               // hours
  double bonus_plus_time_hour_first = 1.0 / 12;  // hours
  double item_effect_aviable = 0;
  double tnt_fallback_always = 0;
  double dobule_abird_tut = 0;
  std::string ab_abird_fallback = "NORMAL";

  // ---- Progress, statistics and per-run memory ----
  double best_level = 0;
  double temp_actual_level = 1;
  double lvl_select_view = 1;
  double fly_enable = 0;
  double bonus_hand = 1;
  double classic_point_record = 0;
  double stat_ruvo = 0, stat_rock = 0, stat_bomb = 0, stat_tomato = 0;
  double stat_tnt = 0, stat_fruit = 0, stat_abird = 0, stat_zombies = 0;
  double bonus_stars = 0;
  double bonus_time = -1;  // date-time the bonus level opens
  std::string bonus_bomb = "waiting", bonus_abird = "waiting", bonus_tnt = "waiting";
  std::string bonus_fruit = "waiting", bonus_plant = "waiting";
  std::array<double, kPlayCountLevels> level_play_number_data{};
  double level_play_number_valid = 0;
  double tut_rock = 1, tut_fly = 1, tut_abird = 1, tut_abird2 = 1;
  double tut_plants = 1, tut_tomato = 1, tut_fruit = 1, tut_tnt = 1;
  double tut_rock_level = tuning::kTutRockLevel;
  double tut_abird_level = tuning::kTutAbirdLevel;
  double tut_tomato_level = tuning::kTutTomatoLevel;
  double tut_plants_level = tuning::kTutPlantsLevel;
  double tut_fruit_level = tuning::kTutFruitLevel;
  double tut_fly_level = tuning::kTutFlyLevel;
  double tut_abird2_level = tuning::kTutAbird2Level;
  double tut_tnt_level = tuning::kTutTntLevel;
  double first_stone = 1, first_bomb = 1, first_angry_ruvo = 1, first_tomato = 1, first_tnt = 1;
  double abird_miss = 0;
  double tut_first_abird_num = 0;
  double tnt_miss = 0;
  double rock_number = 0, rock_talalt = 0;  // rocks thrown, rocks that hit ("talalt": hit)
  double easter_dude = 1;

  // ---- Level identity and flow ----
  double level = -999;  // -999 none yet, 0 the bonus level, 1 to 12 the map's levels
  double menu_autostart = 0;
  double classic_mode = 0;
  double classic_wait_for_action = 0;
  double classic_point = 0;
  double ido_oszto = 1;  // time divisor of per-frame motion ("ido_oszto": time divisor)

  // ---- Level clock and health ----
  double timeleft = 120;      // seconds
  double timeleft_max = 120;  // seconds
  double time_used_in_level = 0;
  double time_bonus_used = 0;
  double max_heart = 1;  // hearts
  double heart = 1;
  double last_heart = 1, last_heart2 = 1;
  double ruvo_number_combo = 0, ruvo_time_all_combo = 0, ruvo_time_in_combo = 0;
  double flash_alpha = 0;
  double kamera_shake_dist = 0;  // pixels
  double frame_number = 0;
  double fly_warning_y = 0, fly_warning_ido = 0;
  double pipepass = 0;  // frames the gate-pass sound stays muted
  double pipe_str_offset = 0;
  double shine_x = 0;
  double last_mouse_x = 0;

  // ---- View and world geometry ----
  double view_x = 0, view_y = 0;
  double GROUND_Y = tuning::kGroundY;
  double RUVO_VIEW_X = tuning::kRuvoViewX;
  double doles = 0.18;  // vertical tilt-parallax factor ("doles": tilt)
  double doles_x = 0;   // horizontal tilt-parallax factor

  // ---- Theme of the level ----
  double abird_map = 0, pipe_ruins_in_map = 0, ocean = 0, zombie_back = 0, castle = 0;
  double fruit_ninja_map = 0, buza_map = 0, minecraft = 0, hulla = 0, egyipt = 0;
  SpriteId pipe_sprite_pipe = kNoAsset, pipe_sprite_head = kNoAsset;
  SpriteId pipe_sprite_crack = kNoAsset, pipe_sprite_particle = kNoAsset;
  SpriteId img_slot = kNoAsset, img_slot_back = kNoAsset;
  SpriteId img_plant_slot = kNoAsset, img_plant_slot_bg = kNoAsset;
  SpriteId img_plant_slot_portrait = kNoAsset, img_plant_slot_bg_portrait = kNoAsset;
  double dungeon_percent = 0, dungeon_percent4 = 0, force = 0, slot_in_dungeon = 0;

  // ---- Weapons and belt ----
  double slot_speed = tuning::kSlotSpeed;  // pixels per frame
  double str_offset = 0;
  std::string bonus_string;
  double item_offset = tuning::kItemOffset;  // pixels
  double item_time = 0;
  double plant_active = 0;
  double TOMATO_EXP_ttl = 0;
  Handle<o_fruit_foreground> FRUIT_FOREGROUND;
  double abird_tut_alpha = 0;
  std::array<double, 4> abird_tut_pipe_y = tuning::kAbirdTutPipeY;
  double abird_tut_pipe_i = 0;

  // ---- Bonus level ----
  std::string bonus_pipe_string_up = "nnn", bonus_pipe_string_down = "nnn";
  double bonus_fly_time_min = -1, bonus_fly_time_max = -1;  // seconds; -1 no flies
  double bonus_type_id = 0;

  // ---- Damage values, in hearts (set by damage()) ----
  double damage_pipe = 0, damage_pipe_down = 0, damage_pipe_down_base = 0;
  double damage_explosion = 0, damage_rock = 0, damage_fruit = 0, damage_plant = 0;
  double damage_minecraft_block = 0, damage_combo = 0;

  // ---- Sound and music ----
  SoundId music_snd = kNoAsset;  // the music track playing now
  SoundId snd_music_theme = kNoAsset, snd_music_theme_intro = kNoAsset;
  double snd_music_volume = tuning::kMusicVolume;
  double snd_loose_volume = tuning::kLooseVolume;
  double abird_volume = tuning::kAbirdVolume;

  // ---- Advertising ----
  double last_ads = 0, last_ads_shw = 0;  // date-times
  double ads_show_number = 1;
  double ads_show_number_all = 1;
  double video_plus_star_enable = 0;

  // ---- Entity handles and fonts ----
  Handle<o_ruvo> RUVO;
  Handle<o_health_bar> HEALTHBAR;
  Handle<o_foreground> FOREGROUND;
  Handle<o_options> OPTIONS;
  FontId FONT_21 = kNoAsset, FONT_21_bg = kNoAsset, FONT_large = kNoAsset;
  FontId FONT_medium = kNoAsset, FONT_lvl_select = kNoAsset, FONT_lvl_select_small = kNoAsset;
  FontId FONT_starcount = kNoAsset, FONT_bonus_level = kNoAsset;

  // ---- Level-select map ----
  double remeg_x = 0, remeg_y = 0;  // shake offsets, pixels ("remeg": tremble)

  // Fields that reports show only by name: the digest salt is a build secret.
  static bool is_secret(std::string_view name) { return name == "HASH_PASSWORD"; }

  // Calls v(name, field) for every field, in catalogue order (for --dump-state).
  template <class V>
  void visit(V&& v) {
    visit_fields(*this, v);
  }
  template <class V>
  void visit(V&& v) const {
    visit_fields(*this, v);
  }

 private:
  template <class Self, class V>
  static void visit_fields(Self& s, V& v) {
#define PP_FIELD(f) v(#f, s.f)
    PP_FIELD(my_user_id); PP_FIELD(play_number); PP_FIELD(jatek_number);
    PP_FIELD(landscape_enable); PP_FIELD(CALSSIC_ROTATE); PP_FIELD(landscape);
    PP_FIELD(landscape_prev); PP_FIELD(tablet); PP_FIELD(splash_time);
    PP_FIELD(go_to_lvl_select); PP_FIELD(HASH_PASSWORD);

    PP_FIELD(sound); PP_FIELD(music); PP_FIELD(haptic); PP_FIELD(parallax);
    PP_FIELD(performance); PP_FIELD(no_shade); PP_FIELD(low_res); PP_FIELD(extra_low_res);

    PP_FIELD(skill); PP_FIELD(ADS_TIME); PP_FIELD(bonus_plus_time_hour);
    PP_FIELD(bonus_plus_time_hour_first); PP_FIELD(item_effect_aviable);
    PP_FIELD(tnt_fallback_always); PP_FIELD(dobule_abird_tut); PP_FIELD(ab_abird_fallback);

    PP_FIELD(best_level); PP_FIELD(temp_actual_level); PP_FIELD(lvl_select_view);
    PP_FIELD(fly_enable); PP_FIELD(bonus_hand); PP_FIELD(classic_point_record);
    PP_FIELD(stat_ruvo); PP_FIELD(stat_rock); PP_FIELD(stat_bomb); PP_FIELD(stat_tomato);
    PP_FIELD(stat_tnt); PP_FIELD(stat_fruit); PP_FIELD(stat_abird); PP_FIELD(stat_zombies);
    PP_FIELD(bonus_stars); PP_FIELD(bonus_time);
    PP_FIELD(bonus_bomb); PP_FIELD(bonus_abird); PP_FIELD(bonus_tnt); PP_FIELD(bonus_fruit);
    PP_FIELD(bonus_plant);
    PP_FIELD(level_play_number_data); PP_FIELD(level_play_number_valid);
    PP_FIELD(tut_rock); PP_FIELD(tut_fly); PP_FIELD(tut_abird); PP_FIELD(tut_abird2);
    PP_FIELD(tut_plants); PP_FIELD(tut_tomato); PP_FIELD(tut_fruit); PP_FIELD(tut_tnt);
    PP_FIELD(tut_rock_level); PP_FIELD(tut_abird_level); PP_FIELD(tut_tomato_level);
    PP_FIELD(tut_plants_level); PP_FIELD(tut_fruit_level); PP_FIELD(tut_fly_level);
    PP_FIELD(tut_abird2_level); PP_FIELD(tut_tnt_level);
    PP_FIELD(first_stone); PP_FIELD(first_bomb); PP_FIELD(first_angry_ruvo);
    PP_FIELD(first_tomato); PP_FIELD(first_tnt);
    PP_FIELD(abird_miss); PP_FIELD(tut_first_abird_num); PP_FIELD(tnt_miss);
    PP_FIELD(rock_number); PP_FIELD(rock_talalt); PP_FIELD(easter_dude);

    PP_FIELD(level); PP_FIELD(menu_autostart); PP_FIELD(classic_mode);
    PP_FIELD(classic_wait_for_action); PP_FIELD(classic_point); PP_FIELD(ido_oszto);

    PP_FIELD(timeleft); PP_FIELD(timeleft_max); PP_FIELD(time_used_in_level);
    PP_FIELD(time_bonus_used); PP_FIELD(max_heart); PP_FIELD(heart);
    PP_FIELD(last_heart); PP_FIELD(last_heart2);
    PP_FIELD(ruvo_number_combo); PP_FIELD(ruvo_time_all_combo); PP_FIELD(ruvo_time_in_combo);
    PP_FIELD(flash_alpha); PP_FIELD(kamera_shake_dist); PP_FIELD(frame_number);
    PP_FIELD(fly_warning_y); PP_FIELD(fly_warning_ido); PP_FIELD(pipepass);
    PP_FIELD(pipe_str_offset); PP_FIELD(shine_x); PP_FIELD(last_mouse_x);

    PP_FIELD(view_x); PP_FIELD(view_y); PP_FIELD(GROUND_Y); PP_FIELD(RUVO_VIEW_X);
    PP_FIELD(doles); PP_FIELD(doles_x);

    PP_FIELD(abird_map); PP_FIELD(pipe_ruins_in_map); PP_FIELD(ocean); PP_FIELD(zombie_back);
    PP_FIELD(castle); PP_FIELD(fruit_ninja_map); PP_FIELD(buza_map); PP_FIELD(minecraft);
    PP_FIELD(hulla); PP_FIELD(egyipt);
    PP_FIELD(pipe_sprite_pipe); PP_FIELD(pipe_sprite_head); PP_FIELD(pipe_sprite_crack);
    PP_FIELD(pipe_sprite_particle);
    PP_FIELD(img_slot); PP_FIELD(img_slot_back); PP_FIELD(img_plant_slot);
    PP_FIELD(img_plant_slot_bg); PP_FIELD(img_plant_slot_portrait);
    PP_FIELD(img_plant_slot_bg_portrait);
    PP_FIELD(dungeon_percent); PP_FIELD(dungeon_percent4); PP_FIELD(force);
    PP_FIELD(slot_in_dungeon);

    PP_FIELD(slot_speed); PP_FIELD(str_offset); PP_FIELD(bonus_string); PP_FIELD(item_offset);
    PP_FIELD(item_time); PP_FIELD(plant_active); PP_FIELD(TOMATO_EXP_ttl);
    PP_FIELD(FRUIT_FOREGROUND); PP_FIELD(abird_tut_alpha); PP_FIELD(abird_tut_pipe_y);
    PP_FIELD(abird_tut_pipe_i);

    PP_FIELD(bonus_pipe_string_up); PP_FIELD(bonus_pipe_string_down);
    PP_FIELD(bonus_fly_time_min); PP_FIELD(bonus_fly_time_max); PP_FIELD(bonus_type_id);

    PP_FIELD(damage_pipe); PP_FIELD(damage_pipe_down); PP_FIELD(damage_pipe_down_base);
    PP_FIELD(damage_explosion); PP_FIELD(damage_rock); PP_FIELD(damage_fruit);
    PP_FIELD(damage_plant); PP_FIELD(damage_minecraft_block); PP_FIELD(damage_combo);

    PP_FIELD(music_snd); PP_FIELD(snd_music_theme); PP_FIELD(snd_music_theme_intro);
    PP_FIELD(snd_music_volume); PP_FIELD(snd_loose_volume); PP_FIELD(abird_volume);

    PP_FIELD(last_ads); PP_FIELD(last_ads_shw); PP_FIELD(ads_show_number);
    PP_FIELD(ads_show_number_all); PP_FIELD(video_plus_star_enable);

    PP_FIELD(RUVO); PP_FIELD(HEALTHBAR); PP_FIELD(FOREGROUND); PP_FIELD(OPTIONS);
    PP_FIELD(FONT_21); PP_FIELD(FONT_21_bg); PP_FIELD(FONT_large); PP_FIELD(FONT_medium);
    PP_FIELD(FONT_lvl_select); PP_FIELD(FONT_lvl_select_small); PP_FIELD(FONT_starcount);
    PP_FIELD(FONT_bonus_level);

    PP_FIELD(remeg_x); PP_FIELD(remeg_y);
#undef PP_FIELD
  }
};

}  // namespace pp
