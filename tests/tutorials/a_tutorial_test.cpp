// What the tutorials share: the items' highlight and the demonstration clock.
#include "tutorials/a_tutorial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/game_state.h"

namespace pp {
namespace {

TEST(TutorialHighlight, PulsesOnlyInTheGroupThatHasItAndGrowsWhileWanted) {
  GameState g;
  g.item_time = 0;  // cos(0): the pulse at its top
  Highlight h;
  // Enough steps to bring m within 0.001 of 1, so the alphas below show the pulse alone.
  for (int i = 0; i < 60; ++i) h.step(true);
  EXPECT_NEAR(h.m, 1, 1e-3);
  g.item_effect_aviable = true;
  EXPECT_NEAR(h.alpha(g), 1, 1e-3);
  g.item_time = 3.5 * M_PI;  // the pulse at its bottom
  EXPECT_NEAR(h.alpha(g), 0, 1e-9);
  g.item_effect_aviable = false;
  // Back at the top of the pulse, so the zero can only come from the flag.
  g.item_time = 0;
  EXPECT_EQ(h.alpha(g), 0) << "no pulse at all in the other group";

  h.step(false);
  EXPECT_NEAR(h.m, 1 - 1.0 / 7, 1e-3) << "it fades a seventh of the way each frame";
}

TEST(TutorialDemoClock, ACycleStartsOnlyWhenTheLastIsOverAndFadesAtBothEnds) {
  DemoClock c(25);
  EXPECT_TRUE(c.over());
  c.restart();
  EXPECT_EQ(c.t, 0);
  EXPECT_EQ(c.cycles, 1);
  for (int i = 0; i < 10; ++i) c.step();
  c.restart();  // too early: ignored
  EXPECT_EQ(c.t, 10);
  EXPECT_EQ(c.cycles, 1);

  struct Case {
    double t, alpha;
  };
  // With a length of 25, 2.5 is halfway through the rise from 0 to 5, and 22.5 halfway through the
  // fall from 20 to 25.
  for (const Case k :
       {Case{0, 0}, Case{2.5, 0.5}, Case{5, 1}, Case{20, 1}, Case{22.5, 0.5}, Case{25, 0}}) {
    c.t = k.t;
    EXPECT_NEAR(c.alpha(5, 20), k.alpha, 1e-9) << k.t;
  }
  c.t = 15;
  // Frame 15 is 10 of the 20 frames along, so 100 + 0.5 * 200 = 200.
  EXPECT_NEAR(c.along(100, 300, 5, 25), 200, 1e-9) << "straight steps between frames 5 and 25";
  c.t = 30;
  EXPECT_NEAR(c.along(100, 300, 5, 25), 300, 1e-9);
  // The clock was put at 30, beyond its length of 25, so steps no longer move it.
  for (int i = 0; i < 40; ++i) c.step();
  EXPECT_EQ(c.t, 30) << "past its length it waits";
}

}  // namespace
}  // namespace pp
