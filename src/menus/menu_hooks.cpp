/*
 * Starts what the menu hands over to: the fruit foreground and the level-select map are created
 * directly in the world, classic mode goes through its three-argument overload, and the other
 * hooks have empty bodies, so calling them changes nothing.
 */
#include "menus/menu_hooks.h"

#include "level/classic_mode.h"
#include "menus/o_menu_lvl_select.h"
#include "platform/engine/world.h"
#include "weapons/o_fruit_foreground.h"

namespace pp {

void create_bonus_level(Ctx&) {}
void create_performance_update(Ctx&) {}

void create_tutorial_stone_bomb(Ctx&) {}
void create_tutorial_abird(Ctx&) {}
void create_tutorial_tomato(Ctx&) {}
void create_tutorial_plants(Ctx&) {}
void create_tutorial_fruit(Ctx&) {}
void create_tutorial_fly(Ctx&) {}
void create_tutorial_tnt(Ctx&) {}

void create_fruit_foreground(Ctx& ctx) {
  ctx.world->create<o_fruit_foreground>();
}
void create_classic_mode(Ctx& ctx) {
  create_classic_mode(ctx, 0, true);
}

void open_level_select_map(Ctx& ctx) {
  ctx.world->create<o_menu_lvl_select>();
}

}  // namespace pp
