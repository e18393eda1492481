#include "game/rooms.h"

#include <string_view>

#include "game/o_init.h"
#include "level/o_foreground.h"
#include "level/o_gate.h"
#include "level/op.h"
#include "menus/o_menu.h"
#include "menus/o_splash2.h"
#include "platform/engine/context.h"
#include "services/o_debug_reset.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/level_tables.h"
#include "weapons/weapons_bench.h"

namespace pp {

namespace {

void create_start_up(World& w) {
  w.create<o_init>();
}

// The play room: the level controller's creation is the level start and comes first (the main
// menu reads the bird it makes); the main menu is also every level's intro; the splash
// covers the start.
void create_play_room(World& w) {
  w.create<OP>();
  w.create<o_menu>();
  w.create<o_splash2>();
  // The debug reset lives on the title of level 1, while it waits for the player.
  if (w.ctx().g->level == 1 && w.ctx().g->menu_autostart == 0) w.create<o_debug_reset>();
}

// Starts the level as the intro does when it ends, then holds its clock and the bird's hearts.
struct o_level_bench final : kind<o_level_bench> {
  static constexpr std::string_view kName = "o_level_bench";
  void on_create() {
    g().ido_oszto = 1;
    if (o_foreground* foreground = g().FOREGROUND.get()) {
      foreground->timer = true;
      foreground->sziv_beuszas_cel = 1;
    }
    create_pipes(ctx());
    if (g().fruit_ninja_map) create_fruit_foreground(ctx());
  }
  void on_begin_step() {
    g().timeleft = g().timeleft_max;
    g().heart = g().max_heart;
  }
};

// The level benchmark's rooms; with weapons, the weapons benchmark's.
std::vector<Room> bench_level_rooms(int64_t level, bool weapons) {
  return {{"rm_init", create_start_up}, {"rm_bench_level", [level, weapons](World& w) {
                                           GameState& s = *w.ctx().g;
                                           s.level = level;
                                           s.timeleft = get_timeleft(level - 1);
                                           s.timeleft_max = s.timeleft;
                                           w.create<OP>();
                                           w.create<o_level_bench>();
                                           if (weapons) w.create<o_weapons_bench>();
                                         }}};
}

}  // namespace

std::vector<Room> game_rooms() {
  return {{"rm_init", create_start_up}, {"rm_play", create_play_room}};
}

std::vector<Room> level_bench_rooms(int64_t level) {
  return bench_level_rooms(level, false);
}

std::vector<Room> weapons_bench_rooms(int64_t level) {
  return bench_level_rooms(level, true);
}

}  // namespace pp
