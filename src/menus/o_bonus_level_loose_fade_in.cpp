#include "menus/o_bonus_level_loose_fade_in.h"

#include <algorithm>
#include <cmath>

#include "menus/o_menu_lvl_select.h"
#include "menus/tuning.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/save_file.h"

namespace pp {

using namespace tuning;

namespace {
constexpr double kOpaque = 1 - 1e-9;  // fifteen steps of 1/15 fall a hair short of 1
}  // namespace

void o_bonus_level_loose_fade_in::on_create() {
  depth = kBonusLossDepth;
}

void o_bonus_level_loose_fade_in::on_step() {
  ido += 1;
  if (ido <= kBonusLossWait) return;
  alp = std::min(1.0, alp + kBonusLossFadeStep);
  if (alp >= kOpaque) open_map();
}

// One access: the bonus record, the star count and the play count.
void o_bonus_level_loose_fade_in::open_map() {
  Ctx& c = ctx();
  GameState& s = g();
  SaveAccess file(c);
  bonus_level_add_star(c, false);
  send_event<"bonus_level", "type", "play_number", "lvltime", "win">(
      c, s.bonus_type_id, level_play_number(c, 0), std::round(s.time_used_in_level), 0);
  const int64_t stars_now = get_number_of_stars(c);
  s.lvl_select_view = static_cast<double>(s.level);
  // The map's creation removes everything else, this fade among them.
  o_menu_lvl_select* map = world().create<o_menu_lvl_select>().get();
  if (map == nullptr) return;
  map->from_win = true;
  map->fade_in_color = kBlack;
  map->old_stars = 0;
  map->prev_stars = stars_now;
  map->stars = 0;
  map->from_bonus_loose = true;
  map->bonus_animation = true;
}

void o_bonus_level_loose_fade_in::on_draw_screen() {
  if (alp > 0) draw().rect(0, 0, view().w, view().h, kBlack, alp);
}

}  // namespace pp
