/*
 * Lays convex quads onto a grid of square cells that starts at the view's corner, then draws the
 * cells as flat rectangles. The first pass keeps the strongest opacity per cell, the second rounds
 * it and joins equal neighbours in a row, so overlapping quads do not add up their opacity.
 */
#include "weapons/pixel_strip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

double cross(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Either winding works: a point is outside only when the cross products take both signs. Zero, a
// point on an edge's line, counts for neither side.
bool inside(const StripQuad& q, Vec2 p) {
  bool below = false, above = false;
  for (size_t i = 0; i < q.corner.size(); ++i) {
    const double c = cross(q.corner[i], q.corner[(i + 1) % q.corner.size()], p);
    below = below || c < 0;
    above = above || c > 0;
  }
  return !(below && above);
}

}  // namespace

void draw_pixel_strip(
    Draw& d, const View& v, std::span<const StripQuad> quads, Color c, double peak, int steps) {
  // Also keeps the divisions by steps and by the step size below from dividing by zero.
  if (peak <= 0 || steps < 1) return;
  const double cell = tuning::kStripPixel;
  // Cells by (row, column) on the grid that starts at the view's corner, so that rows come in
  // order and a row's cells left to right.
  std::map<std::pair<int64_t, int64_t>, double> cells;
  for (const StripQuad& q : quads) {
    if (q.alpha <= 0) continue;
    double x1 = q.corner[0].x, x2 = x1, y1 = q.corner[0].y, y2 = y1;
    for (const Vec2& p : q.corner) {
      x1 = std::min(x1, p.x), x2 = std::max(x2, p.x);
      y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
    const auto c1 = static_cast<int64_t>(std::floor((x1 - v.x) / cell));
    const auto c2 = static_cast<int64_t>(std::floor((x2 - v.x) / cell));
    const auto r1 = static_cast<int64_t>(std::floor((y1 - v.y) / cell));
    const auto r2 = static_cast<int64_t>(std::floor((y2 - v.y) / cell));
    for (int64_t r = r1; r <= r2; ++r)
      for (int64_t col = c1; col <= c2; ++col) {
        const Vec2 centre{v.x + (static_cast<double>(col) + 0.5) * cell,
                          v.y + (static_cast<double>(r) + 0.5) * cell};
        if (!inside(q, centre)) continue;
        double& a = cells[{r, col}];
        a = std::max(a, q.alpha);
      }
  }
  const double step = peak / steps;
  // With peak 0.5 and 4 steps a step is 0.125: 0.3 becomes 0.25, 0.8 is cut to 0.5, and 0.05
  // becomes 0 and is not drawn.
  const auto level = [&](double a) { return std::round(std::min(a, peak) / step) * step; };
  for (auto it = cells.begin(); it != cells.end();) {
    const auto [row, first] = it->first;
    const double a = level(it->second);
    int64_t last = first;
    auto next = std::next(it);
    // A run ends at a new row, a gap or another level.
    while (next != cells.end() && next->first.first == row && next->first.second == last + 1 &&
           level(next->second) == a) {
      last = next->first.second;
      ++next;
    }
    if (a > 0)
      d.rect(v.x + static_cast<double>(first) * cell, v.y + static_cast<double>(row) * cell,
             v.x + static_cast<double>(last + 1) * cell, v.y + static_cast<double>(row + 1) * cell,
             c, a);
    it = next;
  }
}

}  // namespace pp
