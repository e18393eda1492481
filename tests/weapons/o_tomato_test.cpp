#include "weapons/o_tomato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "level/banners.h"
#include "level/defeat.h"
#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "shell/game_state.h"
#include "shell/screen.h"
#include "weapons/belt_fixture.h"

namespace pp {
namespace {

class TomatoTest : public testing::BeltTest {
 protected:
  // A tomato taken from an item riding a slot at slot_x, the finger still on it.
  o_tomato& taken_tomato(double slot_x = 224) {
    t.g.slot_speed = 0;
    o_tomato_hud& item = item_on_slot<o_tomato_hud>(slot_x);
    step();
    touch_x = item.drawn_x();
    touch_y = item.drawn_y();
    item_y = touch_y;
    press(touch_x, touch_y);
    EXPECT_EQ(t.world.count<o_tomato_hud>(), 0);
    return *t.world.first<o_tomato>();
  }
  // The swipe a throw must exceed on this device.
  double swipe_needed() { return std::max(85.0, inch_to_pixel(t.ctx, 0.44)); }
  // A swipe from the touch point along angle `deg` (counter-clockwise, 0 right) of length len.
  void swipe(double deg, double len) {
    hold(touch_x + len * std::cos(deg * M_PI / 180), touch_y - len * std::sin(deg * M_PI / 180));
  }
  // A tomato bursting next to the bird; a second one leaves only the first splat.
  void splat_on(o_ruvo& b, double dx = -50) { t.world.create<o_tomato_exp>(b.x + dx, b.y); }

