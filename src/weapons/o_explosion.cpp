#include "weapons/o_explosion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "level/o_ruvo.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "shell/game_state.h"
#include "weapons/tuning.h"
#include "world/o_egypt_box.h"

namespace pp {

namespace {

constexpr SpriteName s_blast{"s_blast"};
constexpr SpriteName s_blast_large{"s_blast_large"};

constexpr int kPushTimer = 0;
constexpr double kRadPerDeg = std::numbers::pi / 180;

}  // namespace

SpriteId explosion_sprite(const Assets& assets, bool large) {
  return assets.get(large ? s_blast_large : s_blast);
}

void o_explosion::on_create() {
  parallax = true;
  depth = tuning::kExplosionDepth - rng().random(tuning::kExplosionDepthRange);
  image = explosion_sprite(assets(), false);
  erosseg = tuning::kExplosionStrength;
  // Without a bird nothing is thrown: a distance out of reach.
  dist = tuning::kExplosionReach;
  if (const o_ruvo* bird = g().RUVO.get()) {
    dist = std::max(tuning::kExplosionMinDist, std::hypot(bird->x - x, bird->y - y));
    dir = std::atan2(-(bird->y - y), bird->x - x) / kRadPerDeg;
  }
  g().kamera_shake_dist += tuning::kExplosionShake;
  egypt_box_blast_at(world(), x, y);
  d_dir = 90.0 * rng().irandom(4);
  set_timer(kPushTimer, 1);
}

// The push, one frame on, so that a creator's erosseg counts. It is as hard at any distance
// within reach.
void o_explosion::on_timer(int n) {
  if (n != kPushTimer || dist >= tuning::kExplosionReach) return;
  o_ruvo* bird = g().RUVO.get();
  if (bird == nullptr) return;
  bird->x_speed =
      tuning::kRuvoCruiseSpeed + tuning::kExplosionPushX * erosseg * std::cos(dir * kRadPerDeg);
  bird->y_speed = -tuning::kExplosionPushY * erosseg * std::sin(dir * kRadPerDeg);
  bird->kileng_ido = tuning::kExplosionKnockFrames;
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

}  // namespace pp
