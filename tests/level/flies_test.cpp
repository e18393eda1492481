/*
 * Drives flies, the belt's time bonus and the prize star through a fake game frame by frame, and
 * checks what they leave behind: objects in the world, analytics events, sounds and the fields of
 * t.g. A typical test places its objects by hand, calls step() and reads the result, so start
 * positions allow for the move a fly makes in that same frame. TimeBonusTest builds on the fly
 * fixture and adds a registered foreground, whose glow the bonus lights. One table test calls
 * blade_reaches directly, without a world.
 */
#include "level/flies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/defeat.h"
#include "level/o_bigstar.h"
#include "level/o_foreground.h"
#include "level/o_health_bar.h"
#include "shell/game_state.h"
#include "weapons/belt_fixture.h"
#include "weapons/o_bomb.h"
#include "weapons/o_fruit_foreground.h"
#include "weapons/o_time_plus.h"
#include "weapons/o_tomato.h"

namespace pp {
namespace {

class FliesTest : public testing::BeltTest {
 protected:
  FliesTest() {
    // These values let a fly be eaten by default: heart 5 of 10 leaves room for a heal to show,
    // and time is left. A test changes only what it is about.
    t.g.slot_speed = 0;
    t.g.level = 2;
    t.g.max_heart = 10;
    t.g.heart = 5;
    t.g.timeleft = 20;
  }

