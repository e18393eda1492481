/*
 * Draws a row of sky tiles whose pictures follow the theme flags in the game state. on_create
 * looks both pictures up through sky_names, on_step advances the scroll offset x and swaps them as
 * it wraps, and on_draw turns x into the row's left edge and gets its length from tiles_to_cover.
 * The theme is read at creation only, so a later flag change leaves the pictures as they are.
 */
#include "world/o_sky.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_sky{"s_sky"};
constexpr SpriteName s_sky_egypt{"s_sky_egypt"};
constexpr SpriteName s_sky_ocean{"s_sky_ocean"};
constexpr SpriteName s_sky_wheat{"s_sky_wheat"};
constexpr SpriteName s_sky_castle{"s_sky_castle"};
constexpr SpriteName s_sky_garden{"s_sky_garden"};
constexpr SpriteName s_sky_garden2{"s_sky_garden2"};
constexpr SpriteName s_sky_hulla{"s_sky_hulla"};
constexpr SpriteName s_sky_abird{"s_sky_abird"};
constexpr SpriteName s_sky_dungeon{"s_sky_dungeon"};
constexpr SpriteName s_sky_fruit{"s_sky_fruit"};

}  // namespace

// The first flag set wins, so the order matters when several are on. The result holds references,
// which stay valid because they bind to the constants above.
SkyNames sky_names(const GameState& s) {
  if (s.egyipt) return {s_sky_egypt, s_sky_egypt};
  if (s.ocean) return {s_sky_ocean, s_sky_ocean};
  if (s.buza_map) return {s_sky_wheat, s_sky_wheat};
  if (s.castle) return {s_sky_castle, s_sky_castle};
  if (s.zombie_back) return {s_sky_garden, s_sky_garden2};
  if (s.hulla) return {s_sky_hulla, s_sky_hulla};
  if (s.abird_map) return {s_sky_abird, s_sky_abird};
  if (s.minecraft) return {s_sky_dungeon, s_sky_dungeon};
  if (s.fruit_ninja_map) return {s_sky_fruit, s_sky_fruit};
  return {s_sky, s_sky};
}

// The count rounds up: 1280 pixels over 639-pixel tiles need 3, which a minimum of 4 raises to 4.
// A right edge at or before left needs 0.
int tiles_to_cover(double left, double tile, double right, int at_least) {
  const double needed = std::ceil((right - left) / tile);
  return std::max(at_least, needed > 0 ? static_cast<int>(needed) : 0);
}

void o_background::on_create() {
  parallax = true;
  depth = tuning::kSkyDepth;
  const SkyNames names = sky_names(g());
  img_a = img1 = assets().get(names.first);
  img_b = img2 = assets().get(names.second);
  if (g().zombie_back) y -= tuning::kSkyGardenRaise;
}

void o_background::on_step() {
  const GameState& s = g();
  x += (s.classic_mode ? tuning::kSkySpeedClassic : tuning::kSkySpeed) / s.ido_oszto;
  // An x of 638 plus 4 wraps to 2 and szam goes up by one; the former second tile is now the
  // first, so the swap keeps each picture in its place on screen.
  while (x >= tuning::kSceneryTile) {
    x -= tuning::kSceneryTile;
    szam += 1;
    const bool odd = szam % 2 != 0;
    img1 = odd ? img_b : img_a;
    img2 = odd ? img_a : img_b;
  }
}

void o_background::on_draw() {
  const GameState& s = g();
  // Never a gap at the top, whatever the tilt: drawn shifted, its top stays at the view's top
  // at the lowest.
  const double top = std::min(y, view().y + depth * s.doles);
  const double left = s.view_x - tuning::kSkyMargin - x;
  const double right = view().x + view().w + std::abs(depth * s.doles_x);
  const int tiles =
      tiles_to_cover(left, tuning::kSceneryTile - 1, right,
                     s.landscape ? tuning::kSkyTilesLandscape : tuning::kSkyTilesPortrait);
  for (int k = 0; k < tiles; ++k) {
    // Each further tile one pixel further left: no seam.
    const double tx = left + k * (tuning::kSceneryTile - 1);
    draw().sprite(k % 2 == 0 ? img1 : img2, 0, tx, top, tuning::kSceneryScale,
                  tuning::kSceneryScale);
  }
}

}  // namespace pp
