#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/pipes.h"
#include "shell/game_state.h"
#include "weapons/belt_fixture.h"
#include "weapons/o_abird.h"
#include "weapons/o_explosion.h"

namespace pp {
namespace {

class AbirdTest : public testing::BeltTest {
 protected:
  AbirdTest() { t.g.sound = true; }

  // A sleeping bird taken from the belt and held at (x, y) for a frame.
  o_abird& held_bird(double x, double y) {
    t.g.slot_speed = 0;
    o_abird_hud& item = item_on_slot<o_abird_hud>(300);
    step();
    press(item.drawn_x(), item.drawn_y());
    EXPECT_EQ(t.world.count<o_abird_hud>(), 0);
    hold(x, y);
    return *t.world.first<o_abird>();
  }
  // A flying bird that is `age` seconds old, its test point at (x + 50, y).
  o_abird_ruvo& flying(double x, double y, double age = 1) {
    auto bird = t.world.create<o_abird_ruvo>(x, y);
    bird->ido = age;
    return *bird;
  }
  o_pipe& steel(o_pipe& pipe) {
    pipe.type = "steel";
    pipe_type(pipe);
    return pipe;
  }
  int plays(const std::string& name) const { return t.audio.plays_of(t.assets.sound(name)); }
};

// The target is at view top + 180: 120 pixels below it still counts; a pixel lower is a miss.
// Below the ground line the bird is thrown away and counts neither way.
TEST_F(AbirdTest, ReleaseHeightJudgesTheThrow) {
  struct Case {
    double finger_y;
    bool launched;
    int misses, good;  // abird_miss and tut_first_abird_num after it
    double success;    // the "angry_ruvo" event's parameter; -1: no event
  };
  for (const Case& c : std::vector<Case>{{300, true, 0, 2, 1},
                                         {301, true, 3, 1, 0},
                                         {kGroundY - 1, true, 3, 1, 0},
                                         {kGroundY, false, 2, 1, -1}}) {
    SCOPED_TRACE(c.finger_y);
    t.world.destroy_all<Entity>();
    t.analytics.events.clear();
    t.g.abird_miss = 2;
    t.g.tut_first_abird_num = 1;
    o_abird& bird = held_bird(200, 500);
    release(200, c.finger_y);
    EXPECT_EQ(bird.robbanhat, c.launched);
    EXPECT_EQ(bird.esik, !c.launched);
    EXPECT_EQ(t.g.abird_miss, c.misses);
    EXPECT_EQ(t.g.tut_first_abird_num, c.good);
    if (c.success < 0) {
      EXPECT_EQ(t.analytics.count("angry_ruvo"), 0);
    } else {
      EXPECT_EQ(t.analytics.find("angry_ruvo").param("success"), c.success);
    }
    step();
    EXPECT_EQ(t.world.count<o_abird_ruvo>(), c.launched ? 1 : 0);
  }
}

TEST_F(AbirdTest, LaunchCountsAndCriesInTurnAndTheHeldBirdFadesInTenFrames) {
  t.g.first_angry_ruvo = true;
  t.g.stat_abird = 4;
  held_bird(200, 200);
  release(200, 200);
  step();
  ASSERT_EQ(t.world.count<o_abird_ruvo>(), 1);
  const o_abird_ruvo& bird = *t.world.first<o_abird_ruvo>();
  EXPECT_EQ(t.g.stat_abird, 5);
  EXPECT_EQ(t.assets.sound_info(bird.this_sound).name, "snd_jetbird3");  // 5 mod 3 = 2
  EXPECT_EQ(plays("snd_jetbird3"), 1);
  EXPECT_DOUBLE_EQ(t.audio.gain(bird.this_sound), t.g.abird_volume);
  EXPECT_EQ(bird.start_x, 200);  // where the finger was lifted
  EXPECT_FALSE(t.g.first_angry_ruvo);
  EXPECT_EQ(t.analytics.count("first angry bird"), 1);

  // A second bird: the first-use event is not sent again.
  for (int i = 0; i < 8; ++i) step();
  EXPECT_EQ(t.world.count<o_abird>(), 1);
  step();
  EXPECT_EQ(t.world.count<o_abird>(), 0);
  o_abird& second = held_bird(220, 220);
  release(220, 220);
  EXPECT_TRUE(second.robbanhat);
  EXPECT_EQ(t.analytics.count("first angry bird"), 1);
}

TEST_F(AbirdTest, HintShowsByTheABArm) {
  struct Case {
    std::string arm;
    int misses, good;
    bool menu, shown;
  };
  for (const Case& c : std::vector<Case>{{"NORMAL", 2, 0, false, false},
                                         {"NORMAL", 3, 5, false, true},
                                         {"FRIRST3", 0, 2, false, true},
                                         {"FRIRST3", 0, 3, false, false},
                                         {"FRIRST3", 3, 3, false, true},
                                         {"ALWAYS", 0, 9, false, true},
                                         {"ALWAYS", 0, 9, true, false}}) {
    SCOPED_TRACE(c.arm + " misses " + std::to_string(c.misses) + " good " + std::to_string(c.good) +
                 (c.menu ? " menu" : ""));
    t.g.ab_abird_fallback = c.arm;
    t.g.abird_miss = c.misses;
    t.g.tut_first_abird_num = c.good;
    EXPECT_EQ(abird_hint_shown(t.g, c.menu), c.shown);
  }
}

TEST_F(AbirdTest, HintFadesInAwayFromTheTargetAndOpensOutNearIt) {
  t.g.ab_abird_fallback = "ALWAYS";
  o_abird& bird = held_bird(100, 600);
  for (int i = 0; i < 30; ++i) hold(100, 600);
  EXPECT_EQ(bird.cel_x, 640 / 2 - 20);
  EXPECT_EQ(bird.cel_y, 180);
  EXPECT_GT(bird.tut_alp, 0.95);
  EXPECT_LT(bird.plusztav, 0.05);
  for (int i = 0; i < 30; ++i) hold(bird.cel_x + 90, bird.cel_y);  // within 95 pixels
  EXPECT_LT(bird.tut_alp, 0);
  EXPECT_GT(bird.plusztav, 0.95);
  EXPECT_NEAR(bird.tav, 150, 3);
}

TEST_F(AbirdTest, FlyingBirdKeepsItsPlaceOnTheScreenUntilItsTimeIsUp) {
  o_abird_ruvo& bird = flying(300, 400, 0);
  for (int i = 0; i < 150; ++i) {
    t.view.x += 12;
    step();
  }
  EXPECT_NEAR(bird.x - t.view.x, 300, 1);
  EXPECT_GT(bird.elet, 0);
  EXPECT_LT(bird.scale, 1.01);
  for (int i = 0; i < 30; ++i) {
    t.view.x += 12;
    step();
  }
  EXPECT_EQ(bird.elet, 0);  // past 5.5 seconds: it falls
  EXPECT_GT(bird.y_speed, 5);
}

TEST_F(AbirdTest, NormalPipeIsCutAtTheTestPointAndCostsALifePoint) {
  struct Case {
    std::string where;
    bool upper;
    double y;  // the bird's height
    bool cut;
  };
  // Upper pipe mouth at 300; lower pipe top at 500, reached 25 pixels higher, cut only above
  // the ground line + 10.
  for (const Case& c :
       std::vector<Case>{{"upper, inside", true, 290, true},
                         {"upper, below the mouth", true, 310, false},
                         {"lower, 20 above its top", false, 480, true},
                         {"lower, 30 above its top", false, 470, false},
                         {"lower, below the ground", false, kGroundY + 20, false}}) {
    SCOPED_TRACE(c.where);
    t.world.destroy_all<Entity>();
    if (c.upper)
      t.world.create<o_pipe_down>(300, 300);
    else
      t.world.create<o_pipe_up>(300, 500);
    o_abird_ruvo& bird = flying(292, c.y);  // test point x 342, inside 300..384
    const o_pipe& pipe = *t.world.first<o_pipe>();
    const double mouth = pipe.y;
    step();
    EXPECT_EQ(bird.elet, c.cut ? 99 : 100);
    EXPECT_EQ(t.world.count<o_pipe_piece>(), c.cut ? 1 : 0);
    EXPECT_EQ(pipe.y != mouth, c.cut);
    if (c.cut) {
      ASSERT_NE(t.world.first<o_explosion>(), nullptr);
      EXPECT_DOUBLE_EQ(t.world.first<o_explosion>()->erosseg, 0.2);
    }
  }
}

TEST_F(AbirdTest, LastLifePointCutMakesItFallAtOnce) {
  t.world.create<o_pipe_down>(300, 300);
  o_abird_ruvo& bird = flying(292, 290);
  bird.elet = 1;
  step();
  EXPECT_EQ(bird.elet, 0);
  EXPECT_EQ(bird.y_speed, 0.5);
}

// A steel pipe stops a fresh bird once, hanging or standing; a bird that is falling or not
// yet 0.2 seconds old passes in front of it.
TEST_F(AbirdTest, SteelPipeBouncesAFreshBirdOnce) {
  struct Case {
    std::string who;
    bool upper;
    double age, life;
    bool bounces;
  };
  for (const Case& c : std::vector<Case>{{"upper", true, 1, 100, true},
                                         {"lower", false, 1, 100, true},
                                         {"0.2 s old", true, 0.2, 100, false},
                                         {"falling", false, 1, 0, false}}) {
    SCOPED_TRACE(c.who);
    t.world.destroy_all<Entity>();
    t.audio.plays.clear();
    o_pipe& pipe = c.upper ? static_cast<o_pipe&>(*t.world.create<o_pipe_down>(300, 300))
                           : *t.world.create<o_pipe_up>(300, 500);
    steel(pipe);
    o_abird_ruvo& bird = flying(292, c.upper ? 290 : 510, c.age);
    bird.elet = c.life;
    const double mouth = pipe.y;
    step();
    EXPECT_EQ(bird.rotate_falling, c.bounces);
    EXPECT_EQ(pipe.y, mouth);  // steel is never cut
    EXPECT_EQ(t.world.count<o_pipe_piece>(), 0);
    if (!c.bounces) {
      EXPECT_GT(bird.x_speed, 0);
      continue;
    }
    EXPECT_EQ(bird.elet, 0);
    EXPECT_LT(bird.x_speed, 0);
    EXPECT_EQ(bird.depth, 16);
    // The bounce's trail section, on the pipe's centre line, before the trail timer's.
    EXPECT_EQ(bird.aktual, 2);
    EXPECT_DOUBLE_EQ(bird.s_x[1], 342);
    EXPECT_EQ(plays("snd_abird_steel_pipe"), 1);
    EXPECT_EQ(t.audio.voices[bird.this_sound].gain, 0);
    EXPECT_EQ(t.audio.voices[bird.this_sound].fade_ms, 500);
    // Still touching the pipe next frame: no second bounce.
    bird.x = 292;
    step();
    EXPECT_LT(bird.x_speed, 0);
    EXPECT_EQ(plays("snd_abird_steel_pipe"), 1);
  }
}

TEST_F(AbirdTest, TrailGrowsEveryFourFramesUpToItsLength) {
  o_abird_ruvo& bird = flying(120, 400, 0);
  // ceil(120 x (640 / 640) / 12.1 / 4 + 5) = 8 sections.
  EXPECT_EQ(bird.hossz, 8);
  EXPECT_EQ(bird.meret, 1);
  EXPECT_DOUBLE_EQ(bird.alp[0], -0.1);
  step();
  EXPECT_EQ(bird.aktual, 1);  // one frame after launch
  for (int i = 0; i < 4; ++i) step();
  EXPECT_EQ(bird.aktual, 2);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(bird.meret, 8);
  EXPECT_EQ(bird.aktual, 17);
  // Each section 1/15 more opaque than the one before, up to 1.
  EXPECT_NEAR(bird.alp[10 % 8], -0.1 + 10.0 / 15, 1e-9);
  EXPECT_DOUBLE_EQ(bird.alp[17 % 8], 1);
}

TEST_F(AbirdTest, PlantBlastTakesTheLifeOfBirdsWithin75Pixels) {
  o_abird_ruvo& close = flying(300, 300);
  o_abird_ruvo& distant = flying(300, 376);
  plant_blast_hits_slingshot_birds(t.world, 300, 301);
  EXPECT_LE(close.elet, 0);
  EXPECT_EQ(distant.elet, 100);
}

}  // namespace
}  // namespace pp
