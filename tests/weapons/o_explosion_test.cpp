/*
 * Checks a blast's delayed push on the bird, its look and its lifetime. Creation only arms timer
 * 0; the push comes when that timer runs, so the tests create a blast, adjust it, then fire the
 * timer by hand.
 */
#include "weapons/o_explosion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/course_fixture.h"

namespace pp {
namespace {

class ExplosionTest : public testing::CourseTest {};

TEST_F(ExplosionTest, ThrowsABirdWithinReachOneFrameLater) {
  struct Case {
    std::string what;
    double dx, dy;  // from the blast to the bird
    double erosseg;
    bool thrown;
    double x_speed, y_speed;
  };
  // Expected speeds replace the starting (4, 1): x is 12 plus 7.5 * erosseg sideways, y is 10 *
  // erosseg vertically, so 150 above at 1.5 gives -15. Distance does not weaken the push; 200 is
  // already out.
  const std::vector<Case> cases = {
      {"on the blast", 0, 0, 1.5, true, 12 + 7.5 * 1.5, 0},  // no direction: pushed right
      {"right at 199", 199, 0, 1.5, true, 12 + 7.5 * 1.5, 0},
      {"above at 150", 0, -150, 1.5, true, 12, -15},
      {"below, a pipe break", 0, 100, 0.2, true, 12, 2},
      {"right at 200", 200, 0, 1.5, false, 4, 1},
      {"far", 500, 300, 1.5, false, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<o_explosion>();
    o_ruvo& b = bird(1000 + c.dx, 300 + c.dy, 4, 1);
    auto blast = t.world.create<o_explosion>(1000, 300);
    // Takes effect because the push has not run yet.
    blast->erosseg = c.erosseg;  // as a creator sets it
    EXPECT_EQ(b.x_speed, 4) << "not at creation";
    EXPECT_GE(blast->dist, 100);
    EXPECT_EQ(blast->timer(0), 1);
    blast->run_on_timer(0);
    EXPECT_NEAR(b.x_speed, c.x_speed, 1e-9);
    EXPECT_NEAR(b.y_speed, c.y_speed, 1e-9);
    EXPECT_EQ(b.kileng_ido, c.thrown ? 15 : 0);
  }
}

TEST_F(ExplosionTest, ShakesAnimatesAndEnds) {
  auto blast = t.world.create<o_explosion>(500, 300);
  EXPECT_EQ(t.g.kamera_shake_dist, 20);
  EXPECT_EQ(t.assets.sprite_info(blast->image).name, "s_blast");
  EXPECT_EQ(std::fmod(blast->d_dir, 90), 0);
  EXPECT_LE(blast->depth, -6);
  EXPECT_GT(blast->depth, -14);
  // Frame 31 leaves the animation at 15.5 of 16.
  frame(31);
  EXPECT_TRUE(blast);
  frame();
  EXPECT_FALSE(blast);  // 16 frames at half a frame per frame
}

TEST_F(ExplosionTest, WithoutABirdNothingIsThrown) {
  auto blast = t.world.create<o_explosion>(500, 300);
  blast->run_on_timer(0);
  EXPECT_TRUE(blast);
}

}  // namespace
}  // namespace pp
