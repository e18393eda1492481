#include <gtest/gtest.h>

#include "level/flies.h"
#include "level/hud_fixture.h"
#include "shell/game_state.h"
#include "weapons/effects.h"
#include "weapons/o_fruit_background.h"
#include "weapons/o_fruit_fruit.h"

namespace pp {
namespace {

class FruitBackgroundTest : public testing::HudTest {
 protected:
  FruitBackgroundTest() {
    bg = sprite("s_fruit_bg", 1, 272, 200);
    dither = sprite("s_fruit_bg_dither", 1, 272, 200);
    apple = sprite("s_fruit_apple", 3, 14, 14, 7, 7);
    sprite("s_fruit_orange", 3, 14, 14, 7, 7);
    sprite("s_fruit_melon", 3, 16, 14, 8, 7);
    sprite("s_fruit_lemon", 3, 14, 12, 7, 6);
    sprite("s_clock_glow", 1, 120, 120, 60, 60);
  }
  SpriteId bg, dither, apple;
};

TEST_F(FruitBackgroundTest, AFruitCastsABlackShadowBetweenTheTwoPassesOfTheBackdrop) {
  t.world.create<o_fruit_background>();
  auto fruit = t.world.create<o_fruit_fruit>(200, 300);
  fruit->image = apple;
  fruit->x_speed = 0;
  fruit->y_speed = -1;  // it hangs at y 299 after its step
  fruit->depth = 0;
  fruit->depth_speed = 0;
  fruit->depth_speed_valid = true;
  draw_frame();

  const auto backdrop = backend.of(ImageKind::sprite, bg);
  ASSERT_EQ(backdrop.size(), 2u) << "two tiles";
  EXPECT_EQ(backdrop[0].alpha, 1);
  EXPECT_DOUBLE_EQ(backdrop[0].x, -100 - 10) << "scrolled by 10 at its end step";
  // Over the shadows the wall's dithered cover (its art half at 0.6), on the same tiles.
  const auto cover = backend.of(ImageKind::sprite, dither);
  ASSERT_EQ(cover.size(), 2u);
  EXPECT_EQ(cover[0].alpha, 1);
  EXPECT_DOUBLE_EQ(cover[0].x, backdrop[0].x);
  EXPECT_DOUBLE_EQ(cover[0].y, backdrop[0].y);

  const auto fruits = backend.of(ImageKind::sprite, apple);
  ASSERT_EQ(fruits.size(), 2u);
  // Depth 0 casts it 48 right and down, plus 35 less a 7.25th of its place in the view.
  EXPECT_DOUBLE_EQ(fruits[0].x, 200 + 35 - 200 / 7.25 + 48);
  EXPECT_DOUBLE_EQ(fruits[0].y, 299 + 48);
  EXPECT_EQ(fruits[0].color, kBlack);
  EXPECT_EQ(fruits[1].x, 200);
  EXPECT_EQ(fruits[1].color, kWhite) << "the fruit itself, in colour";
}

TEST_F(FruitBackgroundTest, DustCastsItsShadowLikeThePipesAndFlyDebrisWithoutTheirShift) {
  const SpriteId dust = sprite("s_explosion", 16, 32, 32, 16, 16);
  const SpriteId bits = sprite("s_fly_particle", 2, 8, 8, 4, 4);
  t.world.create<o_fruit_background>();
  const Handle<o_smoke_1> puff = t.world.create<o_smoke_1>(300, 0);
  const Handle<o_fly_particle> piece = t.world.create<o_fly_particle>(500, 200);
  draw_frame();

  struct Case {
    const char* what;
    SpriteId sprite;
    double depth;
    double extra_x, extra_y;  // beyond 35 less a 7.25th of its place in the view
  };
  for (const Case& c : {Case{"ground dust", dust, puff->depth, 48, -8},
                        Case{"fly debris", bits, piece->depth, 0, 0}}) {
    SCOPED_TRACE(c.what);
    const auto drawn = backend.of(ImageKind::sprite, c.sprite);
    ASSERT_EQ(drawn.size(), 2u) << "its shadow, then itself";
    EXPECT_EQ(drawn[0].color, kBlack);
    EXPECT_NEAR(drawn[0].x - drawn[1].x, 35 - drawn[1].x / 7.25 + c.extra_x, 1e-9);
    // The shadow takes the tilt by depth, which this world without parallax leaves off the
    // entity itself.
    EXPECT_NEAR(drawn[0].y - drawn[1].y, c.extra_y - c.depth * t.g.doles, 1e-9);
  }
}

}  // namespace
}  // namespace pp
