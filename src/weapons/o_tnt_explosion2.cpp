/*
 * Plays one blast and applies its force. The bird's distance and direction are taken at creation
 * and used a frame later by the timer, which also breaks pipes, while the animation runs
 * separately and ends the object.
 */
#include "weapons/o_tnt_explosion2.h"

#include "level/o_ruvo.h"
#include "level/pipes.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "weapons/o_explosion.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_tnt_blast{"s_tnt_blast"};

constexpr int kBreakTimer = 0;

}  // namespace

void o_explosion2::on_create() {
  parallax = true;
  // The random part spreads the overlapping blasts of a chain over different depths.
  depth = tuning::kExplosionDepth - rng().random(tuning::kExplosionDepthRange);
  erosseg = tuning::kTntBlastStrength;
  const BirdFromBlast bird = bird_from_blast(g(), x, y);
  dist = bird.dist;
  dir = bird.dir;
  g().kamera_shake_dist += tuning::kExplosionShake;
  set_timer(kBreakTimer, 1);
}

// One frame on: the push, then the pipes at the point.
void o_explosion2::on_timer(int n) {
  if (n != kBreakTimer) return;
  // dist is the value from creation, so a bird that moved since is still judged by it. The pipes
  // below are handled whether or not the bird was in reach.
  if (o_ruvo* bird = g().RUVO.get(); bird != nullptr && dist < tuning::kExplosionReach)
    throw_bird(*bird, dir, erosseg, tuning::kTntBlastKnockFrames);
  if (o_pipe_down* upper = world().nearest<o_pipe_down>(x, y))
    pipe_tori_masik_pipe2(*upper, x, y, true);
  if (o_pipe_up* lower = world().nearest<o_pipe_up>(x, y)) pipe_tori_masik_pipe(*lower, x, y, true);
}

void o_explosion2::on_step() {
  img += tuning::kExplosionFrameStep;
  if (img >= tuning::kExplosionFrames) destroy();
}

void o_explosion2::on_draw() {
  draw().sprite(assets().get(s_tnt_blast), img, x, y);
}

}  // namespace pp
