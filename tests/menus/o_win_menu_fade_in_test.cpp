/*
 * Plays out what follows a won level: the fixture starts a room, puts a level and its time into
 * the shared game state, creates the fade object and steps frames until the level map replaces it.
 * The tests then read the result from the save data, the analytics events, messages, sounds and
 * the map's own fields. All of that lives in the fixture's t and lasts for a whole test, so loops
 * over cases first clear what the previous case left. The fire share test stands apart and calls a
 * plain function.
 */
#include "menus/o_win_menu_fade_in.h"

#include <gtest/gtest.h>

#include <vector>

#include "menus/o_menu_lvl_select.h"
#include "shell/level_tables.h"
#include "shell/save_file.h"
#include "support/drawn_fixture.h"
#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

class WinTest : public testing::DrawnFixture {
 protected:
  WinTest() {
    t.world.set_rooms({{"rm_play", [](World&) {}}});
    t.world.start();
  }
  // The level goes in before the object is created, because creation already reads it: the jingle
  // is chosen without a frame being stepped.
  void win(int64_t level, double time_used) {
    t.g.level = level;
    t.g.time_used_in_level = time_used;
    t.world.create<o_win_menu_fade_in>();
    // The fade still stands after fifteen frames and is gone after one more, so sixteen are the
    // fewest that leave the map open.
    frames(16);
  }
  const o_menu_lvl_select* map() const { return t.world.first<o_menu_lvl_select>(); }
};

TEST_F(WinTest, StarsFromTheTimeUsedAndTheRecordKeptAtItsBest) {
  // The limits are indexed from 0 and the saved records from 1, so index 0 holds the times for the
  // level 1 played below.
  const double two = get_2star(0), three = get_3stars(0);
  struct Case {
    const char* what;
    double stored_stars, stored_time;  // time -1: no record
    double used;
    int64_t stars, old_stars;
    double written_time;
  };
  const std::vector<Case> cases = {
      {"exactly the 3-star time earns 3", 0, -1, three, 3, 0, three},
      {"just above it earns 2", 0, -1, three + 0.5, 2, 0, three + 1},
      {"exactly the 2-star time earns 2", 0, -1, two, 2, 0, two},
      {"above it earns 1", 0, -1, two + 1, 1, 0, two + 1},
      {"a worse win keeps the record's stars and time", 3, three - 2, two + 1, 3, 3, three - 2},
      {"a better win raises the record", 1, two + 5, three, 3, 1, three},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.analytics.events.clear();
    // A map left from the previous case would be the first one found, and its old fields would be
    // checked.
    t.world.destroy_all<o_menu_lvl_select>();
    if (c.stored_time != -1)
      t.save_level_record(1, c.stored_stars, c.stored_time);
    else
      t.save_level_record(1, 0, -1);
    win(1, c.used);
    EXPECT_EQ(t.saved_real(kLevelSection, "star1"), static_cast<double>(c.stars));
    // Times are saved rounded: with a whole limit of 20, a win at 20.5 is stored as 21.
    EXPECT_EQ(t.saved_real(kLevelSection, "time1"), std::round(c.written_time));
    EXPECT_EQ(level_record_read(t.ctx, 1), c.stars) << "the digest matches";
    const auto& done = t.analytics.find("level_completed");
    EXPECT_EQ(done.param("stars"), static_cast<double>(c.stars));
    EXPECT_EQ(done.param("plus_stars"), static_cast<double>(c.stars - c.old_stars));
    EXPECT_EQ(done.param("lvltime"), std::round(c.written_time));
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->from_win);
    EXPECT_EQ(map()->old_stars, c.old_stars);
    EXPECT_EQ(map()->stars, c.stars);
    // The total is read after the win, so the stars just gained are taken off: going from 1 to 3
    // stars means 2 fewer before.
    EXPECT_EQ(map()->prev_stars, get_number_of_stars(t.ctx) - (c.stars - c.old_stars));
    EXPECT_EQ(map()->fade_in_color, kWhite);
  }
}

