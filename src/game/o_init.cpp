#include "game/o_init.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/engine/clock.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "services/ab_test.h"
#include "services/adreel.h"
#include "services/notifications.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "shell/save_file.h"
#include "shell/screen.h"
#include "shell/tuning.h"

namespace pp {

namespace {

constexpr int kNextRoomTimer = 0;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

int64_t new_user_id(Random& rng) {
  const auto span = static_cast<double>(tuning::kUserIdMax - tuning::kUserIdMin);
  return tuning::kUserIdMin + static_cast<int64_t>(std::floor(rng.unit() * span));
}

// The display's sides in inches, shorter first.
std::pair<double, double> display_inches(const DeviceFacts& facts) {
  const double a = facts.display_w / display_dpi_x(facts);
  const double b = facts.display_h / display_dpi_y(facts);
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace

double code_to_integer(const std::string& code) {
  double value = 0;
  for (unsigned char c : lower(code)) value = value * 100 + (c - 96);
  return value;
}

// ---- Start-up ----

// In this order: the A/B groups decide the hearts and the bonus waits that later steps use.
// Fields that start at their first value are set here all the same, so that start-up alone
// says what a run starts from. One save access spans the sequence: the steps that open their
// own join it, so the file is read once and written back once.
void o_init::on_create() {
  GameState& s = g();
  rng().randomize();
  SaveAccess file(ctx());
  AB(ctx());
  s.music_snd = kNoAsset;
  s.view_x = view().x;
  s.view_y = view().y;
  s.pipepass = 0;
  s.HASH_PASSWORD = POBBIN_HASH_SALT;
  bonus_weapons_read(ctx());
  apply_phone_size_rule();
  s.castle = false;
  read_save_file();

  s.splash_time = tuning::kSplashTimeAtStart;
  s.level = -999;
  s.timeleft = get_timeleft(0);
  s.timeleft_max = s.timeleft;
  s.fly_warning_y = 0;
  s.fly_warning_ido = 0;
  s.tut_rock_level = tuning::kTutRockLevel;
  s.tut_fly_level = tuning::kTutFlyLevel;
  s.tut_abird_level = tuning::kTutAbirdLevel;
  s.tut_plants_level = tuning::kTutPlantsLevel;
  s.tut_tomato_level = tuning::kTutTomatoLevel;
  s.tut_fruit_level = tuning::kTutFruitLevel;
  s.tut_abird2_level = tuning::kTutAbird2Level;
  s.tut_tnt_level = tuning::kTutTntLevel;
  s.tnt_miss = 0;
  s.abird_miss = 0;
  s.bonus_string = "";
  s.max_heart = get_max_heart(s, s.level);
  s.heart = s.max_heart;
  s.menu_autostart = 0;
  Device& device = *ctx().device;
  if (!mobile_system(device.facts()))
    device.set_window_size(tuning::kDesktopWindowW, tuning::kDesktopWindowH);
  s.first_stone = s.first_bomb = s.first_angry_ruvo = s.first_tomato = s.first_tnt = true;
  const double now = ctx().clock->now();
  s.last_ads = now;
  s.last_ads_shw = now;
  s.ads_show_number = 1;
  s.rock_number = 0;
  s.rock_talalt = 0;
  s.easter_dude = true;
  s.plant_active = false;
  s.str_offset = 0;
  s.egyipt = s.buza_map = s.ocean = s.minecraft = false;
  s.classic_mode = s.classic_wait_for_action = s.fruit_ninja_map = false;
  s.slot_speed = tuning::kSlotSpeed;
  s.tut_first_abird_num = 0;
  // The screen must not dim or lock while the game runs, and a double tap is no right click.
  device.disable_double_tap_secondary_click();
  device.disable_screen_dimming();
  damage(s);
  s.performance = -1;
  s.no_shade = false;
  s.low_res = false;
  s.extra_low_res = false;
  s.ido_oszto = 1;
  s.item_offset = tuning::kItemOffset;
  s.bonus_stars = 0;
  s.bonus_time = -1;
  s.abird_tut_pipe_i = 0;
  s.abird_tut_pipe_y = tuning::kAbirdTutPipeY;
  s.go_to_lvl_select = false;
  s.level_play_number_valid = false;
  s.bonus_fly_time_min = -1;
  s.bonus_fly_time_max = -1;
  s.bonus_pipe_string_up = "nnn";
  s.bonus_pipe_string_down = "nnn";
  level_play_number(ctx(), 0);  // loads the play-count cache
  file.close();
  set_timer(kNextRoomTimer, 1);
}

// Landscape play needs a screen of at least 4.5 inches; desktops always have room.
void o_init::apply_phone_size_rule() {
  const DeviceFacts& facts = ctx().device->facts();
  const auto [w, h] = display_inches(facts);
  const bool small = std::hypot(w, h) < tuning::kLandscapeMinDiagonal;
  g().landscape_enable = !(mobile_system(facts) && small);
  g().CALSSIC_ROTATE = !g().landscape_enable;
}

// Settings, counters and statistics; the start is counted and reported.
void o_init::read_save_file() {
  GameState& s = g();
  const double now = ctx().clock->now();
  SaveAccess file(ctx());

  s.jatek_number = save_read_count(file.store(), save::number_of_jatek);
  s.ads_show_number_all = save_read_count(file.store(), save::ads_show_number_all);

  // The key's default, -1, stands for no id yet.
  s.my_user_id = save_read_count(file.store(), save::my_user_id);
  if (s.my_user_id == save::my_user_id.number_default) s.my_user_id = new_user_id(rng());
  save_write_count(file.store(), save::my_user_id, s.my_user_id);
  send_event_value<"my_user_id">(ctx(), static_cast<double>(s.my_user_id));

  if (s.jatek_number > 0) {
    const double last_start = save_read(file.store(), save::last_start);
    send_event<"last_start", "hours">(ctx(),
                                      std::round(std::abs(datetime::hours_span(last_start, now))));
  }
  save_write(file.store(), save::last_start, now);

  s.lvl_select_view = save_read(file.store(), save::lvl_select_view);
  s.temp_actual_level = save_read_count(file.store(), save::temp_actual_level);
  s.fly_enable = save_read_flag(file.store(), save::fly_enable);
  save_write(file.store(), save::last_game_start, now);
  s.play_number = save_read_count(file.store(), save::number_of_plays);
  s.best_level = save_read_count(file.store(), save::best_level);
  s.classic_point_record = save_read_count(file.store(), save::classic_point_record);

  read_stats(file.store(), s);

  s.haptic = save_read_flag(file.store(), save::haptic);
  s.parallax = save_read_flag(file.store(), save::parallax);
  s.calm = s.calm_forced || save_read_flag(file.store(), save::calm);
  s.sound = save_read_flag(file.store(), save::sound);
  s.music = save_read_flag(file.store(), save::music);
  s.bonus_hand = save_read_flag(file.store(), save::bonus_hand);

  save_write_count(file.store(), save::number_of_plays, s.play_number + 1);
  send_event<"game_start", "number">(ctx(), s.play_number + 1);
}

void o_init::on_game_start() {
  adreel_start(ctx());
}

void o_init::on_notification(const std::string& payload) {
  notifications_event(ctx(), payload);
}

// ---- One frame later ----

void o_init::on_timer(int n) {
  if (n != kNextRoomTimer) return;
  send_device_events();
  world().next_room();
}

void o_init::send_device_events() {
  const DeviceFacts& facts = ctx().device->facts();
  // Judged by the screen that resize will fit, so that its first call sees no rotation.
  const ScreenSize screen = screen_size(*ctx().device);
  g().landscape_prev = screen.w > screen.h;
  send_event<"landscape_on_start", "landscape">(ctx(), g().landscape_prev ? 1 : 0);
  send_event<"language", "code_to_integer">(ctx(), code_to_integer(facts.language));
  send_event<"region", "code_to_integer">(ctx(), code_to_integer(facts.region));

  // In tenths of an inch.
  const auto [w, h] = display_inches(facts);
  send_event<"phone_size", "width", "height", "diagonal">(
      ctx(), std::round(10 * w), std::round(10 * h), std::round(10 * std::hypot(w, h)));
  // Two calls, not one over a conditional: clang 14 (the web build's) crashes on a consteval
  // name inside ?:.
  if (facts.os == "ios" && facts.ipad) send_event<"ipad">(ctx());
  if (facts.os == "ios" && !facts.ipad) send_event<"iphone">(ctx());
}

}  // namespace pp
