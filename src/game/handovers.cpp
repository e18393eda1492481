/*
 * Lets callers create or signal menus, tutorials and level entities through plain functions that
 * need only a Ctx or a World, so the concrete entity types stay in here. Most functions that take
 * a Ctx create one entity in its world, and a few forward to the achievement and ad code. Those
 * that take a World create nothing: they look for entities that already exist and set a flag on
 * them. Only the performance test and the pause menu are checked for an existing one first;
 * elsewhere a repeated call goes straight to create.
 */
#include "shell/handovers.h"

#include "menus/o_achievement_lvl_select.h"
#include "menus/o_bonus_level.h"
#include "menus/o_bonus_level_loose_fade_in.h"
#include "menus/o_classic_mode.h"
#include "menus/o_menu_loose.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_pause.h"
#include "menus/o_options.h"
#include "menus/o_pause_btn.h"
#include "menus/video_ad_plus_star.h"
#include "shell/game_state.h"
#include "platform/engine/world.h"
#include "services/adreel.h"
#include "services/o_performance_test.h"
#include "shell/game_state.h"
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

void create_bonus_level(Ctx& ctx) {
  ctx.world->create<o_bonus_level>();
}
void create_performance_update(Ctx& ctx) {
  ctx.world->create<o_performance_update>();
}
// Start-up sets performance to -1; with any other value there, or with a test already in the
// world, the call does nothing.
void start_performance_test(Ctx& ctx) {
  if (ctx.g->performance != -1 || ctx.world->exists<o_performance_test>()) return;
  ctx.world->create<o_performance_test>();
}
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

void create_classic_mode(Ctx& ctx, double ido, bool from_menu) {
  // Both fields are set after create has returned, and only if it gave an entity.
  if (auto mode = ctx.world->create<o_classic_mode>()) {
    mode->ido = ido;
    mode->from_menu = from_menu;
  }
}
// Marks every hint in the world; with none there, nothing happens.
void dismiss_classic_tap_hint(World& world) {
  world.each<o_classic_mode_tap>([](o_classic_mode_tap& hint) { hint.delete_ = true; });
}

// ---- The level's buttons and panels ----

void create_pause_button(Ctx& ctx) {
  ctx.world->create<o_pause_btn>();
}
void create_options_button(Ctx& ctx) {
  ctx.world->create<o_options_btn>();
}
// A repeated call while a pause menu exists leaves that one as it is.
void open_pause_menu(Ctx& ctx) {
  if (!ctx.world->exists<o_menu_pause>()) ctx.world->create<o_menu_pause>();
}
// Game state keeps hold of the newest panel: each call overwrites OPTIONS.
void create_options_panel(Ctx& ctx) {
  ctx.g->OPTIONS = ctx.world->create<o_options>();
}
void open_lose_menu(Ctx& ctx) {
  ctx.world->create<o_menu_loose>(0, 0);
}
void start_bonus_level_loss(Ctx& ctx) {
  ctx.world->create<o_bonus_level_loose_fade_in>();  // single: one loss at most
}

// ---- The splash ----


// ---- The level-select map's level end ----

void announce_achievements(Ctx& ctx) {
  achievements(ctx);
}
bool show_level_end_ad(Ctx& ctx) {
  return ad_show(ctx);
}
void video_ad_plus_star(Ctx& ctx, int rewards) {
  video_ad_plus_star_on_map(ctx, rewards);
}

// ---- Tutorials the weapons end ----

void switch_off_fruit_tutorial_text(World& world) {
  // Does nothing when no fruit tutorial is running, so callers need not check first.
  if (o_tutorial_fruit* t = world.first<o_tutorial_fruit>()) t->text_on = false;
}
void end_tnt_tutorial(World& world) {
  if (o_tutorial_tnt* t = world.first<o_tutorial_tnt>()) t->tut_end = true;
}

}  // namespace pp
