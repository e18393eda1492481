#pragma once
// The figures a benchmark run reports from its measured frame times.
#include <vector>

namespace pp {

struct FrameTimes {
  double fps = 0;  // frames over the whole measured time
  double median_ms = 0;
  double p95_ms = 0;  // nearest rank: 95% of frames took at most this
};

// Summary of frame times in milliseconds; all zero when there are none.
FrameTimes summarize_frames(std::vector<double> frame_ms);

}  // namespace pp
