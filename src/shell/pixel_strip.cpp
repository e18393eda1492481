#include "shell/pixel_strip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "shell/tuning.h"

namespace pp {

namespace {

double cross(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

struct Cell {
  int64_t row, column;
  double alpha;
};

bool inside(const StripQuad& q, Vec2 p) {
  bool below = false, above = false;
  for (size_t i = 0; i < q.corner.size(); ++i) {
    const double c = cross(q.corner[i], q.corner[(i + 1) % q.corner.size()], p);
    below = below || c < 0;
    above = above || c > 0;
  }
  return !(below && above);
}

// The beams' light, brightest along the middle and at the centre, fading to nothing at the
// tips: 1 less the distance squared, in quarters as the light's own drawings are.
double beam_light(double along, double side) {
  const auto fade = [](double d) {
    const double v = std::clamp(1.0 - d, 0.0, 1.0);
    return v * v;
  };
  const double glow = 0.85 * fade(along * 0.9) * fade(side * 0.9);
  return std::max(0.0, std::ceil(glow * 4 - 0.25) / 4);
}

}  // namespace

void draw_pixel_rays(
    Draw& d, const View& v, double x, double y, double scale, double angle, double alpha) {
  if (alpha <= 0 || scale <= 0 || d.keeps_no_pixels()) return;
  constexpr int kBeams = 4, kBands = 6;
  constexpr double kLength = 300, kHalfWidth = 60, kBaseWidth = 0.18;
  // Rings across a beam, outermost first: a fainter edge round a brighter core.
  constexpr std::array<double, 3> kRing = {1, 2.0 / 3, 1.0 / 3};
  std::vector<StripQuad> quads;
  quads.reserve(kBeams * kBands * kRing.size());
  const double length = kLength * scale, half = kHalfWidth * scale;
  for (int b = 0; b < kBeams; ++b) {
    const double turn = (angle + 90.0 * b) * std::numbers::pi / 180;
    const Vec2 out{-std::sin(turn), -std::cos(turn)}, across{std::cos(turn), -std::sin(turn)};
    for (int band = 0; band < kBands; ++band) {
      const double t0 = static_cast<double>(band) / kBands, t1 = (band + 1.0) / kBands;
      for (size_t r = 0; r < kRing.size(); ++r) {
        const double inner = r + 1 < kRing.size() ? kRing[r + 1] : 0;
        const double light = beam_light((t0 + t1) / 2, (kRing[r] + inner) / 2);
        if (light <= 0) continue;
        const auto at = [&](double t, double side) {
          const double w = half * (kBaseWidth + (1 - kBaseWidth) * t) * kRing[r] * side;
          return Vec2{x + out.x * length * t + across.x * w, y + out.y * length * t + across.y * w};
        };
        quads.push_back({{at(t0, -1), at(t0, 1), at(t1, 1), at(t1, -1)}, light * alpha});
      }
    }
  }
  draw_pixel_strip(d, v, quads, kWhite, alpha, 4);
}

void draw_pixel_strip(Draw& d, const View& v, std::span<const StripQuad> quads, Color c,
                      double peak, int steps) {
  // Finding the cells is most of a strip's cost; without pixels it is not worth doing.
  if (peak <= 0 || steps < 1 || d.keeps_no_pixels()) return;
  const double cell = tuning::kStripPixel;
  // Only cells that can show are tested: those within reach of the view's middle however it
  // is turned, plus a margin for the tilt's shift. A streak far off the view (a bird fallen
  // away) costs nothing.
  const double reach = std::hypot(v.w, v.h) / 2 + tuning::kStripMargin;
  const double mid_x = v.x + v.w / 2, mid_y = v.y + v.h / 2;
  const auto column = [&](double wx) { return std::floor((wx - v.x) / cell); };
  const auto row = [&](double wy) { return std::floor((wy - v.y) / cell); };
  const double lo_c = column(mid_x - reach), hi_c = column(mid_x + reach);
  const double lo_r = row(mid_y - reach), hi_r = row(mid_y + reach);
  std::vector<Cell> cells;
  for (const StripQuad& q : quads) {
    if (q.alpha <= 0) continue;
    double x1 = q.corner[0].x, x2 = x1, y1 = q.corner[0].y, y2 = y1;
    for (const Vec2& p : q.corner) {
      x1 = std::min(x1, p.x), x2 = std::max(x2, p.x);
      y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
    if (!std::isfinite(x1 + x2 + y1 + y2)) continue;
    const auto c1 = static_cast<int64_t>(std::max(column(x1), lo_c));
    const auto c2 = static_cast<int64_t>(std::min(column(x2), hi_c));
    const auto r1 = static_cast<int64_t>(std::max(row(y1), lo_r));
    const auto r2 = static_cast<int64_t>(std::min(row(y2), hi_r));
    for (int64_t r = r1; r <= r2; ++r)
      for (int64_t col = c1; col <= c2; ++col) {
        const Vec2 centre{v.x + (static_cast<double>(col) + 0.5) * cell,
                          v.y + (static_cast<double>(r) + 0.5) * cell};
        if (inside(q, centre)) cells.push_back({r, col, q.alpha});
      }
  }
  // Rows in order, a row's cells left to right, the strongest first where quads meet.
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    if (a.row != b.row) return a.row < b.row;
    if (a.column != b.column) return a.column < b.column;
    return a.alpha > b.alpha;
  });
  const double step = peak / steps;
  const auto level = [&](double a) { return std::round(std::min(a, peak) / step) * step; };
  for (size_t i = 0; i < cells.size();) {
    const int64_t r = cells[i].row, first = cells[i].column;
    const double a = level(cells[i].alpha);
    int64_t last = first;
    size_t next = i + 1;
    // The run goes on while the next cell along the row has the same step; weaker copies of
    // a cell already taken are passed over.
    while (next < cells.size() && cells[next].row == r) {
      if (cells[next].column == last) {
        ++next;
        continue;
      }
      if (cells[next].column != last + 1 || level(cells[next].alpha) != a) break;
      last = cells[next].column;
      ++next;
    }
    if (a > 0)
      d.rect(v.x + static_cast<double>(first) * cell, v.y + static_cast<double>(r) * cell,
             v.x + static_cast<double>(last + 1) * cell, v.y + static_cast<double>(r + 1) * cell,
             c, a);
    i = next;
  }
}

}  // namespace pp
