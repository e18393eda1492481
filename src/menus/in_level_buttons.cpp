/*
 * Creates the pause button, options button and pause menu in the world, checking only for the menu
 * whether one exists.
 */
#include "menus/in_level_buttons.h"

#include "menus/o_menu_pause.h"
#include "menus/o_pause_btn.h"
#include "platform/engine/world.h"

namespace pp {

void create_pause_button(Ctx& ctx) {
  ctx.world->create<o_pause_btn>();
}
void create_options_button(Ctx& ctx) {
  ctx.world->create<o_options_btn>();
}
void open_pause_menu(Ctx& ctx) {
  if (!ctx.world->exists<o_menu_pause>()) ctx.world->create<o_menu_pause>();
}

}  // namespace pp