  o_fly& fly(double x, double y) { return *t.world.create<o_fly>(x, y); }
  // Counts the "fly" events whose heal parameter equals the argument: 1 for a fly the bird ate, 0
  // for one shot down or escaped.
  int fly_events(double heal) const {
    int n = 0;
    for (const auto& e : t.analytics.events) n += e.name == "fly" && e.param("heal") == heal;
    return n;
  }
};

TEST_F(FliesTest, TheBirdEatsAFlyOnlyWhenNothingStopsIt) {
  struct Case {
    std::string what;
    std::function<void()> set;
    bool eaten;
    double heart;
  };
  const std::vector<Case> cases = {
      {"hurt bird", [] {}, true, 5.5},
      {"full health heals nothing", [&] { t.g.heart = 10; }, true, 10},
      {"almost full", [&] { t.g.heart = 9.8; }, true, 10},
      {"in its defeat", [&] { t.world.create<o_ruvo_rotate>(300, 300); }, false, 5},
      {"time up", [&] { t.g.timeleft = 0; }, false, 5},
      {"under a tomato splash", [&] { t.world.create<o_tomato_exp>(300, 300); }, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<Entity>();
    t.analytics.events.clear();
    t.g.heart = 5;
    t.g.timeleft = 20;
    bird(300, 300);
    c.set();
    // Read after set(), because a case may change the heart itself. A fly left uneaten must leave
    // exactly this value.
    const double heart_before = t.g.heart;
    fly(300 - 4 - 20, 300);  // 20 pixels from the bird after its move
    step();
    EXPECT_EQ(t.world.count<o_fly>(), c.eaten ? 0 : 1);
    // The event carries heal 1 even when the bird is at full health; the heart gains 0.5 and is
    // held at max_heart, so 9.8 ends at 10 and not 10.3.
    EXPECT_EQ(fly_events(1), c.eaten ? 1 : 0);
    EXPECT_EQ(t.world.count<o_fly_red>(), c.eaten ? 2 : 0);  // o_fly_red2 counts as one
    EXPECT_NEAR(t.g.heart, c.eaten ? c.heart : heart_before, 1e-9);
  }
}

TEST_F(FliesTest, EatenItLightsTheHealthBarAndTheBirdLooksHungryOnTheWay) {
  o_ruvo& b = bird(300, 300);
  auto bar = t.world.create<o_health_bar>(0, 0);
  t.g.HEALTHBAR = bar;
  // 170 pixels away is near enough for the hungry face but too far to be eaten in this step.
  o_fly& f = fly(300 + 170, 300);
  step();
  EXPECT_EQ(b.im_face, 3);
  EXPECT_EQ(f.depth, 13);
  EXPECT_EQ(plays_of("snd_flycoming"), 1);
  f.x = b.x + 25;  // closing in
  f.y = b.y;
  step();
  EXPECT_FALSE(t.world.exists<o_fly>());
  // One frame of fading leaves 2.5 * 15 / 16 = 2.34; a second would give 2.20 and fail the bound.
  EXPECT_GT(bar->heal_alp, 2.25);  // 2.5, and a frame of fading
  EXPECT_EQ(plays_of("snd_flyeat"), 1);
}

TEST_F(FliesTest, ABombBlastShootsItDownAndOneThatEscapesIsCounted) {
  // The bird stands far off, so that only the blast can remove the fly.
  bird(2000, 300);
  auto bomb = t.world.create<o_bomb>(400, 300);
  bomb->robbanhat = true;
  // The -4 allows for the fly's first move, as in the eating test, so the blast is measured at 100
  // pixels.
  fly(400 - 4 + 100, 300);
  step();
  EXPECT_EQ(t.world.count<o_fly>(), 0);
  EXPECT_EQ(t.world.count<o_fly_particle>(), 3);
  EXPECT_EQ(fly_events(0), 1);

  t.world.destroy_all<Entity>();
  t.analytics.events.clear();
  fly(-110, 300);
  step();
  // An escape sends the same heal 0 event as a kill; the missing particles are what tell the two
  // apart.
  EXPECT_EQ(t.world.count<o_fly>(), 0);
  EXPECT_EQ(fly_events(0), 1);
  EXPECT_EQ(t.world.count<o_fly_particle>(), 0);
}

TEST_F(FliesTest, Level11FliesComeUnheard) {
  t.g.level = 11;
  fly(900, 300);
  EXPECT_EQ(plays_of("snd_flycoming"), 0);
}

TEST_F(FliesTest, TheWarningFollowsTheNearestFlyStillOutOfView) {
  bird(0, 300);
  o_fly& near = fly(700, 200);  // beyond 640 + 50 after its first move
  o_fly& far = fly(900, 600);
  t.g.fly_warning_y = 200;
  step();
  EXPECT_TRUE(near.first);
  EXPECT_FALSE(far.first);
  // The warning height closes a sixth of the gap each frame. Had it followed the far fly near
  // height 600, it would stand near 200 + 400 / 6 = 267 instead.
  EXPECT_NEAR(t.g.fly_warning_y, 200 + (near.y - 200) / 6, 1e-9);
  near.x = 600;  // in view now
  step();
  EXPECT_FALSE(near.first);
  EXPECT_TRUE(far.first);
}

TEST_F(FliesTest, TheFruitBladeCutsAFlyOnlyWhileItMovesFast) {
  bird(2000, 300);
  // One speed on each side of the limit of 80 that the check below uses. Both flies and the old
  // phase are removed first, so a survivor of one pass cannot spoil the count of the next.
  for (const double szum : {100.0, 50.0}) {
    SCOPED_TRACE(szum);
    t.world.destroy_all<o_fly>();
    t.world.destroy_all<o_fruit_foreground>();
    auto phase = t.world.create<o_fruit_foreground>();
    t.g.FRUIT_FOREGROUND = phase;
    fly(440, 300);
    step();  // the fly's blade test starts a frame after it is made
    // A stroke along the fly's line, set as the phase keeps it: newest point first.
    phase->c_x[0] = 400, phase->c_x[1] = 480, phase->c_x[2] = 560;
    phase->c_y[0] = phase->c_y[1] = phase->c_y[2] = 300;
    phase->szum = szum;
    // The step above moved the fly, so it is put back on the stroke, midway between the points at
    // 400 and 480.
    t.world.each<o_fly>([](o_fly& f) { f.x = 440, f.y = 300; });
    step();
    EXPECT_EQ(t.world.count<o_fly>(), szum > 80 ? 0 : 1);
  }
}

TEST_F(FliesTest, TheBladeHitsAFlyNearOneOfItsSamples) {
  const std::array<Vec2, 3> blade{{{0, 0}, {100, 0}, {100, 100}}};
  struct Case {
    double x, y;
    bool hit;
  };
  // With a spacing of 40, the first segment has samples at x 0, 40 and 80, and a fly is hit within
  // 42 of one. The point (20, 38) is only 38 from the line, but sqrt(20² + 38²) = 42.9 from the
  // samples at 0 and 40, so it is missed.
  for (const Case& c : std::vector<Case>{{40, 41.9, true},  // a sample at 40
                                         {20, 38, false},   // between samples
                                         {100, 80, true},   // the second segment's 80
                                         {141.9, 40, true},
                                         {142, 100, false}}) {  // its end is not sampled
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(blade_reaches(blade, c.x, c.y, 40, 42), c.hit);
  }
}

class TimeBonusTest : public FliesTest {
 protected:
  TimeBonusTest() {
    foreground = t.world.create<o_foreground>(0, 0);
    t.g.FOREGROUND = foreground;
  }
  Handle<o_foreground> foreground;
};

TEST_F(TimeBonusTest, OfferedOnlyWhenTimeIsShortAndAtMostThreeTimes) {
  struct Case {
    double timeleft;
    int used;
    bool offered;
  };
  for (const Case& c :
       std::vector<Case>{{30, 0, true}, {30.1, 0, false}, {5, 2, true}, {5, 3, false}}) {
    SCOPED_TRACE(::testing::Message() << c.timeleft << " s, used " << c.used);
    // Clears the item of the case before, so the count belongs to this case alone. The limits are
    // inclusive for time, at 30 seconds, and allow a third use but no fourth.
    t.world.destroy_all<a_hud>();
    t.g.timeleft = c.timeleft;
    t.g.time_bonus_used = c.used;
    create_belt_item(t.world, '+', 300, 700);
    EXPECT_EQ(t.world.count<o_time_plus_hud>(), c.offered ? 1 : 0);
  }
}

TEST_F(TimeBonusTest, ATapAtFiveSecondsAddsFifteenWithin29Frames) {
  t.g.timeleft = 5;
  o_time_plus_hud& item = item_on_slot<o_time_plus_hud>(224);
  step();
  press(item.drawn_x(), item.drawn_y());
  EXPECT_TRUE(item.destroy);
  EXPECT_EQ(t.g.time_bonus_used, 1);
  EXPECT_EQ(t.analytics.count("time_bonus_used"), 1);
  EXPECT_EQ(plays_of("snd_timegive"), 1);
  EXPECT_EQ(foreground->time_effect_mehet, 30 - 1);  // the glow starts with the tap's frame
  for (int i = 0; i < 28; ++i) step();
  // Nothing else moves the clock in this world, so the difference is the bonus alone. The 28 steps
  // bring 14 seconds and the next one the last; the 60 frames after that prove that it stops at
  // 15.
  EXPECT_EQ(t.g.timeleft, 5 + 14);
  step();
  EXPECT_EQ(t.g.timeleft, 5 + 15);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(t.g.timeleft, 5 + 15);
  EXPECT_EQ(t.world.count<o_time_plus_effect>(), 0) << "faded at the clock";
  EXPECT_EQ(t.world.count<o_time_plus_hud>(), 0) << "its glow faded";
}

TEST_F(TimeBonusTest, OneThatScrollsAwayUntakenIsMissed) {
  item_on_slot<o_time_plus_hud>(224);
  step();
  // The view is moved instead of the item: its left edge goes to 493, which leaves the item's slot
  // well behind it.
  t.view.x = 224 + 76 + 193;
  step();
  EXPECT_EQ(t.world.count<o_time_plus_hud>(), 0);
  EXPECT_EQ(t.analytics.count("time_bonus_missed"), 1);
}

TEST_F(FliesTest, ThePrizeStarRisesAndFillsAsTheBirdLosesHealth) {
  create_bigstar(t.ctx);
  o_bigstar* star = t.world.first<o_bigstar>();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->plusz_y, 1000);
  t.g.heart = 0;  // the golden bird defeated
  for (int i = 0; i < 120; ++i) step();
  // The star eases towards its place and its fill, so after 120 frames both are compared with a
  // tolerance.
  EXPECT_NEAR(star->plusz_y, 0, 1);
  EXPECT_NEAR(star->arany, 1, 1e-4);
}

}  // namespace
}  // namespace pp
