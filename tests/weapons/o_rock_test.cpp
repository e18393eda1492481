#include "weapons/o_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/tuning.h"
#include "shell/game_state.h"
#include "shell/screen.h"
#include "weapons/belt_fixture.h"

namespace pp {
namespace {

class RockTest : public testing::BeltTest {
 protected:
  static constexpr double kItemX = 300, kSlotY = kGroundY + 130;

  RockTest() { t.g.slot_speed = 0; }

  // The rock item on a slot, tapped where it is drawn; the finger stays down. The view is at
  // the origin, so the touch point is the same in world and view pixels.
  o_rock& taken_rock() {
    o_rock_hud& item = item_on_slot<o_rock_hud>(kItemX - 76, kSlotY);
    step();
    touch_x = item.drawn_x();
    touch_y = item.drawn_y();
    press(touch_x, touch_y);
    EXPECT_EQ(t.world.count<o_rock_hud>(), 0);
    return *t.world.first<o_rock>();
  }
  void swipe(double dx, double dy) { hold(touch_x + dx, touch_y + dy); }
  int rock_events() const {
    int n = 0;
    for (const auto& name : t.analytics.names()) n += name == "first stone";
    return n;
  }

  double touch_x = 0, touch_y = 0;
};

TEST_F(RockTest, ASwipeLaunchesOnlyWhenLongerThanTheMinimumAndUpward) {
  ASSERT_LT(inch_to_pixel(t.ctx, 0.44), 85);  // the 85-pixel floor is the one that counts
  struct Case {
    double dx, dy;
    bool launched, dropped;
  };
  for (const Case& c : std::vector<Case>{{0, -85, false, false},
                                         {0, -86, true, false},
                                         {60.1, -60.1, false, false},  // 84.99 long
                                         {60.2, -60.2, true, false},   // 85.13 long
                                         {86, 0, false, true},         // sideways
                                         {0, 86, false, true},         // downward
                                         {80, -50, false, true},       // exactly 50 up
                                         {80, -51, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    t.world.destroy_all<Entity>();
    bird(500, 200);
    o_rock& rock = taken_rock();
    swipe(c.dx, c.dy);
    EXPECT_EQ(rock.loves, c.launched);
    EXPECT_EQ(rock.zuhan, c.dropped);
  }
}

TEST_F(RockTest, AimAssistanceAveragesCloseSwipesAndHomesOnVeryCloseOnes) {
  struct Case {
    double swipe, bird;
    double dir;
    bool precise;
  };
  for (const Case& c : std::vector<Case>{{102, 90, 96, false},     // 12 off: averaged to 6
                                         {98, 90, 92, true},       // 8 off: 4, then homes
                                         {80, 90, 85, false},      // 10 off: 5 is not below 5
                                         {105, 90, 105, false},    // 15 off: left alone
                                         {359, 1, 359, false}}) {  // no wrapping at 360
    SCOPED_TRACE(::testing::Message() << c.swipe << " toward " << c.bird);
    const ThrowAim aim = assist_aim(c.swipe, c.bird);
    EXPECT_DOUBLE_EQ(aim.dir, c.dir);
    EXPECT_EQ(aim.precise, c.precise);
  }
}

TEST_F(RockTest, APreciseShotReachesTheBirdWhereverItFlies) {
  o_ruvo& b = bird(kItemX, 150);
  o_rock& rock = taken_rock();
  // Straight up is 90 degrees; the bird's direction from the touch point is a little off it.
  const double to_bird = point_direction(touch_x, touch_y, b.x, b.y);
  const double off = 8;
  swipe(200 * std::cos((to_bird + off) * std::numbers::pi / 180),
        -200 * std::sin((to_bird + off) * std::numbers::pi / 180));
  ASSERT_TRUE(rock.loves);
  EXPECT_TRUE(rock.pontos);
  for (int i = 0; i < 20 && t.world.count<o_szam_sebzes>() == 0; ++i) {
    b.x += 25;  // the bird swerves away after the throw
    b.y -= 5;
    step();
  }
  EXPECT_EQ(t.world.count<o_szam_sebzes>(), 1);
  EXPECT_EQ(t.g.rock_talalt, 1);
}

TEST_F(RockTest, TheHitTestJudgesTheBirdWhereItWasWhenTheRockCrossed) {
  struct Case {
    double dist;
    bool hit;
  };
  for (const Case& c : std::vector<Case>{{99, true}, {100, false}}) {
    SCOPED_TRACE(c.dist);
    t.world.destroy_all<Entity>();
    t.g.rock_talalt = 0;
    o_ruvo& b = bird(300 + c.dist, 400, 12, 3);
    auto rock = t.world.create<o_rock>(300, 400);
    rock->loves = true;
    t.world.create<o_rock_exp>(300, 400)->owner = rock;
    b.x += 300;  // out of reach by the test frame
    step();
    EXPECT_EQ(t.world.count<o_szam_sebzes>(), c.hit ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(rock), !c.hit);
    EXPECT_EQ(t.g.rock_talalt, c.hit ? 1 : 0);
    if (c.hit) {
      // Pushed along the rock's path, here straight right (the bird then eases its speed).
      EXPECT_GT(b.x_speed, 12 + 10);
      EXPECT_EQ(b.kileng_ido, 10);
      const o_szam_sebzes* n = t.world.first<o_szam_sebzes>();
      EXPECT_NEAR(n->x, 300 + c.dist / 2, tuning::kHitNumberScatter);
      EXPECT_EQ(n->number, t.g.damage_rock);
      EXPECT_EQ(t.world.count<o_rock_exp>(), 1);  // its smack plays on
    } else {
      EXPECT_EQ(t.world.count<o_rock_exp>(), 0);
    }
  }
}

TEST_F(RockTest, LiftingTheFingerTooSoonDropsTheRockBehindTheBeltAndStillCountsIt) {
  bird(500, 200);
  o_rock& rock = taken_rock();
  swipe(0, -40);
  release(touch_x, touch_y - 40);
  EXPECT_TRUE(rock.zuhan);
  EXPECT_FALSE(rock.loves);
  EXPECT_EQ(rock.depth, t.world.first<o_slot>()->depth + 1);
  EXPECT_EQ(t.g.rock_number, 1);
  EXPECT_EQ(t.g.stat_rock, 1);
  EXPECT_TRUE(t.g.first_stone);
  EXPECT_EQ(rock_events(), 0);
  // It falls away and ends below the view.
  const auto handle = rock.handle();
  double lowest = rock.y;
  for (int i = 0; i < 60 && handle; ++i) {
    lowest = handle->y;
    step();
  }
  EXPECT_FALSE(handle);
  EXPECT_GT(lowest, t.view.y + t.view.h + 100 - 60);  // within a frame's fall of the line
}

TEST_F(RockTest, TheFirstThrowIsReportedOnce) {
  t.g.first_stone = true;
  for (int i = 0; i < 2; ++i) {
    t.world.destroy_all<Entity>();
    bird(500, 200);
    taken_rock();
    swipe(0, -100);
  }
  EXPECT_FALSE(t.g.first_stone);
  EXPECT_EQ(rock_events(), 1);
  EXPECT_EQ(t.g.rock_number, 2);
  EXPECT_EQ(plays_of("snd_rockwish"), 2);
}

}  // namespace
}  // namespace pp
