/*
 * Keeps the slingshot range: a slingshot that moves by a fixed amount each step, and one row of
 * ruins laid after a delay. The entity's mere existence is what slingshot_range_up reports, so
 * destroying it also ends the range for the pipes.
 */
#include "world/o_abird_map.h"

#include "level/level_parts.h"
#include "level/pipes.h"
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
constexpr SpriteName s_slingshot{"s_slingshot"};
}  // namespace

void o_abird_map::on_create() {
  parallax = true;
  depth = tuning::kSlingDepth;
  sling_x = view().x + view().w + tuning::kSlingAhead;
  sling_y = g().GROUND_Y + tuning::kSlingBelowGround;
}

void o_abird_map::on_step() {
  const GameState& s = g();
  if (!s.pipe_ruins_in_map) {
    destroy();
    return;
  }
  sling_x += tuning::kSlingSpeed;
  // The slingshot has already moved by now; under the main menu only the countdown to the ruins
  // stands still.
  if (main_menu_up(world())) return;
  ido += 1;
  // Tested for equality while ido keeps rising, so the row is laid once.
  if (ido == tuning::kRangeRuinsAfter) lay_ruins();
}

void o_abird_map::lay_ruins() {
  const double w = view().w;
  for (int i = 0; i < tuning::kRuinRow; ++i) {
    // A skipped place stays empty; the later ruins keep their spacing, which grows with the view's
    // width.
    if (rng().random(1) >= tuning::kRangeRuinChance) continue;
    world().create<o_pipe_ruins>(
        view().x + w + tuning::kRangeRuinsAhead + tuning::kRuinRowSpacing * w * i,
        g().GROUND_Y + tuning::kRangeRuinsBelowGround);
  }
}

void o_abird_map::on_draw() {
  draw().sprite(assets().get(s_slingshot), 0, sling_x, sling_y, tuning::kSceneryScale,
                tuning::kSceneryScale);
}

// ---- What the pipes ask ----

bool slingshot_range_up(const World& world) {
  return world.exists<o_abird_map>();
}

}  // namespace pp
