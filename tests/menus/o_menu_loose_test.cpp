/*
 * Opens the lose menu over a level and follows it from its creation to the restart of the room.
 * Creating the menu already stores the lost level, sends the analytics and silences the weapon
 * loops. From then on its own frames turn a press and a release into a choice, run the fade, and
 * stand in for the frozen controller on window size and tilt. Loops over cases share one context,
 * so they put back the values they check before each open().
 */
#include "menus/o_menu_loose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "menus/lose_menu_fixture.h"
#include "menus/o_loose_retry.h"
#include "menus/o_menu_loose_board.h"
#include "platform/engine/world.h"
#include "shell/level_tables.h"
#include "shell/save_file.h"

namespace pp {
namespace {

using testing::LoseMenuFixture;
using testing::o_level_stand_in;

class LoseMenuTest : public LoseMenuFixture {};

TEST_F(LoseMenuTest, BestLevelKeepsTheHighestLevelLost) {
  struct Case {
    int64_t best_before, lost, best_after;
    double saved;  // "best_level" in the file afterwards; -1: not written
  };
  // The file is written only for a level above the old best, so losing 5 again at best 5 leaves it
  // alone. The -1 saved beforehand is what shows that nothing was written.
  for (const Case& c :
       std::vector<Case>{{3, 5, 5, 5}, {5, 2, 5, -1}, {5, 5, 5, -1}, {0, 1, 1, 1}}) {
    SCOPED_TRACE(c.lost);
    t.save_real(kSection, "best_level", -1);
    t.g.best_level = c.best_before;
    open(c.lost);
    EXPECT_EQ(t.g.best_level, c.best_after);
    EXPECT_EQ(t.saved_real(kSection, "best_level"), c.saved);
    EXPECT_EQ(t.g.temp_actual_level, c.lost);
    EXPECT_EQ(t.saved_real(kSection, "temp_actual_level"), c.lost);
  }
}

TEST_F(LoseMenuTest, OpeningReportsTheLossAndTheRockShare) {
  struct Case {
    int64_t thrown, hit;
    double share;  // "rock arany" num; -1: not sent
  };
  // The share is 100 * hit / thrown to the nearest 5: 3 of 7 is 42.9 and gives 45, 2 of 3 is 66.7
  // and gives 65. With nothing thrown there is no share to send, while 0 of 9 is still sent as 0.
  for (const Case& c :
       std::vector<Case>{{0, 0, -1}, {7, 7, 100}, {7, 3, 45}, {3, 2, 65}, {9, 0, 0}}) {
    SCOPED_TRACE(c.thrown * 100 + c.hit);
    t.analytics.events.clear();
    t.g.rock_number = c.thrown;
    t.g.rock_talalt = c.hit;
    t.g.time_used_in_level = 61.6;
    open(4);
    const auto& failed = t.analytics.find("level_failed");
    EXPECT_EQ(failed.param("lvlnum"), 4);
    EXPECT_EQ(failed.param("play_number"), level_play_number(t.ctx, 4));
    EXPECT_EQ(failed.param("lvltime"), 62);
    EXPECT_EQ(t.analytics.count("rock arany"), c.share < 0 ? 0 : 1);
    if (c.share >= 0) {
      EXPECT_EQ(t.analytics.find("rock arany").param("num"), c.share);
    }
  }
}

TEST_F(LoseMenuTest, OpeningHaltsTheLevelAndWritesTheStatistics) {
  t.g.level = 3;
  // The steps of open() are spelt out because the level has to run one frame before the menu
  // comes, for a count of 1 that must not grow.
  t.world.start();
  o_level_stand_in* level = t.world.first<o_level_stand_in>();
  frame();
  ASSERT_EQ(level->steps, 1);
  t.g.stat_bomb = 17;
  t.view.x = 4000;
  t.world.create<o_menu_loose>();
  frames(5);
  // steps is read through the old pointer, so the level has to be halted but kept in memory,
  // although exists() no longer reports it.
  EXPECT_EQ(level->steps, 1);
  EXPECT_FALSE(t.world.exists<o_level_stand_in>());
  EXPECT_EQ(t.view.x, 0);
  EXPECT_EQ(t.view.y, 0);
  EXPECT_EQ(t.saved_real(kStatsSection, "bomb"), 17);
  EXPECT_EQ(t.world.count<o_menu_loose_slot>(), 19);
  EXPECT_EQ(t.world.count<o_menu_loose_bg>(), 1);
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_TRUE(gfx.errors().empty()) << gfx.errors().front();
}

// The looping weapon sounds would otherwise go on over the menu.
TEST_F(LoseMenuTest, OpeningSilencesTheWeaponLoops) {
  open(2);
  for (const char* name :
       {"snd_bombfuse", "snd_dynatick", "snd_jetbird1", "snd_jetbird2", "snd_jetbird3"}) {
    SCOPED_TRACE(name);
    const SoundId id = t.assets.sound(name);
    const bool silenced =
        std::any_of(t.audio.gain_log.begin(), t.audio.gain_log.end(),
                    [&](const auto& e) { return e.first == id && e.second == 0; });
    EXPECT_TRUE(silenced);
  }
}

TEST_F(LoseMenuTest, ASecondMenuShowsTheDebugMessage) {
  open(2);
  t.world.create<o_menu_loose>();
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, "baj van, túl sok o_menu_loose van.:(");
  EXPECT_TRUE(t.messages.shown[0].modal);
}

// Press and release must both fall inside the same button; the back button's release area is
// 20 pixels shorter at the top than its press area.
TEST_F(LoseMenuTest, ButtonsActOnPressAndReleaseInsideTheSameButton) {
  enum Outcome { none, retry, back };
  struct Case {
    const char* what;
    double press_x, press_y, release_x, release_y;
    Outcome outcome;
  };
  // With kRetryY = 936 the retry area ends short of 200 pixels beside x = 320 and of 60 above its
  // line: x = 519 counts, x = 520 and y = 876 do not. Back, at 1086, takes a press at y = 1026 but
  // no release there, and a release at x = 510 is already outside it.
  const double cx = kViewW / 2;
  const std::vector<Case> cases = {
      {"retry", cx, kRetryY, cx, kRetryY, retry},
      {"retry, released at its corner", cx, kRetryY, cx + 199, kRetryY + 59, retry},
      {"retry, slid out sideways", cx, kRetryY, cx + 200, kRetryY, none},
      {"retry, slid down onto back", cx, kRetryY, cx, kBackY, none},
      {"pressed beside retry, released on it", cx - 200, kRetryY, cx, kRetryY, none},
      {"pressed on retry's top edge", cx, kRetryY - 60, cx, kRetryY, none},
      {"back", cx, kBackY, cx, kBackY, back},
      {"back, pressed in its top strip", cx, kBackY - 60, cx, kBackY, back},
      {"back, released in its top strip", cx, kBackY, cx, kBackY - 60, none},
      {"back, slid up onto retry", cx, kBackY, cx, kRetryY, none},
      {"back, slid out sideways", cx, kBackY, cx + 190, kBackY, none},
      {"pressed between the buttons", cx, kRetryY + 62, cx, kBackY, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.analytics.events.clear();
    t.audio.plays.clear();
    open(6);
    frame();
    press(c.press_x, c.press_y);
    release(c.release_x, c.release_y);
    // The release clears both marks, whether or not it chose something. Retry shows as a new
    // o_loose_retry, back as a rising fade_out_alp, and either one plays a single sound.
    EXPECT_FALSE(menu()->retry_btn);
    EXPECT_FALSE(menu()->restart_btn);
    EXPECT_EQ(t.world.exists<o_loose_retry>(), c.outcome == retry);
    EXPECT_EQ(t.analytics.count("retry"), c.outcome == retry ? 1 : 0);
    EXPECT_EQ(menu()->fade_out_alp > 0, c.outcome == back);
    EXPECT_EQ(t.audio.plays.size(), c.outcome == none ? 0u : 1u);
  }
}

TEST_F(LoseMenuTest, ThePressMarksTheButtonUntilTheRelease) {
  open(6);
  frame();
  press(kViewW / 2, kRetryY);
  EXPECT_TRUE(menu()->retry_btn);
  EXPECT_FALSE(menu()->restart_btn);
  release(0, 0);
  press(kViewW / 2, kBackY);
  EXPECT_TRUE(menu()->restart_btn);
  EXPECT_FALSE(menu()->retry_btn);
}

TEST_F(LoseMenuTest, OnceAChoiceIsMadeTheOtherButtonIsDone) {
  open(6);
  frame();
  press(kViewW / 2, kRetryY);
  release(kViewW / 2, kRetryY);
  // The fade began with the release above and these four frames bring it to 5 of 15, so the menu
  // is still there to be asked.
  press(kViewW / 2, kBackY);
  release(kViewW / 2, kBackY);
  EXPECT_EQ(menu()->fade_out_alp, 0);
  press(kViewW / 2, kRetryY);
  release(kViewW / 2, kRetryY);
  EXPECT_EQ(t.world.count<o_loose_retry>(), 1);
  EXPECT_EQ(t.analytics.count("retry"), 1);
}

// The fade takes 15 frames, its first in the frame of the release.
TEST_F(LoseMenuTest, ButtonsLeaveForTheirTargetsAfterTheFade) {
  struct Case {
    const char* what;
    double y;
    int64_t level, autostart;
    double timeleft;
  };
  // Retry takes the clock of level 8 from index 7, one below the level; back returns to level 1
  // and so takes index 0.
  const std::vector<Case> cases = {
      {"retry", kRetryY, 8, 1000, get_timeleft(7)},
      {"back to the main menu", kBackY, 1, 0, get_timeleft(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.g.classic_mode = true;
    t.g.splash_time = 10;
    t.g.menu_autostart = 5;
    t.g.timeleft = -1.5;
    t.g.timeleft_max = 33;
    open(8);
    t.g.classic_mode = c.autostart == 1000;  // retry leaves it as it is
    frame();
    press(kViewW / 2, c.y);
    t.g.level = 99;  // retry plays temp_actual_level, not whatever level holds
    release(kViewW / 2, c.y);
    // The release was the fade's first frame, so 13 more make 14 with the room not yet entered;
    // the next one restarts it.
    frames(13);
    EXPECT_EQ(rooms_entered, 0);
    frame();
    EXPECT_EQ(rooms_entered, 1);
    EXPECT_FALSE(t.world.exists<o_menu_loose>());
    EXPECT_TRUE(t.world.exists<o_level_stand_in>());
    EXPECT_EQ(t.g.level, c.level);
    EXPECT_EQ(t.g.menu_autostart, c.autostart);
    EXPECT_EQ(t.g.splash_time, 1);
    EXPECT_EQ(t.g.timeleft, c.timeleft);
    // Retry sets timeleft_max to the new clock as well, while going back leaves the 33 from
    // before.
    EXPECT_EQ(t.g.timeleft_max, c.autostart == 1000 ? c.timeleft : 33);
    EXPECT_EQ(t.g.classic_mode, c.autostart == 1000);
  }
}

// The controller is frozen, so the menu fits the view to a new window itself, and the buttons
// follow the view's bottom edge.
TEST_F(LoseMenuTest, AChangedWindowRefitsTheViewAndMovesTheButtons) {
  open(3);
  frame();
  const double before = t.view.h;
  t.device.set_window_size(1280, 720);
  frame();
  EXPECT_NE(t.view.h, before);
  EXPECT_EQ(menu()->yyretry, t.view.h - 200);
  EXPECT_EQ(menu()->yy4, t.view.h - 50);
  EXPECT_EQ(t.view.x, 0);  // a resize keeps a landscape view's centre; the menu holds the origin
}

// The controller is frozen, so the menu keeps doles following the device.
TEST_F(LoseMenuTest, TheMenuDrivesTheTiltParallax) {
  struct Case {
    bool parallax;
    bool moves;
  };
  for (const Case& c : std::vector<Case>{{true, true}, {false, false}}) {
    SCOPED_TRACE(c.parallax);
    t.g.parallax = c.parallax;
    t.input.tilt_z = 0;
    open(3);
    // Read while tilt_z is 0, as the value to compare with after ten tilted frames; with parallax
    // off the same tilt must leave doles within 0.05 of it.
    const double rest = t.g.doles;
    t.input.tilt_z = 0.6;
    frames(10);
    EXPECT_EQ(std::abs(t.g.doles - rest) > 0.05, c.moves) << t.g.doles;
  }
}

}  // namespace
}  // namespace pp
