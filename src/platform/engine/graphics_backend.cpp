#include "platform/engine/graphics_backend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/assets.h"

namespace pp {

std::array<uint8_t, 4> Pixels::at(int px, int py) const {
  if (px < 0 || py < 0 || px >= w || py >= h) return {0, 0, 0, 0};
  const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::array<Vec2, 4> image_corners(const ImageDraw& d) {
  const double a = d.angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double left = d.part.x, top = d.part.y, right = left + d.part.w, bottom = top + d.part.h;
  auto place = [&](double px, double py) {
    const double u = (px - d.pivot_x) * d.xscale, v = (py - d.pivot_y) * d.yscale;
    // Counter-clockwise on screen with y growing downwards.
    return Vec2{d.x + u * c + v * s, d.y - u * s + v * c};
  };
  return {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
}

std::vector<BlurPass> blur_passes(const ShaderInfo& kernel) {
  const int taps = std::max(1, kernel.taps);
  const double sigma = kernel.sigma > 0 ? kernel.sigma : ShaderInfo{}.sigma;
  std::vector<BlurPass> passes;
  for (int k = 0; k < taps; ++k) passes.push_back({k - (taps - 1) / 2.0, 0});
  // Nearest taps first, so the first pass covers the whole target.
  std::stable_sort(passes.begin(), passes.end(),
                   [](const BlurPass& a, const BlurPass& b) { return std::abs(a.offset) < std::abs(b.offset); });
  // Each pass blends over the running average of the ones before it, so its opacity is its
  // weight over the weights drawn so far.
  double total = 0;
  for (BlurPass& p : passes) {
    const double weight = std::exp(-p.offset * p.offset / (2 * sigma * sigma));
    total += weight;
    p.opacity = weight / total;
  }
  return passes;
}

}  // namespace pp
