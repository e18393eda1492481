#pragma once
// Where a kind hands over to another folder's kind: declared here so that any folder may call
// them, and defined in src/game. A hand-over to a kind not written yet does nothing until that
// kind fills it in.
#include "platform/engine/context.h"

namespace pp {

class World;

// ---- The main menu's intro ----
// Menu clock 15 of every intro: the bonus set-up (o_bonus_level); on other levels than 0 it
// refreshes the hearts and goes.
void create_bonus_level(Ctx& ctx);
// Menu clock 30 on levels above 1 once measured: the quality re-check (o_performance_update).
void create_performance_update(Ctx& ctx);
// The splash's fade-out begins: the start-up performance test (o_performance_test), once
// per run (while performance is -1, and none runs).
void start_performance_test(Ctx& ctx);
// Menu clock 125: the tutorial that is due on this level.
void create_tutorial_stone_bomb(Ctx& ctx);
void create_tutorial_abird(Ctx& ctx);
void create_tutorial_tomato(Ctx& ctx);
void create_tutorial_plants(Ctx& ctx);
void create_tutorial_fruit(Ctx& ctx);
void create_tutorial_fly(Ctx& ctx);
void create_tutorial_tnt(Ctx& ctx);
// The level begins on the fruit-slicing map: its blade and backdrop (o_fruit_foreground).
void create_fruit_foreground(Ctx& ctx);
// The end of the fade from the title: the level-select map (o_menu_lvl_select), whose
// creation removes the menu and the level.
void open_level_select_map(Ctx& ctx);

// ---- Classic mode ----
// Makes the classic-mode controller with its clock at ido, unless one exists; from_menu says
// the main menu or the map started it.
void create_classic_mode(Ctx& ctx, double ido, bool from_menu);
// The bird's first tap in classic mode: the get-ready hints (o_classic_mode_tap) leave.
void dismiss_classic_tap_hint(World& world);

// ---- The level's buttons and panels ----
void create_pause_button(Ctx& ctx);
void create_options_button(Ctx& ctx);
// Opens the pause menu unless one is open.
void open_pause_menu(Ctx& ctx);
// The options panel, kept in the game-state field OPTIONS.
void create_options_panel(Ctx& ctx);
// Another level's clock ran out: the lose menu (o_menu_loose), which halts the level.
void open_lose_menu(Ctx& ctx);
// The bonus level's clock ran out: its loss fade starts unless one runs.
void start_bonus_level_loss(Ctx& ctx);

// ---- The level-select map's level end ----
// Announces the bonus weapons newly earned (achievements).
void announce_achievements(Ctx& ctx);
// The level-end advertisement (ad_show); true when one is shown.
bool show_level_end_ad(Ctx& ctx);
// A reward video has closed with `rewards` earned: the map counts up from its stars, each
// reward is a bonus star, and the levels the new stars open unlock (the map's kinds).
void video_ad_plus_star(Ctx& ctx, int rewards);

// ---- Tutorials the weapons end ----
// A combo that hits the bird is the fruit tutorial's success: its text goes (text_on = 0).
void switch_off_fruit_tutorial_text(World& world);
// Planting on an upper pipe sets tut_end of the TNT tutorial when one runs.
void end_tnt_tutorial(World& world);

}  // namespace pp
