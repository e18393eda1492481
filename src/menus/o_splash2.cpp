#include "menus/o_splash2.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/math_helpers.h"

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_logo_effect{"s_logo_effect"};
constexpr SpriteName s_logo_mask_min{"s_logo_mask_min"};
constexpr SpriteName s_logo_mask2_min{"s_logo_mask2_min"};
constexpr SpriteName s_ractangle{"s_ractangle"};

constexpr double kEps = 1e-9;  // the opacity steps are not exact in binary
constexpr int kMaskPieces = 6;
constexpr int kMaskColumns = 3;
constexpr int kBottomPieces = 3;

bool quarter_turned(double turn) {
  return std::abs(std::remainder(turn, 180.0)) > 45;
}

}  // namespace

double splash_turn(double forward, double side) {
  if (std::abs(side) > std::abs(forward) && std::abs(side) > kSplashTurnTilt)
    return side > 0 ? -90 : 90;
  if (forward < -kSplashTurnTilt) return 180;
  return 0;
}

// ---- Creation ----

void o_splash2::on_create() {
  depth = kSplashDepth;
  if (ctx().draw != nullptr) draw().set_smooth(true);
  a = g().splash_time * kSplashAlphaPerTime;
  light_x = light_y = 0;  // the layout's top-left corner
  if (a > 1) {
    const SpriteId light = assets().get(s_logo_effect);
    const SpriteInfo* art = light == kNoAsset ? nullptr : &assets().sprite_info(light);
    const double half_w = art ? art->w / 2.0 : 0, half_h = art ? art->h / 2.0 : 0;
    dx = (view().w + half_w - light_x) / (a * kSplashLightFramesPerAlpha);
    dy = (view().h + half_h - light_y) / (a * kSplashLightFramesPerAlpha);
    angle = std::atan2(-dy, dx) / kRadPerDeg + kSplashLightTurn;
  }
}

// ---- Each frame ----

// A phone that may not show landscape keeps the splash upright by turning the view.
void o_splash2::on_begin_step() {
  if (g().landscape_enable) return;
  const bool android = ctx().device->facts().os == "android";
  const double forward = android ? input().tilt_y : -input().tilt_y;
  const double side = android ? input().tilt_x : -input().tilt_x;
  rotate = splash_turn(forward, side);
  view().angle = rotate;
}

void o_splash2::on_step() {
  if (a > 1 + kEps) {
    light_x += dx;
    light_y += dy;
    a -= kSplashLogoStep;
    return;
  }
  if (rescale) {
    rescale = false;
    if (ctx().draw != nullptr) draw().set_smooth(false);
  }
  a -= kSplashFadeStep;
  if (g().performance == -1) start_performance_test(ctx());
  if (a <= kEps) {
    a = 0;
    view().angle = 0;
    destroy();
  }
}

// ---- Drawing: over everything, in view pixels, turned with the view ----

// The layout is made in its own pixels (0, 0 its top-left; the view's size, sides swapped
// when turned a quarter) and turned about the view's centre as the view is.
void o_splash2::on_draw_screen() {
  const bool swapped = quarter_turned(rotate);
  const double w = swapped ? view().h : view().w;
  const double h = swapped ? view().w : view().h;
  const double turn = -rotate * kRadPerDeg;
  const double c = std::cos(turn), s = std::sin(turn);
  const double cx = view().w / 2, cy = view().h / 2;
  const auto place = [&](double lx, double ly) {
    const double px = lx - w / 2, py = ly - h / 2;
    return Vec2{cx + px * c + py * s, cy - px * s + py * c};
  };
  Draw& d = draw();
  const SpriteId band = assets().get(s_ractangle);
  const SpriteInfo* band_art = band == kNoAsset ? nullptr : &assets().sprite_info(band);
  const auto black = [&](double x1, double y1, double x2, double y2, double alpha) {
    if (band_art == nullptr || x2 <= x1 || y2 <= y1) return;
    // Its inner pixels only: smooth filtering would soften a stretched edge into a seam.
    const double inner_w = band_art->w / 2.0, inner_h = band_art->h / 2.0;
    const Vec2 p = place(x1, y1);
    d.sprite_part(band, 0, inner_w / 2, inner_h / 2, inner_w, inner_h, p.x, p.y,
                  (x2 - x1) / inner_w, (y2 - y1) / inner_h, -rotate, kWhite, alpha);
  };
  // The cover reaches well past the view on every side, whichever way it is turned.
  const double reach = std::max(w, h);
  black(-reach, -reach, w + reach, h + reach, std::min(1.0, a));
  if (a <= 1) return;

  const SpriteId light = assets().get(s_logo_effect);
  const Vec2 lp = place(light_x, light_y);
  d.sprite(light, 0, lp.x, lp.y, kSplashLightStretch, 1, angle - rotate);

  // The stencil's pieces abut: filtered, their edges would leave seams of light.
  d.set_smooth(false);
  const SpriteId mask = assets().get(s_logo_mask_min);
  const SpriteId mask2 = assets().get(s_logo_mask2_min);
  const double block_w = kMaskColumns * kSplashMaskColumn;
  const double block_h = (kMaskPieces / kMaskColumns) * kSplashMaskRow;
  const double left = (w - block_w) / 2;
  const double top = (h - block_h) / 2 - kSplashMaskRaise;
  for (int i = 0; i < kMaskPieces; ++i) {
    const Vec2 p = place(left + (i % kMaskColumns) * kSplashMaskColumn,
                         top + (i / kMaskColumns) * kSplashMaskRow);
    d.sprite(mask, i, p.x, p.y, 1, 1, -rotate);
  }
  const SpriteInfo* bottom_art = mask2 == kNoAsset ? nullptr : &assets().sprite_info(mask2);
  const double bottom_h = bottom_art ? bottom_art->h : 0;
  for (int i = 0; i < kBottomPieces; ++i) {
    const Vec2 p = place(left + i * kSplashMaskColumn, h - bottom_h);
    d.sprite(mask2, i, p.x, p.y, 1, 1, -rotate);
  }
  // Bands close the stencil round the pieces: above, between, beside and below.
  black(-reach, -reach, w + reach, top, 1);
  black(-reach, top + block_h, w + reach, h - bottom_h, 1);
  black(-reach, top, left, top + block_h, 1);
  black(left + block_w, top, w + reach, top + block_h, 1);
  black(-reach, h - bottom_h, left, h + reach, 1);
  black(left + block_w, h - bottom_h, w + reach, h + reach, 1);
  black(-reach, h, w + reach, h + reach, 1);
  d.set_smooth(rescale);
}

}  // namespace pp
