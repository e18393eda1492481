#pragma once
// The level-select map's companions: the hills and clouds behind it, the overlay in front of
// it (its opening and closing fades), the pages' scenery, and the play transition that a
// page's play button starts.
#include <string_view>

#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_lvl_select_level.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// Three tiled layers scrolled at fractions of the map's speed: far hills, middle clouds (only
// with shading on) and high clouds.
struct o_menu_lvl_select_back final : kind<o_menu_lvl_select_back> {
  static constexpr std::string_view kName = "o_menu_lvl_select_back";
  PP_FIELDS((Number, hills_drift),  // accumulated drift, pixels
            (Number, clouds_drift))

  void on_create();
  void on_step();
  void on_draw();
};

// The map's opening overlay (in its fade_in_color) and its closing overlay (black).
struct o_menu_lvl_select_foreground final : kind<o_menu_lvl_select_foreground> {
  static constexpr std::string_view kName = "o_menu_lvl_select_foreground";
  static constexpr Single kSingle = Single::refuse;

  void on_create();
  void on_draw_screen();
};

// Every page's strips and centre pieces, drawn behind the pages' own drawing.
struct o_menu_lvl_select_scenery final : kind<o_menu_lvl_select_scenery> {
  static constexpr std::string_view kName = "o_menu_lvl_select_scenery";
  static constexpr Single kSingle = Single::refuse;

  void on_create();
  void on_draw();
};

// The play transition: a dark frame closes around the chosen page, then the level's intro.
struct o_menu_lvl_select_fade_out final : kind<o_menu_lvl_select_fade_out> {
  static constexpr std::string_view kName = "o_menu_lvl_select_fade_out";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Ref<o_menu_lvl_select_level>, panel),  // set by the creator
            (Count, level),                         // set by the creator
            (Number, alp),                          // 0 to 1 over 30 frames
            (Number, width))                        // between the edge pieces' inner edges

  void on_create();
  void on_step();
  void on_draw_screen();
};

// Opens the play transition for a page's level (its play button calls it).
void start_level_from_map(Ctx& ctx, o_menu_lvl_select_level& panel);

}  // namespace pp
