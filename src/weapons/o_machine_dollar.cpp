#include "weapons/o_machine_dollar.h"

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "weapons/tuning.h"

namespace pp {

namespace {
constexpr SpriteName s_machine_dollar{"s_machine_dollar"};
}  // namespace

void o_machine_dollar::on_create() {
  parallax = true;
  depth = tuning::kDollarDepth;
  last_view_x = view().x;
}

// It keeps up with the view but for a slow parallax drift to the left.
void o_machine_dollar::on_step() {
  x += view().x - last_view_x - tuning::kDollarDrift;
  last_view_x = view().x;
  if (x < view().x - tuning::kDollarGone) x += tuning::kDollarWrap;
}

void o_machine_dollar::on_draw() {
  draw().sprite(assets().get(s_machine_dollar), 0, x, y);
}

}  // namespace pp
