/*
 * Checks the bird's defeat from the pull to its spot, through the fall and the roll, to the start
 * of the win, and with it the stun spin, feathers, smoke and combo sign. The defeat has two
 * phases, told apart by zuhan: before it is set the bird is pulled forward, and afterwards the
 * defeat entity moves and carries the bird along. Tests either run the first phase or set zuhan by
 * hand to begin with the fall. Most positions are given relative to view_x, because a frame
 * scrolls the view by 12 pixels unless told otherwise.
 */
#include "level/defeat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/bird_world.h"
#include "level/o_health_bar.h"
#include "level/o_ruvo.h"
#include "menus/o_win_menu_fade_in.h"

namespace pp {
namespace {

using testing::BirdWorld;

// Holds one world and the handle of the bird in it, so that a test can compare the bird with the
// entity that carries it.
class DefeatTest : public ::testing::Test {
 protected:
  // A defeat already falling with the bird at (x, y), as it starts once the bird is at its spot.
  Handle<o_ruvo_rotate> falling_at(double x, double y) {
    bird = w.make_bird(x, y);
    auto fall = w.t.world.create<o_ruvo_rotate>(x, y);
    // Setting the flag by hand skips the pull, so the very first frame already falls.
    fall->zuhan = true;
    return fall;
  }

  BirdWorld w;
  Handle<o_ruvo> bird;
};

TEST_F(DefeatTest, PullsABirdBehindItsSpotForwardBeforeItFalls) {
  w.t.g.sound = false;
  bird = w.make_bird(w.t.g.view_x + 150, 400);
  auto defeat = w.t.world.create<o_ruvo_rotate>(bird->x, bird->y);
  EXPECT_FALSE(w.t.world.create<o_ruvo_rotate>(0, 0)) << "a second defeat is refused";
  // The bird starts 150 from the view's left and so is 232 pixels short of 382. The view scrolls
  // on meanwhile, so the pull has to outrun it.
  const double spot = 372 + 10;  // from the view's left
  int frames = 0;
  while (!defeat->zuhan && frames < 300) {
    w.frame();
    ++frames;
    // Measured after the frame, when both the bird and the view have moved. The fall has to begin
    // in the first frame that reaches the spot, neither sooner nor later.
    const double from_left = bird->x - w.t.g.view_x;
    if (defeat->zuhan)
      EXPECT_GE(from_left, spot);
    else
      EXPECT_LT(from_left, spot);
  }
  ASSERT_TRUE(defeat->zuhan);
  EXPECT_EQ(defeat->x, bird->x) << "the fall starts where the bird is";
  EXPECT_GT(frames, 10) << "the bird had to be pulled a long way";
}

TEST_F(DefeatTest, FallsBouncesAndRollsToAStopThenStartsTheWinOnce) {
  auto fall = falling_at(400, 450);
  int touches = 0, frames = 0;
  double last_y_speed = 0;
  bool win_seen = false;
  while (frames < 400) {
    // The roll loses speed only by touching the ground, so a drop in x_speed over one frame is how
    // the test recognises a touch.
    const double x_speed_before = fall->x_speed;
    w.frame();
    ++frames;
    EXPECT_LE(fall->y, w.t.g.GROUND_Y);
    EXPECT_EQ(bird->x, fall->x) << "the bird is carried along";
    EXPECT_EQ(bird->y, fall->y);
    if (fall->x_speed < x_speed_before) {
      ++touches;
      // Gravity adds 0.3 before the bounce turns the speed round and keeps 40 percent of it: 9.7
      // becomes 10 and then -4.
      EXPECT_NEAR(fall->y_speed, -0.4 * (last_y_speed + 0.3), 1e-9);
    }
    last_y_speed = fall->y_speed;
    // Five touches leave 12 * 0.9^5 = 7.09 and the sixth leaves 6.38, so the tilt has to be gone
    // from the sixth touch on.
    if (std::abs(fall->x_speed) < 7) {
      EXPECT_EQ(fall->rot, 0);
    }
    // The win starts in the first frame slower than 5 pixels per frame, not before.
    EXPECT_EQ(fall->win_fade_started, std::abs(fall->x_speed) < 5);
    // The win's fade is taken away, so that the map does not end the roll.
    w.t.world.destroy_all<o_win_menu_fade_in>();
    if (fall->win_fade_started && !win_seen) {
      win_seen = true;
      EXPECT_EQ(touches, 9) << "0.9^9 of 12 is the first speed below 5";
      EXPECT_GT(frames, 60);
    }
  }
  EXPECT_TRUE(win_seen);
  // It takes 24 touches to get from 12 to below 1, so the roll must go on slowing long after the
  // win has started.
  EXPECT_LT(fall->x_speed, 1);
}

TEST_F(DefeatTest, TumblesAsFastAsItRollsButAtLeastHalfAFramePerFrame) {
  // High above the ground, so no touch changes the x_speed set by the test.
  auto fall = falling_at(400, 200);
  // The picture advances by x_speed / 12 a frame: 24 gives 2. A speed of 3 would give 0.25, so the
  // minimum of 0.5 applies and 2 becomes 2.5.
  fall->x_speed = 24;
  w.frame();
  EXPECT_EQ(fall->im, 2);
  fall->x_speed = 3;
  w.frame();
  EXPECT_EQ(fall->im, 2.5);
  fall->im = 7.9;
  fall->x_speed = 12;
  w.frame();
  EXPECT_NEAR(fall->im, 0.9, 1e-9) << "wraps by the spin sprite's 8 frames";
}

TEST_F(DefeatTest, DeathSoundAndMusicFadesOnlyWithSoundOn) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    // A new world for each pass, so that sounds logged with sound on cannot count for the pass
    // with sound off.
    BirdWorld fresh;
    fresh.t.g.sound = sound;
    fresh.t.g.music_snd = fresh.t.assets.sound("snd_theme");
    // 400 is already beyond the spot at 382, so no pull is needed and the first frame starts the
    // fall.
    auto b = fresh.make_bird(fresh.t.g.view_x + 400, 450);
    auto defeat = fresh.t.world.create<o_ruvo_rotate>(b->x, b->y);
    EXPECT_TRUE(fresh.faded("snd_loose")) << "the low-time sound always fades";
    fresh.frame();
    ASSERT_TRUE(defeat->zuhan);
    EXPECT_EQ(fresh.plays("snd_birddeath"), sound ? 1 : 0);
    EXPECT_EQ(fresh.faded("snd_theme"), sound);
    EXPECT_EQ(fresh.faded("snd_theme_water"), sound);
    // The faded music stops 15 frames after the fall starts.
    fresh.frames(14);
    EXPECT_TRUE(fresh.t.audio.stops.empty());
    fresh.frame();
    EXPECT_FALSE(fresh.t.audio.stops.empty());
    // The search stops at the first sight of the fade, which has to come within 200 more frames.
    bool win = false;
    for (int i = 0; i < 200 && !win; ++i) {
      fresh.frame();
      win = fresh.t.world.exists<o_win_menu_fade_in>();
    }
    EXPECT_TRUE(win);
  }
}

