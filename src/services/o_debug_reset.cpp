/*
 * A button driven by its state text, which decides where it glides, whether it is drawn and what a
 * release does. While a finger stays near, on_step moves it from "normal" to "ready" and, after a
 * count, to "give"; on_pointer_released carries out the state reached and resets it. The object
 * removes itself as soon as the main menu is gone, a tutorial runs or the level is not 1.
 */
#include "services/o_debug_reset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/assets.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "platform/engine/store.h"
#include "platform/engine/view.h"
#include "services/tuning.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/screens.h"

namespace pp {

using namespace tuning;

namespace {
constexpr SpriteName s_gate{"s_gate"};
constexpr FontName FONT_text{"FONT_text"};
}  // namespace

void o_debug_reset::on_create() {
  x = view().w - kDebugCorner;
  y = view().h - kDebugCorner;
}

// Measured from the button's present position, which moves: the finger has to follow it to stay
// near. The window position is converted first, because x and y are in view coordinates.
bool o_debug_reset::finger_near() const {
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  return std::hypot(p.x - x, p.y - y) < kDebugReach;
}

void o_debug_reset::on_step() {
  if (!main_menu_up(world()) || tutorial_running(world()) || g().level != 1) {
    destroy();
    return;
  }
  // The first near frame only switches to "ready"; counting starts with the next, and the 100th
  // counted frame gives "give". A finger that strays while held pauses the count without clearing
  // it.
  if (input().held && finger_near()) {
    if (state == "normal") {
      state = "ready";
    } else if (state == "ready") {
      counter += 1;
      if (counter > kDebugGiveAfter) state = "give";
    }
  }
  const View& v = view();
  // The resting place is the bottom right corner; "ready" pulls the button to the bottom left and
  // "give" to the top left.
  double tx = v.w - kDebugCorner, ty = v.h - kDebugCorner, k = kDebugNormalApproach;
  if (state == "ready") {
    tx = kDebugCorner;
    k = kDebugReadyApproach;
  } else if (state == "give") {
    tx = kDebugCorner;
    ty = kDebugCorner;
    k = kDebugReadyApproach;
  }
  // Covers 1/k of the remaining way per frame: with k = 4 and 400 pixels to go it moves 100, then
  // 75.
  x += (tx - x) / k;
  y += (ty - y) / k;
}

void o_debug_reset::on_pointer_released() {
  // Letting go away from the button does nothing but reset it, which is the way to cancel.
  if (finger_near()) {
    if (state == "ready") wipe_save();
    if (state == "give") give_stars();
  }
  state = "normal";
  counter = 0;
}

// Back to a first start's records: no stars, no bonus, every tutorial due again.
void o_debug_reset::wipe_save() {
  GameState& s = g();
  s.bonus_stars = 0;
  s.bonus_time = -1;
  s.bonus_bomb = s.bonus_abird = s.bonus_tnt = s.bonus_fruit = s.bonus_plant = "waiting";
  s.level_play_number_valid = false;
  s.tut_rock = s.tut_fly = s.tut_abird = s.tut_plants = s.tut_tomato = s.tut_fruit = s.tut_tnt =
      true;
  // The fields above are reset in memory first, so they stay reset for this run even if the file
  // cannot be removed.
  if (!ctx().store->remove())
    ctx().messages->show("The save could not be deleted: " + ctx().store->last_error(), false);
}

void o_debug_reset::give_stars() {
  SaveAccess file(ctx());
  for (int i = 0; i < kDebugStarGift; ++i) bonus_level_add_star(ctx(), true);
  file.close();
  ctx().messages->show(std::to_string(kDebugStarGift) + " stars", false);
}

void o_debug_reset::on_draw_screen() {
  if (state == "normal") return;
  // The gate's picture hangs from its top: centred on the button's point, but kept inside the
  // view, which at the art's 4 pixels it would leave by the bottom corners.
  const SpriteId gate = assets().get(s_gate);
  const double h = assets().sprite_info(gate).h * kDebugArtScale;
  // For a picture 200 high with y at 80 above the bottom edge, centring puts the top 180 above
  // that edge; the limit of 208 wins and leaves the gap of 8. The outer max makes the top gap win
  // if the picture is taller than the view.
  const double top = std::max(kDebugEdgeGap, std::min(y - h / 2, view().h - kDebugEdgeGap - h));
  draw().sprite(gate, 0, x, top, kDebugArtScale, kDebugArtScale);
  if (counter <= 0) return;
  // The count stands above the gate, or below it where the top edge leaves no room.
  const FontId font = assets().get(FONT_text);
  const bool above =
      top - kDebugCounterGap - draw().text_height(font, kDebugCounterScale) >= kDebugEdgeGap;
  draw().text(font, x, above ? top - kDebugCounterGap : top + h + kDebugCounterGap,
              std::to_string(counter), HAlign::center, above ? VAlign::bottom : VAlign::top, kWhite,
              1, kDebugCounterScale, kDebugCounterScale);
}

}  // namespace pp
