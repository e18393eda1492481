/*
 * Checks how a View maps points between the world, the frame that is drawn, the window and the
 * screen layer. The path is world to frame, where position, turn and resolution divider apply, and
 * then frame to window, where the letterbox scales the picture and adds bars. Screen coordinates
 * skip position and turn. The tests use hand-worked points one way and a round trip for the way
 * back.
 */
#include "platform/engine/view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pp {
namespace {

// The window size and the fixed frame size keep their defaults, so tests that need them set them
// afterwards.
View make_view(double x, double y, double w, double h, double angle, int res_div) {
  View v;
  v.x = x;
  v.y = y;
  v.w = w;
  v.h = h;
  v.angle = angle;
  v.res_div = res_div;
  return v;
}

TEST(ViewMapping, WorldToFrame) {
  struct Case {
    const char* name;
    View view;
    Vec2 world, frame;
  };
  // Without a turn, the view's corner is subtracted and the rest divided: (130 - 100) / 2 = 15. At
  // 90 degrees an offset (dx, dy) from the centre becomes (-dy, dx), so the point 10 to the right
  // of (100, 50) lands 10 below it, at (100, 60).
  const Case cases[] = {
      {"plain", make_view(100, 50, 200, 100, 0, 1), {130, 60}, {30, 10}},
      {"half_resolution", make_view(100, 50, 200, 100, 0, 2), {130, 60}, {15, 5}},
      {"third_resolution", make_view(0, 0, 300, 90, 0, 3), {30, 60}, {10, 20}},
      // The camera turns about the view's centre (100, 50 here).
      {"quarter_turn", make_view(0, 0, 200, 100, 90, 1), {110, 50}, {100, 60}},
      {"quarter_turn_above", make_view(0, 0, 200, 100, 90, 1), {100, 40}, {110, 50}},
      {"half_turn", make_view(0, 0, 200, 100, 180, 1), {10, 20}, {190, 80}},
      {"half_turn_half_resolution", make_view(0, 0, 200, 100, 180, 2), {10, 20}, {95, 40}},
      {"centre_stays", make_view(40, 30, 200, 100, 37, 1), {140, 80}, {100, 50}},
  };
  for (const Case& c : cases) {
    const Vec2 f = c.view.world_to_frame(c.world.x, c.world.y);
    EXPECT_NEAR(f.x, c.frame.x, 1e-9) << c.name;
    EXPECT_NEAR(f.y, c.frame.y, 1e-9) << c.name;
  }
  // The view's angle is subtracted, 30 - 90 = -60, and the result is not brought into 0 to 360.
  EXPECT_EQ(make_view(0, 0, 1, 1, 90, 1).frame_angle(30), -60);
}

TEST(ViewMapping, ScreenIgnoresPositionAndTurn) {
  const View v = make_view(500, 300, 200, 100, 180, 2);
  const Vec2 f = v.screen_to_frame(40, 20);
  EXPECT_EQ(f.x, 20);
  EXPECT_EQ(f.y, 10);
}

TEST(ViewMapping, FrameSizeRoundsUpAndNeverVanishes) {
  struct Case {
    double w, h;
    int res_div;
    int frame_w, frame_h;
  };
  // Sizes round up so that no part of the view is cut off: 1000 / 3 gives 334 and 563 / 3 gives
  // 188. Widths and heights near zero still give one pixel.
  const Case cases[] = {
      {1136, 640, 1, 1136, 640}, {1136, 640, 2, 568, 320}, {1000, 563, 3, 334, 188},
      {1137, 641, 2, 569, 321},  {1137, 960, 3, 379, 320}, {0.2, 0, 1, 1, 1},
      {100, 100, 0, 100, 100},   // a divider below 1 counts as 1
  };
  for (const Case& c : cases) {
    const View v = make_view(0, 0, c.w, c.h, 0, c.res_div);
    EXPECT_EQ(v.frame_w(), c.frame_w) << c.w << "/" << c.res_div;
    EXPECT_EQ(v.frame_h(), c.frame_h) << c.h << "/" << c.res_div;
  }
}

TEST(ViewMapping, LetterboxFitsTheFrameWithBars) {
  struct Case {
    const char* name;
    int res_div, window_w, window_h;
    Letterbox expected;
  };
  // The spare room is split evenly: (2272 - 1136) / 2 = 568 on the left. One odd pixel rounds down
  // to a bar of 0. An empty window still yields a 1 by 1 picture, so later divisions have no zero
  // to meet.
  const Case cases[] = {
      {"exact", 1, 1136, 640, {0, 0, 1136, 640}},
      {"wide_window", 1, 2272, 640, {568, 0, 1136, 640}},
      {"tall_window", 1, 1136, 1280, {0, 320, 1136, 640}},
      {"small_frame_scaled_up", 2, 1136, 640, {0, 0, 1136, 640}},
      {"odd_bars", 1, 1137, 640, {0, 0, 1136, 640}},
      {"empty_window", 1, 0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    View v = make_view(0, 0, 1136, 640, 0, c.res_div);
    v.window_w = c.window_w;
    v.window_h = c.window_h;
    const Letterbox lb = v.letterbox();
    EXPECT_EQ(lb.x, c.expected.x) << c.name;
    EXPECT_EQ(lb.y, c.expected.y) << c.name;
    EXPECT_EQ(lb.w, c.expected.w) << c.name;
    EXPECT_EQ(lb.h, c.expected.h) << c.name;
  }
}

// Where the presentation puts a world point in the window, and back again.
TEST(ViewMapping, WindowToWorldInvertsThePresentation) {
  struct Setup {
    double angle;
    int res_div, window_w, window_h;
    double view_w, view_h;
    // Zero means not fixed, and then the frame size follows from the view and the divider.
    int frame_w_set = 0, frame_h_set = 0;  // a frame the screen fixes
  };
  const Setup setups[] = {
      {0, 1, 1136, 640, 1136, 640},  {90, 1, 1136, 640, 1136, 640}, {180, 2, 2000, 900, 1136, 640},
      {-90, 3, 640, 1200, 1000, 563}, {33, 1, 800, 800, 640, 960},
      {0, 1, 1136, 640, 1705, 960, 1136, 640}, {180, 2, 1136, 640, 1705, 960, 1136, 640},
  };
  for (const Setup& s : setups) {
    View v = make_view(250, -40, s.view_w, s.view_h, s.angle, s.res_div);
    v.frame_w_set = s.frame_w_set;
    v.frame_h_set = s.frame_h_set;
    v.window_w = s.window_w;
    v.window_h = s.window_h;
    const Letterbox lb = v.letterbox();
    for (const Vec2 world : {Vec2{250, -40}, Vec2{700, 200}, Vec2{1000, 500}, Vec2{300.5, 17.25}}) {
      const Vec2 f = v.world_to_frame(world.x, world.y);
      // Presentation by hand: the frame point is stretched to the letterbox and moved by the bars.
      // It stays fractional, as rounding to whole pixels would break the 1e-6 tolerance below.
      const double px = lb.x + f.x * lb.w / v.frame_w(), py = lb.y + f.y * lb.h / v.frame_h();
      const Vec2 back = v.window_to_world(px, py);
      EXPECT_NEAR(back.x, world.x, 1e-6) << "angle " << s.angle << " res_div " << s.res_div;
      EXPECT_NEAR(back.y, world.y, 1e-6) << "angle " << s.angle << " res_div " << s.res_div;
    }
  }
}

TEST(ViewMapping, WindowToScreenIsUnturnedViewPixels) {
  View v = make_view(300, 200, 1136, 640, 180, 1);
  v.window_w = 2272;
  v.window_h = 1280;
  // The window is twice the view in both directions, so (200, 100) becomes (100, 50). The view's
  // position and its half turn play no part.
  const Vec2 s = v.window_to_screen(200, 100);
  EXPECT_NEAR(s.x, 100, 1e-9);
  EXPECT_NEAR(s.y, 50, 1e-9);
}

}  // namespace
}  // namespace pp