TEST_F(DefeatTest, SplashesOnTheOceanWhileInsideTheView) {
  w.t.g.ocean = true;
  // Four pixels above the usual ground with a speed of 10, so this one frame takes it to the
  // surface.
  auto fall = falling_at(w.t.g.view_x + 400, 680);
  fall->y_speed = 10;
  w.frame();
  EXPECT_EQ(w.plays("snd_birdsplash"), 1);
  // Marks the first splash as ended, so that a sound still playing cannot be the reason why no
  // second one is heard.
  w.t.audio.finish(w.t.assets.sound("snd_birdsplash"));
  fall->x = w.t.g.view_x - 200;  // fallen behind the view
  fall->y_speed = 10;
  w.frame();
  EXPECT_EQ(w.plays("snd_birdsplash"), 1);
}

TEST_F(DefeatTest, InClassicModeNoWinAndTheBirdKeepsUpWithTheView) {
  w.t.g.classic_mode = true;
  bird = w.make_bird(w.t.g.view_x + 224, 400);
  auto fall = w.t.world.create<o_ruvo_rotate>(bird->x, bird->y);
  fall->zuhan = true;
  EXPECT_EQ(fall->x_speed, 8.76);
  // At 8.76 against a scroll of 9 the bird would lose only 96 pixels in 400 frames. It has 624 to
  // lose before it is 400 behind the view, so it gets there only because the roll slows down, and
  // from then on it is held at that distance.
  for (int i = 0; i < 400; ++i) {
    w.frame(9);
    EXPECT_GE(bird->x, w.t.g.view_x - 400);
    // The defeat sets the bird's position, so the bird must have no speed of its own to add to it.
    EXPECT_EQ(bird->x_speed, 0);
  }
  EXPECT_EQ(bird->x, w.t.g.view_x - 400);
  EXPECT_FALSE(fall->win_fade_started);
}

