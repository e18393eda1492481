/*
 * Tests the level select map in two layers. The first calls the plain rules for the weakest open
 * level, the first locked level and the swipe target with tables of numbers. The second creates
 * the map in a fake world, feeds it pointer, tilt and key input frame by frame, and reads back the
 * scroll position, saved values, analytics events and sounds. Frame counts matter throughout: the
 * map needs its opening step before a test can judge where it rests, and several effects come a
 * frame after the input that caused them.
 */
#include "menus/o_menu_lvl_select.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menus/lvl_select_companions.h"
#include "menus/o_menu_lvl_select_level.h"
#include "shell/save_file.h"
#include "support/drawn_fixture.h"
#include "support/fakes.h"

namespace pp {

// An object with no behaviour that is in the world before the map is created, so that a test can
// see the map's creation remove it.
struct lvl_select_test_stray final : kind<lvl_select_test_stray> {
  static constexpr std::string_view kName = "lvl_select_test_stray";
};

namespace {

using testing::TestGame;

// ---- The rules ----

TEST(LevelSelectRules, WeakestLevelIsTheLowestOpenLevelWithTheFewestStars) {
  struct Case {
    const char* what;
    LevelStars stars;
    int64_t total;
    int64_t weakest;
  };
  // The list index is the level number. Entry 0 does not compete: with levels 1 to 12 at three
  // stars and entry 0 at none, the answer is still 1. The total is passed separately because it
  // can exceed the sum of the list: one star on level 1 with a total of 2 already opens level 2.
  const std::vector<Case> cases = {
      {"a fresh save: level 1", {}, 0, 1},
      {"ties go to the lowest level", {0, 2, 1, 1}, 4, 2},
      // 3 + 2 + 3 = 8 stars open levels 4 (needs 5) and 5 (needs 7), still without stars.
      {"an open level without stars is weakest", {0, 3, 2, 3}, 8, 4},
      {"bonus stars open levels too", {0, 1}, 2, 2},
      {"locked levels do not count", {0, 3, 3, 3, 3, 3, 3, 0, 0}, 15, 7},
      {"every level at three stars", {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 36, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(weakest_level(c.stars, c.total), c.weakest);
  }
}

// Level 4 needs 5 stars, so a total of 4 stops there. From 30 stars on nothing is locked, and
// 99999 is returned, a number above any real level, so that comparisons with it still work.
TEST(LevelSelectRules, FirstLockedLevelFollowsTheNeeds) {
  EXPECT_EQ(first_locked_level(0), 2);
  EXPECT_EQ(first_locked_level(4), 4);
  EXPECT_EQ(first_locked_level(29), 12);
  EXPECT_EQ(first_locked_level(30), 99999);
}

// Positions are in pages, the finger's speed in pixels per frame, and a negative speed moves the
// map forward. The second case throws 444 / 7 * 1.6 pixels for 7 frames, which is 1.6 pages: 3 +
// 1.6 = 4.6, rounded to 5. The limit is applied last: 15 + 7 = 22 becomes 13 in portrait.
TEST(LevelSelectRules, SwipeTargetThrowsSevenFramesAndStaysWithinTheEnds) {
  struct Case {
    const char* what;
    double position, view_acc;
    bool landscape;
    int64_t target;
  };
  constexpr double kPage = 444;
  const std::vector<Case> cases = {
      {"a still finger rounds to the nearest page", 3.4, 0, false, 3},
      {"a finger moving left throws forward", 3, -kPage / 7 * 1.6, false, 5},
      {"a finger moving right throws back", 3, kPage / 7 * 2.4, false, 1},
      {"before the first page", -1.3, 0, false, 0},
      {"a long throw back stops at 0", 2, kPage * 3, true, 0},
      {"beyond the last level in landscape", 12.6, 0, true, 12},
      {"portrait reaches the page after it", 12.6, 0, false, 13},
      {"but no further", 15, -kPage, false, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(swipe_target(c.position, c.view_acc, 7, c.landscape), c.target);
  }
}

// ---- The map in a world ----

class LevelSelectTest : public testing::DrawnFixture {
 protected:
  // The room is empty, so a restart shows up just as a higher count. Tests compare with a count
  // taken shortly before the event, not with zero, because the hook is already set when the world
  // starts.
  LevelSelectTest() {
    t.world.set_rooms({{"rm_play", [](World&) {}}});
    t.world.on_room_entered = [this](const std::string&) { ++rooms_entered; };
  }
  // Every drawing the map and its companions made used known art and finite numbers.
  ~LevelSelectTest() override { EXPECT_EQ(gfx.errors(), std::vector<std::string>{}); }

  // Levels 1 to 3 won with these stars.
  void save_stars(const std::vector<int>& stars) {
    // Entry 0 belongs to level 1, so {3, 2, 3} stores 8 stars in all, which opens levels 4 and 5
    // and leaves 6 locked.
    for (size_t i = 0; i < stars.size(); ++i)
      t.save_level_record(static_cast<int64_t>(i + 1), stars[i], 30);
  }
  o_menu_lvl_select& open() {
    t.world.start();
    map_ = t.world.create<o_menu_lvl_select>();
    frames(3);  // past the opening step
    return *map_;
  }
  // The held flag stays set after this frame, so following calls of move_to continue the same drag
  // until release clears it.
  void press(double x) {
    t.input.window_x = x;
    t.input.window_y = 500;
    t.input.held = true;
    FrameInput in;
    in.pointer_pressed = true;
    frame(in);
  }
  void move_to(double x) {
    t.input.window_x = x;
    frame();
  }
  // The pointer is let go at the x last set, so a test can change window_x beforehand to release
  // in another place.
  void release() {
    t.input.held = false;
    FrameInput in;
    in.pointer_released = true;
    frame(in);
  }
  // A swipe of `pixels` over 5 frames, released at once.
  void swipe(double pixels) {
    // With -300 pixels the finger goes from 320 to 20 in steps of 60. No resting frame comes
    // before the release, so the speed of the drag is still there to throw the map.
    press(320);
    for (int i = 1; i <= 5; ++i) move_to(320 + pixels * i / 5);
    release();
  }
  void tap(double x) {
    press(x);
    release();
  }
  double position() const { return t.g.lvl_select_view; }
  int plays_of(const std::string& sound) const { return t.audio.plays_of(t.assets.sound(sound)); }

  Handle<o_menu_lvl_select> map_;
  int rooms_entered = 0;
};

// The stray must be gone as soon as the map is created, before any frame runs. The 33 pages are
// levels -10 to 22; without the 20 backgrounds, levels 0 to 12 remain.
TEST_F(LevelSelectTest, OpensOnTheWeakestLevelWithEveryPageAndRemovesTheRest) {
  save_stars({3, 2, 3});
  t.world.start();
  auto stray = t.world.create<lvl_select_test_stray>();
  auto map = t.world.create<o_menu_lvl_select>();
  EXPECT_FALSE(stray);
  EXPECT_EQ(map->starcount, 8);
  EXPECT_EQ(t.world.count<o_menu_lvl_select_level>(), 33);
  EXPECT_EQ(t.world.count<o_menu_lvl_select_back>(), 1);
  EXPECT_EQ(t.world.count<o_menu_lvl_select_foreground>(), 1);
  int backgrounds = 0;
  t.world.each<o_menu_lvl_select_level>([&](const o_menu_lvl_select_level& p) {
    EXPECT_EQ(p.x, 444.0 * static_cast<double>(p.level));
    EXPECT_EQ(p.owner.get(), map.get());
    backgrounds += p.background;
  });
  EXPECT_EQ(backgrounds, 20);  // -10 to -1 and 13 to 22
  frames(2);
  // Levels 4 and 5 are open without stars, and the tie goes to the lower one.
  EXPECT_EQ(map->lvl_select_view_cel, 4);
  EXPECT_EQ(position(), 4);  // a jump, no glide
  EXPECT_EQ(map->first_unlock_level, 6);
  EXPECT_TRUE(map->menu_music_playing);
  frame();
  EXPECT_EQ(plays_of("snd_theme_menu_intro"), 1);
  EXPECT_EQ(plays_of("snd_lvlselect_click"), 0);  // the jump does not tick
  // Page 4 lies at 4 * 444 = 1776, and a view starting 320 to its left has it in the middle of its
  // 640 pixels.
  EXPECT_EQ(t.view.x, 4 * 444 - 320);
  t.world.each<o_menu_lvl_select_level>(
      [&](const o_menu_lvl_select_level& p) { EXPECT_EQ(p.play_y, map->slot_create_y); });
}

TEST_F(LevelSelectTest, OpensOnTheBonusLevelWhileItIsOpen) {
  struct Case {
    double days_from_now;  // when the bonus level opens
    int64_t opens_on;
  };
  for (const Case& c : std::vector<Case>{{-1, 0}, {1, 4}}) {
    SCOPED_TRACE(c.days_from_now);
    save_stars({3, 2, 3});
    // Rounding shifts the time by at most half a day, so one day back stays in the past and one
    // day ahead stays in the future. The digest is made from this same rounded value, so that it
    // agrees with the saved record.
    const double when = std::round(t.clock.now_ + c.days_from_now);
    t.save_real(kLevelSection, "star-bonus", 0);
    t.save_real(kLevelSection, "time-bonus", when);
    t.save_string(kLevelSection, "check-bonus", bonus_digest(t.g.HASH_PASSWORD, 0, when));
    o_menu_lvl_select& map = open();
    EXPECT_EQ(map.bonus_enable, c.days_from_now < 0);
    EXPECT_EQ(position(), static_cast<double>(c.opens_on));
  }
}

TEST_F(LevelSelectTest, TiltingBackAndForthInPortraitStartsClassicMode) {
  open();
  t.input.tilt_y = 0.3;  // armed
  frame();
  t.input.tilt_y = -0.5;
  // The backward tilt has to last: 31 frames change nothing and the 32nd switches the mode. The
  // room follows within 19 more frames.
  frames(31);
  EXPECT_FALSE(t.g.classic_mode);
  frame();
  EXPECT_TRUE(t.g.classic_mode);
  const int entered = rooms_entered;
  frames(19);
  EXPECT_EQ(rooms_entered, entered + 1);
  EXPECT_EQ(t.g.splash_time, 0);
  EXPECT_EQ(t.g.level, 1);
}

TEST_F(LevelSelectTest, AfterAWinTheMapWaitsForThePresentationOnTheLevelWon) {
  save_stars({3, 2, 3});
  t.g.lvl_select_view = 2;
  t.world.start();
  auto map = t.world.create<o_menu_lvl_select>();
  // These fields are set between creation and the first frame, so that the opening step finds
  // them. The same stars without a win would send the map to level 4; here it stays on 2 and
  // leaves the music and the fade alone.
  map->from_win = true;
  map->fade_in_color = kWhite;
  frames(3);
  EXPECT_EQ(position(), 2);
  EXPECT_EQ(map->lvl_select_view_cel, 2);
  EXPECT_FALSE(map->menu_music_playing);
  EXPECT_EQ(map->fade_in_color, kWhite);
  EXPECT_EQ(t.saved_real(kSection, "lvl_select_view"), 2);
}

TEST_F(LevelSelectTest, ASwipeThrowsTheMapAndItGlidesToTheTarget) {
  save_stars({3, 3, 3});  // 9 stars: levels 1 to 5 open, 4 the weakest
  o_menu_lvl_select& map = open();
  press(320);
  for (int i = 1; i <= 5; ++i) move_to(320 - 60.0 * i);  // the pages come from the right
  const double at_release = position();
  // The target is worked out before the release, from the position and speed the release will use.
  // The throw lasts 595 / 40.32, about 14.8 frames here. The finger's 300 pixels are only about
  // 0.68 of a page, which alone would round to page 5.
  const int64_t expected =
      swipe_target(at_release, map.view_acc, 7 * 85 / (0.42 * 96 * 640 / 640), false);
  release();
  EXPECT_EQ(map.lvl_select_view_cel, expected);
  EXPECT_GE(expected, 6);  // a flick goes further than the finger
  const auto& e = t.analytics.find("swipe");
  EXPECT_EQ(e.param("0=swipe 1=button"), 0);
  EXPECT_EQ(e.param("from"), 4);
  EXPECT_EQ(e.param("to"), static_cast<double>(expected));
  EXPECT_EQ(e.param("difference"), static_cast<double>(expected - 4));
  frames(60);
  EXPECT_NEAR(position(), static_cast<double>(expected), 0.01);
}

TEST_F(LevelSelectTest, DraggingBeyondTheEndsHalvesTheFingerAndTheMapGlidesBack) {
  open();  // a fresh save: on level 1
  press(0);
  std::vector<double> inside, beyond;  // pages per frame
  // Samples near position 0 are left out, since a frame that crosses the end would mix both
  // speeds. The first five moves are skipped for the inside samples so that the drag has settled.
  for (int i = 1; i <= 40; ++i) {
    const double before = position();
    move_to(30.0 * i);
    if (i > 5 && before < 0.9 && before > 0.1) inside.push_back(before - position());
    if (before < -0.1) beyond.push_back(before - position());
  }
  ASSERT_FALSE(inside.empty());
  ASSERT_FALSE(beyond.empty());
  EXPECT_NEAR(inside.back(), 30.0 / 444, 1e-3);
  EXPECT_NEAR(beyond.back(), 15.0 / 444, 1e-3);
  // The drag already ended at 40 * 30 = 1200, so these frames hold no movement.
  for (int i = 0; i < 15; ++i) move_to(1200);  // the finger stops
  release();
  EXPECT_EQ(map_->lvl_select_view_cel, 0);
  frames(90);
  EXPECT_NEAR(position(), 0, 0.01);
}

TEST_F(LevelSelectTest, TwoSwipesHideTheArrowsAndThreeQuietSecondsBringThemBack) {
  struct Case {
    const char* what;
    bool saved_prefer;
    int swipes;
    int quiet_frames;
    bool shown;
    double saved_after;  // "lvl_select_arrow_prefer"
  };
  const std::vector<Case> cases = {
      {"one swipe keeps them", true, 1, 0, true, 1},
      {"two swipes hide them", true, 2, 0, false, 0},
      {"three quiet seconds bring them back", false, 0, 92, true, 1},
      {"not yet after 90 frames", false, 0, 88, false, -12345},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the preference saved by one case would carry over and the later cases could
    // not begin with hidden arrows.
    t.store.remove();  // a fresh save per case
    if (c.saved_prefer) t.save_real(kSection, "lvl_select_arrow_prefer", 1);
    o_menu_lvl_select& map = open();
    EXPECT_EQ(map.arrow_prefer, c.saved_prefer);
    for (int i = 0; i < c.swipes; ++i) swipe(-40);
    frames(1 + c.quiet_frames);  // the vote is counted on the frame after the release
    EXPECT_EQ(map.arrow_prefer, c.shown);
    EXPECT_EQ(t.saved_real(kSection, "lvl_select_arrow_prefer"), c.saved_after);
  }
}

TEST_F(LevelSelectTest, AnArrowTapSendsTheDragsSwipeThenTheButtonStep) {
  save_stars({3, 3, 3});
  o_menu_lvl_select& map = open();
  // A start value of -1 makes both effects visible: the drag's release must leave it alone, and
  // the button step one frame later must raise it to 0.
  map.arrow_prefer_index = -1;
  t.analytics.events.clear();
  tap(630);  // inside the right arrow's strip
  ASSERT_EQ(t.analytics.count("swipe"), 1);
  EXPECT_EQ(t.analytics.events.back().param("0=swipe 1=button"), 0);
  EXPECT_EQ(map.arrow_prefer_index, -1);  // the arrow's own drag is not a vote for swipes
  frame();
  ASSERT_EQ(t.analytics.count("swipe"), 2);
  const auto& step = t.analytics.events.back();
  EXPECT_EQ(step.param("0=swipe 1=button"), 1);
  EXPECT_EQ(step.param("from"), 4);
  EXPECT_EQ(step.param("to"), 5);
  EXPECT_EQ(map.lvl_select_view_cel, 5);
  EXPECT_EQ(map.arrow_prefer_index, 0);
  EXPECT_TRUE(map.arrow_prefer);
  EXPECT_FALSE(map.arrow_2_btn);

  // The left arrow at level 0 sends the step it meant but stays on 0.
  t.g.lvl_select_view = map.lvl_select_locked_view = 0;
  // Position, locked view and target are all put on 0, so the map has nothing left to glide to
  // when the arrow is tapped.
  map.aim_at(0);
  tap(5);
  frame();
  EXPECT_EQ(t.analytics.events.back().param("to"), -1);
  EXPECT_EQ(map.lvl_select_view_cel, 0);

  // A press on an arrow that is released elsewhere does nothing.
  press(630);
  t.input.window_x = 320;
  release();
  frame();
  EXPECT_EQ(map.lvl_select_view_cel, 0);
}

// A hold blocks the player's swipe, both its new target and its event, but not aim_at, which still
// moves the map.
TEST_F(LevelSelectTest, WhileHeldASwipeChangesNothingAndTheTickIsQuiet) {
  save_stars({3, 3, 3});
  o_menu_lvl_select& map = open();
  map.hold();
  map.lvl_select_locked_view = 4;
  t.analytics.events.clear();
  swipe(-300);
  EXPECT_EQ(map.lvl_select_view_cel, 4);
  EXPECT_EQ(t.analytics.count("swipe"), 0);
  frames(30);
  EXPECT_NEAR(position(), 4, 0.01);  // pulled back to the held place

  // Held, the map glides with its held place to the target, silently.
  t.audio.plays.clear();
  map.aim_at(1);
  frames(60);
  EXPECT_NEAR(position(), 1, 0.01);
  EXPECT_EQ(plays_of("snd_lvlselect_click"), 0);

  // 35 frames after the hold ends the tick comes back.
  map.release_hold();
  map.aim_at(2);
  frames(30);
  EXPECT_EQ(plays_of("snd_lvlselect_click"), 0);
  // The first 5 of these frames still belong to the 35 quiet ones, so the first page passed may be
  // silent. The glide from 2 to 5 passes three pages, hence at least two ticks.
  map.aim_at(5);
  frames(60);
  EXPECT_GE(plays_of("snd_lvlselect_click"), 2);
}

TEST_F(LevelSelectTest, AfterFourSecondsWithoutATapPastTheFirstLockThePlayerIsBroughtBack) {
  save_stars({3, 3, 3});  // level 6 is the first locked level
  o_menu_lvl_select& map = open();
  map.aim_at(9);
  frames(60);
  EXPECT_GT(position(), 6);
  EXPECT_EQ(map.lvl_select_view_cel, 9);
  // At 30 frames per second the two waits add up to 120 frames, or four seconds. After the first
  // half the target is still 9; after the second it is level 4, the weakest open one, whose page
  // shows the hint.
  frames(60);
  EXPECT_EQ(map.lvl_select_view_cel, 4);
  bool hinted = false;
  t.world.each<o_menu_lvl_select_level>([&](const o_menu_lvl_select_level& p) {
    if (p.level == 4) hinted = p.get_more_stars_anim;
  });
  EXPECT_TRUE(hinted);
}

TEST_F(LevelSelectTest, ShakeMovesTheViewWithinHalfTheRadiusAndDiesOut) {
  o_menu_lvl_select& map = open();
  map.shake(10);
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_LE(std::abs(t.g.remeg_x), 5);
    EXPECT_LE(std::abs(t.g.remeg_y), 5);
    EXPECT_EQ(t.view.x, t.g.view_x + t.g.remeg_x);
    EXPECT_EQ(t.view.y, t.g.remeg_y);
  }
  // The offsets must be exactly 0 while the radius may still be a little above it, so a small
  // remaining radius no longer moves the view.
  frames(20);
  EXPECT_LT(map.vibrate_radius, 1.5);
  EXPECT_EQ(t.g.remeg_x, 0);
  EXPECT_EQ(t.g.remeg_y, 0);
}

TEST_F(LevelSelectTest, BackKeyFadesToTheWaitingMainMenu) {
  open();
  FrameInput back;
  back.keys_pressed = {Key::back};
  // Level and autostart begin with values other than the expected ones, so that the reset by the
  // back key can be seen. The room changes on the 15th frame after the key.
  t.g.level = 7;
  t.g.menu_autostart = 1000;
  t.audio.plays.clear();
  frame(back);
  EXPECT_EQ(plays_of("snd_buttons"), 1);
  EXPECT_EQ(t.g.level, 1);
  EXPECT_EQ(t.g.menu_autostart, 0);
  EXPECT_EQ(t.g.splash_time, 1);
  const int entered = rooms_entered;
  frames(14);
  EXPECT_EQ(rooms_entered, entered);
  frame();
  EXPECT_EQ(rooms_entered, entered + 1);
}

TEST_F(LevelSelectTest, PlayTransitionStartsTheLevelsIntroAfterThirtyFrames) {
  save_stars({3, 3, 3});
  open();
  o_menu_lvl_select_level* page = nullptr;
  t.world.each<o_menu_lvl_select_level>([&](o_menu_lvl_select_level& p) {
    if (p.level == 3) page = &p;
  });
  ASSERT_NE(page, nullptr);
  // The page is passed by reference straight from the pointer found above, with no frame in
  // between that could remove it. The room must restart on exactly the 30th frame.
  start_level_from_map(t.ctx, *page);
  const int entered = rooms_entered;
  frames(29);
  EXPECT_EQ(rooms_entered, entered);
  frame();
  EXPECT_EQ(rooms_entered, entered + 1);
  EXPECT_EQ(t.g.level, 3);
  EXPECT_EQ(t.g.menu_autostart, 1000);
  EXPECT_EQ(t.g.timeleft, t.g.timeleft_max);
}

}  // namespace
}  // namespace pp
