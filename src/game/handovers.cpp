#include "shell/handovers.h"

#include "menus/o_menu_loose.h"
#include "menus/o_menu_lvl_select.h"
#include "platform/engine/world.h"
#include "tutorials/o_tutorial_abird.h"
#include "tutorials/o_tutorial_fly.h"
#include "tutorials/o_tutorial_fruit.h"
#include "tutorials/o_tutorial_plants.h"
#include "tutorials/o_tutorial_stone_bomb.h"
#include "tutorials/o_tutorial_tnt.h"
#include "tutorials/o_tutorial_tomato.h"
#include "weapons/o_fruit_foreground.h"

namespace pp {

// ---- The main menu's intro ----

void create_bonus_level(Ctx&) {}          // o_bonus_level will fill it
void create_performance_update(Ctx&) {}   // o_performance_update will fill it
void create_tutorial_stone_bomb(Ctx& ctx) {
  ctx.world->create<o_tutorial_stone_bomb>();
}
void create_tutorial_abird(Ctx& ctx) {
  ctx.world->create<o_tutorial_abird>();
}
void create_tutorial_tomato(Ctx& ctx) {
  ctx.world->create<o_tutorial_tomato>();
}
void create_tutorial_plants(Ctx& ctx) {
  ctx.world->create<o_tutorial_plants>();
}
void create_tutorial_fruit(Ctx& ctx) {
  ctx.world->create<o_tutorial_fruit>();
}
void create_tutorial_fly(Ctx& ctx) {
  ctx.world->create<o_tutorial_fly>();
}
void create_tutorial_tnt(Ctx& ctx) {
  ctx.world->create<o_tutorial_tnt>();
}

void create_fruit_foreground(Ctx& ctx) {
  ctx.world->create<o_fruit_foreground>();
}
void open_level_select_map(Ctx& ctx) {
  ctx.world->create<o_menu_lvl_select>();
}

// ---- Classic mode ----

void create_classic_mode(Ctx&, double, bool) {}  // o_classic_mode will fill it
void dismiss_classic_tap_hint(World&) {}         // o_classic_mode_tap will fill it

// ---- The level's buttons and panels ----

void create_pause_button(Ctx&) {}    // o_pause_btn will fill it
void create_options_button(Ctx&) {}  // o_options_btn will fill it
void open_pause_menu(Ctx&) {}        // o_menu_pause will fill it
void create_options_panel(Ctx&) {}   // o_options will fill it
void open_lose_menu(Ctx& ctx) {
  ctx.world->create<o_menu_loose>(0, 0);
}
void start_bonus_level_loss(Ctx&) {}  // o_bonus_level_loose_fade_in will fill it

// ---- The level-select map's level end ----

void announce_achievements(Ctx&) {}  // o_achievement_lvl_select will fill it
bool show_level_end_ad(Ctx&) {
  return false;  // the advertising part's o_adreel_back will fill it
}

// ---- Tutorials the weapons end ----

void switch_off_fruit_tutorial_text(World& world) {
  if (o_tutorial_fruit* t = world.first<o_tutorial_fruit>()) t->text_on = false;
}
void end_tnt_tutorial(World& world) {
  if (o_tutorial_tnt* t = world.first<o_tutorial_tnt>()) t->tut_end = true;
}

}  // namespace pp
