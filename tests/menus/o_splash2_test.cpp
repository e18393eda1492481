#include "menus/o_splash2.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world.h"
#include "support/drawn_fixture.h"

namespace pp {
namespace {

class Splash : public testing::DrawnFixture {
 protected:
  // Frames the splash lives through, counted from the frame after its creation (the room's
  // first), at most `limit`; every frame drawn and checked.
  int frames_alive(int limit) {
    int n = 0;
    while (n < limit && t.world.exists<o_splash2>()) {
      frame();
      ++n;
    }
    return n;
  }
};

TEST_F(Splash, ItsLengthFollowsSplashTime) {
  struct Case {
    double splash_time;
    int last_frame;  // the frame in which it removes itself: gone from the next one
  };
  // At start: 132 frames of logo, 20 of fade, gone in the 153rd. After a restart: 3 frames
  // above opacity 1, 19 of fade, gone in the 23rd. Classic start from the map: none.
  for (const Case& c : std::vector<Case>{{10, 152}, {1, 22}, {0, 1}}) {
    SCOPED_TRACE(c.splash_time);
    t.g.splash_time = c.splash_time;
    t.world.create<o_splash2>();
    EXPECT_EQ(frames_alive(400), c.last_frame);
    t.world.destroy_all<o_splash2>();
  }
}

TEST_F(Splash, ASecondSplashMakesNothing) {
  t.world.create<o_splash2>();
  EXPECT_FALSE(t.world.create<o_splash2>());
  EXPECT_EQ(t.world.count<o_splash2>(), 1);
}

TEST_F(Splash, TurnsTheViewWithTheDeviceWhereLandscapeIsNotAllowed) {
  struct Case {
    bool landscape_enable;
    double tilt_x, tilt_y;  // as the device reads them (not android: forward is -tilt_y)
    double angle;
  };
  const std::vector<Case> cases = {
      {false, 0, -1, 0},  {false, -1, 0, -90}, {false, 1, 0, 90},
      {false, 0, 1, 180}, {true, -1, 0, 0},    {false, -0.3, 0.2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tilt_x << " " << c.tilt_y << " " << c.landscape_enable);
    t.g.splash_time = 1;
    t.g.landscape_enable = c.landscape_enable;
    t.input.tilt_x = c.tilt_x;
    t.input.tilt_y = c.tilt_y;
    t.world.create<o_splash2>();
    frame();
    EXPECT_EQ(t.view.angle, c.angle);
    frames_alive(100);
    EXPECT_EQ(t.view.angle, 0) << "set back once it has gone";
    t.view.angle = 0;
  }
}

}  // namespace
}  // namespace pp
