/*
 * Runs the level's short-lived signs frame by frame and checks how long they stay, how they fade
 * and what they draw. A test creates a sign in the fixture's world, runs frames and counts them
 * until the sign's handle turns false, which is how its end is seen. Other entities in the same
 * world, such as a fruit combo or a defeat, delay a sign, shorten it or keep it from being made,
 * so the order in which a test creates them matters.
 */
#include "level/banners.h"

#include <gtest/gtest.h>

#include "level/defeat.h"
#include "level/hud_fixture.h"
#include "level/o_ruvo.h"
#include "shell/game_state.h"
#include "weapons/o_fruit_combo.h"
#include "weapons/o_fruit_foreground.h"

namespace pp {
namespace {

class BannerTest : public testing::HudTest {};

// Frames until the banner's opacity drops to 1 and until it is gone.
struct Timeline {
  // Frames are counted from 1, so 0 means that the event has not been seen.
  int full = 0, gone = 0;
};

Timeline run_banner(testing::TestGame& t, Handle<o_half_text> banner) {
  Timeline line;
  for (int frame = 1; frame < 200 && banner; ++frame) {
    // The frame can destroy the banner, so the handle is tested again before alpha is read.
    t.run_frame();
    if (!banner)
      line.gone = frame;
    else if (banner->alpha <= 1 && line.full == 0)
      line.full = frame;
  }
  return line;
}

TEST_F(BannerTest, StaysThirtyFiveFramesThenFallsAndFadesOverTen) {
  auto banner = t.world.create<o_half_text>();
  double last_fall = 0, last_speed = 0;
  Timeline line;
  for (int frame = 1; frame < 200 && banner; ++frame) {
    t.run_frame();
    if (!banner) {
      line.gone = frame;
      break;
    }
    // Alpha loses 0.1 a frame from 4.5 and reaches 1 after 35 steps. Repeated subtraction can end
    // a hair above 1, hence the tolerance.
    if (banner->alpha <= 1 + 1e-9 && line.full == 0) line.full = frame;
    if (line.full == 0) {
      EXPECT_DOUBLE_EQ(banner->fall, 0) << "frame " << frame;
    }
    if (banner->fall > 0) {
      EXPECT_DOUBLE_EQ(banner->fall_speed - last_speed, 2);
      EXPECT_GT(banner->fall, last_fall);
    }
    last_fall = banner->fall, last_speed = banner->fall_speed;
  }
  EXPECT_EQ(line.full, 35);
  EXPECT_EQ(line.gone, 45);
}

TEST_F(BannerTest, WaitsWhileAFruitComboShowsAndIsCutShortByOneThatComesLater) {
  t.world.create<o_fruit_foreground>()->ido_hatar = 1e9;  // a phase keeps its combos going
  auto combo = t.world.create<o_fruit_combo>();
  combo->ttl = 1000;
  auto banner = t.world.create<o_half_text>();
  run_frames(50);
  ASSERT_TRUE(banner);
  EXPECT_DOUBLE_EQ(banner->alpha, 4.5) << "waiting";
  combo->destroy();
  EXPECT_EQ(run_banner(t, banner).gone, 45);

  // Three frames leave this banner at 4.2, far above 1, so the drop can only come from the combo
  // made next.
  auto late = t.world.create<o_half_text>();
  run_frames(3);
  t.world.create<o_fruit_combo>();
  t.run_frame();
  EXPECT_NEAR(late->alpha, 0.9, 1e-12) << "dropped to 1, then the usual step";
  const Timeline rest = run_banner(t, late);
  EXPECT_EQ(rest.gone, 7);  // 0.9 at 0.1 + 1/30 a frame
}

TEST_F(BannerTest, DrawsTheHalfWayPiecesSideBySideAndNothingInClassicMode) {
  // The origin is at the right edge of a 256 wide piece, so pieces at 320 and 576 cover 64 to 576,
  // centred in the 640 wide view.
  const SpriteId half = sprite("s_half_way", 2, 256, 112, 256, 56);
  t.world.create<o_half_text>();
  draw_frame();
  auto pieces = backend.of(ImageKind::sprite, half);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_DOUBLE_EQ(pieces[1].x - pieces[0].x, 256);
  EXPECT_DOUBLE_EQ(pieces[0].x, 320);
  EXPECT_DOUBLE_EQ(pieces[0].y, 175);
  t.g.classic_mode = true;
  draw_frame();
  EXPECT_TRUE(backend.of(ImageKind::sprite, half).empty());
}

TEST_F(BannerTest, TheMissedSignPicksItsPictureByHeightAndFadesInAndOut) {
  auto bird = t.world.create<o_ruvo>(400, 300);
  t.g.RUVO = bird;
  t.g.GROUND_Y = 684;
  auto sign = t.world.create<o_missed>();
  EXPECT_EQ(sign->im, 0) << "high in the air";
  for (int f = 0; f < 30; ++f) {
    bird->y = 600;  // held near the ground: the bird flies by itself
    run_frames(1);
  }
  EXPECT_EQ(sign->im, 1) << "near the ground";
  EXPECT_DOUBLE_EQ(sign->x, bird->x);
  EXPECT_GT(sign->alpha, 0.99);
  // The 30 frames above count towards the sign's life, which makes it about 45 frames in all.
  int frames = 0;
  while (sign && frames < 100) t.run_frame(), ++frames;
  EXPECT_FALSE(sign);
  EXPECT_GE(frames, 14);
  EXPECT_LE(frames, 16);
}

TEST_F(BannerTest, StunnedStarsFollowTheHitNumbersCurveAndNeverDuringADefeat) {
  auto stars = t.world.create<o_stunned>();
  int frames = 0;
  while (stars && frames < 100) t.run_frame(), ++frames;
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 25);
  // The defeat has to exist first: the stars are refused on creation, which then returns an empty
  // handle.
  t.world.create<o_ruvo_rotate>();
  EXPECT_FALSE(t.world.create<o_stunned>());
}

TEST_F(BannerTest, TheStartMarkerLastsFifteenSteps) {
  auto marker = t.world.create<o_szam>();
  run_frames(14);
  EXPECT_TRUE(marker);
  t.run_frame();
  EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace pp
