/*
 * Makes a blast that shakes the camera, pushes the bird and plays its picture once. Creation
 * stores the bird's distance and direction, and a timer applies the push one frame later from
 * those stored values, so the bird's own move in between does not change it. Each step then
 * advances the picture until the object removes itself.
 */
#include "weapons/o_explosion.h"

#include <algorithm>
#include <cmath>

#include "level/level_parts.h"
#include "level/o_ruvo.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "weapons/tuning.h"
#include "world/o_egypt_box.h"

namespace pp {

namespace {

constexpr SpriteName s_blast{"s_blast"};
constexpr SpriteName s_blast_large{"s_blast_large"};

constexpr int kPushTimer = 0;

}  // namespace

SpriteId explosion_sprite(const Assets& assets, bool large) {
  return assets.get(large ? s_blast_large : s_blast);
}

// Screen y grows downward, so its difference is negated to make up 90 degrees. A bird 30 right of
// the blast and 40 above it is 50 away, at about 53 degrees; a distance below kExplosionMinDist is
// raised to it.
BirdFromBlast bird_from_blast(const GameState& g, double x, double y) {
  const o_ruvo* bird = g.RUVO.get();
  if (bird == nullptr) return {tuning::kExplosionReach, 0};
  return {std::max(tuning::kExplosionMinDist, std::hypot(bird->x - x, bird->y - y)),
          std::atan2(-(bird->y - y), bird->x - x) / kRadPerDeg};
}

// Replaces the bird's speed, so pushes do not add up. At dir 90 only kScrollSpeed is left sideways
// and the whole push goes upward.
void throw_bird(o_ruvo& bird, double dir, double erosseg, int knock_frames) {
  bird.x_speed =
      tuning::kScrollSpeed + tuning::kExplosionPushX * erosseg * std::cos(dir * kRadPerDeg);
  bird.y_speed = -tuning::kExplosionPushY * erosseg * std::sin(dir * kRadPerDeg);
  bird.kileng_ido = knock_frames;
}

void o_explosion::on_create() {
  parallax = true;
  depth = tuning::kExplosionDepth - rng().random(tuning::kExplosionDepthRange);
  image = explosion_sprite(assets(), false);
  erosseg = tuning::kExplosionStrength;
  const BirdFromBlast bird = bird_from_blast(g(), x, y);
  dist = bird.dist;
  dir = bird.dir;
  g().kamera_shake_dist += tuning::kExplosionShake;
  egypt_box_blast_at(world(), x, y);
  d_dir = 90.0 * rng().irandom(4);
  set_timer(kPushTimer, 1);
}

// The push, one frame on, so that a creator's erosseg counts.
void o_explosion::on_timer(int n) {
  // Without a bird, dist is exactly kExplosionReach, which >= rejects.
  if (n != kPushTimer || dist >= tuning::kExplosionReach) return;
  if (o_ruvo* bird = g().RUVO.get()) throw_bird(*bird, dir, erosseg, tuning::kExplosionKnockFrames);
}

void o_explosion::on_step() {
  img += tuning::kExplosionFrameStep;
  if (img >= tuning::kExplosionFrames) destroy();
}

// In the block world the block particles stand in for the blast.
void o_explosion::on_draw() {
  if (g().minecraft) return;
  draw().sprite(image, img, x, y, 1, 1, d_dir);
}

// ---- What the pipes make ----

void create_pipe_blast(World& world, double x, double y, bool large) {
  if (auto blast = world.create<o_explosion>(x, y)) {
    blast->image = explosion_sprite(*world.ctx().assets, large);
    blast->erosseg = tuning::kPipeBreakStrength;
  }
}

}  // namespace pp
