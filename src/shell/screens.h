#pragma once
// Which screen is up, asked by any folder and answered in src/game on the real kinds, so that
// a kind can ask about a screen above its own folder. A screen whose kind is not written yet
// answers false until it is.
#include <cstdint>
#include <optional>

namespace pp {

class World;

// ---- The level and the menus over it ----
// The level controller (OP) runs; not while the lose menu halts it.
bool in_level(const World& w);
bool main_menu_up(const World& w);       // o_menu: the title and the level's intro
bool main_menu_at_rest(const World& w);  // o_menu, its intro offset back at 0
bool level_select_open(const World& w);  // o_menu_lvl_select: the map
bool loss_menu_up(const World& w);       // o_menu_loose: the lose menu, which halts the level
// Something is up that halts the level under it: the lose menu (and the pause menu,
// o_menu_pause, to come).
bool overlay_freezes_game(const World& w);
bool options_panel_open(const World& w);
// The fruit-slicing level's backdrop (o_fruit_background) is up.
bool fruit_backdrop_up(const World& w);

// The title's star count, which the level's foreground draws under the main menu; none when
// the menu is down or came from the map.
struct TitleStarCount {
  double y = 0;  // from the view's top, pixels
  int64_t count = 0;
};
std::optional<TitleStarCount> title_star_count(const World& w);

// ---- Tutorials ----
bool tutorial_running(const World& w);  // any tutorial at all (a_tutorial)
bool abird_title_tutorial_off(const World& w);  // the slingshot tutorial's fade after success
bool tnt_tutorial_running(const World& w);
bool abird_tutorial_running(const World& w);
bool fruit_tutorial_running(const World& w);
bool plants_tutorial_running(const World& w);

// ---- Screens of kinds still to come ----
bool splash_showing(const World& w);
bool bonus_setup_running(const World& w);
bool bonus_loss_fading_in(const World& w);
bool classic_mode_running(const World& w);
bool ad_overlay_up(const World& w);
bool achievement_banner_up(const World& w);

}  // namespace pp
