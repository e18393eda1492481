// The theme scenery that acts: the easter egg's tilt gesture, the Egypt box and its breaking,
// the pyramid's round, the cows, the castle's houses and the slingshot range's ruins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/pipes.h"
#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "support/fakes.h"
#include "weapons/o_explosion.h"
#include "world/o_abird_map.h"
#include "world/o_castle.h"
#include "world/o_cow.h"
#include "world/o_easter_dude.h"
#include "world/o_egypt_box.h"
#include "world/o_pyramid.h"

namespace pp::testing {
namespace {

// A portrait view at the world's start, the ground at 684; the view scrolls only when asked.
class SceneryTest : public ::testing::Test {
 protected:
  // The context points at the fixture's own Draw, so whatever an entity draws during a frame ends
  // in the null graphics. The sound ids are kept because the tests count plays by id.
  SceneryTest() {
    t.ctx.draw = &draw;
    t.view.w = t.view.window_w = 640;
    t.view.h = t.view.window_h = 1136;
    scream = t.add_sound("sound_scream");
    moo1 = t.add_sound("snd_cow1");
    moo2 = t.add_sound("snd_cow2");
    t.assets.add_sprite({"s_cow", 4, 24, 16, 12, 16, {}});
    t.assets.add_sprite({"s_castle_house", 4, 32, 64, 16, 64, {}});
  }
  // Steps the world without touching the view, so an entity whose x changes here moved by its own
  // step.
  void frames(int n, const FrameInput& in = {}) {
    for (int i = 0; i < n; ++i) t.world.frame(in);
  }
  // The level scrolling as in play: the view and view_x move on by 12 a frame.
  void scroll(int n) {
    for (int i = 0; i < n; ++i) {
      // Both offsets move before the frame and stay equal, so an entity's step already sees the
      // new view. scroll(5) moves it by 60.
      t.g.view_x += 12;
      t.view.x = t.g.view_x;
      t.world.frame(FrameInput{});
    }
  }
  void tap(double x, double y) {
    // Takes a world point and subtracts the view's corner, since the input is in window pixels.
    // The press lasts one frame; the window position stays set afterwards.
    t.input.window_x = x - t.view.x;
    t.input.window_y = y - t.view.y;
    FrameInput in;
    in.pointer_pressed = in.pointer_held = true;
    t.world.frame(in);
  }

