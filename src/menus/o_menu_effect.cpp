/*
 * Each step turns the rays and, once fading is set, lowers alpha until the entity destroys itself;
 * drawing only reads the resulting rot and alpha.
 */
#include "menus/o_menu_effect.h"

#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"
#include "shell/pixel_strip.h"

namespace pp {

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
  // Skips only the drawing: on_step still runs the fade down to removal.
  if (g().no_shade) return;
  const double cx = view().x + view().w / 2, cy = view().y + tuning::kRaysY;
  draw_pixel_rays(draw(), view(), cx, cy, 1, rot, alpha);
}

}  // namespace pp
