/*
 * Runs a hanging box from its wait to its breaking. The box is parked past the right edge while
 * its ttl runs down, then place puts it behind a pipe, where it stays put in the world. Taps and
 * blasts only raise its explosion flag; its next step sees the flag and calls smash, which swaps
 * the box for a rope and loose pieces that clean up after themselves.
 */
#include "world/o_egypt_box.h"

#include <cmath>

#include "level/pipes.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_spelunky_box{"s_spelunky_box"};
constexpr SpriteName s_spelunky_rope{"s_spelunky_rope"};
constexpr SpriteName s_spelunky_box_particle{"s_spelunky_box_particle"};

// The rope's foot is tied to the top of the box.
double rope_foot(double box_y) {
  return box_y - tuning::kBoxHalfH;
}

}  // namespace

// Only marks the boxes. None is destroyed inside the loop, as each breaks in its own step.
void egypt_box_blast_at(World& world, double x, double y) {
  world.each<o_spelunky>([&](o_spelunky& box) {
    if (std::hypot(box.x - x, box.y - y) < tuning::kBoxBlastReach) box.explosion = true;
  });
}

// ---- o_spelunky ----

void o_spelunky::on_create() {
  parallax = true;
  depth = tuning::kBoxDepth;
  ttl = tuning::kBoxWaitFrames;
  y = g().GROUND_Y - tuning::kBoxAboveGround;
  x = view().x + view().w + tuning::kBoxParkedAhead;
}

void o_spelunky::on_step() {
  // Removed without pieces, since this comes before the explosion check.
  if (g().classic_mode || x < view().x - tuning::kBoxLeaveBehind) {
    destroy();
    return;
  }
  if (explosion) {
    smash();
    return;
  }
  if (!crt) return;
  // Set anew every step, because the view moves on while the box waits. The wait itself stands
  // still under the main menu.
  x = view().x + view().w + tuning::kBoxParkedAhead;
  if (!main_menu_up(world())) ttl -= 1;
  if (ttl <= 0) place();
}

// Clearing crt ends the parked branch of on_step, so this runs once per box. The search starts
// from the parked position; with no pipe found, the box hangs right there.
void o_spelunky::place() {
  crt = false;
  if (const o_pipe_up* pipe = world().nearest<o_pipe_up>(x, y))
    x = pipe->x + tuning::kBoxBehindPipe;
}

void o_spelunky::on_pointer_pressed() {
  if (crt) return;
  const Vec2 p = pointer();
  // Only the box takes taps, not its rope, and a tap exactly on the border misses.
  if (p.x > x - tuning::kBoxHalfW && p.x < x + tuning::kBoxHalfW && p.y > y - tuning::kBoxHalfH &&
      p.y < y + tuning::kBoxHalfH)
    explosion = true;
}

void o_spelunky::smash() {
  // Same spot as the rope drawn with the whole box, so the rope doesn't jump when the box breaks.
  world().create<o_spelunky_rope>(x, rope_foot(y));
  // Each piece gets its own frame, and one that could not be created is passed over.
  for (int i = 0; i < tuning::kBoxPieces; ++i)
    if (auto piece = world().create<o_spelunky_particle>(x, y)) piece->im = i;
  destroy();
}

void o_spelunky::on_draw() {
  if (crt) return;
  // Rope first, so that the box covers its end.
  draw().sprite(assets().get(s_spelunky_rope), 0, x, rope_foot(y), tuning::kSceneryScale,
                tuning::kSceneryScale);
  draw().sprite(assets().get(s_spelunky_box), 0, x, y, tuning::kSceneryScale,
                tuning::kSceneryScale);
}

// ---- o_spelunky_rope ----

void o_spelunky_rope::on_create() {
  parallax = true;
  depth = tuning::kBoxDepth;
}

void o_spelunky_rope::on_step() {
  if (x < view().x - tuning::kBoxLeaveBehind) destroy();
}

void o_spelunky_rope::on_draw() {
  draw().sprite(assets().get(s_spelunky_rope), 0, x, y, tuning::kSceneryScale,
                tuning::kSceneryScale);
}

// ---- o_spelunky_particle ----

void o_spelunky_particle::on_create() {
  parallax = true;
  // Sideways speed and spin are centred on zero. The vertical speed starts between -kBoxPieceLift
  // and kBoxPieceSpeedY - kBoxPieceLift, where negative is up.
  x_speed = rng().random(tuning::kBoxPieceSpeedX) - tuning::kBoxPieceSpeedX / 2;
  y_speed = rng().random(tuning::kBoxPieceSpeedY) - tuning::kBoxPieceLift;
  rot_speed = rng().random(tuning::kBoxPieceSpin) - tuning::kBoxPieceSpin / 2;
  depth = tuning::kBoxDepth + rng().random(tuning::kBoxPieceDepthRange);
}

void o_spelunky_particle::on_step() {
  y_speed += tuning::kBoxPieceGravity;
  x += x_speed;
  y += y_speed;
  rot += rot_speed;
  // No limit at the top: gravity brings a rising piece back down past the lower edge.
  if (x < view().x - tuning::kBoxLeaveBehind || y > view().y + view().h + tuning::kBoxLeaveBehind)
    destroy();
}

void o_spelunky_particle::on_draw() {
  draw().sprite(assets().get(s_spelunky_box_particle), static_cast<double>(im), x, y,
                tuning::kSceneryScale, tuning::kSceneryScale, rot);
}

}  // namespace pp
