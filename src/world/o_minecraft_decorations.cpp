/*
 * Gives the block world its trees, pigs and creepers. Trees follow the view's scroll at a pace set
 * by their depth and are moved ahead for reuse once behind it, so a fixed set can serve a whole
 * run. Pigs and creepers live in world coordinates, loop their animation and are destroyed when
 * left behind.
 */
#include "world/o_minecraft_decorations.h"

#include <algorithm>
#include <cmath>

#include "level/o_ruvo.h"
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

constexpr SpriteName s_minecraft_tree{"s_minecraft_tree"};
constexpr SpriteName s_minecraft_pig{"s_minecraft_pig"};
constexpr SpriteName s_minecraft_creeper{"s_minecraft_creeper"};

}  // namespace

// ---- o_minecraft_tree ----

void o_minecraft_tree::on_create() {
  parallax = true;
  last_view_x = g().view_x;
  depth = tuning::kTreeDepthMin + rng().random(tuning::kTreeDepthRange);
  // Uses the depth before it is rounded, so trees that end up on the same depth step still differ
  // in height. The scale further down uses the rounded depth.
  y += -tuning::kTreeRaise * depth + rng().random(tuning::kTreeDrop);
  depth = std::round(depth / tuning::kTreeDepthStep) * tuning::kTreeDepthStep;
  scale = depth > tuning::kTreeFarDepth ? 1 : tuning::kTreeNearScale;
  im = rng().irandom(tuning::kTreeFrames);
}

void o_minecraft_tree::on_step() {
  const GameState& s = g();
  if (s.classic_mode) {
    destroy();
    return;
  }
  // Nearer trees pass faster: on screen, left by the depth's pace against the view's scroll.
  const double pace = tuning::kTreeSpeedBase + tuning::kTreeSpeedGain *
                                                   (tuning::kTreeSpeedDepth - depth) /
                                                   tuning::kTreeSpeedSpan;
  // Adding the view's own movement cancels it on screen: if the view moves 5 and the pace is 3, x
  // grows by 2 and the tree slides 3 to the left.
  x += (s.view_x - last_view_x) - pace;
  last_view_x = s.view_x;
  if (x < view().x - tuning::kTreeBehind) {
    // While the menu is up but not at rest, a tree that has passed is dropped instead of reused.
    if (main_menu_up(world()) && !main_menu_at_rest(world())) {
      destroy();
      return;
    }
    // Added to x rather than set, which keeps the gaps between trees. The distance equals the
    // whole row laid by o_minecraft_map::place_trees, so a tree lands one full row further on.
    x += tuning::kTreeSpread * view().w;
    im = rng().irandom(tuning::kTreeFrames);
  }
}

void o_minecraft_tree::on_draw() {
  // Trees wait far beyond the right edge after a jump; those are not drawn.
  if (x > view().x + view().w + tuning::kTreeShownAhead) return;
  const double sc = tuning::kGroundScale * scale;
  draw().sprite(assets().get(s_minecraft_tree), static_cast<double>(im), x, y, sc, sc);
}

// ---- o_minecraft_pig ----

void o_minecraft_pig::on_create() {
  parallax = true;
  // A random first frame keeps animals made close together out of step.
  im = rng().irandom(tuning::kPigFrames);
  irany = rng().irandom(2) == 0 ? -1 : 1;
  depth = tuning::kAnimalDepthMin + rng().random(tuning::kAnimalDepthRange);
}

void o_minecraft_pig::on_step() {
  // Wraps below kPigFrames and keeps the fraction, so slow animation steps add up; drawing rounds
  // down to a whole frame.
  im = std::fmod(im + tuning::kPigAnimStep, tuning::kPigFrames);
  if (x < view().x - tuning::kAnimalGone) destroy();
}

void o_minecraft_pig::on_draw() {
  const double sc = tuning::kGroundScale;
  // A negative horizontal scale mirrors the pig when irany is -1.
  draw().sprite(assets().get(s_minecraft_pig), std::floor(im), x, y, sc * irany, sc, 0,
                dungeon_darken(g(), kWhite));
}

// ---- o_minecraft_creeper ----

void o_minecraft_creeper::on_create() {
  parallax = true;
  im = rng().irandom(tuning::kCreeperFrames);
  depth = tuning::kAnimalDepthMin + rng().random(tuning::kAnimalDepthRange);
}

void o_minecraft_creeper::on_step() {
  // Walks left in the world, so it passes sooner than a pig, which stands still.
  x -= tuning::kCreeperWalk;
  im = std::fmod(im + tuning::kCreeperAnimStep, tuning::kCreeperFrames);
  if (x < view().x - tuning::kAnimalGone) destroy();
}

void o_minecraft_creeper::on_draw() {
  const double sc = tuning::kGroundScale;
  draw().sprite(assets().get(s_minecraft_creeper), std::floor(im), x, y, sc, sc, 0,
                dungeon_darken(g(), kWhite));
}

}  // namespace pp