  double touch_x = 0, touch_y = 0, item_y = 0;
};

TEST_F(TomatoTest, TakingATomatoPutsItUnderTheFingerAndCountsIt) {
  o_tomato& tomato = taken_tomato();
  EXPECT_EQ(tomato.x, touch_x);
  EXPECT_EQ(tomato.y, touch_y);
  EXPECT_EQ(tomato.s_y, item_y + 6);
  EXPECT_EQ(tomato.spd, 60);
  EXPECT_EQ(t.g.stat_tomato, 1);
  EXPECT_GT(t.world.first<o_slot>()->alp, 0.5);  // flashed, and fading since
  EXPECT_EQ(plays_of("snd_weaponselect"), 1);
  // The tomato rides with the view while it waits.
  t.view.x += 12;
  hold(touch_x, touch_y);
  EXPECT_EQ(tomato.x, touch_x + 12);
  EXPECT_TRUE(tomato.waiting());
}

TEST_F(TomatoTest, OnlyALongEnoughUpwardSwipeThrowsTheRestDrop) {
  struct Case {
    double deg, extra;  // direction, and length beyond the threshold
    bool waits, thrown;
  };
  for (const Case& c : std::vector<Case>{{90, 0, true, false},
                                         {90, 1, false, true},
                                         {0, 1, false, false},
                                         {-90, 1, false, false},
                                         {20, 60, false, false}}) {  // 50 px up or less
    SCOPED_TRACE(::testing::Message() << c.deg << " " << c.extra);
    t.world.destroy_all<Entity>();
    bird(300, 200);
    o_tomato& tomato = taken_tomato();
    const double len = c.extra == 60 ? 50 / std::sin(20 * M_PI / 180) : swipe_needed() + c.extra;
    swipe(c.deg, len);
    EXPECT_EQ(tomato.waiting(), c.waits);
    EXPECT_EQ(tomato.loves, c.thrown);
    EXPECT_EQ(tomato.zuhan, !c.waits && !c.thrown);
  }
}

TEST_F(TomatoTest, LiftingTheFingerEarlyDropsItBehindTheBelt) {
  o_tomato& tomato = taken_tomato();
  release(touch_x, touch_y - 20);
  EXPECT_TRUE(tomato.zuhan);
  EXPECT_EQ(tomato.depth, t.world.first<o_slot>()->depth + 1);
  EXPECT_LE(tomato.y_speed, -4 + 1.5);  // thrown up, one frame of gravity since
  for (int i = 0; i < 60 && t.world.count<o_tomato>() > 0; ++i) step();
  EXPECT_EQ(t.world.count<o_tomato>(), 0);
  EXPECT_EQ(t.world.count<o_tomato_exp>(), 0);
}

TEST_F(TomatoTest, AimAssistanceAveragesNearSwipesAndHomesOnCloseOnes) {
  struct Case {
    double off;  // degrees between the swipe and the bird
    double dir;  // after the first flight step: a homing one flies straight at the bird
    bool homes;
  };
  for (const Case& c : std::vector<Case>{{12, 84, false}, {8, 90, true}, {20, 70, false}}) {
    SCOPED_TRACE(c.off);
    t.world.destroy_all<Entity>();
    o_tomato& tomato = taken_tomato();
    // Straight above the touch point (90 degrees), and newer: it moves after the tomato aims.
    bird(touch_x, touch_y - 500);
    swipe(90 - c.off, swipe_needed() + 20);
    ASSERT_TRUE(tomato.loves);
    EXPECT_NEAR(tomato.dir, c.dir, 1e-9);
    EXPECT_EQ(tomato.pontos, c.homes);
  }
}

TEST_F(TomatoTest, AThrowThatReachesTheBirdSplatsItOnceAndSendsFirstTomatoOnce) {
  o_ruvo& b = bird(300, 250);
  for (int throw_no = 0; throw_no < 2; ++throw_no) {
    o_tomato& tomato = taken_tomato();
    b.x = touch_x;
    b.y = 250;
    swipe(90, swipe_needed() + 20);
    EXPECT_TRUE(tomato.pontos);
    for (int i = 0; i < 30 && t.world.count<o_tomato>() > 0; ++i) step();
    EXPECT_EQ(t.world.count<o_tomato>(), 0);
    EXPECT_EQ(t.world.count<o_tomato_exp>(), 1);
  }
  EXPECT_EQ(t.analytics.count("first tomato"), 1);
  EXPECT_EQ(plays_of("snd_rockwish"), 2);
  EXPECT_EQ(plays_of("snd_tomatosmack"), 2);
  EXPECT_EQ(t.world.count<o_stunned>(), 2);
  EXPECT_EQ(t.g.stat_tomato, 2);
}

TEST_F(TomatoTest, AMissFliesOnAndFallsOutOfTheScreen) {
  o_ruvo& b = bird(0, 0);
  o_tomato& tomato = taken_tomato();
  b.x = touch_x + 400;  // far to the right: no help from the aim
  b.y = touch_y - 300;
  swipe(90, swipe_needed() + 20);
  ASSERT_FALSE(tomato.pontos);
  for (int i = 0; i < 120 && t.world.count<o_tomato>() > 0; ++i) step();
  EXPECT_EQ(t.world.count<o_tomato>(), 0);
  EXPECT_EQ(t.world.count<o_tomato_exp>(), 0);
  EXPECT_EQ(t.world.count<o_stunned>(), 0);
}

TEST_F(TomatoTest, ASecondSplatRestartsTheOneLeftAndPushesAgain) {
  o_ruvo& b = bird(300, 300);
  splat_on(b);
  EXPECT_EQ(t.g.TOMATO_EXP_ttl, 149);
  EXPECT_EQ(b.kileng_ido, 3);
  EXPECT_NEAR(b.x_speed, 12, 1e-9);  // pushed away from the splat, to the right
  for (int i = 0; i < 60; ++i) step();
  const o_tomato_exp* first = t.world.first<o_tomato_exp>();
  const int stunned = t.world.count<o_stunned>();
  b.kileng_ido = 0;
  splat_on(b);
  EXPECT_EQ(b.kileng_ido, 3);
  EXPECT_EQ(t.world.count<o_tomato_exp>(), 1);
  EXPECT_EQ(t.world.first<o_tomato_exp>(), first);
  EXPECT_EQ(t.g.TOMATO_EXP_ttl, 149);
  EXPECT_EQ(t.world.count<o_stunned>(), stunned + 1);
  for (int i = 0; i < 148; ++i) step();
  EXPECT_EQ(t.world.count<o_tomato_exp>(), 1);
  step();
  EXPECT_EQ(t.world.count<o_tomato_exp>(), 0);
}

TEST_F(TomatoTest, TheDefeatSpinShortensTheSplat) {
  o_ruvo& b = bird(300, 300);
  splat_on(b);
  t.world.create<o_ruvo_rotate>(300, 300);
  step();
  EXPECT_NEAR(t.g.TOMATO_EXP_ttl, 148 * 0.95, 1e-9);
  for (int i = 0; i < 60 && t.world.count<o_tomato_exp>() > 0; ++i) step();
  EXPECT_EQ(t.world.count<o_tomato_exp>(), 0);
}

TEST_F(TomatoTest, EachGateTheBirdComesToIsShiftedOnceDownOnlyOnOceanAndCastle) {
  struct Case {
    bool ocean, castle;
  };
  for (const Case& c : std::vector<Case>{{true, false}, {false, true}, {false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.ocean << c.castle);
    t.world.destroy_all<Entity>();
    t.g.ocean = c.ocean;
    t.g.castle = c.castle;
    bool up = false;
    for (int run = 0; run < 12; ++run) {
      t.world.destroy_all<Entity>();
      o_ruvo& b = bird(300, 400);
      // The next gate, which the bird does not pass in these two frames, and one far ahead.
      const Handle<o_gate> near = t.world.create<o_gate>(340, 400);
      const Handle<o_gate> far = t.world.create<o_gate>(900, 400);
      const double near_y = near->y, far_y = far->y;
      splat_on(b);
      step();
      ASSERT_TRUE(near && far);
      const double moved = near->y - near_y;
      EXPECT_GE(std::abs(moved), 100);
      EXPECT_LT(std::abs(moved), 300);
      if (c.ocean || c.castle) {
        EXPECT_GT(moved, 0);
      }
      up = up || moved < 0;
      EXPECT_EQ(far->y, far_y);
      step();
      ASSERT_TRUE(near);
      EXPECT_EQ(near->y - near_y, moved);  // once per splat
    }
    EXPECT_EQ(up, !c.ocean && !c.castle);
  }
}

// A moved gate may no longer be the nearest, and then the nearest again: the bird between a
// gate above and one below. Each is moved once, so a gate never drops twice its shift.
TEST_F(TomatoTest, AGateNearestAgainIsNotShiftedAgain) {
  t.g.ocean = true;  // every shift goes down, so two of them would add up
  o_ruvo& b = bird(300, 0);
  const Handle<o_gate> above = t.world.create<o_gate>(340, 100);
  const Handle<o_gate> below = t.world.create<o_gate>(340, 700);
  const double above_y = above->y, below_y = below->y;
  splat_on(b);
  double above_moved = 0, below_moved = 0;
  for (const double bird_y : {0.0, 1100.0, 0.0, 1100.0, 0.0}) {
    b.x = 300;  // held short of the gates, which the push would carry it through
    b.y = bird_y;
    b.x_speed = b.y_speed = 0;
    step();
    ASSERT_TRUE(above && below);
    if (above_moved == 0) above_moved = above->y - above_y;
    if (below_moved == 0) below_moved = below->y - below_y;
  }
  EXPECT_GE(above_moved, 100);
  EXPECT_GE(below_moved, 100);
  EXPECT_EQ(above->y - above_y, above_moved);
  EXPECT_EQ(below->y - below_y, below_moved);
}

}  // namespace
}  // namespace pp
