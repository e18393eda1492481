#pragma once
// The scenery of a level-select page: five horizontal strips and three centre pieces, each
// level with its own art. A page's scenery flattens while the page is locked (its lock depth).
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/context.h"

namespace pp {

struct SceneryStrip {
  std::string image;  // sprite name; empty for none
  int frame = 0;
  double depth = 0;   // tilt-parallax depth
  double at = 0.5;    // top of the strip as a share of the play line ...
  double offset = 0;  // ... plus pixels
};

struct SceneryPiece {
  std::string image;  // up to four frames laid out 2 by 2 around the point
  double depth = 0;
  double scale = 4;     // art scale
  double x = 0, y = 0;  // offsets from the page's middle and the piece's line
};

struct PageScenery {
  std::array<SceneryStrip, 5> strips;  // strip 1 (front) to strip 5 (back)
  SceneryPiece main, main_back, second_main_back;
};

// The scenery of page `level` at the page's lock depth; -2 (and level 0 and every background
// page) is the default.
PageScenery get_lvl_select_images(int64_t level, double lock_depth);

// Where and how a page stands this frame.
struct PagePlace {
  double x = 0;          // the page's middle, world pixels
  double play_line = 0;  // the map's slot_create_y
  double tilt_x = 0;     // the page's horizontal tilt (page_tilt_x)
  double doles = 0;      // the vertical tilt
  double lock_depth = -30;
  bool locked_waiting = false;  // locked and not unlocking: the main piece stands higher
  bool bonus_page = false;
};

// Draws a page's scenery, back to front.
void draw_page_scenery(Ctx& ctx, const PageScenery& scenery, const PagePlace& place);

}  // namespace pp
