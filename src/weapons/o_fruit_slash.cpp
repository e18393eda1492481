/*
 * Ages and draws the cut mark that create_fruit_slash lays at a point and an angle. Each step
 * carries it along at the scroll speed, lowers its opacity, lengthens it and thins it, and ends it
 * once the opacity is used up. Drawing builds the lens from short quads and hands them to
 * draw_pixel_strip in one batch.
 */
#include "weapons/o_fruit_slash.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/pixel_strip.h"
#include "weapons/tuning.h"

namespace pp {

namespace {
constexpr SpriteName s_fruit_slash{"s_fruit_slash"};
}  // namespace

void create_fruit_slash(World& world, double x, double y, double dir) {
  if (auto slash = world.create<o_fruit_slash>(x, y)) slash->dir = dir;
}

void o_fruit_slash::on_create() {
  parallax = true;
  depth = tuning::kSlashDepth;
}

void o_fruit_slash::on_step() {
  x += tuning::kScrollSpeed;
  alp -= tuning::kSlashFade;
  x_scale += tuning::kSlashGrow;
  y_scale *= tuning::kSlashThin;
  if (alp <= 0) destroy();
}

// The mark is the lens of s_fruit_slash at its scales and angle, laid down in the art's
// pixels: the sprite itself, stretched and turned, would show pixels of every size.
void o_fruit_slash::on_draw() {
  // Without shading nothing is drawn, but on_step still ages the mark and ends it.
  if (g().no_shade) return;
  const SpriteInfo& lens = assets().sprite_info(assets().get(s_fruit_slash));
  const double half_len = lens.w / 2.0 * x_scale, half_h = lens.h / 2.0 * y_scale;
  // Screen y grows downward, hence the negated sine. A dir of 90 gives along (0, -1), straight up,
  // and across (1, 0).
  const Vec2 along{degrees_cos(dir), -degrees_sin(dir)}, across{-along.y, along.x};
  const int n = tuning::kSlashSegments;
  // Holds two quads for each segment, edge and core, which is what the loops below fill.
  std::array<StripQuad, 2 * tuning::kSlashSegments> quads;
  size_t used = 0;
  for (int i = 0; i < n; ++i) {
    const double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
    const Vec2 c0{x + along.x * half_len * (2 * t0 - 1), y + along.y * half_len * (2 * t0 - 1)};
    const Vec2 c1{x + along.x * half_len * (2 * t1 - 1), y + along.y * half_len * (2 * t1 - 1)};
    // Half a sine wave: no height at t 0 and 1, the full half_h at 0.5, so neighbouring segments
    // meet without a step.
    const double h0 = half_h * std::sin(t0 * std::numbers::pi);
    const double h1 = half_h * std::sin(t1 * std::numbers::pi);
    // The lens's edge, and its brighter core of half the height.
    for (const double share : {1.0, tuning::kSlashCoreShare}) {
      const double a0 = h0 * share, a1 = h1 * share;
      quads[used++] = {{Vec2{c0.x + across.x * a0, c0.y + across.y * a0},
                        Vec2{c1.x + across.x * a1, c1.y + across.y * a1},
                        Vec2{c1.x - across.x * a1, c1.y - across.y * a1},
                        Vec2{c0.x - across.x * a0, c0.y - across.y * a0}},
                       share == 1.0 ? alp * tuning::kSlashEdgeAlpha : alp};
    }
  }
  draw_pixel_strip(draw(), view(), std::span<const StripQuad>(quads.data(), used), kWhite, 1,
                   tuning::kSlashSteps);
}

}  // namespace pp
