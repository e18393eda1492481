#include "menus/o_loose_retry.h"

#include <algorithm>

#include "menus/tuning.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"

namespace pp {

namespace {
// Fifteen steps of 1/15 fall a hair short of 1 in floating point.
constexpr double kOpaque = 1 - 1e-9;
}  // namespace

void o_loose_retry::on_create() {
  depth = tuning::kLooseRetryDepth;
}

// The lost level again, its intro at once and without the main menu.
void o_loose_retry::on_step() {
  if (alp >= 1) return;  // arrived: the room changes at the end of this frame
  alp += tuning::kLooseFadeStep;
  if (alp < kOpaque) return;
  alp = 1;
  GameState& s = g();
  s.splash_time = 1;
  s.level = s.temp_actual_level;
  s.timeleft = get_timeleft(s.level - 1);
  s.timeleft_max = s.timeleft;
  s.menu_autostart = tuning::kMenuAutostart;
  world().restart_room();
}

// Past the view on every side, so the tilt of the boxes behind never shows an edge.
void o_loose_retry::on_draw() {
  const View& v = view();
  const double m = tuning::kLooseFadeMargin;
  draw().rect(v.x - m, v.y - m, v.x + v.w + m, v.y + v.h + m, kBlack, std::min(1.0, alp));
}

}  // namespace pp
