/*
 * Animates the three effects of a lock bursting, with each step method changing the fields its
 * draw method reads. Every effect ends itself: once its opacity reaches zero it calls destroy(),
 * so the creator need not clean it up. Opacities may start above 1 and are capped when drawn,
 * which delays the visible part of a fade without a separate timer.
 */
#include "menus/lvl_select_unlock_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/pixel_strip.h"

namespace pp {

namespace {

constexpr SpriteName s_lock_particle{"s_lock_particle"};
constexpr SpriteName s_lvl_select_lock{"s_lvl_select_lock"};
constexpr SpriteName s_win_star{"s_win_star"};
constexpr SpriteName s_win_star_white{"s_win_star_white"};

constexpr double kDegToRad = std::numbers::pi / 180;

}  // namespace

// ---- Shine ----

void o_menu_lvl_select_shine::on_step() {
  rot += tuning::kShineTurn;
  if (!fading) return;
  // With the default start of 2, the rays keep full opacity for the first half of this countdown
  // and dim over the second.
  a -= tuning::kShineFadeStep;
  if (a <= 0) destroy();
}

void o_menu_lvl_select_shine::on_draw() {
  draw_pixel_rays(draw(), view(), x, y, tuning::kShineScale, rot, std::min(1.0, a));
}

// ---- Lock pieces ----

void o_menu_lvl_select_lock_particle::on_step() {
  if (wait > 0) {
    --wait;
    return;
  }
  speed = ease(speed, speed_target, 3);
  x += std::cos(direction * kDegToRad) * speed;
  // Screen y grows downward, so the sine is subtracted: direction 90 moves the piece up.
  y -= std::sin(direction * kDegToRad) * speed;
  angle += spin;
  spin = ease(spin, spin_target, 5);
  alpha -= tuning::kLockPieceFadeStep;
  if (alpha <= 0) destroy();
}

void o_menu_lvl_select_lock_particle::on_draw() {
  const double dx = -parallax_depth * g().doles_x, dy = -parallax_depth * g().doles;
  const double scale = tuning::kPanelArtScale;
  if (wait > 0) {
    // Until the pieces fly the lock stands open, drawn once by the first piece.
    if (piece == 0) draw().sprite(assets().get(s_lvl_select_lock), 2, x + dx, y + dy, scale, scale);
    return;
  }
  draw().sprite(assets().get(s_lock_particle), static_cast<double>(piece), x + dx, y + dy, scale,
                scale, angle, kWhite, std::min(1.0, alpha));
}

// ---- Star flash ----

void o_menu_lvl_select_lock_star::on_step() {
  growth = ease(growth, tuning::kLockStarGrowth, 3);
  size += growth;
  // The two phases run in sequence: alpha stays untouched until white has reached 1, when the
  // coloured star is no longer drawn underneath.
  if (white < 1) {
    white = std::min(1.0, white + tuning::kLockStarFadeStep);
    return;
  }
  alpha -= tuning::kLockStarFadeStep;
  if (alpha <= 0) destroy();
}

void o_menu_lvl_select_lock_star::on_draw() {
  const double scale = tuning::kPanelArtScale * size;
  if (white < 1) draw().sprite(assets().get(s_win_star), 0, x, y, scale, scale);
  draw().sprite(assets().get(s_win_star_white), 0, x, y, scale, scale, 0, kWhite,
                white * std::min(1.0, alpha));
}

}  // namespace pp
