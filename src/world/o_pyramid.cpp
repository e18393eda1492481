/*
 * Drifts a pyramid across the view, wrapping it from left to right, until on_step finds the Egypt
 * theme off and destroys it.
 */
#include "world/o_pyramid.h"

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
constexpr SpriteName s_egyipt_piramis{"s_egyipt_piramis"};
}  // namespace

void o_piramis::on_create() {
  parallax = true;
  depth = tuning::kPyramidDepth;
  // Starts anywhere across the view; y stays as the creator set it.
  x = view().x + rng().random(view().w);
}

void o_piramis::on_step() {
  if (!g().egyipt) {
    destroy();
    return;
  }
  // The view stands while a main menu shows: then it slides on by itself.
  x += main_menu_up(world()) ? -tuning::kPyramidSpeed : tuning::kPyramidSpeed;
  // With the view at 0 and 1000 wide, passing -546 moves it to 1846, out of sight at both ends.
  if (x < view().x - tuning::kPyramidLeaveBehind)
    x = view().x + view().w + tuning::kPyramidComeBack;
}

void o_piramis::on_draw() {
  draw().sprite(assets().get(s_egyipt_piramis), 0, x, y, tuning::kSceneryScale,
                tuning::kSceneryScale);
}

}  // namespace pp
