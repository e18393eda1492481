/*
 * Checks how resize turns the window size, system name and quality flags into the view, the frame
 * size and the landscape and tablet flags. A test fills the faked device through set_screen, calls
 * resize on the game's context and reads the outcome from t.g and t.view. State carries over from
 * one resize to the next, such as the previous orientation and the quality flags, so the number
 * and order of calls matter. inch_to_pixel is tested after a resize because it scales by the view
 * that call leaves.
 */
#include "shell/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/o_menu_lvl_select.h"
#include "shell/save_file.h"
#include "support/fakes.h"

namespace pp {

namespace {

using testing::TestGame;

// Display and window get the same size, so a result does not depend on which of the two is read.
void set_screen(TestGame& t, const std::string& os, int w, int h) {
  t.device.facts_.os = os;
  t.device.facts_.display_w = t.device.window_w_ = w;
  t.device.facts_.display_h = t.device.window_h_ = h;
}

TEST(Screen, ViewFollowsTheScreensShapeAndClass) {
  struct Case {
    const char* what;
    std::string os;
    int w, h;
    bool low_res;
    bool landscape, tablet;
    double view_w, view_h;
    int frame_w, frame_h;
  };
  // One side of the view is chosen and the other follows the screen's shape, rounded up: 768 *
  // 1000 / 680 = 1129.4 gives 1130. The wider landscape rows fit a height of 1120 - 90 * w / h, so
  // 1136x640, a ratio of 1.775, gives 960.25 and a width of 1704.4, rounded up to 1705.
  const std::vector<Case> cases = {
      {"tall phone", "android", 1080, 2340, false, false, false, 640, 1387, 640, 1387},
      {"tall phone at half resolution", "android", 1080, 2340, true, false, false, 640, 1387, 320,
       694},
      {"small phone narrower than the view", "android", 480, 800, false, false, false, 640, 1067,
       480, 800},
      {"3:4 tablet", "ios", 1536, 2048, false, false, true, 768, 1024, 768, 1024},
      {"portrait at exactly 0.68", "android", 680, 1000, false, false, true, 768, 1130, 680, 1000},
      {"portrait just below 0.68", "android", 679, 1000, false, false, false, 640, 943, 640, 943},
      {"4:3 landscape", "ios", 2048, 1536, false, true, false, 1334, 1000, 1334, 1000},
      {"16:10 landscape", "android", 1920, 1200, false, true, false, 1562, 976, 1562, 976},
      {"16:9 landscape", "android", 1920, 1080, false, true, false, 1707, 960, 1707, 960},
      {"2:1 landscape", "android", 2000, 1000, false, true, false, 1880, 940, 1880, 940},
      {"desktop window", "windows", 1136, 640, false, true, false, 1705, 960.25, 1136, 640},
      {"desktop window at half resolution", "linux", 1136, 640, true, true, false, 1705, 960.25,
       1136, 640},
      {"zero-sized window", "windows", 0, 0, false, false, true, 1024, 1024, 10, 10},
      // Squarer than 3:4 in portrait: the tablet's height stays and the view widens.
      {"square desktop window", "linux", 1000, 1000, false, false, true, 1024, 1024, 1000, 1000},
      {"4:5 desktop window", "linux", 800, 1000, false, false, true, 820, 1024, 800, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case keeps the orientation and flags of the last one out of this one.
    TestGame t;
    set_screen(t, c.os, c.w, c.h);
    t.g.low_res = c.low_res;
    const ScreenSize frame = resize(t.ctx);
    EXPECT_EQ(t.g.landscape, c.landscape);
    EXPECT_EQ(t.g.tablet, c.tablet);
    EXPECT_EQ(t.view.w, c.view_w);
    EXPECT_NEAR(t.view.h, c.view_h, 1e-9);
    // The divider follows low_res even for the desktop row, whose frame nevertheless stays at the
    // full 1136x640.
    EXPECT_EQ(t.view.res_div, c.low_res ? 2 : 1);
    EXPECT_EQ(frame.w, c.frame_w);
    EXPECT_EQ(frame.h, c.frame_h);
    EXPECT_EQ(t.view.frame_w(), c.frame_w);  // the view draws into that frame
    EXPECT_EQ(t.view.frame_h(), c.frame_h);
  }
}

TEST(Screen, LevelSelectMapGetsATallerLandscapeView) {
  TestGame t;
  set_screen(t, "android", 1920, 1080);
  // The map has to exist before resize runs. Without it the same screen gets a height of 960; with
  // it 1136, and 1136 * 16 / 9 = 2019.6 rounds up to 2020.
  t.world.create<o_menu_lvl_select>();
  resize(t.ctx);
  EXPECT_NEAR(t.view.h, 1136, 1e-9);
  EXPECT_EQ(t.view.w, 2020);
}

TEST(Screen, LandscapeViewKeepsItsCentreWhenItsWidthChanges) {
  TestGame t;
  set_screen(t, "android", 1920, 1080);
  t.view.w = 1136;
  t.view.x = 1000;
  t.g.view_x = 1000;
  resize(t.ctx);
  // The view grows by 571, so its left edge moves back by 285.5 to 714.5, and the centre stays at
  // 1000 + 568 = 1568.
  EXPECT_DOUBLE_EQ(t.g.view_x, 1000 - (1707 - 1136) / 2.0);
  EXPECT_DOUBLE_EQ(t.view.x, t.g.view_x);
}

TEST(Screen, TurningATabletSendsOneRotationEvent) {
  TestGame t;
  set_screen(t, "ios", 1536, 2048);
  // Starting from a known portrait state, the first resize sees no turn and must send nothing.
  t.g.landscape_prev = false;
  resize(t.ctx);
  EXPECT_TRUE(t.g.tablet);
  EXPECT_TRUE(t.analytics.events.empty());

  set_screen(t, "ios", 2048, 1536);
  resize(t.ctx);
  // The second call has the same orientation as the first, so it must not add another event.
  resize(t.ctx);
  // The tablet flag drops in landscape although the device is the same, yet the turn is still
  // reported.
  EXPECT_FALSE(t.g.tablet);
  EXPECT_TRUE(t.g.landscape_prev);
  ASSERT_EQ(t.analytics.count("landscape_on_rotate"), 1);
  EXPECT_EQ(t.analytics.find("landscape_on_rotate").param("landscape"), 1);

  set_screen(t, "ios", 1536, 2048);
  resize(t.ctx);
  EXPECT_EQ(t.analytics.count("landscape_on_rotate"), 2);
  EXPECT_EQ(t.analytics.events.back().param("landscape"), 0);
}

TEST(Screen, QualityLevelSetsTheDrawingFlagsForTheNextResize) {
  struct Case {
    int64_t performance;
    bool no_shade, parallax, low_res, extra_low_res;
    int divider_next;
  };
  // Levels 3 and 4 expect identical results; the divider grows from 1 to 2 with low_res and to 3
  // with extra_low_res.
  const std::vector<Case> cases = {
      {0, false, true, false, false, 1}, {1, true, false, false, false, 1},
      {2, true, false, true, false, 2},  {3, true, false, true, true, 3},
      {4, true, false, true, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.performance);
    TestGame t;
    set_screen(t, "android", 1080, 2340);
    t.g.performance = c.performance;
    // Parallax starts on, so levels 1 to 4 have to clear it actively.
    t.g.parallax = true;
    resize(t.ctx);
    EXPECT_EQ(t.view.res_div, 1);  // the flags as they stood
    EXPECT_EQ(t.g.no_shade, c.no_shade);
    EXPECT_EQ(t.g.parallax, c.parallax);
    EXPECT_EQ(t.g.low_res, c.low_res);
    EXPECT_EQ(t.g.extra_low_res, c.extra_low_res);
    // A change of performance needs two calls to reach the divider: the first sets the flags, the
    // second applies them.
    resize(t.ctx);
    EXPECT_EQ(t.view.res_div, c.divider_next);
  }
}

TEST(Screen, FullQualityRestoresTheSavedParallaxOption) {
  TestGame t;
  set_screen(t, "android", 1080, 2340);
  t.g.performance = 1;
  resize(t.ctx);
  EXPECT_FALSE(t.g.parallax);

  t.g.performance = 0;
  resize(t.ctx);
  EXPECT_TRUE(t.g.parallax);  // "parallax" is missing: its default

  t.save_real(kSection, "parallax", 0);
  resize(t.ctx);
  EXPECT_FALSE(t.g.parallax);
  // A stored 7 counts as on, so the option is not compared with 1.
  t.save_real(kSection, "parallax", 7);
  resize(t.ctx);
  EXPECT_TRUE(t.g.parallax);
}

TEST(Screen, InchesBecomeViewPixels) {
  TestGame t;
  set_screen(t, "android", 1080, 2340);
  t.device.facts_.dpi_x = 420;
  resize(t.ctx);
  // 0.44 inch at 420 dots is 184.8 screen pixels; with 640 view pixels across 1080 that makes
  // about 109.5.
  EXPECT_DOUBLE_EQ(inch_to_pixel(t.ctx, 0.44), 0.44 * 420 * 640 / 1080);

  // A density of 0 means unknown.
  t.device.facts_.dpi_x = 0;
  // No resize is needed after the density changes, because it is read at the time of the call.
  EXPECT_DOUBLE_EQ(inch_to_pixel(t.ctx, 1), Device::fallback_dpi * 640 / 1080);
}

}  // namespace
}  // namespace pp
