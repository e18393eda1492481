/*
 * Takes a won level to the map: once the overlay is opaque, one step awards the level, counts the
 * win, removes the fade and opens the map. The award functions change the saved progress first and
 * return a WinHandOff, which open_map_after_win copies into the new map's fields. They read level,
 * play time and combo times from the shared game state.
 */
#include "menus/o_win_menu_fade_in.h"

#include <algorithm>
#include <cmath>

#include "level/defeat.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/draw.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/sounds.h"

namespace pp {

namespace {

constexpr SoundName snd_win{"snd_win"};
constexpr SoundName snd_winrecord{"snd_winrecord"};

// Fifteen steps of 1/15 fall a hair short of 1 in floating point.
constexpr double kOpaque = 1 - 1e-9;

}  // namespace

// The kind is Single::refuse, so a second call while a fade is up adds no second award.
void start_win_fade(Ctx& ctx) {
  ctx.world->create<o_win_menu_fade_in>();
}

// ---- The fade ----

void o_win_menu_fade_in::on_create() {
  depth = tuning::kMenuFadeDepth;
  // A level beyond the highest one lost has the record jingle.
  const SoundName& jingle = g().best_level < g().level ? snd_winrecord : snd_win;
  play_sound(ctx(), assets().get(jingle), tuning::kWinJinglePriority);
}

void o_win_menu_fade_in::on_step() {
  // The fifteenth step brings alp to about 1 and still returns; the award waits for the sixteenth.
  if (alp < kOpaque) {
    alp = std::min(1.0, alp + tuning::kWinFadeStep);
    return;
  }
  Ctx& c = ctx();
  // The record, the star count, the statistics and the map's opening: one read, one write-back.
  SaveAccess file(c);
  const int64_t level = g().level;
  const WinHandOff hand_off = level == 0 ? award_bonus_level(c) : award_level(c, level);
  count_win(c);
  destroy();  // before the map: it keeps no other entity
  open_map_after_win(c, level, hand_off);
}

void o_win_menu_fade_in::on_draw_screen() {
  draw().rect(0, 0, view().w, view().h, kWhite, std::min(1.0, alp));
}

// ---- The award ----

WinHandOff award_level(Ctx& ctx, int64_t level) {
  GameState& g = *ctx.g;
  const WinRecord record = level_record_win(ctx, level);
  // With 3 stars now and 1 before, gained is 2, so a total of 20 gives prev_stars 18. The total is
  // read after the record is made, hence the subtraction. A result below the old one counts as 0
  // gained, while the event sends the unclamped difference.
  const int64_t gained = std::clamp<int64_t>(record.stars - record.old_stars, 0, 3);
  WinHandOff hand_off;
  hand_off.old_stars = record.old_stars;
  hand_off.stars = record.stars;
  hand_off.prev_stars = get_number_of_stars(ctx) - gained;
  send_event<"level_completed", "lvlnum", "play_number", "lvltime", "stars", "plus_stars">(
      ctx, level, level_play_number(ctx, level), std::round(g.time_used_in_level), record.stars,
      record.stars - record.old_stars);
  return hand_off;
}

WinHandOff award_bonus_level(Ctx& ctx) {
  GameState& g = *ctx.g;
  bonus_level_add_star(ctx, true);
  WinHandOff hand_off;
  hand_off.stars = 1;
  // The star was added above, so the total already includes it.
  hand_off.prev_stars = get_number_of_stars(ctx) - 1;
  hand_off.bonus = true;
  send_event<"bonus_level", "type", "play_number", "lvltime", "win">(
      ctx, g.bonus_type_id, level_play_number(ctx, 0), std::round(g.time_used_in_level), 1);
  return hand_off;
}

// Zero total time gives 0 instead of a division by zero. For 40 of 120, 33.3 / 5 rounds to 7,
// giving 35.
double fire_share_percent(int64_t time_in_combo, int64_t time_all) {
  if (time_all == 0) return 0;
  const double percent = static_cast<double>(time_in_combo) / static_cast<double>(time_all) * 100;
  return std::round(percent / 5) * 5;
}

void count_win(Ctx& ctx) {
  GameState& g = *ctx.g;
  // Raised before save_stat so that the save includes this win.
  g.stat_ruvo += 1;
  save_stat(ctx);
  send_event<"ruvo_fire", "level", "number", "arany (%)">(
      ctx, g.level, g.ruvo_number_combo,
      fire_share_percent(g.ruvo_time_in_combo, g.ruvo_time_all_combo));
}

// ---- The hand-off ----

o_menu_lvl_select* open_map_after_win(Ctx& ctx, int64_t level, const WinHandOff& hand_off) {
  ctx.g->lvl_select_view = static_cast<double>(level);
  o_menu_lvl_select* map = ctx.world->create<o_menu_lvl_select>().get();
  // Without a map the hand-off is dropped, but lvl_select_view stays changed.
  if (map == nullptr) return nullptr;
  map->from_win = true;
  map->fade_in_color = kWhite;
  map->old_stars = hand_off.old_stars;
  map->stars = hand_off.stars;
  map->prev_stars = hand_off.prev_stars;
  if (hand_off.bonus) {
    map->from_bonus_win = true;
    map->bonus_animation = true;
  }
  return map;
}

}  // namespace pp