  TestGame t;
  NullGraphics graphics;
  // Declared after t and graphics because it is built from both; members are initialised in the
  // order of declaration.
  Draw draw{graphics, t.assets, t.view};
  SoundId scream = kNoAsset, moo1 = kNoAsset, moo2 = kNoAsset;
};

// ---- The easter egg ----

TEST_F(SceneryTest, TheEasterEggLaunchesAfterMoreThanSixtyTiltedFramesInARow) {
  struct Case {
    const char* what;
    std::string os;
    std::vector<double> tilts;  // tilt y, frame by frame
    bool classic;
    bool launched;
  };
  const std::vector<double> sixty(60, -0.3), sixty_one(61, -0.3);
  // 120 tilted frames in all, but no run longer than sixty, so a count that failed to restart
  // would launch the egg here.
  std::vector<double> broken = sixty;  // one level frame, then sixty again
  broken.push_back(0);
  broken.insert(broken.end(), sixty.begin(), sixty.end());
  std::vector<double> at_edge(61, -0.25);
  const Case cases[] = {
      {"61 tilted frames", "android", sixty_one, false, true},
      {"60 tilted frames", "android", sixty, false, false},
      {"an untilted frame restarts the count", "android", broken, false, false},
      {"-0.25 is not below it", "android", at_edge, false, false},
      {"iOS reads the axis the other way", "ios", std::vector<double>(61, 0.3), false, true},
      {"iOS, tilted the Android way", "ios", sixty_one, false, false},
      {"not during classic mode", "android", sixty_one, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame& g = t;
    // The cases share one fixture. The egg of the previous case has to go, and the flag is set
    // again below because a launch clears it.
    g.world.destroy_all<Entity>();
    g.g.easter_dude = true;
    g.g.classic_mode = c.classic;
    g.device.facts_.os = c.os;
    auto dude = g.world.create<o_easter_dude>(0, 0);
    for (const double tilt : c.tilts) {
      g.input.tilt_y = tilt;
      frames(1);
    }
    ASSERT_TRUE(dude);
    EXPECT_EQ(dude->eshet, c.launched);
    EXPECT_EQ(dude->visible, c.launched);
    EXPECT_EQ(g.g.easter_dude, !c.launched) << "cleared once it has shown";
  }
}

TEST_F(SceneryTest, TheLaunchedEasterEggScreamsRisesAndLeaves) {
  auto dude = t.world.create<o_easter_dude>(0, 0);
  t.input.tilt_y = -1;
  // The shortest hold that launches: the count has to pass sixty, so the 61st frame does it.
  frames(61);
  ASSERT_TRUE(dude->eshet);
  EXPECT_EQ(dude->y, 684);
  EXPECT_GE(dude->x, 480 - 100);
  EXPECT_LT(dude->x, 480 + 100);
  // Frames 1 to 19 after the launch are silent and the 20th plays the scream, so the two checks
  // pin the exact frame.
  frames(19);
  EXPECT_EQ(t.audio.plays_of(scream), 0);
  frames(1);
  EXPECT_EQ(t.audio.plays_of(scream), 1);
  // It rises ever faster, and is gone once over 100 pixels a frame.
  EXPECT_LT(dude->y_speed, 0);
  EXPECT_LT(dude->y, 684);
  frames(400);
  EXPECT_FALSE(t.world.exists<o_easter_dude>());
}

// ---- The Egypt box ----

TEST_F(SceneryTest, TheBoxWaitsBeyondTheEdgeThenHangsBehindTheNearestLowerPipe) {
  // Seen from the box's waiting place at 940, this pipe is 240 away and the one at 1400 is 460
  // away, so this one is chosen and the box lands at 700 + 170 = 870.
  t.world.create<o_pipe_up>(700, 500);
  t.world.create<o_pipe_up>(1400, 500);
  auto box = t.world.create<o_spelunky>(0, 0);
  EXPECT_EQ(box->y, 684 - 41);
  EXPECT_EQ(box->x, 640 + 300);
  // The wait is 300 frames: crt holds through the 299th and drops on the next, the same frame that
  // places the box.
  frames(299);
  EXPECT_TRUE(box->crt);
  frames(1);
  EXPECT_FALSE(box->crt);
  EXPECT_EQ(box->x, 700 + 170) << "the pipe nearest to 940";
  scroll(5);
  EXPECT_EQ(box->x, 870) << "placed once: it stays in the world";
}

TEST_F(SceneryTest, ATapInsideTheBoxOrABlastNearItBreaksIt) {
  struct Case {
    const char* what;
    double dx, dy;  // from the box
    bool blast;     // an explosion there, else a tap
    bool breaks;
  };
  // The taps bracket the box's half size: between 89 and 91 across, between 73 and 75 down. The
  // blast at (70, 70) is about 98.99 away and counts; one at exactly 100 does not.
  const Case cases[] = {
      {"tap on the middle", 0, 0, false, true},  {"tap inside a corner", 89, -73, false, true},
      {"tap just outside", 91, 0, false, false}, {"tap below", 0, 75, false, false},
      {"blast within 100", 70, 70, true, true},  {"blast at 100", 100, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<Entity>();
    auto box = t.world.create<o_spelunky>(0, 0);
    // Skips the 300 frame wait, so that the box can be put at a known x and broken in the very
    // next frame.
    box->crt = false;
    box->x = 400;
    // Copied first, as the offsets of the case are measured from where the box stands before the
    // frame that may destroy it.
    const double bx = box->x, by = box->y;
    if (c.blast) {
      t.world.create<o_explosion>(bx + c.dx, by + c.dy);
      frames(1);
    } else {
      tap(bx + c.dx, by + c.dy);
    }
    EXPECT_EQ(t.world.exists<o_spelunky>(), !c.breaks);
    EXPECT_EQ(t.world.count<o_spelunky_particle>(), c.breaks ? 5 : 0);
    EXPECT_EQ(t.world.count<o_spelunky_rope>(), c.breaks ? 1 : 0);
  }
}

TEST_F(SceneryTest, TheBoxPiecesFlyUpFallAndLeaveBelowTheView) {
  auto box = t.world.create<o_spelunky>(0, 0);
  box->crt = false;
  box->x = 400;
  // Sets off the breaking directly, without a tap or an explosion entity in the world.
  box->explosion = true;
  frames(1);
  std::vector<int64_t> pieces;
  t.world.each<o_spelunky_particle>([&](o_spelunky_particle& p) {
    pieces.push_back(p.im);
    EXPECT_GE(p.x_speed, -8);
    EXPECT_LT(p.x_speed, 8);
    EXPECT_GE(p.y_speed, -20);
    EXPECT_LT(p.y_speed, -10);
    EXPECT_GE(p.depth, 5);
    EXPECT_LT(p.depth, 8);
  });
  // Compares order as well as content: each of the five images appears once, in the order the
  // world visits the pieces.
  EXPECT_EQ(pieces, (std::vector<int64_t>{0, 1, 2, 3, 4}));
  frames(120);
  EXPECT_EQ(t.world.count<o_spelunky_particle>(), 0);
  EXPECT_EQ(t.world.count<o_spelunky_rope>(), 1) << "the rope stays until the view passes it";
  // 60 frames move the view by 720, well past the box's x of 400.
  scroll(60);
  EXPECT_EQ(t.world.count<o_spelunky_rope>(), 0);
}

TEST_F(SceneryTest, ThereIsNoBoxInClassicMode) {
  t.world.create<o_spelunky>(0, 0);
  // Turned on after the box was made, so it is the box's step that removes it.
  t.g.classic_mode = true;
  frames(1);
  EXPECT_FALSE(t.world.exists<o_spelunky>());
}

// ---- The pyramid ----

TEST_F(SceneryTest, ThePyramidSlidesByAtHalfTheWorldsSpeedAndComesRound) {
  t.g.egyipt = true;
  // The x of 5000 is not kept: the pyramid picks its own place within the view's width.
  auto pyramid = t.world.create<o_piramis>(5000, 750);
  EXPECT_GE(pyramid->x, 0);
  EXPECT_LT(pyramid->x, 640);
  pyramid->x = 100;
  scroll(10);
  EXPECT_EQ(pyramid->x, 160);
  // The view gains 12 and the pyramid 6, so it goes from 541 to 547 pixels left of the view's
  // edge, just past the limit. The expected place uses the view after that scroll.
  pyramid->x = t.view.x - 541;
  scroll(1);  // left 6 on screen: past 546
  EXPECT_EQ(pyramid->x, t.view.x + 640 + 846);
  t.g.egyipt = false;
  frames(1);
  EXPECT_FALSE(t.world.exists<o_piramis>());
}

// ---- Cows ----

TEST_F(SceneryTest, ACowStandsStillInTheWorldAndMoosOnceWhenItMay) {
  int moos = 0, cows = 0;
  // Whether a cow may moo varies from one to the next, so forty are tried; the closing checks need
  // at least one that mooed and one that did not.
  for (int i = 0; i < 40; ++i) {
    t.world.destroy_all<Entity>();
    // The previous round left the view at 87 x 12 = 1044, past the place where the next cow is
    // made.
    t.g.view_x = t.view.x = 0;
    const int before = t.audio.plays_of(moo1) + t.audio.plays_of(moo2);
    auto cow = t.world.create<o_cow>(840, 650);
    ASSERT_TRUE(cow);
    EXPECT_GE(cow->depth, -15);
    EXPECT_LT(cow->depth, 15);
    EXPECT_TRUE(cow->irany == 1 || cow->irany == -1);
    // Read before scrolling, so the comparison uses what the cow was made with.
    const bool may = cow->can_muuu;
    EXPECT_GE(cow->muuu_x, 75);
    EXPECT_LT(cow->muuu_x, 640 - 75);
    // 86 x 12 = 1032, which is 192 past 840. One more frame makes it 204, beyond the 200 at which
    // the cow is removed.
    scroll(86);  // the view has passed it by 192 pixels
    ASSERT_TRUE(cow);
    EXPECT_EQ(cow->x, 840);
    const int after = t.audio.plays_of(moo1) + t.audio.plays_of(moo2);
    EXPECT_EQ(after - before, may ? 1 : 0) << "once, and only when it may";
    moos += after - before;
    cows += 1;
    scroll(1);
    EXPECT_FALSE(t.world.exists<o_cow>()) << "gone 200 pixels left of the view";
  }
  EXPECT_GT(moos, 0);
  EXPECT_LT(moos, cows);
}

TEST_F(SceneryTest, ACowSlidesOnWhileTheViewStands) {
  auto cow = t.world.create<o_cow>(500, 650);
  frames(3);
  // 12 a frame, the same amount that scroll moves the view by.
  EXPECT_EQ(cow->x, 500 - 36);
}

// ---- Castle houses ----

TEST_F(SceneryTest, TheCastleFillsTheViewWithHousesThenSendsMoreInFromTheRight) {
  t.g.castle = true;
  t.world.create<o_castle_map>(0, 0);
  ASSERT_EQ(t.world.count<o_castle_house>(), 2) << "view width / 640 x 2";
  t.world.each<o_castle_house>([](o_castle_house& h) {
    EXPECT_GE(h.depth, 15);
    EXPECT_LT(h.depth, 43);
    // The limit itself belongs to the larger scale: depth 22 gives 4, anything above it 3.
    EXPECT_EQ(h.scale, h.depth > 22 ? 3 : 4);
    EXPECT_GE(h.y, 684 + 30);
    EXPECT_LT(h.x, 640);
  });
  // One frame more than the longest gap, so at least one new house has come whatever gap was
  // drawn.
  frames(35);  // 15 to 34 frames apart
  EXPECT_GT(t.world.count<o_castle_house>(), 2);
  const o_castle_house* last = nullptr;
  t.world.each<o_castle_house>([&](o_castle_house& h) { last = &h; });
  // A house drifts right by depth / 15 a frame: deeper ones lag behind more slowly.
  const double x = last->x, depth = last->depth;
  // The house visited last is one of the newcomers: the first ones all started left of 640.
  EXPECT_GE(x, 640 + 150);
  // x and depth were copied above because last is read again after this step. A house of depth 30
  // would move by 2.
  frames(1);
  EXPECT_NEAR(last->x, x + depth / 15, 1e-9);
}

// ---- The slingshot range ----

TEST_F(SceneryTest, TheSlingshotRangeLaysItsRuinsAfterItsWaitAndLeavesWithItsTheme) {
  t.g.pipe_ruins_in_map = true;
  auto map = t.world.create<o_abird_map>(0, 0);
  EXPECT_EQ(map->sling_x, 640 + 2400);
  EXPECT_EQ(map->sling_y, 684 + 20);
  // The ruins come on frame 330. Until then the slingshot's place moves right by 4 a frame, 1316
  // in all.
  frames(329);
  EXPECT_EQ(t.world.count<o_pipe_ruins>(), 0);
  EXPECT_EQ(map->sling_x, 640 + 2400 + 4 * 329);
  frames(1);
  // Kept to compare with after 400 more frames, which would show a second laying.
  const int ruins = t.world.count<o_pipe_ruins>();
  EXPECT_LE(ruins, 6);
  t.world.each<o_pipe_ruins>([](o_pipe_ruins& r) {
    EXPECT_GE(r.im, 3) << "the range's own ruins";
    EXPECT_LE(r.im, 8);
  });
  frames(400);
  EXPECT_EQ(t.world.count<o_pipe_ruins>(), ruins) << "laid once";
  t.g.pipe_ruins_in_map = false;
  frames(1);
  EXPECT_FALSE(t.world.exists<o_abird_map>());
}

}  // namespace
}  // namespace pp::testing