TEST_F(WinTest, FadesForFifteenFramesThenAwardsOnceAndCountsTheWin) {
  t.g.level = 3;
  t.g.best_level = 5;
  t.g.time_used_in_level = 10;
  auto fade = t.world.create<o_win_menu_fade_in>();
  EXPECT_EQ(t.world.create<o_win_menu_fade_in>().get(), nullptr) << "one fade";
  frames(15);
  ASSERT_TRUE(fade);
  EXPECT_FALSE(t.world.exists<o_menu_lvl_select>());
  frames(1);
  EXPECT_FALSE(fade);
  EXPECT_TRUE(t.world.exists<o_menu_lvl_select>());
  // Further frames with the map open show that the award is not given again.
  frames(30);
  EXPECT_EQ(t.analytics.count("level_completed"), 1);
  EXPECT_EQ(t.analytics.count("ruvo_fire"), 1);
  EXPECT_EQ(t.g.stat_ruvo, 1);
  EXPECT_EQ(t.g.lvl_select_view, 3);
}

TEST_F(WinTest, RecordJingleOnALevelAboveTheHighestLost) {
  struct Case {
    int64_t best_level, level;
    const char* jingle;
  };
  for (const Case& c :
       std::vector<Case>{{2, 3, "snd_winrecord"}, {3, 3, "snd_win"}, {5, 3, "snd_win"}}) {
    t.audio.plays.clear();
    // While a fade exists a second is refused, so the old one has to go before the next case can
    // play its jingle.
    t.world.destroy_all<o_win_menu_fade_in>();
    t.g.best_level = c.best_level;
    t.g.level = c.level;
    t.world.create<o_win_menu_fade_in>();
    ASSERT_FALSE(t.audio.plays.empty());
    EXPECT_EQ(t.audio.plays.back().sound, t.assets.sound(c.jingle)) << c.best_level;
  }
}

TEST_F(WinTest, AFailedRecordCountsTheWinForNothing) {
  t.save_real(kLevelSection, "star2", 3);
  t.save_real(kLevelSection, "time2", 20);
  // The digest no longer matches the stars and time beside it, so the record is reset to 0 stars
  // and time -1, and this win at 15 is not stored either.
  t.save_string(kLevelSection, "check2", "edited");
  win(2, 15);
  EXPECT_EQ(t.saved_real(kLevelSection, "star2"), 0);
  EXPECT_EQ(t.saved_real(kLevelSection, "time2"), -1);
  EXPECT_EQ(level_record_read(t.ctx, 2), 0) << "written with a valid digest";
  ASSERT_FALSE(t.messages.shown.empty());
  EXPECT_TRUE(t.messages.shown.front().modal);
  const auto& done = t.analytics.find("level_completed");
  EXPECT_EQ(done.param("stars"), 0);
  EXPECT_EQ(done.param("plus_stars"), 0);
  EXPECT_EQ(done.param("lvltime"), -1);
  EXPECT_EQ(map()->stars, 0);
}

TEST_F(WinTest, BonusLevelAddsOneBonusStarAndHandsOverTheBonusColumn) {
  // The result is dropped here and below; the call is made so that both readings of bonus_stars
  // follow a fresh count.
  get_number_of_stars(t.ctx);
  const int64_t before = t.g.bonus_stars;
  win(0, 30);
  get_number_of_stars(t.ctx);
  EXPECT_EQ(t.g.bonus_stars, before + 1);
  ASSERT_NE(map(), nullptr);
  EXPECT_TRUE(map()->from_bonus_win);
  EXPECT_TRUE(map()->bonus_animation);
  EXPECT_EQ(map()->stars, 1);
  EXPECT_EQ(map()->old_stars, 0);
  EXPECT_EQ(t.analytics.find("bonus_level").param("win"), 1);
  EXPECT_EQ(t.analytics.count("level_completed"), 0);
}

TEST(FireShare, RoundedToTheNearestFivePercent) {
  struct Case {
    int64_t in_combo, all;
    double percent;
  };
  // No fires at all gives 0 instead of a division by zero; 1 of 3 is 33.3 percent and becomes 35,
  // while 12 falls to 10 and 13 rises to 15.
  for (const Case& c :
       std::vector<Case>{{0, 0, 0}, {1, 3, 35}, {12, 100, 10}, {13, 100, 15}, {100, 100, 100}})
    EXPECT_EQ(fire_share_percent(c.in_combo, c.all), c.percent) << c.in_combo << "/" << c.all;
}

}  // namespace
}  // namespace pp
