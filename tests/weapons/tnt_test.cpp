#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/o_szam_sebzes.h"
#include "level/pipes.h"
#include "shell/game_state.h"
#include "weapons/belt_fixture.h"
#include "weapons/o_tnt.h"
#include "weapons/o_tnt_explosion2.h"

namespace pp {
namespace {

class TntTest : public testing::BeltTest {
 protected:
  struct Gate {
    Handle<o_gate> gate;
    Handle<o_pipe_down> upper;
    Handle<o_pipe_up> lower;
  };

  // A gate of level 1 at (x, y) with its normal pipes, x to x + 84: the upper one's mouth
  // 125 pixels above y (at 275 for the usual 400), the lower one's top 125 below.
  Gate gate_at(double x, double y = 400) {
    Gate made{t.world.create<o_gate>(x, y), {}, {}};
    EXPECT_EQ(made.gate->y, y);
    t.world.each<o_pipe_down>([&](o_pipe_down& p) {
      if (p.x == x) made.upper = p.handle();
    });
    t.world.each<o_pipe_up>([&](o_pipe_up& p) {
      if (p.x == x) made.lower = p.handle();
    });
    EXPECT_TRUE(made.upper && made.lower);
    return made;
  }

  // A TNT taken from the belt and held at (x, y) for a frame.
  o_tnt& held_tnt(double x, double y) {
    t.g.slot_speed = 0;
    o_tnt_hud& item = item_on_slot<o_tnt_hud>(x - 76, kGroundY + 90);
    step();
    press(item.drawn_x(), item.drawn_y());
    EXPECT_EQ(t.world.count<o_tnt_hud>(), 0);
    hold(x, y);
    o_tnt* held = nullptr;
    t.world.each<o_tnt>([&](o_tnt& e) {
      if (e.held()) held = &e;
    });
    EXPECT_NE(held, nullptr);
    return *held;
  }

  int plays(const std::string& sound) const { return t.audio.plays_of(t.assets.sound(sound)); }
  int stops(const std::string& sound) const {
    return static_cast<int>(
        std::count(t.audio.stops.begin(), t.audio.stops.end(), t.assets.sound(sound)));
  }

