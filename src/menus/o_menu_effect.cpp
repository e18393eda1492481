/*
 * Draws one ray sprite four times around a point at a fixed offset from the view's top, turning
 * the group each step and, once fading is set, lowering its opacity until the entity destroys
 * itself.
 */
#include "menus/o_menu_effect.h"

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"

namespace pp {

namespace {
constexpr SpriteName s_fly_red{"s_fly_red"};
constexpr int kRayCount = 4;
constexpr double kRayAngle = 90;  // degrees between the rays
}  // namespace

void o_menu_effect::on_create() {
  depth = tuning::kRaysDepth;
}

void o_menu_effect::on_step() {
  if (g().classic_mode) {
    destroy();
    return;
  }
  rot += tuning::kRaysTurn;
  if (!fading) return;
  alpha -= tuning::kRaysFadeStep;
  if (alpha <= 0) destroy();
}

void o_menu_effect::on_draw() {
  if (g().no_shade) return;
  const SpriteId ray = assets().get(s_fly_red);
  const double cx = view().x + view().w / 2, cy = view().y + tuning::kRaysY;
  // With rot at 10 the copies stand at 10, 100, 190 and 280 degrees.
  for (int i = 0; i < kRayCount; ++i)
    draw().sprite(ray, 0, cx, cy, 1, 1, rot + kRayAngle * i, kWhite, alpha);
}

}  // namespace pp
