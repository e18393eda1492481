/*
 * Moves and draws single sky decorations. The cloud and the balloon shift their own x and destroy
 * themselves once far enough past the left edge, while the sign only times its own end. The
 * balloon also runs a clock, which balloon_frame turns into a whole or a popped image.
 */
#include "world/o_cloud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

constexpr SpriteName s_cloud{"s_cloud"};
constexpr SpriteName s_ballon{"s_ballon"};

}  // namespace

void o_cloud::on_create() {
  parallax = true;
  depth = tuning::kCloudMinDepth + rng().random(tuning::kCloudDepthRange);
  const SpriteId image = assets().get(s_cloud);
  im = image == kNoAsset ? 0 : rng().irandom(assets().sprite_info(image).frames);
}

// At the greatest depth the sum runs from 2.33 to 3.33, so it rounds to 2 or, about five times in
// six, to 3 pixels. Each 50 less depth takes 1 off the sum.
double o_cloud::drift() {
  return std::round(rng().random(1) + 7.0 / 3 -
                    2 * (tuning::kCloudMinDepth + tuning::kCloudDepthRange - depth) / 100);
}

void o_cloud::on_step() {
  x += drift();
  if (x < view().x - tuning::kDriftLeaveBehind) destroy();
}

void o_cloud::on_draw() {
  // Even pixels only: it drifts by whole art pixels at 2x.
  draw().sprite(assets().get(s_cloud), static_cast<double>(im), 2 * std::round(x / 2),
                2 * std::round(y / 2), tuning::kSceneryScale, tuning::kSceneryScale);
}

// Flickers before it settles: t = 0.1 gives 1.84 / 1.17, frame 1, but t = 0.14 gives 0.58 / 1.24,
// frame 0 again. From about t = 0.59 the result stays 1.
int balloon_frame(double t) {
  return static_cast<int>(
      std::min(1.0, std::floor((std::fmod(15 * t, 2) + 3.4 * t) / (1.7 * t + 1))));
}

void o_ballon::on_create() {
  parallax = true;
}

void o_ballon::on_step() {
  time += 1;
  if (!main_menu_up(world())) x += tuning::kBalloonSpeed;
  if (x < view().x + view().w - tuning::kBalloonPopInside) {
    t += tuning::kBalloonPopRate;
    im = balloon_frame(t);
  }
  if (x < view().x - tuning::kDriftLeaveBehind) destroy();
}

void o_ballon::on_draw() {
  // The bob is added while drawing, so y keeps the resting height and no error builds up in it.
  const double bob =
      tuning::kBalloonBob * std::sin(2 * std::numbers::pi * time / tuning::kBalloonBobPeriod);
  draw().sprite(assets().get(s_ballon), static_cast<double>(im), x, y + bob, tuning::kSceneryScale,
                tuning::kSceneryScale);
}

void o_sign::on_create() {
  after(tuning::kSignFrames, [this] { destroy(); });
}

}  // namespace pp
