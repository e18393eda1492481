#include "autoplay/autoplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "level/o_szam_sebzes.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"
#include "shell/screen.h"
#include "weapons/belt_fixture.h"
#include "weapons/o_bomb.h"
#include "weapons/o_rock.h"
#include "weapons/o_tomato.h"
#include "weapons/tuning.h"

namespace pp {
namespace {

using autoplay::Player;
using autoplay::Tool;

TEST(AutoplayAim, TheBombLeadsTheBirdBySpeedAndFrames) {
  struct Case {
    Vec2 bird, speed;
    double frames;
    Vec2 expected;
  } cases[] = {
      {{500, 300}, {12, 0}, 1, {512, 300}},    // cruising with the view
      {{500, 300}, {12, -9}, 1, {512, 291}},   // flapping up
      {{500, 300}, {-20, 15}, 1, {480, 315}},  // knocked back and falling
      {{500, 300}, {12, 4}, 3, {536, 312}},    // a longer wait leads further
      {{500, 300}, {30, 10}, 0, {500, 300}},   // judged at once: no lead
  };
  for (const Case& c : cases) {
    const Vec2 at = autoplay::bomb_lead(c.bird, c.speed, c.frames);
    EXPECT_DOUBLE_EQ(at.x, c.expected.x) << c.speed.x << " " << c.frames;
    EXPECT_DOUBLE_EQ(at.y, c.expected.y) << c.speed.y << " " << c.frames;
  }
}

// A swipe the throw accepts (long enough, rising enough) whose direction the aim assistance
// takes as a homing shot at the target; none where no such swipe exists.
TEST(AutoplayAim, TheSwipeGoesStraightAtTheTargetAndCountsAsAThrow) {
  constexpr double kMin = 110, kRise = 75, kMax = 420;
  struct Case {
    Vec2 start, target;
    bool possible;
  } cases[] = {
      {{600, 560}, {600, 200}, true},   // straight up
      {{900, 560}, {300, 300}, true},   // far up and to the left: long to rise enough
      {{200, 560}, {900, 250}, true},   // up and to the right
      {{600, 560}, {640, 540}, true},   // close: the swipe runs on past it
      {{900, 560}, {100, 500}, false},  // nearly level: no swipe rises enough within reach
      {{600, 560}, {500, 700}, false},  // below the start
      {{600, 560}, {900, 560}, false},  // level
      {{600, 560}, {600, 560}, false},  // on the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.target.x << "," << c.target.y);
    const std::optional<Vec2> end = autoplay::swipe_end(c.start, c.target, kMin, kRise, kMax);
    ASSERT_EQ(end.has_value(), c.possible);
    if (!end) continue;
    const double len = std::hypot(end->x - c.start.x, end->y - c.start.y);
    EXPECT_GE(len, kMin);
    EXPECT_LE(len, kMax);
    EXPECT_GE(c.start.y - end->y, kRise);
    const double swipe = point_direction(c.start.x, c.start.y, end->x, end->y);
    const double aim = point_direction(c.start.x, c.start.y, c.target.x, c.target.y);
    EXPECT_TRUE(assist_aim(swipe, aim).precise) << swipe << " against " << aim;
  }
}

// The plant's aim moves three times the finger's offset the other way.
TEST(AutoplayAim, ThePlantFingerMovesAgainstTheAimAndStaysInReach) {
  const Vec2 grab{568, 500}, origin{568, 300};
  struct Case {
    Vec2 target, finger;
  } cases[] = {
      {{568, 300}, {568, 500}},   // the aim at rest: the finger on the grab point
      {{868, 300}, {468, 500}},   // aim right: finger left
      {{568, 150}, {568, 550}},   // aim up: finger down
      {{2568, 300}, {378, 500}},  // too far: held at the reach, same direction
  };
  for (const Case& c : cases) {
    const Vec2 f = autoplay::plant_finger(grab, origin, c.target, 190);
    EXPECT_NEAR(f.x, c.finger.x, 1e-9) << c.target.x;
    EXPECT_NEAR(f.y, c.finger.y, 1e-9) << c.target.y;
  }
}

// Window pixels of a world point are where a press reads that point back.
TEST(AutoplayAim, WorldToWindowIsTheInverseOfThePress) {
  struct Case {
    const char* what;
    double x, y, w, h, angle;
    int res_div, window_w, window_h;
  } cases[] = {
      {"desktop", 1200, 0, 1136, 640, 0, 1, 1136, 640},
      {"letterboxed", -300, 40, 1136, 640, 0, 1, 1300, 900},
      {"low quality", 5000, 0, 1136, 640, 0, 2, 1136, 640},
      {"turned over", 800, 100, 640, 1136, 180, 1, 640, 1136},
  };
  for (const Case& c : cases) {
    View v;
    v.x = c.x, v.y = c.y, v.w = c.w, v.h = c.h, v.angle = c.angle, v.res_div = c.res_div;
    v.window_w = c.window_w, v.window_h = c.window_h;
    for (const Vec2 p : {Vec2{c.x + 100, c.y + 50}, Vec2{c.x + c.w / 2, c.y + c.h - 10}}) {
      const Vec2 win = autoplay::world_to_window(v, p.x, p.y);
      const Vec2 back = v.window_to_world(win.x, win.y);
      EXPECT_NEAR(back.x, p.x, 1e-6) << c.what;
      EXPECT_NEAR(back.y, p.y, 1e-6) << c.what;
    }
  }
}

// The player on a belt with the bird above it, its events fed in as a finger's.
class AutoplayBeltTest : public testing::BeltTest {
 protected:
  AutoplayBeltTest() {
    t.g.slot_speed = 0;
    t.g.timeleft = 60;
    t.g.heart = t.g.max_heart = 1;
  }
  // Frames of play; stops early once done() holds.
  template <class Done>
  bool play(int frames, Done done) {
    for (int i = 0; i < frames; ++i) {
      std::vector<PointerEvent> events;
      player.frame(t.ctx, events);
      FrameInput in;
      in.pointer_held = held;
      for (const PointerEvent& e : events) {
        point(e.x, e.y);
        if (e.type == PointerEvent::Type::down) in.pointer_pressed = in.pointer_held = held = true;
        if (e.type == PointerEvent::Type::up) {
          in.pointer_released = true;
          in.pointer_held = held = false;
        }
      }
      step(in);
      if (done()) return true;
    }
    return false;
  }
  Player player{std::nullopt};
  bool held = false;
};

// Items near the left edge go at once; the others wait to be thrown together.
constexpr double kLeavingSlotX = 100;

TEST_F(AutoplayBeltTest, ABombIsCarriedOntoTheFlyingBirdAndHurtsIt) {
  bird(300, 350, 12, -4);
  item_on_slot<o_bomb_hud>(kLeavingSlotX);
  EXPECT_TRUE(play(20, [&] { return t.g.heart < 1; })) << "the blast missed the bird";
  EXPECT_EQ(t.world.count<o_bomb_hud>(), 0);
  EXPECT_EQ(player.tool(), Tool::none) << "the finger is up again";
}

TEST_F(AutoplayBeltTest, RocksAndTomatoesAreSwipedAtTheBirdAndHomeIn) {
  bird(150, 300, 12, 0);
  item_on_slot<o_rock_hud>(kLeavingSlotX);
  EXPECT_TRUE(play(30, [&] { return t.g.rock_talalt == 1; })) << "the rock missed";
  item_on_slot<o_tomato_hud>(400);  // a tomato is not saved up
  EXPECT_TRUE(play(30, [&] { return t.world.exists<o_tomato_exp>(); })) << "the tomato missed";
}

TEST_F(AutoplayBeltTest, ABombWaitsUntilTheBeltHoldsAComboOfDamage) {
  t.g.damage_explosion = 0.15;  // two bombs make a combo's worth
  bird(300, 350, 12, 0);
  item_on_slot<o_bomb_hud>(300);
  play(10, [] { return false; });
  EXPECT_EQ(t.world.count<o_bomb_hud>(), 1) << "one bomb alone waits";
  item_on_slot<o_bomb_hud>(140);
  EXPECT_TRUE(play(30, [&] { return t.world.count<o_bomb_hud>() == 0; })) << "both go";
  EXPECT_EQ(t.g.stat_bomb, 2);
}

TEST_F(AutoplayBeltTest, ABirdBelowTheBeltGetsNoThrowAndTheRockStaysOnTheBelt) {
  bird(300, BeltTest::kGroundY + 300, 12, 0);
  item_on_slot<o_rock_hud>(kLeavingSlotX);
  play(10, [] { return false; });
  EXPECT_EQ(t.world.count<o_rock_hud>(), 1);
  EXPECT_EQ(t.g.rock_number, 0);
}

}  // namespace
}  // namespace pp
