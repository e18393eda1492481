// The level controller with the level's kinds around it; a loss of health is set by hand, as
// a hit number does in its timer.
#include "level/op.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "level/banners.h"
#include "level/defeat.h"
#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/pipes.h"
#include "menus/o_menu.h"
#include "menus/o_menu_loose.h"
#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "shell/level_tables.h"
#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

class QuietHaptics final : public Haptics {
 public:
  void play(int) override {}
  void stop_all() override {}
};

// Answers the level prompt with a chosen number.
class AnsweringMessages final : public Messages {
 public:
  void show(const std::string&, bool) override {}
  double prompt_number(const std::string& q, double) override {
    asked = q;
    return answer;
  }
  double answer = 0;
  std::string asked;
};

class OpTest : public ::testing::Test {
 protected:
  OpTest() {
    t.ctx.haptics = &haptics;
    t.ctx.draw = &draw;
    loose = t.add_sound("snd_loose");
    t.add_sound("snd_loose_recordreached");
    t.g.level = 5;  // no tutorial, no flies, no theme entity of its own
  }
  OP& start() {
    op = t.world.create<OP>();
    return *op;
  }
  void frames(int n, const FrameInput& in = {}) {
    for (int i = 0; i < n; ++i) t.world.frame(in);
  }
  // A hit of `hearts`, as a hit number applies it before the controller's step.
  void hit(double hearts) {
    t.g.heart -= hearts;
    frames(1);
  }
  FrameInput key(Key k) {
    FrameInput in;
    in.keys_pressed = {k};
    in.keys_held = {k};
    return in;
  }
  int plays_of(SoundId s) const { return t.audio.plays_of(s); }

  TestGame t;
  QuietHaptics haptics;
  NullGraphics graphics;
  Draw draw{graphics, t.assets, t.view};
  Handle<OP> op;
  SoundId loose = kNoAsset;
};

