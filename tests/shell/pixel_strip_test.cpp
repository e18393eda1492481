#include "shell/pixel_strip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "support/fakes.h"
#include "support/recording_backend.h"

namespace pp {
namespace {

// The streaks are laid on the view's 4-pixel grid in stepped opacities: whatever quads they
// are made of, every filled rectangle is whole art pixels and a few levels of opacity.
class PixelStripTest : public ::testing::Test {
 protected:
  PixelStripTest() {
    t.view.x = 1000;  // a scrolled view: the grid starts at its corner
    t.view.y = 2;
  }
  void strip(const std::vector<StripQuad>& quads, double peak, int steps) {
    draw_pixel_strip(draw, t.view, quads, kWhite, peak, steps);
  }
  static StripQuad box(double x1, double y1, double x2, double y2, double alpha) {
    return {{Vec2{x1, y1}, Vec2{x2, y1}, Vec2{x2, y2}, Vec2{x1, y2}}, alpha};
  }

  testing::TestGame t;
  testing::RecordingBackend backend;
  Draw draw{backend, t.assets, t.view};
};

TEST_F(PixelStripTest, FillsWholeArtPixelsWhoseCentresLieInsideRowByRow) {
  // Centres at 2, 6, 10 across and 2, 6 down (from the view's corner) lie inside.
  strip({box(1000.5, 2.5, 1011.5, 9.5, 0.5)}, 1, 4);
  ASSERT_EQ(backend.fills.size(), 2u) << "one run per row";
  for (const auto& f : backend.fills) {
    EXPECT_DOUBLE_EQ(f.x1, 1000);
    EXPECT_DOUBLE_EQ(f.x2, 1012);
    EXPECT_DOUBLE_EQ(f.y2 - f.y1, 4);
    EXPECT_DOUBLE_EQ(f.alpha, 0.5);
  }
  EXPECT_DOUBLE_EQ(backend.fills[0].y1, 2);
  EXPECT_DOUBLE_EQ(backend.fills[1].y1, 6);
}

TEST_F(PixelStripTest, OverlapsTakeTheStrongerAndOpacityComesInSteps) {
  // A turned quad over a faint one: the overlap is the stronger, every opacity one of the
  // four steps up to the peak, every edge on the grid.
  const StripQuad turned{{Vec2{1010, 0}, Vec2{1040, 20}, Vec2{1030, 35}, Vec2{1000, 15}}, 0.47};
  strip({box(1000, 2, 1040, 30, 0.1), turned}, 0.5, 4);
  ASSERT_FALSE(backend.fills.empty());
  bool strong = false;
  for (const auto& f : backend.fills) {
    // The grid starts at the view's corner (1000, 2).
    for (const double edge : {f.x1 - 1000, f.x2 - 1000, f.y1 - 2, f.y2 - 2})
      EXPECT_DOUBLE_EQ(std::fmod(edge, 4), 0) << edge;
    const double level = f.alpha / 0.125;
    EXPECT_DOUBLE_EQ(level, std::round(level)) << f.alpha;
    EXPECT_LE(f.alpha, 0.5);
    strong = strong || f.alpha == 0.5;
  }
  EXPECT_TRUE(strong) << "0.47 rounds to the peak";
}

TEST_F(PixelStripTest, NothingForFadedOrEmptyQuads) {
  strip({box(1000, 2, 1040, 30, 0), box(1000, 2, 1040, 30, 0.01)}, 1, 4);
  EXPECT_TRUE(backend.fills.empty()) << "below half a step rounds to nothing";
}

// The turning lights: four beams in the same grid and steps, brightest at the middle, turning
// with their angle.
TEST_F(PixelStripTest, RaysLieOnTheGridInStepsAndTurnWithTheirAngle) {
  const Vec2 centre{1100, 202};
  const auto lit = [&](double x, double y) {
    double a = 0;
    for (const auto& f : backend.fills)
      if (x >= f.x1 && x < f.x2 && y >= f.y1 && y < f.y2) a = std::max(a, f.alpha);
    return a;
  };
  draw_pixel_rays(draw, t.view, centre.x, centre.y, 0.5, 0, 0.6);
  ASSERT_FALSE(backend.fills.empty());
  for (const auto& f : backend.fills) {
    for (const double edge : {f.x1 - 1000, f.x2 - 1000, f.y1 - 2, f.y2 - 2})
      EXPECT_DOUBLE_EQ(std::fmod(edge, 4), 0) << edge;
    const double level = f.alpha / 0.15;
    EXPECT_DOUBLE_EQ(level, std::round(level)) << f.alpha;
    EXPECT_LE(f.alpha, 0.6);
  }
  // Up, left, down and right along the beams; nothing between them or past their tips.
  for (const Vec2 along : {Vec2{0, -1}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
    const double near = lit(centre.x + along.x * 30, centre.y + along.y * 30);
    const double far = lit(centre.x + along.x * 110, centre.y + along.y * 110);
    EXPECT_GT(near, far) << along.x << "," << along.y;
    EXPECT_GT(far, 0) << along.x << "," << along.y;
    EXPECT_EQ(lit(centre.x + along.x * 160, centre.y + along.y * 160), 0);
  }
  EXPECT_EQ(lit(centre.x + 60, centre.y - 60), 0) << "between two beams";

  backend.fills.clear();
  draw_pixel_rays(draw, t.view, centre.x, centre.y, 0.5, 45, 0.6);
  EXPECT_GT(lit(centre.x - 60, centre.y - 60), 0) << "turned counter-clockwise to the upper left";
  EXPECT_EQ(lit(centre.x, centre.y - 80), 0);
}

}  // namespace
}  // namespace pp
