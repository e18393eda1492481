#pragma once
// Where the main menu hands over to kinds that later parts of the game bring: one call site
// each. Until a kind exists its call does nothing.
#include "platform/engine/context.h"

namespace pp {

// Menu clock 15 of every intro: the bonus set-up (o_bonus_level); on other levels than 0 it
// refreshes the hearts and goes.
void create_bonus_level(Ctx& ctx);
// Menu clock 30 on levels above 1 once measured: the quality re-check (o_performance_update).
void create_performance_update(Ctx& ctx);

// Menu clock 125: the tutorial that is due on this level.
void create_tutorial_stone_bomb(Ctx& ctx);  // o_tutorial_stone_bomb: rock and bomb
void create_tutorial_abird(Ctx& ctx);       // o_tutorial_abird: slingshot bird, both runs
void create_tutorial_tomato(Ctx& ctx);      // o_tutorial_tomato
void create_tutorial_plants(Ctx& ctx);      // o_tutorial_plants
void create_tutorial_fruit(Ctx& ctx);       // o_tutorial_fruit
void create_tutorial_fly(Ctx& ctx);         // o_tutorial_fly
void create_tutorial_tnt(Ctx& ctx);         // o_tutorial_tnt

// The level begins on the fruit-slicing map: its blade and backdrop (o_fruit_foreground).
void create_fruit_foreground(Ctx& ctx);
// The tilt gesture on the waiting menu: classic mode (o_classic_mode keeps itself single).
void create_classic_mode(Ctx& ctx);
// The end of the fade from the title: the level-select map (o_menu_lvl_select), whose
// creation removes the menu and the level.
void open_level_select_map(Ctx& ctx);

}  // namespace pp
