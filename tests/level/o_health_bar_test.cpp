/*
 * Follows a health bar from its set-up through draining to the strips it draws. make_bar() creates
 * the bar and sets the hearts, and the frame after that turns them into segments; the fills c1 to
 * c3 then ease towards t.g.heart, and the drawing tests read their widths back from the recording
 * backend. The slide and the green flash come from the foreground, so those tests store one in
 * t.g.FOREGROUND before they run the frames they check.
 */
#include "level/o_health_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/hud_fixture.h"
#include "level/o_foreground.h"
#include "shell/game_state.h"

namespace pp {
namespace {

class HealthBarTest : public testing::HudTest {
 protected:
  // A bar for max_heart hearts, set up the way a level start leaves it.
  Handle<o_health_bar> make_bar(double max_heart, const std::string& skill = "NORMAL") {
    // Only one bar may exist at a time, or the drawing tests would count the strips of both.
    t.world.destroy_all<o_health_bar>();
    t.g.skill = skill;
    auto bar = t.world.create<o_health_bar>();
    t.g.max_heart = t.g.heart = max_heart;  // OP sets the hearts after it makes the bar
    // The bar takes its segments from the hearts in this frame; before it, bar_number and w_size
    // do not yet fit max_heart.
    t.run_frame();
    return bar;
  }
  // Holds heart and runs frames until the draining segment has eased in.
  void settle(double heart) {
    t.g.heart = heart;
    // With a seventh of the way covered per frame, 120 frames leave about (6/7)^120, or
    // 0.00000001, of the gap, which the 1e-6 checks allow.
    run_frames(120);
  }
};

// One row of the set-up table: bar_number is the count of segments and w_size the width of one of
// them.
struct Segments {
  std::string skill;
  double max_heart;
  int64_t bar_number;
  double w_size;
};

TEST_F(HealthBarTest, SegmentsForEachSkill) {
  for (const Segments& c : std::vector<Segments>{
           {"NORMAL", 1, 1, 160},
           {"NORMAL", 2.5, 1, 400},
           {"NORMAL", 3, 2, 240},
           {"NORMAL", 4, 2, 320},
           {"NORMAL", 7, 3, 1120.0 / 3},
           {"EASY", 2.5, 2, 250},
           {"EASY", 0.8, 1, 160},
           {"EASY", 5.6, 3, 1120.0 / 3},
           {"HARD", 1.2, 1, 160},
           {"HARD", 3.6, 2, 240},
           {"HARD", 8.4, 3, 1120.0 / 3},
           {"NORMAL", 0, 1, 0},
       }) {
    SCOPED_TRACE(c.skill + " " + std::to_string(c.max_heart));
    auto bar = make_bar(c.max_heart, c.skill);
    EXPECT_EQ(bar->bar_number, c.bar_number);
    // A heart is 160 wide on NORMAL, 200 on EASY and 133.3 on HARD, so 7, 5.6 and 8.4 hearts give
    // the same bar: three segments of 1120 / 3. On NORMAL, 3 hearts make two segments of 1.5 * 160
    // = 240. With no hearts one segment remains, of width 0 but with its fill at 1.
    EXPECT_NEAR(bar->w_size, c.w_size, 1e-9);
    EXPECT_NEAR(bar->hearts_per_segment(), c.max_heart / static_cast<double>(c.bar_number), 1e-9);
    EXPECT_DOUBLE_EQ(bar->c1, 1);
    EXPECT_DOUBLE_EQ(bar->c2, c.bar_number >= 2 ? 1 : 0);
    EXPECT_DOUBLE_EQ(bar->c3, c.bar_number >= 3 ? 1 : 0);
  }
}

// One row of the draining table; draining is the index of the segment in use, counted from 0.
struct Fill {
  double max_heart, heart;
  double c1, c2, c3;
  int64_t draining;
};

TEST_F(HealthBarTest, TheDrainingSegmentFollowsTheHeartsAndTheOthersAreFullOrEmpty) {
  const double third = 7.0 / 3;  // hearts per segment of a 7-heart bar
  for (const Fill& c : std::vector<Fill>{
           {1, 0.4, 0.4, 0, 0, 0},
           {1, -0.5, -0.5, 0, 0, 0},  // one segment eases on below 0
           {3, 2.25, 1, 0.5, 0, 1},
           {3, 1.5, 1, 0, 0, 0},  // exactly one segment left: the shield is gone
           {3, 1.4, 1.4 / 1.5, 0, 0, 0},
           {7, 6, 1, 1, 6 / third - 2, 2},
           {7, 3, 1, 3 / third - 1, 0, 1},
           {7, 1, 1 / third, 0, 0, 0},
       }) {
    SCOPED_TRACE(std::to_string(c.max_heart) + " hearts, heart " + std::to_string(c.heart));
    auto bar = make_bar(c.max_heart);
    settle(c.heart);
    // A fill is heart divided by hearts per segment, less the segments below it. For 6 of 7 hearts
    // that is 6 / 2.33 = 2.57, so the first two are full and the third holds 0.57. At 1.5 of 3
    // hearts the result is exactly 1, and the full lower segment already counts as the draining
    // one.
    EXPECT_NEAR(bar->c1, c.c1, 1e-6);
    EXPECT_NEAR(bar->c2, c.c2, 1e-6);
    EXPECT_NEAR(bar->c3, c.c3, 1e-6);
    EXPECT_EQ(bar->draining, c.draining);
    const double fills[] = {bar->c1, bar->c2, bar->c3};
    EXPECT_DOUBLE_EQ(bar->c_actual, fills[c.draining]);
  }
}

TEST_F(HealthBarTest, EasesASeventhOfTheWayEachFrame) {
  auto bar = make_bar(1);
  t.g.heart = 0.3;
  t.run_frame();
  // The fill goes from 1 towards 0.3, and a seventh of that 0.7 is 0.1, so the first frame ends at
  // 0.9.
  EXPECT_NEAR(bar->c1, 1 - 0.7 / 7, 1e-12);
}

TEST_F(HealthBarTest, WithSeveralSegmentsTheFillsStayOnceTheHeartsRunOut) {
  for (double max_heart : {3.0, 7.0}) {
    SCOPED_TRACE(max_heart);
    auto bar = make_bar(max_heart);
    settle(0.5);
    const double c1 = bar->c1, c2 = bar->c2, c3 = bar->c3;
    // A bar with one segment follows the heart below 0; with two or three, the fills must stop
    // where they stood.
    settle(-0.4);
    EXPECT_DOUBLE_EQ(bar->c1, c1);
    EXPECT_DOUBLE_EQ(bar->c2, c2);
    EXPECT_DOUBLE_EQ(bar->c3, c3);
  }
}

TEST_F(HealthBarTest, ALossLightsTheHitFlashWhichThenFades) {
  auto bar = make_bar(3);
  run_frames(3);
  EXPECT_LT(bar->hit_alp, 0.05) << "the level's first hearts are no loss";
  t.g.heart = 2.9;
  t.run_frame();
  // The frame that sees the loss shows the full flash, and fading by a twelfth starts in the next
  // one.
  EXPECT_DOUBLE_EQ(bar->hit_alp, 1);
  t.run_frame();
  EXPECT_NEAR(bar->hit_alp, 11.0 / 12, 1e-12);
  bar->heal_alp = 2.5;
  t.run_frame();
  EXPECT_NEAR(bar->heal_alp, 2.5 * 15 / 16, 1e-12);
}

TEST_F(HealthBarTest, SlidesInWithTheForeground) {
  auto fg = t.world.create<o_foreground>();
  t.g.FOREGROUND = fg;
  auto bar = make_bar(3);
  t.view.x = 1000;
  t.view.y = 20;
  t.run_frame();
  // The bar sits at the middle of the 640 wide view and moves with the view. Its height runs from
  // 100 above the view's top to 55 below it as the slide goes from 0 to 1.
  EXPECT_DOUBLE_EQ(bar->x, 1000 + 320);
  EXPECT_DOUBLE_EQ(bar->y, 20 - 100) << "hidden above the view";
  fg->sziv_beuszas_cel = 1;
  run_frames(80);
  EXPECT_NEAR(bar->y, 20 + 55, 0.01);
}

TEST_F(HealthBarTest, TheShineSweepsAndStartsAgain) {
  auto bar = make_bar(3);
  bar->shade_x = -1.49;
  t.run_frame();
  // This frame's move takes the shine past its left end, so it starts again at 2 instead of going
  // on. In landscape it moves half of 0.0125 a frame.
  EXPECT_DOUBLE_EQ(bar->shade_x, 2);
  t.g.landscape = true;
  t.run_frame();
  EXPECT_DOUBLE_EQ(bar->shade_x, 2 - 0.0125 / 2);
}

// The strips of the segments start at one left edge, each as wide as its fill; in landscape
// the bar is twice as wide.
TEST_F(HealthBarTest, DrawsTheSegmentsFromOneLeftEdge) {
  const SpriteId strip = sprite("s_hbar_color", 3, 8, 7);
  sprite("s_hbar_color_end", 3, 3, 7);
  const SpriteId bonus = sprite("s_hbar_color_bonus", 3, 8, 7);
  sprite("s_hbar_end", 1, 28, 11, 0, 2);
  sprite("s_hbar_body", 1, 4, 11, 0, 2);
  for (bool landscape : {false, true}) {
    SCOPED_TRACE(landscape);
    t.g.landscape = landscape;
    make_bar(3);
    settle(2.25);
    draw_frame();
    const auto strips = backend.of(ImageKind::sprite, strip);
    ASSERT_EQ(strips.size(), 2u);
    // The bar is centred on 320, so the left edge is 200 for a width of 240 and 80 for 480.
    const double w = landscape ? 480 : 240, left = 320 - w / 2;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(strips[static_cast<size_t>(i)].image.frame, i);
      EXPECT_NEAR(strips[static_cast<size_t>(i)].x, left, 1e-6);
    }
    EXPECT_NEAR(strips[0].part.w * strips[0].xscale, w, 1e-6);
    // The width on screen is the part taken from the sprite times its scale. With 2.25 hearts the
    // second segment holds 2.25 / 1.5 - 1 = 0.5, half the width.
    EXPECT_NEAR(strips[1].part.w * strips[1].xscale, w * 0.5, 1e-3);
    EXPECT_TRUE(backend.of(ImageKind::sprite, bonus).empty());
  }
  t.g.level = 0;  // the bonus level's first segment
  make_bar(3);
  draw_frame();
  // Two segments are full here, but only the first uses the bonus strip.
  EXPECT_EQ(backend.of(ImageKind::sprite, bonus).size(), 1u);
}

TEST_F(HealthBarTest, DrawsEveryFilledSegmentGreenWhileTheHeartsFlashAndThenNoMore) {
  const SpriteId green = sprite("s_hbar_heal", 1, 8, 7);
  sprite("h_bar_heal_end", 1, 3, 7);
  auto fg = t.world.create<o_foreground>();
  t.g.FOREGROUND = fg;
  make_bar(3);
  settle(2.25);  // the first segment full, the shield half
  // Set after settle(), whose 120 frames would use it up: it falls by 1/15 a frame and so lasts
  // 30.
  fg->heart_green = 2;
  draw_frame();
  auto greens = backend.of(ImageKind::sprite, green);
  ASSERT_EQ(greens.size(), 2u);
  EXPECT_NEAR(greens[0].part.w * greens[0].xscale, 240, 1e-6);
  EXPECT_NEAR(greens[1].part.w * greens[1].xscale, 120, 1e-3);
  EXPECT_DOUBLE_EQ(greens[0].alpha, 1) << "full while above 1";
  run_frames(20);  // 2 - 21/15: fading
  draw_frame();
  greens = backend.of(ImageKind::sprite, green);
  ASSERT_EQ(greens.size(), 2u);
  // The first draw, the 20 frames and this draw make 22 frames, so the alpha is 2 - 22 / 15 =
  // 0.53. Eight more complete the 30.
  EXPECT_NEAR(greens[0].alpha, 2 - 22.0 / 15, 1e-9);
  run_frames(8);  // counted down
  EXPECT_NEAR(fg->heart_green, 0, 1e-9);
  draw_frame();
  EXPECT_TRUE(backend.of(ImageKind::sprite, green).empty());
}

}  // namespace
}  // namespace pp
