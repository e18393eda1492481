/*
 * Checks the level's foreground in two ways. The clock digits, sand glass, time-out fade and
 * ScreenFlash work on plain numbers, so they are tested without a world, from tables or a
 * simulated run of requests. ForegroundTest creates an o_foreground in the HUD fixture, sets its
 * fields or those of t.g, runs frames, and reads either the object's fields or the images and
 * fills that the backend recorded. Eased values only approach their targets, so their checks run
 * many frames and allow a tolerance.
 */
#include "level/o_foreground.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/defeat.h"
#include "level/hud_fixture.h"
#include "level/tuning.h"
#include "menus/o_menu.h"
#include "shell/game_state.h"

namespace pp {
namespace {

// One row of the clock table; dark_red false means the digits are white.
struct Shown {
  double timeleft;
  std::string minutes, seconds;
  bool dark_red;
};

TEST(ClockFace, RoundsToWholeSecondsAndBlinksRedInTheLastSeconds) {
  const Color kDarkRed{0x52, 0, 0};
  for (const Shown& c : std::vector<Shown>{
           {90, "1", "30", false},
           {7.4, "0", "07", false},
           {59.6, "1", "00", false},
           {125.5, "2", "06", false},
           {10.3, "0", "10", false},  // before the blink
           {10.2, "0", "10", false},
           {9.8, "0", "10", true},  // first half of a second
           {9.3, "0", "09", false},
           {1.9, "0", "02", true},
           {0.8, "0", "01", false},  // white below 1 second
           {0, "0", "00", false},
           {-1.2, "0", "00", false},  // run out: held at 0
       }) {
    SCOPED_TRACE(c.timeleft);
    // The blink phase comes from the same time as the digits, but the two change at different
    // moments: 9.8 and 10.2 both read 10, yet only 9.8 is red. Rounding comes before the split
    // into minutes, so 59.6 gives 1:00 and not 0:60.
    const ClockFace face = clock_face(c.timeleft, clock_blink_phase(c.timeleft));
    EXPECT_EQ(face.minutes, c.minutes);
    EXPECT_EQ(face.seconds, c.seconds);
    EXPECT_EQ(face.colour, c.dark_red ? kDarkRed : kWhite);
  }
}

TEST(SandGlass, RunsFromFullToEmptyWithTheClock) {
  struct Frame {
    double timeleft, timeleft_max;
    int64_t frame;
  };
  for (const Frame& c : std::vector<Frame>{
           {120, 120, 0},
           {150, 120, 0},
           {60, 120, 2},
           {20.5, 120, 4},
           {1, 120, 5},
           {0, 120, 5},
           {-3, 120, 5},
           {5, 0, 0},  // no limit: counts as full
       }) {
    SCOPED_TRACE(c.timeleft);
    // The expected frames fit five steps over the whole clock, taken to the nearest. With 20.5 of
    // 120 seconds left, 0.83 * 5 = 4.15 gives frame 4; the tie at 60 seconds, 2.5, goes to frame
    // 2. Times outside the range hold at 0 or 5.
    EXPECT_EQ(sand_glass_frame(c.timeleft, c.timeleft_max), c.frame);
  }
}

TEST(TimeOutFade, BlackensBetweenMinusThreeQuartersAndMinusOneAndAHalf) {
  struct Fade {
    double timeleft;
    int64_t level;
    double alpha;
  };
  for (const Fade& c : std::vector<Fade>{
           {5, 3, 0},
           {0, 3, 0},
           {-0.75, 3, 0},
           {-1, 3, 0.375},
           {-1.4, 3, 0.975},
           {-1.5, 3, 1},
           {-9, 12, 1},
           {-1.5, 0, 0},  // the bonus level does not fade
       }) {
    SCOPED_TRACE(std::to_string(c.timeleft) + " level " + std::to_string(c.level));
    // The alpha grows by 1.5 a second from -0.75 on: at -1 it is 0.25 * 1.5 = 0.375. At -1.5 the
    // product would be 1.125, so it is capped at 1.
    EXPECT_NEAR(time_out_fade(c.timeleft, c.level), c.alpha, 1e-12);
  }
}

class ForegroundTest : public testing::HudTest {
 protected:
  ForegroundTest() { fg = t.world.create<o_foreground>(); }
  Handle<o_foreground> fg;
};

TEST_F(ForegroundTest, TheBarSlidesInAndAwayWhenTheBirdIsDefeated) {
  fg->sziv_beuszas_cel = 1;
  t.run_frame();
  // Each frame covers a seventh of the remaining way. After 60 more frames about (6/7)^61, or
  // 0.0001, is left, well inside the tolerance below.
  EXPECT_NEAR(fg->sziv_beuszas, 1.0 / 7, 1e-12);
  run_frames(60);
  EXPECT_NEAR(fg->sziv_beuszas, 1, 1e-3);
  // The defeat object alone sends the bar away; the test does not touch the target.
  t.world.create<o_ruvo_rotate>();
  run_frames(60);
  EXPECT_NEAR(fg->sziv_beuszas, 0, 1e-3);
  EXPECT_DOUBLE_EQ(fg->sziv_beuszas_cel, 1) << "the target itself is kept";
}

TEST_F(ForegroundTest, TheClockComesUpToItsPlaceLowerOnTablets) {
  for (bool tablet : {false, true}) {
    SCOPED_TRACE(tablet);
    t.g.tablet = tablet;
    // Both passes share one foreground, so the start height and the stopped timer are set again
    // each time. Until timer is true the clock must not move at all.
    fg->timeleft_y = 150;
    fg->timer = false;
    run_frames(10);
    EXPECT_DOUBLE_EQ(fg->timeleft_y, 150);
    fg->timer = true;
    run_frames(100);
    EXPECT_NEAR(fg->timeleft_y, tablet ? 14 : 0, 1e-6);
  }
}

TEST_F(ForegroundTest, ATimeBonusLightsTheGlowForThirtyFrames) {
  fg->time_effect_mehet = 30;
  run_frames(30);
  EXPECT_EQ(fg->time_effect_mehet, 0);
  EXPECT_GT(fg->time_effect_alp, 0.99);
  run_frames(60);
  EXPECT_LT(fg->time_effect_alp, 0.01);
  // The rotation gains 2 in each of the 90 frames run, also after the glow's counter has reached
  // 0.
  EXPECT_DOUBLE_EQ(fg->time_effect_rot, 2 * 90);
}

TEST_F(ForegroundTest, DrawsTheClockFlashAndFadeOverTheView) {
  const FontId large = font("FONT_large", 60, 88);
  const SpriteId glass = sprite("s_time_plus_small", 6, 48, 72, 24, 44);
  t.view.w = 1280;  // a wide view: the flash spans it
  t.g.timeleft = 65;
  t.g.timeleft_max = 120;
  t.g.flash_alpha = 0.5;
  fg->timer = true;
  fg->timeleft_y = 0;
  draw_frame();
  // "1" and "05", each over a shadow.
  const auto glyphs = backend.of(ImageKind::font, large);
  // 65 seconds read 1:05, three digits drawn twice. The shadow comes first, so glyph 0 is the
  // black one and glyph 1 is the "1" on top of it.
  ASSERT_EQ(glyphs.size(), 6u);
  EXPECT_EQ(glyphs[0].color, kBlack);
  EXPECT_DOUBLE_EQ(glyphs[1].y, 1136 - 114);
  ASSERT_EQ(backend.fills.size(), 1u) << "the flash alone: no fade while time is left";
  EXPECT_EQ(backend.fills[0].color, kWhite);
  EXPECT_DOUBLE_EQ(backend.fills[0].x2 - backend.fills[0].x1, 1280);
  EXPECT_DOUBLE_EQ(backend.fills[0].y2 - backend.fills[0].y1, 1175);
  EXPECT_DOUBLE_EQ(backend.fills[0].alpha, 0.5 * tuning::kFlashPeak) << "never a full white";
  ASSERT_EQ(backend.of(ImageKind::sprite, glass).size(), 1u);
  // 55 of 120 seconds are used, and 0.458 * 5 = 2.29 gives frame 2.
  EXPECT_EQ(backend.of(ImageKind::sprite, glass)[0].image.frame, 2);

  t.g.timeleft = -1;
  t.g.flash_alpha = 0;
  draw_frame();
  // The flash shown fades on its own; the time-out fade is the one black fill.
  std::vector<decltype(backend.fills)::value_type> fades;
  // The white fill may still be there because the flash eases out, so the fills are picked by
  // colour and not by position.
  for (const auto& f : backend.fills)
    if (f.color == kBlack) fades.push_back(f);
  ASSERT_EQ(fades.size(), 1u);
  EXPECT_NEAR(fades[0].alpha, 0.375, 1e-12);
  EXPECT_DOUBLE_EQ(fades[0].x2 - fades[0].x1, 1280);
}

// Blasts may ask for a flash every frame; the player sees at most three starts a second.
TEST(ScreenFlash, StartsAtMostEveryTenFramesAndNeverBrighterThanItsPeak) {
  struct Case {
    int request_every;  // frames between blasts
    int expected_starts;
  };
  // A request held up every frame is one long flash, not many.
  for (const Case c : {Case{1, 1}, Case{2, 6}, Case{5, 6}, Case{7, 5}, Case{10, 6}, Case{30, 2}}) {
    // The loop plays the game's part: the request decays every frame and a blast sets it back to
    // 1. With a blast every 7 frames, the one at frame 7 comes too soon after the start at 0 and
    // is not kept for later, so the starts fall at 0, 14, 28, 42 and 56: five.
    ScreenFlash flash;
    double request = 0;
    // The -100 lets a start at frame 0 pass the gap check.
    int starts = 0, last_start = -100;
    for (int f = 0; f < 60; ++f) {
      request -= request / tuning::kFlashEase;
      if (f % c.request_every == 0) request = 1;
      const double before = flash.shown;
      flash.step(request, false);
      // Any rise counts as a start, so a flash must reach its height in a single frame; one that
      // rose over two would fail the gap check. The small margin ignores rounding.
      if (flash.shown > before + 1e-9) {
        ++starts;
        EXPECT_GE(f - last_start, tuning::kFlashMinGapFrames) << "every " << c.request_every;
        last_start = f;
      }
      EXPECT_LE(flash.shown, tuning::kFlashPeak);
    }
    EXPECT_EQ(starts, c.expected_starts) << "a blast every " << c.request_every << " frames";
  }
}

TEST(ScreenFlash, ShowsNothingWithTheCalmSetting) {
  ScreenFlash flash;
  for (int f = 0; f < 60; ++f) {
    // The second argument is the calm setting. The request never drops to 0 here, so a result of 0
    // comes from the setting.
    flash.step(f % 3 == 0 ? 1 : 0.5, true);
    EXPECT_EQ(flash.shown, 0);
  }
}

TEST_F(ForegroundTest, NoBlackBandUnderTheWorldOnTallViews) {
  // This view is taller than the fixture's 1136. With 60 seconds on the clock there is no time-out
  // fade to add a fill of its own.
  t.view.h = 1400;
  draw_frame();
  EXPECT_TRUE(backend.fills.empty());
}

TEST_F(ForegroundTest, ShowsTheMainMenuStarCountUnlessTheMenuCameFromTheMap) {
  const FontId stars = font("FONT_starcount", 22, 30);
  for (bool from_map : {false, true}) {
    SCOPED_TRACE(from_map);
    t.world.destroy_all<o_menu>();
    auto menu = t.world.create<o_menu>();
    menu->starcount = 27;
    menu->starcount_y = -50;
    menu->from_lvl_select = from_map;
    draw_frame();
    const auto glyphs = backend.of(ImageKind::font, stars);
    ASSERT_EQ(glyphs.size(), from_map ? 0u : 4u);  // "27" over its shadow
    // Glyphs 0 and 1 are the shadow and 2 and 3 the digits, so the last check compares the two
    // drawings of the "2": the shadow lies 3 pixels to the right.
    if (!from_map) {
      EXPECT_DOUBLE_EQ(glyphs[2].y, -50 + 10);
      EXPECT_DOUBLE_EQ(glyphs[0].x - glyphs[2].x, 3);
    }
  }
}

}  // namespace
}  // namespace pp
