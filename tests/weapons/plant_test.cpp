#include <gtest/gtest.h>

#include <vector>

#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/pipes.h"
#include "level/tuning.h"
#include "shell/game_state.h"
#include "weapons/belt_fixture.h"
#include "weapons/o_plant.h"
#include "weapons/o_plant_ball.h"
#include "weapons/o_plant_hud.h"
#include "weapons/o_rock.h"
#include "weapons/plant_shooter.h"

namespace pp {
namespace {

// The view stands still at the origin, 640 x 1136: its centre x is 320, and the aim's middle
// height GROUND_Y / 2 - 25 is 317.
class PlantTest : public testing::BeltTest {
 protected:
  static constexpr double kCentreX = 320, kAimMiddleY = 317;

  PlantTest() { t.g.slot_speed = 0; }

  // A plant that has risen to its place, with `ttl` frames of service still to go.
  o_plant& risen_plant(double ttl = 1e9) {
    raise_plant(t.ctx, ttl);
    step(40);
    o_plant* plant = t.world.first<o_plant>();
    EXPECT_NE(plant, nullptr);
    EXPECT_LT(plant->bejon_y, 1);
    return *plant;
  }
  using BeltTest::step;
  void step(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  // Where the first touch puts the grab circle: 70 pixels below the head.
  double grab_x(const o_plant& p) const { return p.xx; }
  double grab_y(const o_plant& p) const { return p.yy + 70; }
  // The plant grabbed at its circle's centre; the finger stays down.
  void grab(const o_plant& p) { press(grab_x(p), grab_y(p)); }
  // The finger held (dx, dy) from the circle's centre, which stays where the touch put it.
  void pull(const o_plant& p, double dx = 0, double dy = 0) {
    hold(p.press_mouse_x + dx, p.press_mouse_y + dy);
  }

  // A ball about to reach the play plane at (x, y), flying nowhere.
  o_plant_ball& ball_at_plane(double x, double y, double depth = -6) {
    auto ball = t.world.create<o_plant_ball>(x, y);
    ball->depth = depth;
    ball->cel_x = x;
    ball->cel_y = y;
    return *ball;
  }
};

TEST_F(PlantTest, TheAimMovesThreeTimesAsFarAsTheFingerTheOtherWayWithinItsBounds) {
  struct Case {
    double dx, dy;  // the finger's pull from the grab circle's centre
    double aim_x, aim_y;
  };
  for (const Case& c : std::vector<Case>{{0, 0, kCentreX, kAimMiddleY},
                                         {-100, 0, kCentreX + 300, kAimMiddleY},
                                         {100, 0, kCentreX - 300, kAimMiddleY},
                                         {-150, 0, 640, kAimMiddleY},  // half the view's width
                                         {150, 0, 0, kAimMiddleY},
                                         {0, -50, kCentreX, kAimMiddleY + 150},
                                         {0, 120, kCentreX, kAimMiddleY - 300},  // 300 at most
                                         {0, -120, kCentreX, kAimMiddleY + 300}}) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    t.world.destroy_all<Entity>();
    o_plant& plant = risen_plant();
    grab(plant);
    pull(plant, c.dx, c.dy);
    EXPECT_NEAR(plant.crosshair_x, c.aim_x, 1e-9);
    EXPECT_NEAR(plant.crosshair_y, c.aim_y, 1e-9);
    EXPECT_TRUE(plant.grabbed());
    // The aim follows a quarter of the way each frame, the crosshair on it.
    for (int i = 0; i < 40; ++i) pull(plant, c.dx, c.dy);
    EXPECT_NEAR(plant.cel_x, c.aim_x + 48, 1);  // it leads by 12 a frame: 48 at rest
    EXPECT_NEAR(plant.cel_y, c.aim_y, 1);
    EXPECT_EQ(plant.o_crosshair->cr_xx, plant.cel_x);
  }
}

TEST_F(PlantTest, HoldingStillNearThePlantShootsThreeBallsASecondAtTheAim) {
  o_plant& plant = risen_plant();
  grab(plant);
  EXPECT_EQ(t.world.count<o_plant_ball>(), 1);  // the first in the grabbing frame
  const o_plant_ball& first = *t.world.first<o_plant_ball>();
  EXPECT_EQ(first.cel_x, plant.cel_x);
  EXPECT_EQ(first.cel_y, plant.cel_y);
  // The head recoils away from the aim, which lies above it.
  EXPECT_GT(plant.bumm_y, 0);
  for (int i = 0; i < 29; ++i) pull(plant);
  EXPECT_EQ(plays_of("snd_plantshoot"), 3);
  EXPECT_EQ(t.world.count<o_plant_ball>(), 2);  // the first is gone beyond depth 250
}

TEST_F(PlantTest, ATouchFarFromThePlantNeitherAimsNorShootsButBringsTheHintSooner) {
  o_plant& plant = risen_plant();
  press(grab_x(plant), grab_y(plant) - 250);
  EXPECT_FALSE(plant.grabbed());
  EXPECT_EQ(plant.grab_no_time, 76);
  for (int i = 0; i < 14; ++i) hold(grab_x(plant), grab_y(plant) - 250);
  EXPECT_LE(plant.grab_alp, 0);
  step(2);
  EXPECT_GT(plant.grab_alp, 0);  // 15 frames after the touch instead of 90
  EXPECT_EQ(t.world.count<o_plant_ball>(), 0);
  EXPECT_LT(plant.cel_y, plant.crosshair_y - 100);  // it idles on, not where the finger asks
  EXPECT_EQ(plant.o_crosshair->crosshair_alp, 0);
}

TEST_F(PlantTest, TheItemRaisesThePlantTenFramesAfterTheTapAndRidesItsSlotAway) {
  o_plant_hud& item = item_on_slot<o_plant_hud>(100);
  o_plant_hud& second = item_on_slot<o_plant_hud>(100 + 148);
  step();
  press(item.drawn_x(), item.drawn_y());
  EXPECT_TRUE(t.g.plant_active);
  EXPECT_FALSE(item.mehet);
  EXPECT_EQ(plays_of("snd_plantselect"), 1);
  const o_slot& slot = *item.my_slot;
  EXPECT_TRUE(slot.plant);
  EXPECT_GT(slot.alp, 0.5);
  // A second plant item can't be picked while the first is up.
  release(item.drawn_x(), item.drawn_y());
  press(second.drawn_x(), second.drawn_y());
  EXPECT_TRUE(second.mehet);
  EXPECT_EQ(plays_of("snd_plantselect"), 1);

  step(7);
  EXPECT_FALSE(t.world.exists<o_plant>());
  step();
  ASSERT_TRUE(t.world.exists<o_plant>());
  EXPECT_EQ(t.world.first<o_plant>()->ttl, 210 - 1);
  EXPECT_EQ(t.world.count<o_plant_crosshair>(), 1);
  EXPECT_EQ(t.g.stat_zombies, 1);
  // The taken item stays on its slot as the slot slides down, and shows while the belt hides.
  step(30);
  ASSERT_EQ(t.world.count<o_plant_hud>(), 2);
  EXPECT_NEAR(item.y, slot.y - 40, 1e-9);
  EXPECT_GT(item.y, 684 + 130 + 500);
  EXPECT_FALSE(second.plant_latszik);
}

TEST_F(PlantTest, AfterSevenSecondsThePlantSinksAndTheBeltShowsAgain) {
  o_rock_hud& rock = item_on_slot<o_rock_hud>(100);
  t.g.plant_active = true;
  raise_plant(t.ctx, 210);
  step(30);
  EXPECT_FALSE(rock.plant_latszik);
  step(210 - 30);
  o_plant& plant = *t.world.first<o_plant>();
  EXPECT_EQ(plant.ttl, 0);
  EXPECT_EQ(plays_of("snd_plantdown"), 0);
  const auto handle = plant.handle();
  int frames = 0;
  double y_when_released = 0;
  while (handle && frames < 100) {
    step();
    ++frames;
    if (!t.g.plant_active && y_when_released == 0 && handle) y_when_released = handle->y;
  }
  EXPECT_FALSE(handle);
  EXPECT_LT(frames, 60);
  EXPECT_EQ(plays_of("snd_plantdown"), 1);
  EXPECT_FALSE(t.g.plant_active);
  EXPECT_GT(y_when_released, 1136 + 300);
  step(25);
  EXPECT_EQ(t.world.count<o_plant_crosshair>(), 0);
  EXPECT_TRUE(rock.plant_latszik);
  EXPECT_EQ(t.g.stat_zombies, 1);
}

TEST_F(PlantTest, AnItemTakenWhileTheLastPlantSinksRaisesItAgainAndKeepsTheBeltHidden) {
  o_plant& plant = risen_plant();
  plant.ttl = 0;
  while (t.g.plant_active) step();
  ASSERT_TRUE(t.world.exists<o_plant>());  // below the view, not gone yet
  o_plant_hud& item = item_on_slot<o_plant_hud>(100);
  step();
  press(item.drawn_x(), item.drawn_y());
  step(10);
  ASSERT_EQ(t.world.first<o_plant>(), &plant);
  EXPECT_GT(plant.ttl, 190);
  step(30);
  EXPECT_TRUE(t.g.plant_active);
  EXPECT_LT(plant.bejon_y, 100);
  plant.ttl = 0;
  step(60);
  EXPECT_FALSE(t.world.exists<o_plant>());
  EXPECT_EQ(plays_of("snd_plantdown"), 2);
  EXPECT_FALSE(t.g.plant_active);
}

TEST_F(PlantTest, ASinkingPlantShootsUntilItIsTwoHundredPixelsBelowTheView) {
  o_plant& plant = risen_plant();
  grab(plant);
  plant.ttl = 0;
  const auto handle = plant.handle();
  int shots = 0, frames = 0;
  for (; frames < 20 && handle; ++frames) {
    plant.loves = 0;  // reloaded every frame, so that only the depth decides
    const int before = plays_of("snd_plantshoot");
    pull(plant);
    const bool shot = plays_of("snd_plantshoot") > before;
    EXPECT_EQ(shot, handle->y < 1136 + 200) << "frame " << frames << ", y " << handle->y;
    shots += shot;
  }
  EXPECT_GE(shots, 2);
  EXPECT_LT(shots, frames);
}

TEST_F(PlantTest, ABurstNearTheBirdHurtsAndPushesIt) {
  struct Case {
    double dist;
    bool hit;
    double push;  // (200 - dist) / 20, dist at least 50
  };
  for (const Case& c : std::vector<Case>{{99, true, 5.05}, {100, false, 0}, {20, true, 7.5}}) {
    SCOPED_TRACE(c.dist);
    t.world.destroy_all<Entity>();
    t.audio.plays.clear();
    o_ruvo& b = bird(300 + c.dist, 400);
    t.world.create<o_explosion_plant>(300, 400);
    step();
    EXPECT_EQ(t.world.count<o_szam_sebzes>(), c.hit ? 1 : 0);
    EXPECT_EQ(plays_of("snd_brickpunch"), c.hit ? 1 : 0);
    if (!c.hit) continue;
    const o_szam_sebzes& n = *t.world.first<o_szam_sebzes>();
    EXPECT_EQ(n.number, t.g.damage_plant);
    EXPECT_NEAR(n.x, 300 + c.dist / 2, tuning::kHitNumberScatter);
    EXPECT_EQ(b.kileng_ido, 15 - 1);       // the bird's own step has counted one frame
    EXPECT_NEAR(b.x_speed, c.push, 1e-9);  // the bird lies straight right of the burst
  }
}

TEST_F(PlantTest, ABallThatBurstsInAPipesMarginStopsThereAndItsBurstStillCuts) {
  struct Case {
    double x;  // the lower pipe spans 300 to 384 from y 500 down
    bool stopped;
    bool cut;
  };
  for (const Case& c :
       std::vector<Case>{{342, true, true},       // inside
                         {400, true, false},      // in the 20-pixel margin, both cuts beside it
                         {410, false, false}}) {  // clear of it
    SCOPED_TRACE(c.x);
    t.world.destroy_all<Entity>();
    o_pipe_up& pipe = *t.world.create<o_pipe_up>(300, 500);
    const double length = pipe.h;
    o_plant_ball& ball = ball_at_plane(c.x, 550);
    const auto handle = ball.handle();
    step(2);  // aims, then reaches the plane
    EXPECT_EQ(t.world.count<o_explosion_plant>(), 1);
    EXPECT_EQ(!handle, c.stopped);
    step();  // the burst acts
    EXPECT_EQ(pipe.h < length, c.cut);
  }
}

TEST_F(PlantTest, OnTheGardenALowBallSplatsOnTheFence) {
  t.g.zombie_back = true;
  struct Case {
    double y;
    bool splat;
  };
  // Lower than GROUND_Y - 367 = 317 splats as its depth crosses 75.
  for (const Case& c : std::vector<Case>{{318, true}, {316, false}}) {
    SCOPED_TRACE(c.y);
    t.world.destroy_all<Entity>();
    t.audio.plays.clear();
    ball_at_plane(200, c.y, 48);
    step(2);  // aims, then reaches depth 66
    EXPECT_EQ(t.world.count<o_plant_ball_placs>(), c.splat ? 1 : 0);
    EXPECT_EQ(t.world.count<o_plant_ball>(), c.splat ? 0 : 1);
    EXPECT_EQ(plays_of("snd_plant_fences"), c.splat ? 1 : 0);
  }
}

TEST_F(PlantTest, TheGardensMapRaisesAPlantThatServesTheWholeLevel) {
  create_pvz_map(t.ctx);
  create_pvz_map(t.ctx);
  EXPECT_EQ(t.world.count<o_pvz_map>(), 1);
  step();
  EXPECT_TRUE(t.g.plant_active);
  step(9);
  EXPECT_FALSE(t.world.exists<o_plant>());
  step();
  ASSERT_TRUE(t.world.exists<o_plant>());
  EXPECT_GT(t.world.first<o_plant>()->ttl, 1e17);
  step(300);
  EXPECT_TRUE(t.world.exists<o_plant>());
  EXPECT_EQ(t.world.count<o_plant>(), 1);
  EXPECT_EQ(t.g.stat_zombies, 1);
}

}  // namespace
}  // namespace pp