TEST_F(DefeatTest, StunSpinLastsOneTurnThenKnocksTheBird) {
  struct Case {
    double x_speed;
    int frames;
  };
  // One turn is 8 pictures at x_speed / 12 a frame: 12 takes 8 frames, 6 takes 16 and 24 takes 4.
  for (const Case c : {Case{12, 8}, Case{6, 16}, Case{24, 4}}) {
    SCOPED_TRACE(c.x_speed);
    w.t.world.destroy_all<o_ruvo>();
    bird = w.make_bird(w.t.g.view_x + 300, 200);
    auto spin = w.t.world.create<o_ruvo_rotate2>(bird->x, bird->y);
    ASSERT_TRUE(spin);
    EXPECT_FALSE(w.t.world.create<o_ruvo_rotate2>(0, 0)) << "one spin at a time";
    // Set before the first frame, because both the length of the spin and the bird's speed
    // afterwards follow from it.
    spin->x_speed = c.x_speed;
    int frames = 0;
    while (spin && frames < 50) {
      w.frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(bird->kileng_ido, 13);
    EXPECT_EQ(bird->x_speed, c.x_speed);
    // A longer spin ends in a faster fall: 8 frames give 5.4, 16 give 7.8 and 4 give 4.2.
    EXPECT_NEAR(bird->y_speed, 3 + 0.3 * c.frames, 1e-9);
  }
}

TEST_F(DefeatTest, NoStunSpinDuringADefeat) {
  bird = w.make_bird(400, 400);
  w.t.world.create<o_ruvo_rotate>(400, 400);
  EXPECT_FALSE(w.t.world.create<o_ruvo_rotate2>(400, 400));
}

TEST_F(DefeatTest, StunSpinShowsTheHurtBirdBelowHalfHealth) {
  bird = w.make_bird(400, 400);
  auto spin = w.t.world.create<o_ruvo_rotate2>(400, 400);
  spin->im = 2.5;
  EXPECT_EQ(w.drawing([&] { spin->on_draw(); }), std::vector<std::string>{"s_ruvo_rotate:2"});
  // Just under half of the 3 hearts.
  w.t.g.heart = 1.4;
  EXPECT_EQ(w.drawing([&] { spin->on_draw(); }), std::vector<std::string>{"s_ruvo_rotate_hurt:2"});
  // Health is still low here, so this also shows that the golden bird's picture takes precedence
  // over the hurt one.
  w.t.g.level = 0;
  EXPECT_EQ(w.drawing([&] { spin->on_draw(); }), std::vector<std::string>{"s_ruvo_rotate_gold:2"});
}

TEST_F(DefeatTest, FeathersAreShardsWhileTheShieldIsUp) {
  struct Case {
    const char* what;
    double shield;
    int level;
    bool egypt, dungeon;
    const char* sprite;
    double gravity;
  };
  const Case cases[] = {
      {"no shield: a feather", 0, 3, false, false, "s_ruvo_feather", 0.3},
      {"the golden bird's feather", 0, 0, false, false, "s_ruvo_feather_gold", 0.3},
      {"a shield shard", 0.5, 3, false, false, "s_shield_shard", 0.8},
      {"Egypt shards fall slower", 0.5, 12, true, false, "s_shield_shard_egypt", 0.3},
      {"block shards", 0.5, 9, false, true, "s_shield_shard_minecraft", 0.8},
  };
  auto bar = w.t.world.create<o_health_bar>();
  w.t.g.HEALTHBAR = bar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shield, level and theme are set before the feather is made, since its sprite and gravity are
    // settled on creation and are checked without running a frame.
    bar->c2 = c.shield;
    w.t.g.level = c.level;
    w.t.g.egyipt = c.egypt;
    w.t.g.minecraft = c.dungeon;
    auto feather = w.t.world.create<o_ruvo_feather>(0, 0);
    EXPECT_EQ(feather->img, w.t.assets.sprite(c.sprite));
    EXPECT_EQ(feather->acc, c.gravity);
  }
}

