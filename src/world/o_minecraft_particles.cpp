/*
 * Makes and moves two sorts of short-lived particle. burst_bomb_particles scatters puffs about a
 * point and sends them outwards, and throw_block_pieces throws debris from an entity; both take
 * the tint from the dungeon's darkness at that moment. From there a particle runs by itself: a
 * piece falls, settles near the ground and ends by timer or far behind the view, a puff rises and
 * ends with its last frame.
 */
#include "world/o_minecraft_particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "world/dungeon.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_minecraft_block_particle{"s_minecraft_block_particle"};
constexpr SpriteName s_minecraft_bomb_particle{"s_minecraft_bomb_particle"};

uint8_t channel(double v) {
  // Casting a double that doesn't fit the type is undefined, so the clamp comes first: -12 becomes
  // 0.
  return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

void burst_bomb_particles(Entity& from, double x, double y, int count, double radius) {
  Random& rng = from.rng();
  const GameState& s = from.g();
  for (int i = 0; i < count; ++i) {
    const double a = rng.random(2 * std::numbers::pi);
    const double d = rng.random(radius);
    auto puff = from.world().create<o_minecraft_bomb_particle>(
        x + std::cos(a) * d + tuning::kPuffOffsetX, y - std::sin(a) * d);
    if (!puff) continue;
    // Speed follows the offset, so a puff flies straight outwards and outer ones go faster; sine
    // is negated because y grows downwards.
    puff->x_speed = std::cos(a) * d / tuning::kPuffSpeedDivisor;
    puff->y_speed = -std::sin(a) * d / tuning::kPuffSpeedDivisor;
    // Twice the size at the centre, down to 1 at the rim: a quarter of the way out gives 1.75.
    // radius must be above zero.
    puff->scale = 1 + (1 - d / radius);
    const uint8_t c = channel(255 - s.dungeon_percent * s.force * tuning::kPuffGreyForce -
                              (tuning::kPuffGreyMin + rng.random(tuning::kPuffGreyRange)));
    puff->col = {c, c, c};
  }
}

void throw_block_pieces(Entity& from, int count, int frame, bool forward) {
  Random& rng = from.rng();
  const GameState& s = from.g();
  const uint8_t c = channel(255 - s.dungeon_percent * s.force);
  for (int i = 0; i < count; ++i) {
    auto piece = from.world().create<o_minecraft_block_particle>(from.x, from.y);
    if (!piece) continue;
    // Each material has two frames, and frame is the first of its pair.
    piece->im = frame + rng.irandom(2);
    piece->x_speed = forward ? tuning::kPieceForwardMin + rng.random(tuning::kPieceSpread)
                             : rng.random(tuning::kPieceSpread) - tuning::kPieceSpread / 2;
    piece->y_speed = -tuning::kPieceUpMin - rng.random(tuning::kPieceUpRange);
    piece->col = {c, c, c};
  }
}

// ---- o_minecraft_block_particle ----

void o_minecraft_block_particle::on_create() {
  depth = tuning::kPieceDepth;
  set_timer(0, tuning::kPieceLifeMin + rng().irandom(tuning::kPieceLifeRange));
}

void o_minecraft_block_particle::on_timer(int) {
  destroy();
}

void o_minecraft_block_particle::on_step() {
  const double ground = g().GROUND_Y + tuning::kGroundSurface - tuning::kPieceGroundAbove;
  // Only a fall whose next step would cross the line is braked. The division takes off a share of
  // the overshoot: 10 above the line at speed 14, a divisor of 2 makes the speed 12.
  if (y_speed > 0 && y + y_speed > ground) {
    // Comes to rest on the ground line.
    y_speed += (ground - y - y_speed) / tuning::kPieceLanding;
    x_speed *= tuning::kPieceLandFriction;
  } else {
    y_speed += tuning::kBlockPieceGravity;
  }
  y_speed = std::min(y_speed, tuning::kPieceFallMax);
  x_speed *= tuning::kPieceFriction;
  x += x_speed;
  y += y_speed;
  if (x < g().view_x - tuning::kPieceGone) destroy();
}

void o_minecraft_block_particle::on_draw() {
  draw().sprite(assets().get(s_minecraft_block_particle), static_cast<double>(im), x, y,
                tuning::kGroundScale, tuning::kGroundScale, 0, col);
}

// ---- o_minecraft_bomb_particle ----

void o_minecraft_bomb_particle::on_create() {
  depth = rng().random(tuning::kPuffDepthRange) - tuning::kPuffDepthRange / 2;
  angle = 90.0 * rng().irandom(4);
}

void o_minecraft_bomb_particle::on_step() {
  x_speed *= tuning::kPuffDrag;
  // Upwards is negative, so max is what limits the climb.
  y_speed = std::max(y_speed - tuning::kPuffRise, -tuning::kPuffRiseMax);
  x += x_speed;
  y += y_speed;
  im += tuning::kPuffAnimStep;
  // Keeps the floored frame in on_draw from running past the last one.
  if (im >= tuning::kPuffFrames) destroy();
}

void o_minecraft_bomb_particle::on_draw() {
  const double sc = tuning::kGroundScale * scale;
  draw().sprite(assets().get(s_minecraft_bomb_particle), std::floor(im), x, y, sc, sc, angle, col);
}

}  // namespace pp
