/*
 * Reduces a run's frame times to a rate, a median and a 95th percentile, sorting its own copy so
 * the caller's order survives.
 */
#include "platform/app/bench/frame_times.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pp {

FrameTimes summarize_frames(std::vector<double> frame_ms) {
  FrameTimes t;
  if (frame_ms.empty()) return t;
  std::sort(frame_ms.begin(), frame_ms.end());
  const size_t n = frame_ms.size();
  const double total = std::accumulate(frame_ms.begin(), frame_ms.end(), 0.0);
  t.fps = total > 0 ? static_cast<double>(n) * 1000.0 / total : 0;
  t.median_ms = n % 2 == 1 ? frame_ms[n / 2] : (frame_ms[n / 2 - 1] + frame_ms[n / 2]) / 2;
  // Ranks count from 1: 10 frames give ceil(9.5) = 10, index 9.
  const auto rank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(n)));
  t.p95_ms = frame_ms[std::max<size_t>(rank, 1) - 1];
  return t;
}

}  // namespace pp
