#include "level/o_bigstar.h"

#include <algorithm>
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

// The bonus level's own drawing of the prize star (draw_bonus_star) adds the shine along the
// fill's edge; until it comes, the empty star and its filled lower part.
void draw_bonus_star(Entity& e, double x, double y, double scale, double fill, double /*shine*/) {
  Draw& d = e.draw();
  d.sprite(e.assets().get(s_lvl_select_bigstar_back), 0, x, y, scale, scale);
  const SpriteId full = e.assets().get(s_lvl_select_bigstar);
  if (full == kNoAsset) return;
  const SpriteInfo& art = e.assets().sprite_info(full);
  const double top = (1 - std::clamp(fill, 0.0, 1.0)) * art.h;
  d.sprite_part(full, 0, 0, top, art.w, art.h - top, x - art.origin_x * scale,
                y + (top - art.origin_y) * scale, scale, scale);
}

}  // namespace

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
      loose_szam = std::max(0.0, loose_szam - tuning::kPrizeStarDrain);
    } else {
      plusz_y = ease(plusz_y, tuning::kPrizeStarHidden, tuning::kPrizeStarSink);
    }
  }
  if (!hbar) hbar = s.HEALTHBAR;  // the level start may make the bar after the star
  if (const o_health_bar* bar = hbar.get()) alp = bar->hit_alp;
  if (s.max_heart > 0) arany = ease(arany, 1 - s.heart / s.max_heart, tuning::kPrizeStarFillEase);
}

void o_bigstar::on_draw() {
  const GameState& s = g();
  draw_bonus_star(*this, s.view_x + view().w / 2,
                  s.view_y + tuning::kPrizeStarHeight * s.GROUND_Y + plusz_y,
                  tuning::kPrizeStarScale, arany * loose_szam, std::min(1.0, alp));
}

}  // namespace pp
