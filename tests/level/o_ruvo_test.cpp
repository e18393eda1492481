/*
 * Flies a bird through a small test world and checks its climbing and falling, steering, moods,
 * sprites and classic-mode control. The flight tests set the bird's fields and the game state in
 * `w.t.g` by hand, run whole frames and compare exact numbers. The mood and drawing tests call
 * `on_step` or `draw_bird` directly, so no scrolling or other entity interferes. Rows of a table
 * share one world, so whatever an earlier row left behind must be destroyed or set again before
 * the next one. A derived fixture at the end switches to classic mode, where taps replace the
 * target height.
 */
#include "level/o_ruvo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/banners.h"
#include "level/bird_world.h"
#include "level/defeat.h"
#include "level/o_gate.h"
#include "level/o_health_bar.h"

namespace pp {
namespace {

using testing::BirdWorld;
using Names = std::vector<std::string>;

class RuvoTest : public ::testing::Test {
 protected:
  // A bird at its station in the middle of the sky, past its first frame (so it may flap).
  Handle<o_ruvo> bird_at_station(double y = 400) {
    // The bird is moved only after it is made, because the station comes from its own
    // `station_x()`. Starting there keeps steering out of tests that look at height or sprites
    // alone.
    auto bird = w.make_bird(0, y);
    bird->x = bird->station_x();
    bird->time = 1;
    return bird;
  }

