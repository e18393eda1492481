#include "menus/o_temp_continue_from_menu.h"

#include <algorithm>

#include "menus/tuning.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/level_tables.h"
#include "shell/screens.h"

namespace pp {

namespace {
// Fifteen steps of 1/15 fall a hair short of 1 in floating point.
constexpr double kOpaque = 1 - 1e-9;
}  // namespace

void o_temp_continue_from_menu::on_create() {
  depth = tuning::kMenuFadeDepth;
}

void o_temp_continue_from_menu::on_step() {
  if (alp >= 1) return;  // arrived: the room changes at the end of this frame
  alp += tuning::kMenuFadeStep;
  if (alp < kOpaque) return;
  alp = 1;
  arrive();
}

void o_temp_continue_from_menu::arrive() {
  if (!to_level_intro) {
    if (!level_select_open(world())) open_level_select_map(ctx());
    return;
  }
  GameState& s = g();
  s.splash_time = 1;
  s.timeleft = get_timeleft(s.level - 1);
  s.timeleft_max = s.timeleft;
  s.menu_autostart = tuning::kMenuAutostart;
  world().restart_room();
}

void o_temp_continue_from_menu::on_draw_screen() {
  draw().rect(0, 0, view().w, view().h, kBlack, std::min(1.0, alp));
}

}  // namespace pp
