/*
 * Plays strokes of the finger against fruits and the bird, and follows them to the damage. The
 * phase, o_fruit_foreground, turns the pointer into a blade; a cut fruit gives way to two
 * o_fruit_darab and counts in an o_fruit_combo. When a valid combo ends, the phase deals its
 * damage one step later, so the tests release first and then step once more. The current phase is
 * shared through t.g.FRUIT_FOREGROUND, which tests that start several phases reset together with
 * the world.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "level/banners.h"
#include "level/o_szam_sebzes.h"
#include "shell/game_state.h"
#include "weapons/belt_fixture.h"
#include "weapons/o_fruit_background.h"
#include "weapons/o_fruit_combo.h"
#include "weapons/o_fruit_foreground.h"
#include "weapons/o_fruit_fruit.h"
#include "weapons/o_fruit_slash.h"
#include "weapons/o_ninja_hud.h"

namespace pp {
namespace {

// A belt phase with its volleys switched off, a bird where the tests put it, and strokes of
// the finger. The view stands at the origin, so window pixels are world pixels.
class FruitTest : public testing::BeltTest {
 protected:
  FruitTest() {
    t.g.slot_speed = 0;
    t.g.damage_fruit = 0.05;
  }

  // With the volley timer at 0 no random fruits join those a test places. The reference is good
  // only while the phase lives; tests that run past its end keep a handle to ask instead.
  o_fruit_foreground& phase() {
    auto p = t.world.create<o_fruit_foreground>();
    p->set_timer(o_fruit_foreground::kVolleyTimer, 0);
    return *p;
  }
  // A fruit that hangs in the air: no speed and no gravity's pull left this frame.
  o_fruit_fruit& fruit(double x, double y) {
    auto f = t.world.create<o_fruit_fruit>(x, y);
    f->x_speed = 0;
    f->y_speed = -1;  // gravity brings it to 0 at its step
    return *f;
  }
  // The finger pressed at (x0, y0) and drawn to (x1, y1) over `frames` held frames.
  void stroke(double x0, double y0, double x1, double y1, int frames) {
    press(x0, y0);
    // Multiplying by i before dividing keeps the sum in doubles; i / frames alone would be 0 until
    // the last frame. With the press, a stroke takes frames + 1 frames of the world.
    for (int i = 1; i <= frames; ++i)
      hold(x0 + (x1 - x0) * i / frames, y0 + (y1 - y0) * i / frames);
  }
  // Adds up the damage numbers present in the world, not the bird's lost hearts, so a number that
  // has gone no longer counts.
  double damage_dealt() {
    double sum = 0;
    t.world.each<o_szam_sebzes>([&](o_szam_sebzes& n) { sum += n.number; });
    return sum;
  }
  o_fruit_combo* combo() { return t.world.first<o_fruit_combo>(); }
};

// Three points make two segments, sampled at 0, 40, 80 and so on while short of the segment's
// length, and the sample is returned, not the target. For (60, 60) the sample at 0 is 84.9 away
// and the one at 40 is 63.2, so x is 40. A length of 80 stops at 40, 110 from the target; 81 adds
// the sample at 80, only 70 away. A distance equal to the radius misses.
TEST(BladeHit, SamplesEachSegmentEveryFortyPixelsShortOfItsEnd) {
  struct Case {
    const char* what;
    std::array<Vec2, 3> blade;
    Vec2 target;
    double radius;
    bool hit;
    double hit_x;
  };
  const std::vector<Case> cases{
      {"at the first sample", {{{0, 0}, {100, 0}, {100, 0}}}, {0, 10}, 75, true, 0},
      {"between samples, inside the radius",
       {{{0, 0}, {100, 0}, {100, 0}}},
       {60, 60},
       75,
       true,
       40},
      {"the end point is no sample", {{{0, 0}, {80, 0}, {80, 0}}}, {150, 0}, 75, false, 0},
      {"the last sample short of the end", {{{0, 0}, {81, 0}, {81, 0}}}, {150, 0}, 75, true, 80},
      {"no sample on a segment of no length", {{{5, 5}, {5, 5}, {5, 5}}}, {5, 5}, 75, false, 0},
      {"the second segment", {{{0, 0}, {0, 0}, {0, 300}}}, {0, 200}, 42, true, 0},
      {"just outside the radius", {{{0, 0}, {100, 0}, {100, 0}}}, {0, 75}, 75, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = blade_hit(c.blade, c.target.x, c.target.y, c.radius);
    ASSERT_EQ(hit.has_value(), c.hit);
    if (hit) {
      EXPECT_DOUBLE_EQ(hit->x, c.hit_x);
    }
  }
}

TEST_F(FruitTest, OnlyAStrokeLongerThanEightyPixelsCuts) {
  struct Case {
    double length;  // over seven frames
    bool cuts;
  };
  for (const Case& c : std::vector<Case>{{70, false}, {280, true}}) {
    SCOPED_TRACE(c.length);
    t.world.destroy_all<Entity>();
    t.g.FRUIT_FOREGROUND = {};
    phase();
    // The fruit hangs where the stroke ends, so the blade reaches it in both cases and only the
    // stroke's length decides.
    fruit(200 + c.length, 300);
    stroke(200, 300, 200 + c.length, 300, 7);
    EXPECT_EQ(t.world.count<o_fruit_fruit>(), c.cuts ? 0 : 1);
    EXPECT_EQ(t.world.count<o_fruit_darab>(), c.cuts ? 2 : 0);
    EXPECT_EQ(t.world.count<o_fruit_slash>(), c.cuts ? 1 : 0);
  }
}

// The stroke is 400 pixels long and runs straight through the fruit, so its height alone spares
// it.
TEST_F(FruitTest, AFruitBelowTheGroundLineIsNotCut) {
  phase();
  fruit(300, kGroundY + 20);
  stroke(100, kGroundY + 20, 500, kGroundY + 20, 4);
  EXPECT_EQ(t.world.count<o_fruit_fruit>(), 1);
}

TEST_F(FruitTest, ThreeFruitsAndTheBirdInOneStrokeDealFourTimesTheFruitDamage) {
  phase();
  bird(500, 300);
  for (double x : {150, 250, 350}) fruit(x, 300);
  stroke(50, 300, 600, 300, 5);
  ASSERT_NE(combo(), nullptr);
  EXPECT_EQ(combo()->szam, 4);
  EXPECT_TRUE(combo()->valid);
  EXPECT_GT(t.g.RUVO->fruit_hit_numb, 0) << "the ring flashes red";
  release(600, 300);  // the combo ends at its step
  step();             // the phase deals the damage
  EXPECT_NEAR(damage_dealt(), 4 * 0.05, 1e-12);
  EXPECT_GT(t.g.RUVO->kileng_ido, 0) << "knocked";
  EXPECT_EQ(t.world.count<o_missed>(), 0);
}

TEST_F(FruitTest, CuttingTheBirdAloneDoesNothing) {
  phase();
  bird(300, 300);
  stroke(50, 300, 600, 300, 5);
  release(600, 300);
  // Waits longer than a combo's window of 30 frames, so that a combo or damage arriving late would
  // have had time to form.
  for (int i = 0; i < 40; ++i) step();
  EXPECT_EQ(t.world.count<o_fruit_combo>(), 0);
  EXPECT_EQ(damage_dealt(), 0);
  EXPECT_EQ(t.g.RUVO->fruit_hit_numb, 0);
}

TEST_F(FruitTest, ACombosWindowIsThirtyFramesAfterTheLastCut) {
  struct Case {
    int wait;  // frames between two cuts
    int combos;
  };
  for (const Case& c : std::vector<Case>{{28, 1}, {31, 2}}) {
    SCOPED_TRACE(c.wait);
    t.world.destroy_all<Entity>();
    t.g.FRUIT_FOREGROUND = {};
    o_fruit_foreground& p = phase();
    p.ido_hatar = 1000;
    auto first = t.world.create<o_fruit_combo>();
    int made = 1;
    for (int i = 0; i < c.wait; ++i) step();
    // Creating a combo while one is still open yields an empty handle and adds the cut to the open
    // one, whose szam becomes 2. After 31 frames the first has lapsed, so this call makes a new
    // combo. The raised ido_hatar keeps the phase itself from ending during the wait.
    auto second = t.world.create<o_fruit_combo>();
    if (second) ++made;
    EXPECT_EQ(made, c.combos);
    if (c.combos == 1) {
      EXPECT_EQ(first->szam, 2);
    }
    EXPECT_EQ(t.world.count<o_missed>(), c.combos == 2 ? 1 : 0) << "the lapsed one missed";
  }
}

TEST_F(FruitTest, ACutAfterTheComboWasEndedStartsANewOneAndNeverRevivesTheOld) {
  phase();
  bird(300, 300);
  auto ended = t.world.create<o_fruit_combo>();
  ended->szam = 3;
  ended->valid = true;
  ended->end();  // a sharp turn, earlier in the frame
  auto next = t.world.create<o_fruit_combo>();
  ASSERT_TRUE(next);
  // The ended combo leaves as soon as the new one is made, before any step. Its three hits are
  // still dealt by the step below, as 0.15, and are not added to the new combo's count.
  EXPECT_FALSE(ended);
  EXPECT_EQ(next->szam, 1);
  step();
  EXPECT_NEAR(damage_dealt(), 3 * 0.05, 1e-12) << "the ended one still hurts the bird";
  EXPECT_TRUE(next);
}

TEST_F(FruitTest, TwoFruitsCutInTheSameFrameMakeOneComboOfTwo) {
  phase();
  fruit(300, 300);
  fruit(340, 300);
  // At 200 pixels a frame, the blade passes both fruits in one held frame. The second cut must
  // join the combo that the first has just opened.
  stroke(100, 300, 500, 300, 2);
  ASSERT_EQ(t.world.count<o_fruit_combo>(), 1);
  EXPECT_EQ(combo()->szam, 2);
}

TEST_F(FruitTest, ASharpTurnEndsTheComboAndTheNextFruitStartsANewOne) {
  phase().ido_hatar = 1000;
  fruit(300, 300);
  stroke(100, 300, 500, 300, 4);
  ASSERT_NE(combo(), nullptr);
  // A handle is kept because the turn destroys the combo; a plain pointer would dangle at the
  // check below.
  const Handle<o_fruit_combo> first = combo()->handle();
  hold(500, 100);  // straight up: a turn of 90 degrees
  EXPECT_FALSE(first) << "ended at its step in the same frame";
  EXPECT_EQ(t.world.count<o_missed>(), 1);
  fruit(500, -100);
  hold(500, -100);  // the new fruit takes its first step
  hold(500, -300);
  ASSERT_NE(combo(), nullptr);
  EXPECT_EQ(combo()->szam, 1);
}

TEST_F(FruitTest, LiftingTheFingerEndsTheComboAtItsNextStep) {
  phase();
  bird(500, 300);
  fruit(300, 300);
  stroke(100, 300, 600, 300, 4);
  ASSERT_NE(combo(), nullptr);
  EXPECT_EQ(combo()->szam, 2);
  // release() runs a frame of its own, in which the combo goes; the damage for fruit and bird,
  // 0.1, needs the step after it.
  release(600, 300);
  EXPECT_EQ(t.world.count<o_fruit_combo>(), 0);
  step();
  EXPECT_NEAR(damage_dealt(), 2 * 0.05, 1e-12);
}

// If the last point plus 2.5 times the last move leaves the view, the blade ends 100 pixels beyond
// that edge: 568 - 750 is above the top, so y becomes -100. Otherwise it runs on by 0.3 of the
// move: 320 + 100 stays inside, so x becomes 320 + 12 = 332.
TEST_F(FruitTest, AFlingOffTheScreenCarriesTheBladeBeyondTheEdge) {
  struct Case {
    const char* where;
    double dx, dy;  // the last move
    double x, y;    // the newest point after the release
  };
  // From (320, 568) on a 640 x 1136 view; 2.5 x the last move decides.
  const std::vector<Case> cases{{"off the top", 0, -300, 320, -100},
                                {"off the bottom", 0, 300, 320, 1236},
                                {"off the left", -200, 0, -100, 568},
                                {"off the right", 200, 0, 740, 568},
                                {"inside", 40, 0, 332, 568}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    t.world.destroy_all<Entity>();
    t.g.FRUIT_FOREGROUND = {};
    o_fruit_foreground& p = phase();
    press(320 - c.dx, 568 - c.dy);
    hold(320, 568);
    release(320, 568);
    EXPECT_DOUBLE_EQ(p.c_x[0], c.x);
    EXPECT_DOUBLE_EQ(p.c_y[0], c.y);
  }
}

TEST_F(FruitTest, ABeltPhaseEndsOnceItsDisplayFadedTheFruitLevelsNever) {
  o_fruit_foreground& belt = phase();
  const Handle<o_fruit_foreground> h = belt.handle();
  EXPECT_EQ(t.g.stat_fruit, 1);
  EXPECT_EQ(t.g.FRUIT_FOREGROUND.get(), &belt);
  for (int i = 0; i < 87; ++i) step();
  EXPECT_TRUE(h);
  step();  // ido 88 ...
  step();  // ... 89 >= 88.5
  EXPECT_FALSE(h);
  EXPECT_FALSE(t.g.FRUIT_FOREGROUND);

  t.g.fruit_ninja_map = true;
  t.g.level = 6;
  auto level = t.world.create<o_fruit_foreground>();
  // The refused phase yields an empty handle and is not counted, so stat_fruit goes from 1 to 2
  // and not to 3.
  EXPECT_FALSE(t.world.create<o_fruit_foreground>()) << "one phase on the fruit level";
  EXPECT_EQ(t.g.stat_fruit, 2);
  for (int i = 0; i < 300; ++i) step();
  EXPECT_TRUE(level);
}

// Scrolls the view 12 pixels a frame before the phase steps, as the bird does in a level.
struct o_test_view_scroll final : kind<o_test_view_scroll> {
  static constexpr std::string_view kName = "o_test_view_scroll";
  void on_step() { view().x += 12; }
};

TEST_F(FruitTest, AFastStrokeSwishesOnceWhileItsSoundPlaysAStillFingerNever) {
  struct Case {
    double length;  // on screen, over seven frames
    int swishes;
  };
  // The still finger comes first, pressed far from where the phase began.
  for (const Case& c : std::vector<Case>{{0, 0}, {50, 0}, {700, 1}}) {
    SCOPED_TRACE(c.length);
    t.world.destroy_all<Entity>();
    t.g.FRUIT_FOREGROUND = {};
    // Forgets the sounds of the case before, so that an old swish is neither counted nor taken for
    // one still playing.
    t.audio.plays.clear();
    t.audio.voices.clear();
    t.world.create<o_test_view_scroll>();
    o_fruit_foreground& p = phase();
    stroke(0, 300, c.length, 300, 7);
    EXPECT_EQ(plays_of("snd_ninjaswoosh"), c.swishes);
    if (c.length == 0) {
      // The view moves 96 pixels over the press and seven held frames. If the trail stayed behind
      // in the world, a finger at rest would look like a stroke of more than eighty pixels.
      EXPECT_LE(p.szum, 12) << "the trail rides with the view";
    }
  }
}

TEST_F(FruitTest, ABeltPhaseOutlastsItsLengthUntilAValidCombosDisplayHasFaded) {
  o_fruit_foreground& p = phase();
  const Handle<o_fruit_foreground> h = p.handle();
  // Starts the stroke late enough to matter: 60 frames, 5 for the stroke, the release and the
  // damage make 67, and a fade of 36 ends near 103, well past the usual 88.5.
  for (int i = 0; i < 60; ++i) step();
  bird(400, 300);
  fruit(300, 300);
  stroke(100, 300, 600, 300, 4);
  ASSERT_NE(combo(), nullptr);
  ASSERT_TRUE(combo()->valid);
  release(600, 300);
  step();  // the damage; the display fades from 2.5 by 1/15 a frame
  int frames = 0;
  // The cap keeps the loop finite should the phase never end; the upper bound below then fails.
  while (h && frames < 100) {
    step();
    ++frames;
  }
  // 2.5 falling by 1/15 a frame meets 0.1 after 36 frames; rounding decides that one.
  EXPECT_GE(frames, 36);
  EXPECT_LE(frames, 37);
}

// The limit is 88.5 - 15 = 73.5. The finger rests until then, so a changed newest point could only
// come from the last move.
TEST_F(FruitTest, ABeltPhaseStopsTakingStrokesFifteenFramesBeforeItEnds) {
  o_fruit_foreground& p = phase();
  press(100, 300);
  for (int i = 0; i < 73; ++i) hold(100, 300);
  const double x = p.c_x[0];
  hold(400, 300);  // ido 74 is past 73.5
  EXPECT_DOUBLE_EQ(p.c_x[0], x);
}

TEST_F(FruitTest, AVolleyHasTwoToFourFruitsFromBelowTheGroundAndNeverAThird) {
  std::set<int> sizes;
  for (int seed = 0; seed < 60; ++seed) {
    t.world.destroy_all<Entity>();
    t.g.FRUIT_FOREGROUND = {};
    t.rng.seed(seed);
    o_fruit_foreground& p = phase();
    // Called directly and with no step after it, so the fruits are seen at their birth height.
    // Comparing whole sets over 60 seeds demands that 2, 3 and 4 each turn up and that no other
    // size does.
    p.volley();
    std::vector<double> xs;
    t.world.each<o_fruit_fruit>([&](o_fruit_fruit& f) {
      EXPECT_EQ(f.y, kGroundY + 400);
      xs.push_back(f.x);
    });
    sizes.insert(static_cast<int>(xs.size()));
  }
  EXPECT_EQ(sizes, (std::set<int>{2, 3, 4}));
}

TEST_F(FruitTest, TheFruitLevelClearsTheSceneAndThrowsAVolleyEverySixtyToNinetyFrames) {
  t.g.fruit_ninja_map = true;
  t.g.level = 6;
  // A slash serves as scenery here: set to depth 41, it lies just beyond the limit of 40.
  auto sky = t.world.create<o_fruit_slash>();
  sky->depth = 41;
  item_on_slot<o_ninja_hud>(100);
  t.world.create<o_fruit_foreground>();
  EXPECT_EQ(t.world.count<a_hud>(), 0) << "belt items go at once";
  step();
  EXPECT_FALSE(sky) << "what lies deeper than 40 goes one frame later";
  EXPECT_EQ(t.world.count<o_fruit_background>(), 1);
  EXPECT_GE(t.world.count<o_fruit_fruit>(), 2) << "the first volley";
  std::vector<int> gaps;
  int last = 1, before = t.world.count<o_fruit_fruit>();
  for (int frame = 2; frame < 600; ++frame) {
    step();
    const int now = t.world.count<o_fruit_fruit>();
    if (now >= before + 2) {  // a volley, not one of the few extra fruits
      gaps.push_back(frame - last);
      last = frame;
    }
    before = now;
  }
  // Keeps the loop below from passing on an empty list. Even at the longest gap of 89, five gaps
  // take 445 of the 600 frames.
  ASSERT_GE(gaps.size(), 5u);
  for (int gap : gaps) {
    EXPECT_GE(gap, 60);
    EXPECT_LE(gap, 89);
  }
}

TEST_F(FruitTest, TheFruitItemStartsAPhaseAndBreaksInTwo) {
  o_ninja_hud& item = item_on_slot<o_ninja_hud>(100);
  step();
  // The press destroys the item, so its reference must not be used afterwards; the remaining
  // checks ask the world.
  press(item.drawn_x(), item.drawn_y());
  EXPECT_EQ(t.world.count<o_ninja_hud>(), 0);
  EXPECT_EQ(t.world.count<o_fruit_foreground>(), 1);
  EXPECT_EQ(t.g.stat_fruit, 1);
  std::vector<o_fruit_darab*> halves = all<o_fruit_darab>();
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(halves[0]->im, 1);
  EXPECT_EQ(halves[1]->im, 2);
  EXPECT_LT(halves[0]->x_speed, halves[1]->x_speed) << "half 1 is thrown back";
  EXPECT_GT(halves[0]->y_speed, halves[1]->y_speed) << "and up less";
  EXPECT_LT(halves[1]->depth, -70) << "in front of the belt";
  EXPECT_EQ(plays_of("snd_fruitninjaselect"), 1);
  EXPECT_EQ(plays_of("snd_weaponselect"), 0);
}

}  // namespace
}  // namespace pp
