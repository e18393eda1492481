/*
 * Grants the reward's bonus stars, then, if a level-select map exists, starts its counter climbing
 * and marks the levels whose star need was just crossed.
 */
#include "menus/video_ad_plus_star.h"

#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_lvl_select_level.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "shell/save_file.h"

namespace pp {

void video_ad_plus_star_on_map(Ctx& ctx, int rewards) {
  o_menu_lvl_select* map = ctx.world->first<o_menu_lvl_select>();
  SaveAccess file(ctx);
  // Must be taken before the stars are added: the climb and the unlock test both measure from it.
  if (map != nullptr) map->prev_stars = map->starcount;
  for (int i = 0; i < rewards; ++i) bonus_level_add_star(ctx, true);
  // One reward per map visit: the next request waits for the map to open again.
  ctx.g->video_plus_star_enable = false;
  if (map == nullptr) return;
  map->starcount = get_number_of_stars(ctx);
  map->from_win = true;
  map->starcount_anim_minus += map->starcount - map->prev_stars;  // the counter climbs
  bool any_unlocking = false;
  ctx.world->each<o_menu_lvl_select_level>([&](o_menu_lvl_select_level& p) {
    if (p.level <= 0 || !p.map_level()) return;
    const int64_t need = need_stars(p.level);
    // With 10 stars before and 12 now, a need of 10 is simply open, 12 starts unlocking and 13
    // stays as it was.
    if (map->prev_stars >= need) {
      p.locked = false;
    } else if (map->starcount >= need && p.locked && !p.unlocking) {
      p.unlocking = true;
      p.unlock_starboard_y = 1;
    }
    if (p.level != 1 && level_play_number(ctx, p.level) == 0) p.play_first_alp = 1;
    // Also counts a level that was already unlocking before this call, while its unlock_do is
    // unset.
    any_unlocking |= p.unlocking && !p.unlock_do;
  });
  if (!any_unlocking) return;
  map->lvl_select_lock = true;
  unlock_next_level(ctx);
}

}  // namespace pp
