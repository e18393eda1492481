/*
 * Keeps the castle level's backdrop stocked with houses. The map object spreads a first batch over
 * the view, then a timer that it sets again each time brings in more from past the right edge. A
 * house picks its look and depth when it is made, and from then on moves and removes itself with
 * no link back to the map.
 */
#include "world/o_castle.h"

#include <algorithm>
#include <cmath>

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_castle_house{"s_castle_house"};
constexpr int kNextHouseTimer = 0;

}  // namespace

// ---- o_castle_map ----

void o_castle_map::on_create() {
  const double w = view().w;
  // At least one house, which also keeps the spacing below from dividing by zero on a narrow view.
  const int n = std::max(1, static_cast<int>(w / tuning::kSceneryTile * tuning::kHousesPerTile));
  for (int i = 0; i < n; ++i)
    house_at(view().x + (w + tuning::kHouseSpreadExtra) / n * i +
             rng().random(2 * tuning::kHouseJitter) - tuning::kHouseJitter);
  arm_next();
}

void o_castle_map::arm_next() {
  set_timer(kNextHouseTimer, tuning::kHouseEveryMin + rng().irandom(tuning::kHouseEveryRange));
}

void o_castle_map::on_timer(int n) {
  if (n != kNextHouseTimer) return;
  // Fewer houses on slow devices.
  if (!g().no_shade || rng().random(1) >= tuning::kHouseSkipWithoutShade)
    house_at(view().x + view().w + tuning::kHouseAhead);
  // Set again even when a house was skipped; otherwise the chain of timers would end there.
  arm_next();
}

void o_castle_map::on_step() {
  // Houses don't check this flag: those already placed go on until they pass the left edge.
  if (!g().castle) destroy();
}

void o_castle_map::house_at(double hx) {
  world().create<o_castle_house>(hx, g().GROUND_Y + tuning::kHouseBelowGround);
}

// ---- o_castle_house ----

void o_castle_house::on_create() {
  parallax = true;
  const SpriteId image = assets().get(s_castle_house);
  im = image == kNoAsset ? 0 : rng().irandom(assets().sprite_info(image).frames);
  depth = tuning::kHouseMinDepth + rng().random(tuning::kHouseDepthRange);
  scale = depth > tuning::kHouseSmallFrom ? 3 : 4;
  // Farther houses stand lower, nearer ones vary more.
  const double a = (depth - 2) / 42;
  // At depth 2, a is 0 and kHouseLowerFar alone bounds the random drop; at depth 44, a is 1, which
  // gives the full fixed drop plus up to kHouseLowerSpread.
  y += tuning::kHouseLowerNear * a +
       rng().random(tuning::kHouseLowerSpread * a + tuning::kHouseLowerFar * (1 - a));
}

void o_castle_house::on_step() {
  const GameState& s = g();
  double move = depth / tuning::kHouseDepthRate / s.ido_oszto;
  // The view stands while a menu or a tutorial holds the level: the houses slide on.
  if (main_menu_up(world()) || tutorial_running(world())) move -= tuning::kScrollSpeed;
  x += move;
  if (x < view().x - tuning::kHouseLeaveBehind) destroy();
}

void o_castle_house::on_draw() {
  draw().sprite(assets().get(s_castle_house), static_cast<double>(im), x, y, scale, scale);
}

}  // namespace pp