  // Blasts made so far, in order of creation.
  std::vector<Vec2> blasts() {
    std::vector<Vec2> out;
    for (o_explosion2* b : all<o_explosion2>()) out.push_back({b->x, b->y});
    return out;
  }
};

TEST_F(TntTest, ReleasePlantsOnlyWithinFortyPixelsOfThePipeChosenByTheGapCentre) {
  enum Outcome { planted, dropped, on_steel, thrown_away };
  struct Case {
    const char* what;
    double x, y;
    Outcome outcome;
    bool lower = false;
    double gate_y = 0;  // the gate's centre moved here after its pipes were made (0: not)
    const char* upper_type = "normal";
    bool passed = false;     // the bird has passed the gate, which has gone; its pipes stay
    double next_gate_y = 0;  // the next gate, 325 pixels on, is made here (0: none)
  };
  // The pipes span x 300 to 384; the upper mouth is at 275, the lower top at 525.
  const std::vector<Case> cases{
      {"left of the lower pipe, 39 px", 261, 540, planted, true},
      {"left of the lower pipe, 40 px", 260, 540, dropped, true},
      {"right of the lower pipe, 39 px", 423, 540, planted, true},
      {"right of the lower pipe, 40 px", 424, 540, dropped, true},
      {"above the lower top, 39 px", 342, 486, planted, true},
      {"above the lower top, 40 px", 342, 485, dropped, true},
      {"below the upper mouth, 39 px", 342, 314, planted},
      {"below the upper mouth, 40 px", 342, 315, dropped},
      {"on a steel upper pipe", 342, 290, on_steel, false, 0, "steel"},
      // By the moved centre the TNT is below the gap: the lower pipe is tried, not the near one.
      {"near the upper pipe, below a moved centre", 342, 300, dropped, true, 250},
      {"on the ground line", 342, kGroundY, thrown_away},
      // A passed gate's pipes are told apart by the middle of their gap, not by the next gate.
      {"below a passed gate's upper mouth", 342, 300, planted, false, 0, "normal", true, 250},
      {"on a passed gate's lower pipe", 342, 600, planted, true, 0, "normal", true, 650},
      // 39 pixels beside it and high up, the next upper pipe's mouth is nearer than its own.
      {"beside the upper pipe high up", 423, 100, planted, false, 0, "normal", false, 275},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<Entity>();
    t.analytics.events.clear();
    t.audio.stops.clear();
    t.g.tnt_miss = 1;
    t.g.first_tnt = true;
    Gate g = gate_at(300);
    g.upper->type = c.upper_type;
    pipe_type(*g.upper);
    if (c.gate_y != 0) g.gate->y = c.gate_y;
    if (c.next_gate_y != 0) gate_at(625, c.next_gate_y);
    if (c.passed) g.gate->destroy();
    o_tnt& tnt = held_tnt(c.x, c.y);
    release(c.x, c.y);
    EXPECT_EQ(stops("snd_dynatick"), 1);
    EXPECT_EQ(tnt.robbanhat, c.outcome == planted);
    EXPECT_EQ(tnt.esik, c.outcome != planted);
    if (c.outcome != thrown_away) {
      EXPECT_EQ(tnt.irany, c.lower);
    }
    const char* event = c.outcome == planted    ? "tnt hit"
                        : c.outcome == dropped  ? "tnt miss"
                        : c.outcome == on_steel ? "tnt vasoszlop"
                                                : nullptr;
    const std::vector<std::string> expected =
        event ? std::vector<std::string>{event, "first tnt"} : std::vector<std::string>{};
    EXPECT_EQ(t.analytics.names(), expected);
    // A hit forgives the misses before it; a throw-away is neither.
    EXPECT_EQ(t.g.tnt_miss, c.outcome == planted ? 0 : c.outcome == thrown_away ? 1 : 2);
    if (c.outcome == dropped || c.outcome == on_steel) {
      // A failed planting drops straight down in front of the pipes.
      const double x = tnt.x, y = tnt.y;
      step();
      step();
      EXPECT_EQ(tnt.x, x);
      EXPECT_GT(tnt.y, y);
      EXPECT_EQ(tnt.depth_cel, -16);
    }
  }
}

TEST_F(TntTest, OnALowerPipeTheChainEatsDownToFiftyPixelsBelowTheGround) {
  Gate g = gate_at(300);
  const Handle<o_tnt> tnt = held_tnt(330, 515).handle();
  release(330, 515);
  int frames = 0;
  std::vector<int> blast_frames;
  size_t seen = 0;
  while (tnt && frames < 200) {
    step();
    ++frames;
    if (blasts().size() > seen) {
      seen = blasts().size();
      blast_frames.push_back(frames);
      EXPECT_FALSE(tnt && tnt->latszik);  // hidden from the first blast on
    }
  }
  ASSERT_LT(frames, 200);
  // The first blast on the sixth planted frame (the release's own step is the first), then
  // one every second frame.
  ASSERT_GE(blast_frames.size(), 3u);
  EXPECT_EQ(blast_frames[0], 5);
  for (size_t i = 1; i < blast_frames.size(); ++i)
    EXPECT_EQ(blast_frames[i] - blast_frames[i - 1], 2);
  for (const Vec2& b : blasts()) {
    EXPECT_GT(b.x, 300);  // on the pipe's body, near its centre line
    EXPECT_LT(b.x, 384);
  }
  // The last blasts fall below the pipe's base, which the ground keeps.
  EXPECT_GT(blasts().back().y + 10, kGroundY + 50);
  ASSERT_TRUE(g.lower);
  EXPECT_GT(g.lower->y, kGroundY);
  EXPECT_GT(t.world.count<o_pipe_up2>(), 1);
  EXPECT_EQ(g.upper->h, 450);  // the blasts stay on their pipe
  EXPECT_GE(plays("snd_dynaexplode"), 1);
  EXPECT_EQ(t.world.count<o_szam_sebzes>(), 0);  // the blasts themselves take no hearts
}

TEST_F(TntTest, OnAnUpperPipeTheChainStaysOnItsPipeOnceThatIsEatenUp) {
  Gate first = gate_at(300);
  Gate next = gate_at(625);
  first.upper->h = 150;  // short enough to be eaten whole before the chain reaches the top
  held_tnt(342, 290);
  release(342, 290);
  for (int i = 0; i < 200 && t.world.count<o_tnt>() > 0; ++i) step();
  EXPECT_EQ(t.world.count<o_tnt>(), 0);
  EXPECT_FALSE(first.upper) << "eaten up";
  EXPECT_EQ(next.upper->h, 450);
  for (const Vec2& b : blasts()) EXPECT_LT(b.x, 384);
  EXPECT_LT(blasts().back().y - 10, 0);  // the chain ends above the view's top
}

TEST_F(TntTest, ABlastThrowsTheBirdWithinTwoHundredPixels) {
  struct Case {
    double dx;
    bool thrown;
  };
  for (const Case& c : std::vector<Case>{{0, true}, {199, true}, {200, false}}) {
    SCOPED_TRACE(c.dx);
    t.world.destroy_all<Entity>();
    o_ruvo& b = bird(300 + c.dx, 400);
    auto blast = t.world.create<o_explosion2>(300, 400);
    blast->run_on_timer(0);
    // As hard at 199 pixels as at 0: the blast straight behind throws it forward.
    EXPECT_EQ(b.x_speed, c.thrown ? 12 + 7.5 : 0);
    EXPECT_EQ(b.kileng_ido, c.thrown ? 18 : 0);
  }
  t.world.destroy_all<o_ruvo>();
  frame(40);
  EXPECT_EQ(t.world.count<o_explosion2>(), 0);
}

TEST_F(TntTest, EachTntTakenIsCountedAndTicksUntilLetGoOrGone) {
  held_tnt(300, 300);
  EXPECT_EQ(t.g.stat_tnt, 1);
  EXPECT_EQ(plays("snd_dynatick"), 1);
  EXPECT_EQ(plays("snd_weaponselect"), 1);
  t.world.destroy_all<o_tnt>();
  EXPECT_EQ(stops("snd_dynatick"), 1);
  o_tnt& tnt = held_tnt(300, 300);
  EXPECT_EQ(t.g.stat_tnt, 2);
  release(300, kGroundY + 200);  // below its slot: it falls in front of the belt
  EXPECT_EQ(tnt.depth_cel, t.world.first<o_slot>()->depth - 0.05);
  EXPECT_EQ(stops("snd_dynatick"), 2);
  release(300, 300);  // a second release does nothing
  EXPECT_FALSE(tnt.robbanhat);
  for (int i = 0; i < 60 && t.world.count<o_tnt>() > 0; ++i) step();
  EXPECT_EQ(t.world.count<o_tnt>(), 0);  // 100 pixels below the view
  EXPECT_EQ(stops("snd_dynatick"), 2);
}

TEST_F(TntTest, AChainEndingWhileTheNextTntIsHeldLeavesItsTickOn) {
  gate_at(300);
  held_tnt(342, 515);
  release(342, 515);
  const int stopped = stops("snd_dynatick");
  o_tnt& next = held_tnt(600, 300);
  for (int i = 0; i < 100 && t.world.count<o_tnt>() > 1; ++i) hold(600, 300);
  ASSERT_EQ(t.world.count<o_tnt>(), 1);
  EXPECT_TRUE(next.held());
  EXPECT_EQ(stops("snd_dynatick"), stopped);
}

TEST_F(TntTest, TheHintShowsAfterThreeMissesOrAlwaysInOneGroupWhileTheTntIsHeldAway) {
  enum Tnt { none, held_far, held_near, planted };
  struct Case {
    const char* what;
    int misses;
    bool always;
    Tnt tnt;
    bool shown;
  };
  // The hint point of the upper pipe at (300, 275) is (342, 195).
  for (const Case& c : std::vector<Case>{
           {"two misses", 2, false, held_far, false},
           {"three misses", 3, false, held_far, true},
           {"three misses, held at the hint", 3, false, held_near, false},
           {"no TNT", 3, false, none, false},
           {"always, no miss", 0, true, held_far, true},
           {"always, a chain under way", 0, true, planted, false},
       }) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<Entity>();
    Gate g = gate_at(300);
    gate_at(900);
    t.g.tnt_fallback_always = c.always;
    if (c.tnt == held_far) held_tnt(600, 300);
    if (c.tnt == held_near) held_tnt(342, 240);
    if (c.tnt == planted) {
      held_tnt(942, 600);
      release(942, 600);
    }
    t.g.tnt_miss = c.misses;
    for (int i = 0; i < 12; ++i) hold(t.input.window_x, t.input.window_y);
    EXPECT_EQ(g.upper->tnt_alp > 0.5, c.shown) << g.upper->tnt_alp;
  }
}

}  // namespace
}  // namespace pp
