/*
 * Works out how full, how bright and how high the bonus level's star is, and draws it. Each step
 * updates the values held in the entity: arany follows the health lost, loose_szam empties the
 * star after a loss, plusz_y moves it in and out of view and alp copies the health bar's flash.
 * Drawing multiplies arany by loose_szam into one fill, which sets both the visible part of the
 * full star and the place of its shine.
 */
#include "level/o_bigstar.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"

namespace pp {

namespace {

constexpr SpriteName s_lvl_select_bigstar{"s_lvl_select_bigstar"};
constexpr SpriteName s_lvl_select_bigstar_back{"s_lvl_select_bigstar_back"};

constexpr SpriteName s_lvl_select_bigstar_shine{"s_lvl_select_bigstar_shine"};

}  // namespace

// ---- The drawing ----

ShineLine bonus_star_shine(double fill) {
  using namespace tuning;
  // Fill counts from the bottom but rows count from the top, so a fill of 0.25 puts the edge three
  // quarters of the way down.
  const double ys = (1 - fill) * kStarOutlineRows;
  const auto mix = [](double a, double b, double t) { return a * (1 - t) + b * t; };
  const double half = kStarOutlineHalf;
  ShineLine line;
  // An empty star gives a line of no length, which draw_bonus_star skips.
  if (ys >= kStarOutlineRows) return line;
  if (ys < kStarArmsTop) {
    // Neighbouring bands share their end values (41, then 4, then 30), so the line's end does not
    // jump as the edge passes from one band to the next.
    line.xs1 = half - mix(half, 41, ys / kStarArmsTop);
  } else if (ys < kStarArmsBottom) {
    line.xs1 = half - mix(41, 4, (ys - kStarArmsTop) / (kStarArmsBottom - kStarArmsTop));
  } else if (ys < kStarWaist) {
    line.xs1 = half - mix(4, 30, (ys - kStarArmsBottom) / (kStarWaist - kStarArmsBottom));
  } else {
    line.xs1 = half - mix(30, 24, (ys - kStarWaist) / (kStarOutlineRows - kStarWaist));
  }
  line.xs2 = -line.xs1;
  if (ys >= kStarLegsSplit) {
    const double u = (ys - kStarLegsSplit) / (kStarOutlineRows - kStarLegsSplit);
    // Runs from 0 on the split row to half - 24 on the last row, where xs1 ends too, so each leg's
    // line narrows to nothing at the foot.
    line.xs2 = half - mix(half, 24, u);
    line.two_legs = true;
  }
  line.ys = ys;
  return line;
}

// The empty star, its lower part filled up to `fill`, and a shine along the fill's edge that
// follows the star's outline (two short lines once the edge is down between the legs).
void draw_bonus_star(Entity& e, double x, double y, double scale, double fill, double shine) {
  fill = std::clamp(fill, 0.0, 1.0);
  Draw& d = e.draw();
  d.sprite(e.assets().get(s_lvl_select_bigstar_back), 0, x, y, scale, scale);
  const SpriteId full = e.assets().get(s_lvl_select_bigstar);
  if (full == kNoAsset) return;
  const SpriteInfo& art = e.assets().sprite_info(full);
  // With art 100 rows high and a fill of 0.25, top is 75: the lowest 25 rows are drawn, moved down
  // by 75 scaled rows to where they lie in the whole star.
  const double top = std::floor((1 - fill) * art.h);
  if (top < art.h)
    d.sprite_part(full, 0, 0, top, art.w, art.h - top, x - art.w / 2.0 * scale,
                  y - art.origin_y * scale + top * scale, scale, scale);

  const SpriteId line_art = e.assets().get(s_lvl_select_bigstar_shine);
  if (line_art == kNoAsset || shine <= 0) return;
  const SpriteInfo& line_info = e.assets().sprite_info(line_art);
  const ShineLine line = bonus_star_shine(fill);
  if (line.ys * scale <= line_info.h || line.xs1 == line.xs2) return;
  const double edge_y = y - art.origin_y * scale + line.ys * scale;
  // Negative, since xs2 lies left of xs1, so the picture is mirrored and runs leftward from xs1.
  const double width = (line.xs2 - line.xs1) / line_info.w * scale;
  d.sprite(line_art, 0, x + line.xs1 * scale, edge_y, width, scale, 0, kWhite, shine);
  if (line.two_legs)
    d.sprite(line_art, 0, x - line.xs2 * scale, edge_y, width, scale, 0, kWhite, shine);
}

void o_bigstar::on_create() {
  parallax = true;
  depth = tuning::kPrizeStarDepth;
  hbar = g().HEALTHBAR;
}

void o_bigstar::on_step() {
  const GameState& s = g();
  if (!bonus_setup_running(world()) && !main_menu_up(world())) {
    if (!bonus_loss_fading_in(world())) {
      plusz_y = ease(plusz_y, 0, tuning::kPrizeStarRise);
    } else if (loose_szam > 0) {
      // After a loss the star empties first and sinks only once this has reached 0.
      loose_szam = std::max(0.0, loose_szam - tuning::kPrizeStarDrain);
    } else {
      plusz_y = ease(plusz_y, tuning::kPrizeStarHidden, tuning::kPrizeStarSink);
    }
  }
  if (!hbar) hbar = s.HEALTHBAR;  // the level start may make the bar after the star
  if (const o_health_bar* bar = hbar.get()) alp = bar->hit_alp;
  // With 2 of 8 hearts left the target is 0.75. The guard avoids dividing by zero while max_heart
  // is 0.
  if (s.max_heart > 0) arany = ease(arany, 1 - s.heart / s.max_heart, tuning::kPrizeStarFillEase);
}

void o_bigstar::on_draw() {
  const GameState& s = g();
  draw_bonus_star(*this, s.view_x + view().w / 2,
                  s.view_y + tuning::kPrizeStarHeight * s.GROUND_Y + plusz_y,
                  tuning::kPrizeStarScale, arany * loose_szam, std::min(1.0, alp));
}

}  // namespace pp
