#pragma once
// o_win_menu_fade_in: the end of a won level. The view fades to white; then the stars are
// scored from the time used, the level's record is kept, the statistics and analytics are
// sent and the level-select map opens on the level won, which presents its stars there.
#include <cstdint>
#include <string_view>

#include "platform/engine/context.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu_lvl_select;

struct o_win_menu_fade_in final : kind<o_win_menu_fade_in> {
  static constexpr std::string_view kName = "o_win_menu_fade_in";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Number, alp))  // the white overlay's opacity

  void on_create();
  void on_step();
  void on_draw_screen();
};

// What the map is told about the level just won.
struct WinHandOff {
  int64_t old_stars = 0;   // stars the level held before this win
  int64_t stars = 0;       // stars it holds now
  int64_t prev_stars = 0;  // the player's total before this win
  bool bonus = false;      // the bonus level was won
};

// The award of a map level (1 to 12): stars, record, "level_completed".
WinHandOff award_level(Ctx& ctx, int64_t level);
// The award of the bonus level: one bonus star, its timer restarted, "bonus_level".
WinHandOff award_bonus_level(Ctx& ctx);
// After either award: the win counted in stat_ruvo, the statistics saved, "ruvo_fire".
void count_win(Ctx& ctx);
// The share of play time the bird spent on fire, in percent, to the nearest 5.
double fire_share_percent(int64_t time_in_combo, int64_t time_all);
// Sets lvl_select_view and creates the map with the hand-off fields set before its first frame.
o_menu_lvl_select* open_map_after_win(Ctx& ctx, int64_t level, const WinHandOff& hand_off);

}  // namespace pp
