/*
 * Tests when the game asks for an advert and what the overlay does while one is up. ad_show
 * decides from the clock and the game state, calls the ad service and creates an o_adreel_back;
 * running frames then lets that overlay see whether the advert appeared, rate it, count it and
 * collect rewards. The tests steer this through the fake clock and the fake ad service.
 */
#include "services/adreel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "platform/engine/world.h"
#include "services/o_adreel_back.h"
#include "shell/game_state.h"
#include "shell/save_keys.h"
#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

// A map just opened after a level, ADS_TIME seconds between requests, the run started at 0.
struct AdGame : TestGame {
  // The overlay draws as it runs, so the context needs a working Draw. Both last-advert times are
  // set to now, which makes every wait in a test count from zero.
  AdGame() {
    std::string error;
    gfx.load(assets, error);
    ctx.draw = &draw;
    g.ADS_TIME = 70;
    g.last_ads = g.last_ads_shw = clock.now_;
    g.video_plus_star_enable = true;
  }
  NullGraphics gfx;
  Draw draw{gfx, assets, view};

  // Moves the clock only; no frame runs, so overlays and adverts stand still meanwhile.
  void wait_seconds(double s) { clock.now_ = datetime::add_seconds(clock.now_, s); }
  // Frames until the overlay is gone, at most `limit`; each frame the advert may close.
  int run_overlay(int limit, int up_for = 0) {
    int f = 0;
    for (; f < limit && world.exists<o_adreel_back>(); ++f) {
      // The advert is on screen for the first up_for frames; with the default of 0 it never
      // appears.
      ads.up = f < up_for;
      gfx.begin_frame(static_cast<int>(view.w), static_cast<int>(view.h));
      run_frame();
      gfx.end_frame();
    }
    // A result equal to limit can mean that the overlay never went away.
    return f;
  }
};

TEST(AdShow, RequestsFollowTheIntervalFromTheLastRequest) {
  struct Step {
    double at;  // seconds since the run started
    bool requested;
  };
  // 70 seconds between requests: never in the run's first 70, and 70 after each request.
  const std::vector<Step> steps = {
      {10, false}, {69.5, false}, {70.6, true}, {100, false}, {140, false}, {141.5, true}};
  AdGame t;
  const double start = t.clock.now_;
  for (const Step& s : steps) {
    t.clock.now_ = datetime::add_seconds(start, s.at);
    // Clears the overlay of an earlier request, so that the interval alone decides: 140 - 70.6 =
    // 69.4 s is too soon, 141.5 - 70.6 = 70.9 s is enough.
    t.world.destroy_all<o_adreel_back>();
    EXPECT_EQ(ad_show(t.ctx), s.requested) << "at " << s.at << " s";
  }
  EXPECT_EQ(t.analytics.count("adreel_ad_show(request)"), 2);
  EXPECT_EQ(t.analytics.find("adreel_ad_show(request)").param("seconds_from_last_ad(request)"), 71) << "70.6, rounded";
}

TEST(AdShow, NoRequestOnceTheMapsRewardWasGiven) {
  AdGame t;
  t.wait_seconds(500);
  // 500 seconds is well past the interval, so the refusal can only come from this flag.
  t.g.video_plus_star_enable = false;
  EXPECT_FALSE(ad_show(t.ctx));
  EXPECT_FALSE(t.world.exists<o_adreel_back>());
}

TEST(AdShow, AVideoWhereOneIsLoadedElseAnInterstitial) {
  for (const bool loaded : {false, true}) {
    AdGame t;
    t.ads.video_loaded = loaded;
    t.wait_seconds(80);
    ASSERT_TRUE(ad_show(t.ctx));
    EXPECT_EQ(t.ads.calls.back(), loaded ? "show video level_end_video" : "show level_end");
    ASSERT_TRUE(t.world.exists<o_adreel_back>());
    EXPECT_EQ(t.world.first<o_adreel_back>()->video, loaded);
  }
}

TEST(AdOverlay, AnAdvertThatNeverShowsIsRatedAFailureAndCountsNothing) {
  AdGame t;
  t.wait_seconds(80);
  ASSERT_TRUE(ad_show(t.ctx));
  const int frames = t.run_overlay(100);
  EXPECT_LE(frames, 17) << "gone right after its first look";
  EXPECT_EQ(t.analytics.find("adreel_ad_rate").param("success"), 0);
  EXPECT_EQ(t.analytics.count("adreel_ad_show(show)"), 0);
  // Only an advert seen on screen raises these; a failed request leaves them as they were.
  EXPECT_EQ(t.g.ads_show_number, 1);
  EXPECT_EQ(t.g.ads_show_number_all, 1);
}

TEST(AdOverlay, AnAdvertOnScreenIsCountedAndSavedAndTheOverlayWaitsForIt) {
  AdGame t;
  t.g.ads_show_number_all = 5;
  t.wait_seconds(80);
  ASSERT_TRUE(ad_show(t.ctx));
  const int frames = t.run_overlay(200, 60);
  EXPECT_GT(frames, 60) << "up while the advert is";
  EXPECT_LT(frames, 100);
  const auto& shown = t.analytics.find("adreel_ad_show(show)");
  EXPECT_EQ(shown.param("seconds_from_last_ad(show)"), 80);
  // The event carries the numbers from before the increase, 1 and 5; afterwards they stand at 2
  // and 6, the latter also in the save.
  EXPECT_EQ(shown.param("ad_number"), 1);
  EXPECT_EQ(shown.param("ad_number_all"), 5);
  EXPECT_EQ(shown.param("video"), 0);
  EXPECT_EQ(t.analytics.find("adreel_ad_rate").param("success"), 1);
  EXPECT_EQ(t.g.ads_show_number, 2);
  EXPECT_EQ(t.saved_real(kSection, "ads_show_number_all"), 6);
}

TEST(AdOverlay, TwoRewardsCollectedAtOnceGiveTwoBonusStarsAndEndTheMapsRequests) {
  AdGame t;
  t.ads.video_loaded = true;
  t.wait_seconds(80);
  ASSERT_TRUE(ad_show(t.ctx));
  // Set after the request and before any overlay frame, so it is the overlay that must collect
  // them.
  t.ads.rewards = 2;
  t.run_overlay(200, 30);
  EXPECT_EQ(t.g.bonus_stars, 2);
  EXPECT_EQ(t.ads.rewards, 0) << "collected";
  EXPECT_FALSE(t.g.video_plus_star_enable);
  // Long enough for another request by time, so the refusal below comes from the reward already
  // given.
  t.wait_seconds(500);
  EXPECT_FALSE(ad_show(t.ctx));
}

}  // namespace
}  // namespace pp