TEST_F(OpTest, LevelStartSetsTheThemeHeartsAndTheEntitiesOfTheLevel) {
  struct Case {
    int64_t level;
    int64_t stat_ruvo;
    const char* flag;  // the one theme flag on
    int ruins;
  };
  const std::vector<Case> cases = {
      {12, 0, "egyipt", 0},   {7, 0, "buza_map", 0},
      {3, 0, "ocean", 0},     {5, 0, "castle", 0},
      {9, 0, "minecraft", 0}, {6, 0, "fruit_ninja_map", 0},
      {11, 0, "hulla", 0},    {4, 0, "zombie_back", 0},
      {2, 0, "abird_map", 0}, {1, 2, "", 6},
      {1, 1, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    t.world.destroy_all<Entity>();
    t.g.level = c.level;
    t.g.stat_ruvo = c.stat_ruvo;
    start();
    const GameState& g = t.g;
    const std::vector<std::pair<std::string, bool>> flags = {
        {"egyipt", g.egyipt},       {"buza_map", g.buza_map},
        {"ocean", g.ocean},         {"castle", g.castle},
        {"minecraft", g.minecraft}, {"fruit_ninja_map", g.fruit_ninja_map},
        {"hulla", g.hulla},         {"zombie_back", g.zombie_back},
        {"abird_map", g.abird_map}};
    for (const auto& [name, on] : flags) EXPECT_EQ(on, name == c.flag) << name;
    EXPECT_EQ(g.pipe_ruins_in_map, c.level == 2);
    EXPECT_EQ(t.world.count<o_pipe_ruins>(), c.ruins);
    EXPECT_EQ(g.max_heart, get_max_heart(g, c.level));
    EXPECT_EQ(g.heart, g.max_heart);
    ASSERT_TRUE(g.RUVO);
    EXPECT_EQ(g.RUVO->x, g.RUVO_VIEW_X - 64);
    EXPECT_TRUE(g.HEALTHBAR && g.FOREGROUND);
    EXPECT_EQ(t.world.count<o_szam>(), 1);
  }
  // Each start is counted before it is reported.
  const auto& last = t.analytics.events.back();
  EXPECT_EQ(last.name, "level_start");
  EXPECT_EQ(last.param("level"), 1);
  EXPECT_EQ(last.param("count"), 2);
}

TEST_F(OpTest, ClockRunsOnlyWhileNoMenuIsUp) {
  start();
  frames(30);
  EXPECT_NEAR(t.g.timeleft, 119, 1e-9);
  EXPECT_NEAR(t.g.time_used_in_level, 1, 1e-9);
  auto menu = t.world.create<o_menu>();
  frames(30);
  EXPECT_NEAR(t.g.timeleft, 119, 1e-9) << "the intro holds the clock";
  t.g.timeleft = 5;
  frames(1);
  EXPECT_EQ(plays_of(loose), 0) << "no low-time sound while the menu is up";
  menu->destroy();
  t.g.heart = 0;
  frames(1);
  EXPECT_TRUE(t.world.exists<o_ruvo_rotate>());
  const double stopped = t.g.timeleft;
  frames(10);
  EXPECT_EQ(t.g.timeleft, stopped) << "a defeat stops the clock";
}

TEST_F(OpTest, LowTimeSoundPlaysOnceAtTenSecondsAndAgainAfterATimeBonus) {
  start();
  t.g.timeleft = 10.1;
  frames(3);
  EXPECT_EQ(plays_of(loose), 0);
  frames(1);
  EXPECT_EQ(plays_of(loose), 1) << "at 10 seconds";
  t.audio.finish(loose);
  frames(90);
  EXPECT_EQ(plays_of(loose), 1) << "a jingle that ended is not played again";
  t.g.timeleft += 15;  // a time bonus
  frames(1);
  t.g.timeleft = 10.01;
  frames(2);
  EXPECT_EQ(plays_of(loose), 2) << "back at 10 seconds after the bonus";
}

TEST_F(OpTest, KillInTheLastSecondsIsNoWinAndTheTimeOutHaltsTheLevel) {
  struct Case {
    double clock;
    bool defeat;
  };
  for (const Case c : {Case{1.2, false}, Case{1.3, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.clock);
    t.world.destroy_all<Entity>();
    start();
    t.g.timeleft = c.clock;
    t.g.heart = 0;
    frames(1);
    EXPECT_EQ(t.world.exists<o_ruvo_rotate>(), c.defeat);
  }
  // The last case runs out: once the clock is at -1.5 the lose menu freezes everything else.
  while (t.g.timeleft > -1.5) frames(1);
  EXPECT_FALSE(t.world.exists<o_menu_loose>());
  frames(1);
  EXPECT_TRUE(t.world.exists<o_menu_loose>());
  EXPECT_FALSE(t.world.exists<OP>()) << "the controller is frozen with the level";
  EXPECT_EQ(t.world.count<o_menu_loose>(), 1);
}

TEST_F(OpTest, BonusLevelTimeOutMakesNoLoseMenu) {
  t.g.level = 0;
  start();
  t.g.timeleft = -1.49;
  frames(3);
  EXPECT_FALSE(t.world.exists<o_menu_loose>());
}

TEST_F(OpTest, EachLossShedsFeathersTintsAndScaresTheBirdOnce) {
  start();
  frames(1);
  hit(0.1);
  const int feathers = t.world.count<o_ruvo_feather>();
  EXPECT_GE(feathers, 2);
  EXPECT_LE(feathers, 4);
  o_ruvo& bird = *t.g.RUVO;
  EXPECT_EQ(bird.scared, 19) << "set to 20, then counted down once by the bird's own step";
  std::vector<bool> red;
  for (int i = 0; i < 6; ++i) {
    red.push_back(bird.col == Color{255, 0, 0});
    frames(1);
  }
  EXPECT_EQ(red, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(t.world.count<o_ruvo_feather>(), feathers) << "one reaction per loss";
}

TEST_F(OpTest, HalfHealthTextsComeOncePerLevel) {
  struct Case {
    double max_heart, heart;
    std::vector<int64_t> texts;  // im of each o_half_text, in order
  };
  const std::vector<Case> cases = {
      {3, 1.6, {}},    {3, 1.4, {0}}, {3, 0.5, {0, 1}},  // both in one frame
      {1.5, 0.7, {}},                                    // the half-way text needs 2 hearts
      {1.5, 0.2, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heart);
    t.world.destroy_all<Entity>();
    start();
    t.g.max_heart = c.max_heart;
    t.g.heart = c.heart;
    frames(3);
    std::vector<int64_t> shown;
    t.world.each<o_half_text>([&](o_half_text& text) { shown.push_back(text.im); });
    EXPECT_EQ(shown, c.texts);
  }
}

// Hits as (frame, hearts) from the level start; the combos announced and the frames of combo.
TEST_F(OpTest, ComboNeedsAThirdOfAHeartWithinSixtyFrames) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> hits;
    int64_t announced;
  };
  const std::vector<Case> cases = {
      {"0.25 in 60 frames", {{0, 0.1}, {30, 0.15}}, 0},
      {"0.35 in 60 frames", {{0, 0.2}, {59, 0.15}}, 1},
      {"0.35 over 61 frames", {{0, 0.2}, {60, 0.15}}, 0},
      {"extended with 11 frames left", {{0, 0.35}, {79, 0.4}}, 1},
      {"new with 10 frames left", {{0, 0.35}, {80, 0.4}}, 2},
      // Not enough to extend the running combo: it ends, and the loss still in the window then
      // starts a new one.
      {"0.35 while running does not extend", {{0, 0.35}, {70, 0.35}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.world.destroy_all<Entity>();
    t.g.level = 5;
    start();
    t.g.max_heart = t.g.heart = t.g.last_heart = t.g.last_heart2 = 10;
    t.g.damage_combo = 0;  // the window sees the hits alone, not the combo's own ticks
    size_t next = 0;
    int first_end = -1;  // the frame at whose end the first combo had run out
    for (int f = 0; f < 200; ++f) {
      if (next < c.hits.size() && c.hits[next].first == f) t.g.heart -= c.hits[next++].second;
      frames(1);
      if (first_end == -1 && f > 0 && op->ruvo_combo == 0) first_end = f;
    }
    EXPECT_EQ(t.g.ruvo_number_combo, c.announced);
    if (c.name == std::string("0.35 while running does not extend")) {
      EXPECT_EQ(first_end, 89) << "the combo ran its 90 frames";
    }
  }
}

TEST_F(OpTest, ComboRunningItsNinetyFramesDealsSixTicksAndLaysSmoke) {
  start();
  t.g.max_heart = t.g.heart = t.g.last_heart = t.g.last_heart2 = 10;
  // Ticks too small to extend the combo through the window, so it runs its 90 frames.
  t.g.damage_combo = 0.001;
  frames(7);  // any phase of the combo timer
  o_ruvo& bird = *t.g.RUVO;
  op->ruvo_last_smoke_x = bird.x - 95;
  t.g.heart -= 0.35;
  frames(1);
  EXPECT_EQ(t.world.count<o_ruvo_combo>(), 1) << "announced";
  // The announcement moved the last smoke point to the bird: no puffs yet. Now 95 pixels.
  EXPECT_EQ(t.world.count<o_ruvo_smoke>(), 0);
  op->ruvo_last_smoke_x = bird.x - 95;
  frames(1);
  std::vector<double> ages;
  t.world.each<o_ruvo_smoke>([&](o_ruvo_smoke& puff) { ages.push_back(puff.im); });
  // A fresh combo's puffs start young, and have aged one frame in their own step since.
  EXPECT_EQ(ages, (std::vector<double>{1, 2, 3}));
  std::set<uint64_t> ticks;  // hit numbers live on after the combo: count each once
  for (int f = 0; f < 120; ++f) {
    frames(1);
    t.world.each<o_szam_sebzes>([&](o_szam_sebzes& n) {
      EXPECT_TRUE(n.combo);
      ticks.insert(n.id());
    });
  }
  EXPECT_EQ(ticks.size(), 6u);
  EXPECT_EQ(t.g.ruvo_time_in_combo, 90);
}

TEST_F(OpTest, WithParallaxOffTheSceneRestsAtItsAngleAndFollowsAiming) {
  start();
  t.g.parallax = false;  // as the quality level forces it
  t.input.tilt_x = 0.8;
  t.input.tilt_z = 0.6;
  frames(60);
  EXPECT_EQ(t.g.doles_x, 0);
  EXPECT_NEAR(t.g.doles, 0.8 * std::sin(13 * M_PI / 180), 1e-6);
  // Aiming with the finger at the top of the view tilts the scene.
  op->celzas = false;
  t.input.window_y = 0;
  frames(60);
  EXPECT_NEAR(t.g.doles, 0.8 * std::sin((13 + 45) * M_PI / 180), 1e-3);
}

TEST_F(OpTest, NeutralAngleFollowsASteadyHold) {
  start();
  t.input.tilt_z = -0.5;
  frames(300);  // ten seconds
  EXPECT_NEAR(op->doles_offset_2, op->doles_szog, 0.25);
  EXPECT_NEAR(t.g.doles, 0.8 * std::sin(13 * M_PI / 180), 3e-3) << "back at rest";
}

TEST_F(OpTest, SlowFramesLowerTheQualityOnceAfterFourJudgements) {
  struct Case {
    const char* name;
    int64_t micros_per_frame;
    int64_t raised_at;  // frame at which performance first rises; -1 never
  };
  // Measurements every 30 frames; judged at the 11th, forgiven three times four apart.
  const std::vector<Case> cases = {
      {"20 fps", 50000, 23 * 30}, {"no time elapsed", 0, 23 * 30}, {"30 fps", 33334, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.world.destroy_all<Entity>();
    t.g.performance = 0;
    start();
    int64_t raised = -1;
    for (int64_t f = 1; f <= 1200; ++f) {
      t.clock.micros_ += c.micros_per_frame;
      frames(1);
      if (raised == -1 && t.g.performance > 0) raised = f;
    }
    EXPECT_EQ(raised, c.raised_at);
    EXPECT_LE(t.g.performance, 1) << "at most once per level";
  }
}

TEST_F(OpTest, DisplayChangeRunsResizeOnce) {
  start();
  op->measure_number = 5;
  frames(1);
  EXPECT_EQ(op->measure_number, 5) << "no change, no resize";
  t.device.window_w_ = 640;
  t.device.window_h_ = 1136;
  frames(1);
  EXPECT_EQ(op->measure_number, 0) << "resize resets the frame-rate watch";
  EXPECT_EQ(t.view.w, 640);
  EXPECT_EQ(op->display_width, 640);
  op->measure_number = 5;
  frames(1);
  EXPECT_EQ(op->measure_number, 5);
}

TEST_F(OpTest, DebugKeys) {
  start();
  frames(1, key(Key::s));
  EXPECT_NEAR(t.g.timeleft, 3 - 1.0 / 30, 1e-9);
  const double before = t.g.timeleft;
  frames(3, key(Key::a));
  EXPECT_NEAR(t.g.timeleft, before - 3 - 3.0 / 30, 1e-9);
  frames(1, key(Key::space));
  EXPECT_EQ(t.g.doles_x, 0);
  t.g.timeleft = 60;
  frames(1, key(Key::d));
  EXPECT_EQ(t.g.heart, 0);
  EXPECT_TRUE(t.world.exists<o_ruvo_rotate>()) << "the defeat starts in the frame of the key";
}

TEST_F(OpTest, DebugKeyLStartsTheAnsweredLevelsIntro) {
  AnsweringMessages messages;
  messages.answer = 9;
  t.ctx.messages = &messages;
  t.world.set_rooms({{"rm_play", [](World& w) { w.create<OP>(); }}});
  t.world.start();
  frames(1, key(Key::l));
  EXPECT_EQ(messages.asked, "level?");
  EXPECT_EQ(t.g.level, 9);
  EXPECT_EQ(t.g.menu_autostart, 1000);
  EXPECT_EQ(t.g.splash_time, 1);
  EXPECT_EQ(t.g.timeleft, get_timeleft(8));
  EXPECT_EQ(t.g.timeleft_max, t.g.timeleft);
  EXPECT_EQ(t.g.temp_actual_level, 9);
  EXPECT_TRUE(t.g.minecraft) << "the room restarted into level 9";
}

}  // namespace
}  // namespace pp
