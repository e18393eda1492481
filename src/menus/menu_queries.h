#pragma once
// What the menus ask about the rest of the game. The splash, the tutorials, the map, the
// bonus set-up and the options panel are kinds of their own parts; they are found here by
// their kinds' names, so the menus need none of their headers and work before they exist.
#include <string_view>

namespace pp {

class World;
class Entity;
struct GameState;

// A live entity of the kind of that name (or of a kind derived from it) exists.
bool kind_exists(const World& world, std::string_view kind_name);

inline bool splash_showing(const World& w) {
  return kind_exists(w, "o_splash2");
}
inline bool tutorial_running(const World& w) {
  return kind_exists(w, "a_tutorial");
}
inline bool level_select_open(const World& w) {
  return kind_exists(w, "o_menu_lvl_select");
}
inline bool bonus_setup_running(const World& w) {
  return kind_exists(w, "o_bonus_level");
}

// The options panel (OPTIONS) is open: its field `on` is 1.
bool options_panel_open(const GameState& g);
// The entity's shown flag (or count) of that name is not 0; false when it has none.
bool shown_flag(const Entity& e, std::string_view field);

}  // namespace pp