  BirdWorld w;
};

TEST_F(RuvoTest, FlapsBelowItsTargetAndBouncesOffTheGround) {
  struct Case {
    const char* what;
    double y, cel_y, y_speed;
    double y_speed_after;
  };
  // A frame adds 1.1 of gravity, and a flap brings the speed to -12 unless the bird already rises
  // faster: -20 becomes -18.9 and stays so. On the ground the speed becomes -12 outright, so there
  // even -20 is slowed, although the target at 800 calls for no flap.
  const Case cases[] = {
      {"falling below the target", 500, 400, 5, -12},
      {"rising slowly below the target", 500, 400, -5, -12},
      {"rising fast below the target keeps its speed", 500, 400, -20, -18.9},
      {"above the target only falls", 300, 400, 0, 1.1},
      {"on the ground bounces whatever its speed", 700, 800, -20, -12},
      {"deep in the ground bounces too", 900, 950, 30, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.t.world.destroy_all<o_ruvo>();
    auto bird = bird_at_station(c.y);
    bird->cel_y = c.cel_y;
    bird->y_speed = c.y_speed;
    w.frame();
    EXPECT_NEAR(bird->y_speed, c.y_speed_after, 1e-9);
    // The move uses the speed this frame has just set, not the one it began with: from 500 with
    // speed 5 the bird ends at 488.
    EXPECT_NEAR(bird->y, c.y + c.y_speed_after, 1e-9);
  }
}

TEST_F(RuvoTest, BelowItsTargetItFlapsEveryFrameUntilAbove) {
  auto bird = bird_at_station(700);
  bird->cel_y = 300;
  int flaps = 0;
  for (int i = 0; i < 60; ++i) {
    // Read before the frame, because the flap depends on the height at which the frame begins; the
    // move may already carry the bird past its target.
    const bool below = bird->y > bird->cel_y;
    w.frame();
    if (below) {
      EXPECT_LE(bird->y_speed, -12) << "frame " << i;
      ++flaps;
    }
  }
  EXPECT_GT(flaps, 10);
  EXPECT_LT(bird->y, 400);  // it climbed and now keeps near its target
  EXPECT_GT(bird->y, 200);
  EXPECT_EQ(w.plays("snd_birdflap"), 1);  // the sound plays until it ends, not once per flap
}

TEST_F(RuvoTest, NeverAboveTheCeiling) {
  auto bird = bird_at_station(110);
  // The target lies above the limit of 100, so the bird keeps pushing against it. Without the
  // limit the first frame would take it from 110 to 71.1.
  bird->cel_y = 50;
  bird->y_speed = -40;
  for (int i = 0; i < 5; ++i) {
    w.frame();
    EXPECT_EQ(bird->y, 100);
  }
}

TEST_F(RuvoTest, SwingTimeStopsFlapsAndLightensGravityUntilTheViewsEdge) {
  struct Case {
    const char* what;
    double view_fraction;  // where the bird is, across the view
    int first_flap;        // frame of its first flap, from 1
  };
  // A swing time of 25 blocks 24 frames, and the first flap comes in the 25th. Near either edge of
  // the view the remaining time no longer counts, so the bird flaps in frame 1.
  const Case cases[] = {
      {"mid-view: out of control for the whole knock", 0.5, 25},
      {"beyond 90% of the view: in control at once", 0.95, 1},
      {"before 5% of the view: in control at once", 0.02, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.t.world.destroy_all<o_ruvo>();
    w.t.g.view_x = 0;
    auto bird = bird_at_station(300);
    bird->x = (c.view_fraction * BirdWorld::kViewW) + 12;  // where it is after this frame's scroll
    bird->cel_y = 200;  // below its target: it flaps as soon as it may
    bird->kileng_ido = 25;
    int first_flap = 0;
    for (int frame = 1; frame <= 30 && first_flap == 0; ++frame) {
      const double before = bird->y_speed;
      w.frame();
      // A flap shows as a speed of -12 or less; a frame without one adds 0.8 instead of the usual
      // 1.1. The loop runs past 25, so a late flap is reported with its real frame.
      if (bird->y_speed <= -12)
        first_flap = frame;
      else
        EXPECT_NEAR(bird->y_speed - before, 0.8, 1e-9) << "frame " << frame;
    }
    EXPECT_EQ(first_flap, c.first_flap);
  }
}

TEST_F(RuvoTest, KeepsItsStationOnNarrowAndWideViews) {
  struct Case {
    double view_w;
    bool tablet;
    double station_from_left;  // pixels from the view's left edge
  };
  // The station shifts by half of what the view has beyond 640: 1136 gives (1136 - 640) / 2 = 248
  // to the right, 480 gives 80 to the left. A tablet uses an offset of 60 in place of 92.
  const Case cases[] = {
      {640, false, 372 - 92},
      {1136, false, 372 - 92 + 248},
      {640, true, 372 - 60},
      {480, false, 372 - 92 - 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_w);
    w.t.world.destroy_all<o_ruvo>();
    w.t.view.w = c.view_w;
    w.t.g.tablet = c.tablet;
    w.t.g.view_x = 0;
    auto bird = w.make_bird(100, 400);
    w.frames(900);
    // It steers before it moves, so after a frame it stands one frame's flight ahead.
    EXPECT_NEAR(bird->x - 12 - w.t.g.view_x, c.station_from_left, 1);
    // At its station the bird flies as fast as the view scrolls, 12 pixels a frame, and so stands
    // still on the screen.
    EXPECT_NEAR(bird->x_speed, 12, 0.05);
  }
}

TEST_F(RuvoTest, AfterTimeOutFleesOrFliesOffOnTheBonusLevel) {
  w.t.g.timeleft = -0.5;
  auto bird = bird_at_station();
  w.frames(600);
  EXPECT_NEAR(bird->x - 12 - w.t.g.view_x, 0.75 * BirdWorld::kViewW, 1);

  w.t.world.destroy_all<o_ruvo>();
  w.t.g.level = 0;
  bird = bird_at_station();
  w.frames(120);
  // At 32 against a scroll of 12 the bird gains 20 pixels a frame on the view, so it leaves on the
  // right instead of settling at a station.
  EXPECT_NEAR(bird->x_speed, 32, 0.1);
}

TEST_F(RuvoTest, AimsAtTheNextGatesGap) {
  struct Case {
    const char* what;
    double gate_y;
    double bird_x;
    std::vector<double> cel_y;  // after each frame
  };
  // The bird aims 50 pixels below a gate's centre; it starts aiming at 400.
  const double r = 8.0 / 9;
  // A gate at 250 means an aim of 300, so the target goes from 400 to 388.9 and then 379.0. A gate
  // at 450 means 500, taken in one step. The gate stands at 1000: 200 pixels ahead is near enough,
  // 240 is not.
  const Case cases[] = {
      {"a lower gap: at once", 450, 800, {500, 500}},
      {"a higher gap: 1/9 of the rest per frame", 250, 800, {300 + 100 * r, 300 + 100 * r * r}},
      {"too far ahead: not yet", 450, 760, {400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.t.world.destroy_all<o_ruvo>();
    w.t.world.destroy_all<o_gate>();
    w.t.g.view_x = c.bird_x - 280;
    w.t.world.create<o_gate>(1000, c.gate_y);
    w.t.world.create<o_gate>(1500, 100);  // the gate after it does not count yet
    auto bird = w.make_bird(c.bird_x, 400);
    bird->x_speed = 0;
    for (double expected : c.cel_y) {
      // A scroll of 0 keeps the view where the row put it while the aim is followed.
      w.frame(0);
      EXPECT_NEAR(bird->cel_y, expected, 1e-9);
    }
  }
}

TEST_F(RuvoTest, FacesAndWingBeatFollowItsMood) {
  struct Case {
    const char* what;
    double off_station;
    int frames_flown;
    double heart;
    int smoke_puffs;
    bool start_marker;
    int scared;
    int face;
    double wing_speed;
  };
  // Being far off station, a level start, low health or a smoke trail brings both the worried face
  // and the fast wing beat; a recent hit changes the face alone. Health of 0.7, against the 3 of
  // the other rows, is about 0.23 and so under a quarter.
  const Case cases[] = {
      {"calm at its station", 0, 100, 3, 0, false, 0, 0, 0.5},
      {"far from its station", 40, 100, 3, 0, false, 0, 1, 1.5},
      {"far, but in its first 15 frames", 40, 10, 3, 0, false, 0, 0, 0.5},
      {"the first frames of a level", 0, 100, 3, 0, true, 0, 1, 1.5},
      {"below a quarter of its health", 0, 100, 0.7, 0, false, 0, 1, 1.5},
      {"inside a combo's smoke trail", 0, 100, 3, 2, false, 0, 1, 1.5},
      {"one puff is no trail", 0, 100, 3, 1, false, 0, 0, 0.5},
      {"just hit", 0, 100, 3, 0, false, 5, 1, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Smoke and start markers must go as well as the bird, since either would still worry the bird
    // of the next row.
    w.t.world.destroy_all<o_ruvo>();
    w.t.world.destroy_all<o_ruvo_smoke>();
    w.t.world.destroy_all<o_szam>();
    w.t.g.heart = c.heart;
    // The puffs lie far away from the bird on purpose: their number decides, not their distance,
    // and two are enough.
    for (int i = 0; i < c.smoke_puffs; ++i) w.t.world.create<o_ruvo_smoke>(-10000, 0);
    if (c.start_marker) w.t.world.create<o_szam>();
    auto bird = bird_at_station();
    w.t.g.view_x += 12;  // the scroll of the frame below
    bird->x += 12 + c.off_station;
    bird->frame_numb = c.frames_flown;
    bird->scared = c.scared;
    // Stepping the bird alone leaves the puffs and the marker as they were placed, and makes
    // exactly one wing step and one count of `scared`.
    bird->on_step();
    EXPECT_EQ(bird->im_face, c.face);
    EXPECT_EQ(bird->im_wing_spd, c.wing_speed);
    EXPECT_EQ(bird->im_wing, c.wing_speed);  // one beat step from 0
    EXPECT_EQ(bird->scared, std::max(0, c.scared - 1));
  }
}

TEST_F(RuvoTest, WingBeatWrapsAfterSixFrames) {
  auto bird = bird_at_station();
  // The calm step of 0.5 lands exactly on 6, which is still kept; only the next step, to 6.5, goes
  // back to 0.
  bird->im_wing = 5.5;
  bird->on_step();
  EXPECT_EQ(bird->im_wing, 6);
  bird->on_step();
  EXPECT_EQ(bird->im_wing, 0);
}

TEST_F(RuvoTest, BodyShowsTheDamageOfTheLastHealthSegment) {
  auto bird = bird_at_station();
  bird->on_step();
  EXPECT_EQ(bird->im_body, 0) << "without a health bar the bird is whole";
  auto bar = w.t.world.create<o_health_bar>();
  w.t.g.HEALTHBAR = bar;
  // Each quarter of the fill lost adds a frame: 0.74 has lost 1.04 quarters and shows 1, 0.01 has
  // lost 3.96 and shows 3. A negative fill stays at the last frame, 4.
  const std::pair<double, double> cases[] = {{1, 0},    {0.8, 0}, {0.74, 1}, {0.5, 2},
                                             {0.01, 3}, {0, 4},   {-0.3, 4}};
  for (const auto& [fill, frame] : cases) {
    bar->c1 = fill;
    bird->on_step();
    EXPECT_EQ(bird->im_body, frame) << "fill " << fill;
  }
}

TEST_F(RuvoTest, DrawsBodyFaceShieldWingOrFire) {
  struct Case {
    const char* what;
    int64_t combo;
    double shield;
    int level;
    bool egypt, dungeon;
    Names drawn;
  };
  // Names are in drawing order, so the wing lies over the shield. The shield's frame is the worn
  // share times its frame count, rounded down: for Egypt 0.8 * 7 = 5.6 gives 5, for the block
  // shield 0.95 * 9 = 8.55 gives 8. A shield of exactly 0.01 is already left out.
  const Case cases[] = {
      {"plain", 0, 0, 3, false, false, {"s_ruvo_body:2", "s_ruvo_face:1", "s_ruvo_wing:3"}},
      {"shield half worn",
       0,
       0.5,
       3,
       false,
       false,
       {"s_ruvo_body:2", "s_ruvo_face:1", "s_shield:4", "s_ruvo_wing:3"}},
      {"the last frames of a combo do not burn",
       5,
       0,
       3,
       false,
       false,
       {"s_ruvo_body:2", "s_ruvo_face:1", "s_ruvo_wing:3"}},
      {"burning: the fire has no wing", 90, 0, 3, false, false, {"s_ruvo_fire:3"}},
      {"burning with a shield: the fire wing shows",
       90,
       1,
       3,
       false,
       false,
       {"s_ruvo_fire:3", "s_shield:0", "s_ruvo_wing_fire:3"}},
      {"the golden bird",
       0,
       0,
       0,
       false,
       false,
       {"s_ruvo_body_gold:2", "s_ruvo_face_gold:1", "s_ruvo_wing_gold:3"}},
      {"Egypt shield wears over 7 frames",
       0,
       0.2,
       12,
       true,
       false,
       {"s_ruvo_body:2", "s_ruvo_face:1", "s_shield_egypt:5", "s_ruvo_wing:3"}},
      {"block shield nearly gone: its last frame",
       0,
       0.05,
       9,
       false,
       true,
       {"s_ruvo_body:2", "s_ruvo_face:1", "s_shield_minecraft:8", "s_ruvo_wing:3"}},
      {"a shield below 0.01 is not drawn",
       0,
       0.01,
       3,
       false,
       false,
       {"s_ruvo_body:2", "s_ruvo_face:1", "s_ruvo_wing:3"}},
  };
  auto bird = bird_at_station();
  auto bar = w.t.world.create<o_health_bar>();
  w.t.g.HEALTHBAR = bar;
  // Set once for all rows, as only drawing follows and no step recomputes them. The wing's 3.7 is
  // drawn as frame 3.
  bird->im_body = 2;
  bird->im_face = 1;
  bird->im_wing = 3.7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar->c2 = c.shield;
    w.t.g.level = c.level;
    w.t.g.egyipt = c.egypt;
    w.t.g.minecraft = c.dungeon;
    EXPECT_EQ(w.drawing([&] { bird->draw_bird(c.combo, 7); }), c.drawn);
  }
}

TEST_F(RuvoTest, DrawsNothingButTheRingWhileASpinShowsIt) {
  auto bird = bird_at_station();
  bird->fruit_hitsize = 1;
  bird->fruit_hit_red_alp = 0.5;
  EXPECT_EQ(w.drawing([&] { bird->draw_bird(0, 0); }),
            (Names{"s_bomb_hitbox_shadow:0", "s_bomb_hitbox:0", "s_bomb_hitbox_red:0",
                   "s_ruvo_body:0", "s_ruvo_face:0", "s_ruvo_wing:0"}));
  // While this entity exists the bird's own sprites are left out, but the ring is still drawn. The
  // red layer is gone only because its alpha is 0.
  w.t.world.create<o_ruvo_rotate2>(bird->x, bird->y);
  bird->fruit_hit_red_alp = 0;
  EXPECT_EQ(w.drawing([&] { bird->draw_bird(0, 0); }),
            (Names{"s_bomb_hitbox_shadow:0", "s_bomb_hitbox:0"}));
}

TEST_F(RuvoTest, AfterTimeOutTheFaceIsCalm) {
  auto bird = bird_at_station();
  bird->im_face = 1;
  // Zero already counts as time out. The worried face is replaced while drawing, since no step
  // runs between setting `im_face` and the check.
  w.t.g.timeleft = 0;
  EXPECT_EQ(w.drawing([&] { bird->draw_bird(0, 0); }),
            (Names{"s_ruvo_body:0", "s_ruvo_face:0", "s_ruvo_wing:0"}));
}

TEST_F(RuvoTest, ShakesTheViewByTheShakeDistance) {
  bird_at_station();
  w.t.g.view_y = 5;
  w.t.g.kamera_shake_dist = 10;
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    w.frame();
    EXPECT_LE(std::abs(w.t.view.x - w.t.g.view_x), 3);
    EXPECT_LE(std::abs(w.t.view.y - w.t.g.view_y), 4);
    // Collected over all the frames, because a single shake may happen to be zero sideways.
    moved |= w.t.view.x != w.t.g.view_x;
  }
  EXPECT_TRUE(moved);
  // `g.view_x` and `g.view_y` hold the place without the shake, so the shown view returns to them
  // exactly and no offset builds up.
  w.t.g.kamera_shake_dist = 0;
  w.frame();
  EXPECT_EQ(w.t.view.x, w.t.g.view_x);
  EXPECT_EQ(w.t.view.y, 5);
}

TEST_F(RuvoTest, TheCalmSettingHoldsTheViewStillButDrawsTheSameNumbers) {
  bird_at_station();
  w.t.g.kamera_shake_dist = 10;
  // The shake distance is still 10, so it is this setting that holds the view.
  w.t.g.calm = true;
  for (int i = 0; i < 10; ++i) {
    w.frame();
    EXPECT_EQ(w.t.view.x, w.t.g.view_x);
    EXPECT_EQ(w.t.view.y, w.t.g.view_y);
  }
}

class ClassicRuvoTest : public RuvoTest {
 protected:
  ClassicRuvoTest() {
    w.t.g.classic_mode = true;
    w.t.g.classic_wait_for_action = true;
  }
  // The press lasts for one frame, since the input is built anew for each call.
  void tap(double x, double y) {
    w.t.input.window_x = x;
    w.t.input.window_y = y;
    FrameInput in;
    in.pointer_pressed = true;
    w.frame(9, in);
  }
};

TEST_F(ClassicRuvoTest, HoversUntilATapOutsideThePauseCorner) {
  auto bird = w.make_bird(100, 450);
  w.frames(10, 9);
  EXPECT_EQ(w.t.g.view_x, 0);
  EXPECT_EQ(bird->x, 0.35 * BirdWorld::kViewW);
  // The hover swings 15 pixels around 470 and advances 9 degrees a frame from 0, so the tenth
  // frame stands at 81 degrees, about 484.8.
  EXPECT_NEAR(bird->y, 470 + 15 * std::sin(9 * 9 * M_PI / 180), 1e-9);
  EXPECT_EQ(bird->im_face, 2);

  tap(30, 30);  // the pause button's corner
  EXPECT_TRUE(w.t.g.classic_wait_for_action);
  tap(300, 600);
  EXPECT_FALSE(w.t.g.classic_wait_for_action);
  EXPECT_EQ(bird->y_speed, -22 + 2.5);  // the tap, then this frame's gravity
  EXPECT_EQ(w.plays("snd_birdflap"), 2);
}

TEST_F(ClassicRuvoTest, TheGroundCrashesItAndAHitMakesItFall) {
  w.t.g.classic_wait_for_action = false;
  auto bird = w.make_bird(300, 680);
  bird->y_speed = 10;
  w.frame(9);
  EXPECT_EQ(w.t.g.heart, 0.9 * 3);
  EXPECT_EQ(bird->y, 680);             // moved in, then back out
  EXPECT_EQ(bird->y_speed, -3 + 2.5);  // reversed at 0.3, then gravity
  EXPECT_FALSE(w.t.world.exists<o_ruvo_rotate>());
  // The crash frame only takes a tenth of the health and throws the bird back; the fall begins in
  // the frame after it.
  w.frame(9);
  auto* fall = w.t.world.first<o_ruvo_rotate>();
  ASSERT_NE(fall, nullptr);
  EXPECT_TRUE(fall->zuhan);
  EXPECT_EQ(fall->x_speed, 8.76);
}

}  // namespace
}  // namespace pp
