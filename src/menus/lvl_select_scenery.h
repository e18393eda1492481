#pragma once
// The scenery of a level-select page: five horizontal strips and three centre pieces, each
// level with its own art. A page's scenery flattens while the page is locked (its lock depth).
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/context.h"

namespace pp {

struct o_menu_lvl_select_level;

struct SceneryStrip {
  std::string_view image;  // sprite name; empty for none
  int frame = 0;
  double depth = 0;       // tilt-parallax depth
  double at = 0.5;        // top of the strip as a share of the play line ...
  double offset = 0;      // ... plus pixels
};

struct SceneryPiece {
  std::string_view image;  // up to four frames laid out 2 by 2 around the point
  double depth = 0;
  double scale = 4;        // art scale
  double x = 0, y = 0;     // offsets from the page's middle and the piece's line
};

struct PageScenery {
  std::array<SceneryStrip, 5> strips;  // strip 1 (front) to strip 5 (back)
  SceneryPiece main, main_back, second_main_back;
};

// The scenery of page `level`; -2 (and level 0 and every background page) is the default.
// lock_depth is the page's lock depth, which some pieces follow.
PageScenery get_lvl_select_images(int64_t level, double lock_depth);

// Draws a page's scenery, back to front, at world x `page_x` with the play line
// `slot_create_y`; tilt_x is the page's horizontal tilt, doles the vertical one.
void draw_page_scenery(Ctx& ctx, const PageScenery& scenery, double page_x, double slot_create_y,
                       double tilt_x, double doles, double lock_depth, bool locked_waiting,
                       bool bonus_page);

}  // namespace pp
