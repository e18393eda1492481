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
#include "weapons/o_fruit_foreground.h"

namespace pp {

// ---- The main menu's intro ----

void create_bonus_level(Ctx& ctx) {
  ctx.world->create<o_bonus_level>();
}
void create_performance_update(Ctx& ctx) {
  ctx.world->create<o_performance_update>();
}
void start_performance_test(Ctx& ctx) {
  if (ctx.g->performance != -1 || ctx.world->exists<o_performance_test>()) return;
  ctx.world->create<o_performance_test>();
}
void create_tutorial_stone_bomb(Ctx&) {}  // o_tutorial_stone_bomb will fill it
void create_tutorial_abird(Ctx&) {}       // o_tutorial_abird will fill it
void create_tutorial_tomato(Ctx&) {}      // o_tutorial_tomato will fill it
void create_tutorial_plants(Ctx&) {}      // o_tutorial_plants will fill it
void create_tutorial_fruit(Ctx&) {}       // o_tutorial_fruit will fill it
void create_tutorial_fly(Ctx&) {}         // o_tutorial_fly will fill it
void create_tutorial_tnt(Ctx&) {}         // o_tutorial_tnt will fill it

void create_fruit_foreground(Ctx& ctx) {
  ctx.world->create<o_fruit_foreground>();
}
void open_level_select_map(Ctx& ctx) {
  ctx.world->create<o_menu_lvl_select>();
}

// ---- Classic mode ----

void create_classic_mode(Ctx& ctx, double ido, bool from_menu) {
  if (auto mode = ctx.world->create<o_classic_mode>()) {
    mode->ido = ido;
    mode->from_menu = from_menu;
  }
}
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
void open_pause_menu(Ctx& ctx) {
  if (!ctx.world->exists<o_menu_pause>()) ctx.world->create<o_menu_pause>();
}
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

void switch_off_fruit_tutorial_text(World&) {}  // o_tutorial_fruit will fill it
void end_tnt_tutorial(World&) {}                // o_tutorial_tnt will fill it

}  // namespace pp
