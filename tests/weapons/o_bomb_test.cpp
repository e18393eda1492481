#include "weapons/o_bomb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/o_szam_sebzes.h"
#include "level/pipes.h"
#include "shell/game_state.h"
#include "weapons/belt_fixture.h"
#include "weapons/o_explosion.h"

namespace pp {
namespace {

class BombTest : public testing::BeltTest {
 protected:
  // A bomb taken from the belt at (x, y) and held there for a frame.
  o_bomb& held_bomb(double x, double y) {
    t.g.slot_speed = 0;
    o_bomb_hud& item = item_on_slot<o_bomb_hud>(x - 76, y + 40 - t.g.doles * 72);
    step();
    press(item.drawn_x(), item.drawn_y());
    EXPECT_EQ(t.world.count<o_bomb_hud>(), 0);
    hold(x, y);
    return *t.world.first<o_bomb>();
  }
  bool fuse_stopped() const {
    return std::any_of(t.audio.stops.begin(), t.audio.stops.end(),
                       [&](SoundId s) { return t.assets.sound_info(s).name == "snd_bombfuse"; });
  }
};

TEST_F(BombTest, ReleaseAboveTheGroundLineExplodesOnItOrBelowThrowsAway) {
  struct Case {
    double finger_y;
    bool explodes;
  };
  for (const Case& c :
       std::vector<Case>{{kGroundY - 1, true}, {kGroundY, false}, {kGroundY + 100, false}}) {
    SCOPED_TRACE(c.finger_y);
    t.world.destroy_all<Entity>();
    t.audio.stops.clear();
    t.g.flash_alpha = 0;
    o_bomb& bomb = held_bomb(300, 650);
    EXPECT_GT(bomb.scale, 1);  // it swells while held
    release(300, c.finger_y);
    EXPECT_EQ(bomb.destroy, c.explodes);
    EXPECT_EQ(bomb.esik, !c.explodes);
    EXPECT_EQ(t.world.count<o_explosion>(), c.explodes ? 1 : 0);
    EXPECT_EQ(t.g.flash_alpha, c.explodes ? 1 : 0);
    EXPECT_TRUE(fuse_stopped());
    step();
    EXPECT_EQ(t.world.count<o_bomb>(), c.explodes ? 0 : 1);
  }
}

TEST_F(BombTest, TheBirdIsHurtAndThrownWithinTwoHundredPixels) {
  struct Case {
    double dx, dy;
    bool hurt;
  };
  // 199 and 200 along the x axis, and 199 on a diagonal (140.7^2 x 2 = 199^2).
  for (const Case& c : std::vector<Case>{{0, 0, true},
                                         {199, 0, true},
                                         {140.714249, 140.714249, true},
                                         {200, 0, false},
                                         {0, -250, false}}) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    t.world.destroy_all<Entity>();
    t.g.kamera_shake_dist = 0;  // the bird shakes the view by it
    t.view.x = t.view.y = 0;
    held_bomb(300, 400);
    // Newer than the bomb, the bird steps after the explosion step: it is judged where it is put.
    o_ruvo& b = bird(300 + c.dx, 400 + c.dy);
    release(300, 400);
    std::vector<double> numbers;
    t.world.each<o_szam_sebzes>([&](o_szam_sebzes& n) { numbers.push_back(n.number); });
    EXPECT_EQ(numbers, c.hurt ? std::vector<double>{t.g.damage_explosion} : std::vector<double>{});
    o_explosion* blast = t.world.first<o_explosion>();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(sprite_name(blast->image), "s_blast_large");
    blast->run_on_timer(0);  // the push
    if (c.hurt && c.dy == 0) {
      // As hard at 199 pixels as at 0: the blast straight behind throws it forward.
      EXPECT_EQ(b.x_speed, 12 + 7.5 * 1.5);
      EXPECT_NEAR(b.y_speed, 0, 1e-12);
    }
    EXPECT_EQ(b.kileng_ido, c.hurt ? 15 : 0);
  }
}

TEST_F(BombTest, AFingerStillOnScreenDoesNotTiltTheBombASwipeTiltsItAgainst) {
  o_bomb& bomb = held_bomb(300, 400);
  bomb.rot = 0;  // the view stood still while it was taken
  for (int i = 0; i < 10; ++i) {
    const double before = bomb.x;
    t.view.x += 12;  // the view scrolls; the finger stays
    hold(300, 400);
    EXPECT_EQ(bomb.x, before + 12);
    EXPECT_EQ(bomb.rot, 0);
  }
  hold(340, 400);  // a swipe to the right
  EXPECT_LT(bomb.rot, 0);
}

TEST_F(BombTest, FirstBombIsSentOncePerRunAndEveryBombIsCounted) {
  for (int i = 0; i < 2; ++i) {
    held_bomb(300, 400);
    release(300, 400);
    step();
  }
  EXPECT_EQ(t.analytics.count("first bomb"), 1);
  EXPECT_FALSE(t.g.first_bomb);
  EXPECT_EQ(t.g.stat_bomb, 2);
}

TEST_F(BombTest, AThrownBombFallsPastTheBeltAndGoesWithoutEffect) {
  o_ruvo& b = bird(300, 720);
  o_bomb& bomb = held_bomb(300, 720);
  const o_slot* slot = t.world.first<o_slot>();
  release(300, kGroundY + 200);  // below the slot's y: it falls in front of the belt
  EXPECT_EQ(bomb.depth_cel, slot->depth - 0.05);
  EXPECT_LE(bomb.y_speed, -4);
  EXPECT_GT(bomb.y_speed, -14);
  release(300, 100);  // a second release does nothing
  EXPECT_FALSE(bomb.robbanhat);
  for (int i = 0; i < 60 && t.world.count<o_bomb>() > 0; ++i) step();
  EXPECT_EQ(t.world.count<o_bomb>(), 0);
  EXPECT_EQ(t.world.count<o_szam_sebzes>(), 0);
  EXPECT_EQ(b.kileng_ido, 0);
}

TEST_F(BombTest, PipesNextToTheBlastBreakUnlessSteel) {
  struct Case {
    const char* type;
    double bomb_x;
    bool breaks;
  };
  // The upper pipe spans x 300 to 384 and reaches up from its mouth at y 300.
  for (const Case& c : std::vector<Case>{{"normal", 342, true},
                                         {"normal", 300 - 55, true},
                                         {"normal", 300 - 57, false},
                                         {"steel", 342, false}}) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.bomb_x);
    t.world.destroy_all<Entity>();
    auto pipe = t.world.create<o_pipe_down>(300, 300);
    pipe->type = c.type;
    held_bomb(c.bomb_x, 250);
    release(c.bomb_x, 250);
    step();
    EXPECT_EQ(t.world.count<o_pipe_piece>() > 0, c.breaks);
  }
}

}  // namespace
}  // namespace pp
