#include "platform/app/bench/frame_times.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace pp {
namespace {

std::vector<double> one_to(int n) {  // 1, 2, ..., n milliseconds
  std::vector<double> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 1.0);
  return v;
}

TEST(FrameTimes, MedianAndNearestRankPercentileOfUnsortedTimes) {
  struct Case {
    std::vector<double> ms;
    double median, p95;
  };
  const Case cases[] = {
      {{7}, 7, 7},
      {{3, 1, 2}, 2, 3},
      {{4, 1, 3, 2}, 2.5, 4},  // even count: the middle two averaged
      {one_to(20), 10.5, 19},  // 95% of 20 is exactly 19 frames
      {one_to(21), 11, 20},    // 19.95 rounds up to the 20th
      {one_to(600), 300.5, 570},
  };
  for (const Case& c : cases) {
    const FrameTimes t = summarize_frames(c.ms);
    EXPECT_DOUBLE_EQ(t.median_ms, c.median) << c.ms.size() << " frames";
    EXPECT_DOUBLE_EQ(t.p95_ms, c.p95) << c.ms.size() << " frames";
  }
}

TEST(FrameTimes, RateIsFramesOverTotalTimeNotOverTheMedian) {
  // One slow frame in four: the median hides it, the rate must not.
  const FrameTimes t = summarize_frames({1, 1, 1, 17});
  EXPECT_DOUBLE_EQ(t.median_ms, 1);
  EXPECT_DOUBLE_EQ(t.fps, 4 * 1000.0 / 20);
}

TEST(FrameTimes, NoFramesGiveZerosInsteadOfReadingPastTheEnd) {
  const FrameTimes t = summarize_frames({});
  EXPECT_EQ(t.fps, 0);
  EXPECT_EQ(t.median_ms, 0);
  EXPECT_EQ(t.p95_ms, 0);
}

}  // namespace
}  // namespace pp