TEST_F(DefeatTest, FeathersLeaveTheBirdWithin20FramesAndFallBehind) {
  bird = w.make_bird(w.t.g.view_x + 300, 400);
  std::vector<Handle<o_ruvo_feather>> feathers;
  // Made far outside the view, so a feather that kept its own starting place would fail the
  // position checks below.
  for (int i = 0; i < 20; ++i) feathers.push_back(w.t.world.create<o_ruvo_feather>(-5000, -5000));
  w.frames(20);
  for (auto& f : feathers) {
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->go);
    // It left from the bird, not from where it was made.
    EXPECT_GT(f->y, 250);
    EXPECT_GT(f->x, w.t.g.view_x - 400);
  }
  // The view scrolls 1440 pixels in this time, more than twice its width.
  w.frames(120);
  for (auto& f : feathers) EXPECT_FALSE(f) << "gone below or behind the view";
}

TEST_F(DefeatTest, SmokePuffsShowTheAgeTheyWereLaidWith) {
  struct Case {
    double start;
    std::vector<int> shown;  // frames drawn in the first frames
  };
  const Case cases[] = {
      {-1, {0, 1, 2}},  // not given a start: it swells from the first frame
      {0, {1, 2, 3}},
      {8, {9, 10, 11}},
      {26, {27, 9, 10}},  // laid late in a combo: old at once, then churning 9 to 27
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // The earlier puff must go, since the check below expects exactly one image in a frame.
    w.t.world.destroy_all<o_ruvo_smoke>();
    auto puff = w.t.world.create<o_ruvo_smoke>(w.t.g.view_x + 300, 400);
    puff->im = c.start;
    std::vector<int> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      // No scroll, so the puff is not left behind while its pictures are compared. Its age goes up
      // before it is drawn, which is why a start of 8 shows 9 first.
      w.frame(0);
      ASSERT_EQ(w.recorder.images.size(), 1u);
      shown.push_back(w.recorder.images[0].image.frame);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(DefeatTest, SmokePuffsAgeShrinkAndFallBehind) {
  auto puff = w.t.world.create<o_ruvo_smoke>(w.t.g.view_x + 100, 400);
  puff->im = 0;
  // More frames than the puff has pictures, to show that im stops at 29 while im_loop keeps
  // cycling.
  w.frames(40, 0);
  EXPECT_EQ(puff->im, 29);
  // This comes to about 0.662: the size shrinks with age towards 0.65.
  EXPECT_NEAR(puff->size_szorzo, (1 - 29.0 / 30) * 0.35 + 0.65, 1e-9);
  EXPECT_NEAR(puff->depth, -10 + 2.9, 1e-9);
  EXPECT_GE(puff->im_loop, 9);
  EXPECT_LT(puff->im_loop, 27.5);
  // The view scrolls 360 pixels, while 220 are enough to leave a puff that stood at 100 from its
  // left 120 behind.
  w.frames(30);
  EXPECT_FALSE(puff) << "gone once the view has left it 120 pixels behind";
}

TEST_F(DefeatTest, ComboAnnouncementPopsAndScrollsAway) {
  auto combo = w.t.world.create<o_ruvo_combo>(w.t.g.view_x + 600, 200);
  const double x = combo->x;
  w.frame();
  // One step leaves a seventh of the gap to 1: a gap of 0.75 in size becomes about 0.107, and a
  // gap of 1 in alpha about 0.143.
  EXPECT_NEAR(combo->size, 1 - 0.75 / 7, 1e-9);
  EXPECT_NEAR(combo->alpha, 1 + 1.0 / 7, 1e-9);
  w.frames(20);
  EXPECT_NEAR(combo->size, 1, 1e-6);
  EXPECT_EQ(combo->x, x);
  // After 61 frames the view has scrolled 732 pixels and has passed the sign, made 600 from its
  // left.
  w.frames(40);
  EXPECT_FALSE(combo);
}

}  // namespace
}  // namespace pp
