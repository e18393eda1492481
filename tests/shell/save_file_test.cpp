/*
 * Exercises the code that reads, checks and repairs the player's save, and the accesses that open
 * the file. Records are stored with a digest of their values. A typical test writes a valid
 * record, changes a value without renewing the digest, calls the function under test, and then
 * looks at the stored keys, the values in t.g, the messages and the analytics events. A test
 * starts with no save file; where the rows of a case table share the fixture, they renew their
 * records every round.
 */
#include "shell/save_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

// Its helpers write records with a fitting digest, so a test starts from a file the guards accept
// and then breaks one value through t.
class SaveFileTest : public ::testing::Test {
 public:  // the edits in the case tables reach the fixture
  const std::string& salt() const { return t.g.HASH_PASSWORD; }
  // A record as the game writes it.
  void save_level(int n, double stars, double time) {
    t.save_real(kLevelSection, "star" + std::to_string(n), stars);
    t.save_real(kLevelSection, "time" + std::to_string(n), time);
    t.save_string(kLevelSection, "check" + std::to_string(n), level_digest(salt(), n, stars, time));
  }
  void save_bonus(double stars, double time) {
    t.save_real(kLevelSection, "star-bonus", stars);
    t.save_real(kLevelSection, "time-bonus", time);
    t.save_string(kLevelSection, "check-bonus", bonus_digest(salt(), stars, time));
  }
  double level_real(const std::string& key) { return t.saved_real(kLevelSection, key); }
  std::string level_string(const std::string& key) { return t.saved_string(kLevelSection, key); }
  // Time counts in days: now() + 1 is the same hour tomorrow, while hours go through
  // datetime::add_hours.
  double now() const { return t.clock.now_; }

  TestGame t;
  Ctx& ctx = t.ctx;
};

// ---- A fresh file ----

TEST_F(SaveFileTest, FreshFileIsRepairedSilentlyAndStartsTheFirstBonusWait) {
  // The very first wait has its own length, half an hour here; later waits use
  // bonus_plus_time_hour.
  t.g.bonus_plus_time_hour_first = 0.5;
  bonus_weapons_read(ctx);
  EXPECT_EQ(t.saved_string(kBonusWeaponsSection, "first"), "no");
  EXPECT_EQ(t.saved_string(kBonusWeaponsSection, "hash"), bonus_weapons_digest(t.g));
  EXPECT_EQ(t.saved_string(kBonusWeaponsSection, "bomb"), "waiting");
  EXPECT_EQ(t.saved_real(kSection, "tutorial_rock"), 1);

  // Counting the stars also writes: finding no bonus record, it stores one with 0 stars, the end
  // of the first wait and a fitting digest.
  EXPECT_EQ(get_number_of_stars(ctx), 0);
  EXPECT_DOUBLE_EQ(t.g.bonus_time, datetime::add_hours(now(), 0.5));
  EXPECT_EQ(level_real("time-bonus"), t.g.bonus_time);
  EXPECT_EQ(level_string("check-bonus"), bonus_digest(salt(), 0, t.g.bonus_time));

  // The repaired file now passes every guard.
  bonus_weapons_read(ctx);
  EXPECT_EQ(get_number_of_stars(ctx), 0);
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_TRUE(t.analytics.events.empty());
}

// ---- Level records in the star count ----

TEST_F(SaveFileTest, StarCountSumsValidRecordsAndTheBonusStars) {
  // Levels between 2 and 24 have no record and must add nothing: 3 + 2 + 1 + 4 = 10.
  save_level(1, 3, 20);
  save_level(2, 2, 50);
  save_level(24, 1, 80);
  save_bonus(4, now() + 1);
  EXPECT_EQ(get_number_of_stars(ctx), 3 + 2 + 1 + 4);
  EXPECT_EQ(t.g.bonus_stars, 4);
  EXPECT_EQ(t.g.bonus_time, now() + 1);
  EXPECT_TRUE(t.messages.shown.empty());
}

// Zero stars with time -1 stand for a level without a result. Its check is not compared, so even a
// text that is no digest stays and raises no message.
TEST_F(SaveFileTest, EmptyRecordIsNeverVerified) {
  t.save_real(kLevelSection, "star5", 0);
  t.save_real(kLevelSection, "time5", -1);
  t.save_string(kLevelSection, "check5", "anything at all");
  EXPECT_EQ(get_number_of_stars(ctx), 0);
  EXPECT_EQ(level_string("check5"), "anything at all");
  EXPECT_TRUE(t.messages.shown.empty());
}

// An edit costs only the record it touches: level 3 is reset and level 2 keeps its star. The
// digest takes the time in whole seconds, so 35.3 still passes for 35.
TEST_F(SaveFileTest, EditedLevelRecordIsResetAndTheRestKept) {
  struct Case {
    const char* what;
    std::function<void(SaveFileTest&)> edit;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"stars raised", [](SaveFileTest& f) { f.t.save_real(kLevelSection, "star3", 3); }, false},
      {"time lowered", [](SaveFileTest& f) { f.t.save_real(kLevelSection, "time3", 29); }, false},
      {"check deleted", [](SaveFileTest& f) { f.t.save_string(kLevelSection, "check3", ""); }, false},
      {"fractional stars with the digest of the whole number below",
       [](SaveFileTest& f) {
         // Stars must be whole: 2.5 is refused with the digest of 2 and, in the next row, with
         // that of 3.
         f.t.save_real(kLevelSection, "star3", 2.5);
         f.t.save_string(kLevelSection, "check3", level_digest(f.salt(), 3, 2, 35));
       },
       false},
      {"fractional stars with the digest of the whole number above",
       [](SaveFileTest& f) {
         f.t.save_real(kLevelSection, "star3", 2.5);
         f.t.save_string(kLevelSection, "check3", level_digest(f.salt(), 3, 3, 35));
       },
       false},
      {"time moved within its whole second", [](SaveFileTest& f) { f.t.save_real(kLevelSection, "time3", 35.3); },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.messages.shown.clear();
    t.analytics.events.clear();
    // Written again every round, because the row before left level 3 changed or reset.
    save_level(2, 1, 80);
    save_level(3, 2, 35);
    c.edit(*this);

    const double total = get_number_of_stars(ctx);
    if (c.kept) {
      EXPECT_EQ(total, 1 + 2);
      EXPECT_TRUE(t.messages.shown.empty());
      continue;
    }
    EXPECT_EQ(total, 1);
    // 0 and -1 make this an empty record, which a later count does not verify, so the text in
    // check3 raises no second message.
    EXPECT_EQ(level_real("star3"), 0);
    EXPECT_EQ(level_real("time3"), -1);
    EXPECT_EQ(level_string("check3"), "you_are_a_cheater.:(");
    EXPECT_EQ(level_real("star2"), 1);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "file corrupted.:(");
    EXPECT_FALSE(t.messages.shown[0].modal);
    EXPECT_EQ(t.analytics.names(), std::vector<std::string>{"file corrupted"});
  }
}

// Level 1, level 4 and the bonus record all fail in this one count, yet the player is told once.
TEST_F(SaveFileTest, SeveralFailedGuardsInOneCountGiveOneMessageAndOneEvent) {
  save_level(1, 1, 90);
  save_level(4, 1, 90);
  save_bonus(2, now());
  t.save_real(kLevelSection, "star1", 3);
  t.save_real(kLevelSection, "star4", 3);
  t.save_real(kLevelSection, "star-bonus", 9);
  EXPECT_EQ(get_number_of_stars(ctx), 0);
  EXPECT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.analytics.count("file corrupted"), 1);
}

// ---- The bonus record ----

TEST_F(SaveFileTest, BonusTimeIsGuardedToTheDay) {
  t.g.bonus_plus_time_hour = 6;
  const double opens = datetime::from_civil(2026, 12, 24, 9, 0, 0);  // rounds to the 24th
  struct Case {
    const char* what;
    double stored_time;
    bool kept;
  };
  // Times are rounded to the nearest day, so the turn comes at noon: 01:00 and 11:59 on the 24th
  // give the 24th, as 09:00 does, while 09:00 on the 23rd gives the 23rd.
  const std::vector<Case> cases = {
      {"same day, earlier hour", datetime::from_civil(2026, 12, 24, 1, 0, 0), true},
      {"same day, later hour", datetime::from_civil(2026, 12, 24, 11, 59, 0), true},
      {"the day before", datetime::from_civil(2026, 12, 23, 9, 0, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.messages.shown.clear();
    save_bonus(3, opens);
    t.save_real(kLevelSection, "time-bonus", c.stored_time);
    const double total = get_number_of_stars(ctx);
    if (c.kept) {
      EXPECT_EQ(total, 3);
      EXPECT_EQ(t.g.bonus_time, c.stored_time);
      EXPECT_TRUE(t.messages.shown.empty());
    } else {
      // A failed guard costs the bonus stars and starts a new wait of six hours. The digest is
      // renewed with them, so that the record fits again.
      EXPECT_EQ(total, 0);
      EXPECT_DOUBLE_EQ(t.g.bonus_time, datetime::add_hours(now(), 6));
      EXPECT_EQ(level_real("star-bonus"), 0);
      EXPECT_EQ(level_string("check-bonus"), bonus_digest(salt(), 0, t.g.bonus_time));
      EXPECT_EQ(t.messages.shown.size(), 1u);
    }
  }
}

// The argument is 1 for a win and 0 for a loss. Both restart the wait, but only the win adds a
// star.
TEST_F(SaveFileTest, BonusStarRestartsTheWaitAndCountsOnlyAWin) {
  t.g.bonus_plus_time_hour = 3;
  save_bonus(2, now() - 1);
  bonus_level_add_star(ctx, 1);
  EXPECT_EQ(t.g.bonus_stars, 3);
  EXPECT_EQ(t.g.bonus_time, now() - 1);  // loaded by the next star count, not here
  EXPECT_EQ(get_number_of_stars(ctx), 3);
  EXPECT_DOUBLE_EQ(t.g.bonus_time, datetime::add_hours(now(), 3));

  // A day later the wait set by the win is over, so a time left unchanged would fail the
  // comparison below.
  t.clock.now_ += 1;
  bonus_level_add_star(ctx, 0);
  EXPECT_EQ(get_number_of_stars(ctx), 3);
  EXPECT_DOUBLE_EQ(t.g.bonus_time, datetime::add_hours(now(), 3));
  EXPECT_TRUE(t.messages.shown.empty());
}

// ---- Level records of a win and of the map ----

TEST_F(SaveFileTest, WinKeepsTheBestStarsAndTheBestTime) {
  struct Case {
    const char* what;
    double stored_stars, stored_time;  // 0 and -1: no record
    double time_used;
    int64_t stars, old_stars;
    double reported_time;  // time_used_in_level afterwards
    double best_time;      // stored
  };
  // On this level 45 still earns two stars and 46 only one. A win in 55 leaves the record of 3
  // stars and 40 as it was, while 30 replaces both values of 1 star and 80. The first row tells
  // the two times apart: 20.4 is reported, 20 is stored.
  const std::vector<Case> cases = {
      {"first win, fast", 0, -1, 20.4, 3, 0, 20.4, 20},
      {"first win, slow", 0, -1, 46, 1, 0, 46, 46},
      {"exactly the 2-star threshold", 0, -1, 45, 2, 0, 45, 45},
      {"worse than the record", 3, 40, 55, 3, 3, 40, 40},
      {"better than the record", 1, 80, 30, 2, 1, 30, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    save_level(1, c.stored_stars, c.stored_time);
    t.g.time_used_in_level = c.time_used;
    // The time goes in through t.g.time_used_in_level and the best time comes back there: 55 turns
    // into 40 in the fourth row.
    const WinRecord r = level_record_win(ctx, 1);
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.old_stars, c.old_stars);
    EXPECT_DOUBLE_EQ(t.g.time_used_in_level, c.reported_time);
    EXPECT_EQ(level_real("star1"), c.stars);
    EXPECT_EQ(level_real("time1"), c.best_time);
    EXPECT_EQ(level_string("check1"), level_digest(salt(), 1, c.stars, c.best_time));
  }
  EXPECT_TRUE(t.messages.shown.empty());
}

// The old record is checked before the new result is merged into it. When that fails, the result
// is dropped too: a time of 20 gives 0 stars, and -1 is reported.
TEST_F(SaveFileTest, WinOnAnEditedRecordCostsTheWinAndMustBeDismissed) {
  save_level(6, 1, 80);
  t.save_real(kLevelSection, "star6", 3);
  t.g.time_used_in_level = 20;
  const WinRecord r = level_record_win(ctx, 6);
  EXPECT_EQ(r.stars, 0);
  EXPECT_EQ(r.old_stars, 0);
  EXPECT_EQ(t.g.time_used_in_level, -1);
  EXPECT_EQ(level_real("star6"), 0);
  EXPECT_EQ(level_real("time6"), -1);
  // The reset record gets a fitting digest here, whereas the star count leaves a text in its
  // place.
  EXPECT_EQ(level_string("check6"), level_digest(salt(), 6, 0, -1));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_TRUE(t.messages.shown[0].modal);
  EXPECT_TRUE(t.analytics.events.empty());
}

// Reading a level's stars for the map also repairs. A changed time costs the stars, and the
// message is modal with no event sent, as after a win on an edited record.
TEST_F(SaveFileTest, MapPanelReadsStarsAndResetsAnEditedRecord) {
  save_level(2, 2, 40);
  EXPECT_EQ(level_record_read(ctx, 2), 2);
  EXPECT_EQ(level_record_read(ctx, 7), 0);  // no record
  EXPECT_TRUE(t.messages.shown.empty());

  t.save_real(kLevelSection, "time2", 10);
  EXPECT_EQ(level_record_read(ctx, 2), 0);
  EXPECT_EQ(level_real("star2"), 0);
  EXPECT_EQ(level_real("time2"), -1);
  EXPECT_EQ(level_string("check2"), "");
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_TRUE(t.messages.shown[0].modal);
  EXPECT_TRUE(t.analytics.events.empty());
}

// ---- Bonus weapons ----

TEST_F(SaveFileTest, EditedBonusWeaponsGoBackToWaitingAndTheirTutorialsRunAgain) {
  // One hash covers the weapon states together, so a single changed state sends all five back to
  // waiting.
  struct Case {
    const char* what;
    std::function<void(SaveFileTest&)> edit;
  };
  const std::vector<Case> cases = {
      {"hash deleted", [](SaveFileTest& f) { f.t.save_string(kBonusWeaponsSection, "hash", ""); }},
      {"a state moved on", [](SaveFileTest& f) { f.t.save_string(kBonusWeaponsSection, "tnt", "ready"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.messages.shown.clear();
    t.analytics.events.clear();
    bonus_weapons_read(ctx);  // the first repair
    t.g.bonus_bomb = "ready";
    t.g.bonus_fruit = "menu";
    bonus_weapons_write(ctx);
    // 0 marks a tutorial as done. The reset sets those that award a weapon back to 1, so they run
    // again, and leaves tutorial_tomato at 0.
    for (const char* key : {"tutorial_rock", "tutorial_abird", "tutorial_plants", "tutorial_fruit", "tutorial_tnt",
                            "tutorial_tomato"})
      t.save_real(kSection, key, 0);
    t.g.tut_rock = t.g.tut_tnt = t.g.tut_tomato = false;

    bonus_weapons_read(ctx);  // a normal start: the guard holds
    EXPECT_EQ(t.g.bonus_bomb, "ready");
    EXPECT_TRUE(t.messages.shown.empty());

    c.edit(*this);
    bonus_weapons_read(ctx);
    for (const std::string* s : {&t.g.bonus_bomb, &t.g.bonus_abird, &t.g.bonus_tnt, &t.g.bonus_fruit, &t.g.bonus_plant})
      EXPECT_EQ(*s, "waiting");
    EXPECT_EQ(t.saved_string(kBonusWeaponsSection, "bomb"), "waiting");
    EXPECT_EQ(t.saved_string(kBonusWeaponsSection, "hash"), bonus_weapons_digest(t.g));
    EXPECT_TRUE(t.g.tut_rock);
    EXPECT_TRUE(t.g.tut_tnt);
    EXPECT_FALSE(t.g.tut_tomato);  // awards no weapon
    EXPECT_EQ(t.saved_real(kSection, "tutorial_plants"), 1);
    EXPECT_EQ(t.saved_real(kSection, "tutorial_tomato"), 0);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_FALSE(t.messages.shown[0].modal);
    EXPECT_EQ(t.analytics.count("file corrupted"), 1);
  }
}

// ---- Counters ----

TEST_F(SaveFileTest, SaveStatWritesTheEightCounters) {
  // Eight different values, so that two counters swapped between keys would show; the keys below
  // keep this order, hence i + 1.
  t.g.stat_ruvo = 1;
  t.g.stat_rock = 2;
  t.g.stat_bomb = 3;
  t.g.stat_tomato = 4;
  t.g.stat_tnt = 5;
  t.g.stat_fruit = 6;
  t.g.stat_abird = 7;
  t.g.stat_zombies = 8;
  save_stat(ctx);
  const std::vector<std::string> keys = {"ruvo", "rock", "bomb", "tomato", "tnt", "fruit", "abird", "zombies"};
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(t.saved_real(kStatsSection, keys[i]), i + 1.0) << keys[i];
}

// The first query loads the counts and later ones are answered from memory. Adding a play writes
// the new count and marks the cache invalid, so the next query loads again.
TEST_F(SaveFileTest, PlayCountsAreServedFromTheCacheUntilALevelStarts) {
  t.save_real(kMapSection, "level_3", 4);
  EXPECT_EQ(level_play_number(ctx, 3), 4);
  EXPECT_TRUE(t.g.level_play_number_valid);

  t.save_real(kMapSection, "level_3", 40);  // not read again while the cache is valid
  EXPECT_EQ(level_play_number(ctx, 3), 4);

  // Counts on from the cached 4, not from the 40 in the file, and writes 5 over it.
  level_play_number_add(ctx, 3);
  EXPECT_EQ(t.saved_real(kMapSection, "level_3"), 5);
  EXPECT_FALSE(t.g.level_play_number_valid);
  EXPECT_EQ(level_play_number(ctx, 3), 5);
  EXPECT_EQ(level_play_number(ctx, 0), 0);
}

TEST_F(SaveFileTest, PlayCountsOfNegativeAndFarLevels) {
  EXPECT_EQ(level_play_number(ctx, -1), -1);
  level_play_number_add(ctx, -999);
  EXPECT_FALSE(t.ini_exists());  // nothing was written
  EXPECT_FALSE(t.g.level_play_number_valid);

  // Beyond the cached 25 levels the file alone counts.
  level_play_number_add(ctx, 30);
  // This call must find the 1 written by the call before in the file, or the total would not reach
  // 2.
  level_play_number_add(ctx, 30);
  EXPECT_EQ(level_play_number(ctx, 30), 2);
}

// Counting from a cache not yet loaded would lose the seven plays in the file, so they are loaded
// first: 7 + 1 = 8.
TEST_F(SaveFileTest, AStaleCacheIsLoadedBeforeCounting) {
  t.save_real(kMapSection, "level_2", 7);
  level_play_number_add(ctx, 2);  // the cache was never loaded
  EXPECT_EQ(t.saved_real(kMapSection, "level_2"), 8);
}

// ---- The file itself ----

TEST_F(SaveFileTest, KeysOfANewerVersionSurviveOurWrites) {
  // Each of the three calls below writes to this file and must leave keys it does not own alone.
  // star99 has no digest beside it and keeps its 3, so the star count does not reach that level.
  t.write_ini("[Section]\nfuture_setting=\"on\"\n[future_section]\nx=1\n[level]\nstar99=3\n");
  bonus_weapons_read(ctx);
  get_number_of_stars(ctx);
  save_stat(ctx);
  EXPECT_EQ(t.saved_string(kSection, "future_setting"), "on");
  EXPECT_EQ(t.saved_real("future_section", "x"), 1);
  EXPECT_EQ(level_real("star99"), 3);
}

TEST_F(SaveFileTest, FailedWriteBackIsToldToThePlayerAndTheGameGoesOn) {
  t.store.inject_failure_for_test(SaveStore::WriteStep::rename);
  save_stat(ctx);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_FALSE(t.messages.shown[0].modal);
  EXPECT_NE(t.messages.shown[0].text.find("could not be saved"), std::string::npos);
  // Lifts the failure, so the next save can go through.
  t.store.inject_failure_for_test(std::nullopt);
  save_stat(ctx);
  EXPECT_EQ(t.saved_real(kStatsSection, "ruvo"), 0);
}

TEST_F(SaveFileTest, ASaveSetAsideIsToldToThePlayerWithWhereTheOldFileIs) {
  // The length is given because the constructor would otherwise stop at the NUL, after 17
  // characters. 20 takes in the NUL, the line end and the literal's own closing NUL.
  t.write_ini(std::string("[Section]\nsound=0\0\n", 20));  // a NUL byte: not text
  save_stat(ctx);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_FALSE(t.messages.shown[0].modal);
  EXPECT_NE(t.messages.shown[0].text.find("data.ini.damaged"), std::string::npos)
      << t.messages.shown[0].text;
  save_stat(ctx);  // told once
  EXPECT_EQ(t.messages.shown.size(), 1u);
}

// ---- Accesses ----

TEST_F(SaveFileTest, NestedAccessJoinsTheOpenOneAndLosesNoWrite) {
  {
    // The outermost access loads the file and writes it back once, when it ends at the closing
    // brace. Accesses opened in between share its loaded copy, so inner's value is kept when outer
    // writes on.
    SaveAccess outer(ctx);
    outer->write_real(kSection, "before", 1);
    {
      SaveAccess inner(ctx);
      inner->write_real(kSection, "inner", 2);
      inner.close();  // only leaves: the outer access keeps the file open
      EXPECT_TRUE(t.store.is_open());
    }
    outer->write_real(kSection, "after", 3);
    EXPECT_EQ(t.store.writes(), 0);
  }
  EXPECT_EQ(t.store.loads(), 1);
  EXPECT_EQ(t.store.writes(), 1);
  EXPECT_EQ(t.saved_real(kSection, "before"), 1);
  EXPECT_EQ(t.saved_real(kSection, "inner"), 2);
  EXPECT_EQ(t.saved_real(kSection, "after"), 3);
  EXPECT_TRUE(t.messages.shown.empty());
}

// Each call opens an access while it already holds one. If the inner one loaded or wrote by
// itself, the counters would pass 1 and one write could undo the other.
TEST_F(SaveFileTest, CallsThatNestAccessesReadAndWriteTheFileOnce) {
  struct Case {
    const char* what;
    std::function<void(Ctx&)> call;
  };
  const std::vector<Case> cases = {
      {"a bonus star on a fresh file", [](Ctx& c) { bonus_level_add_star(c, true); }},
      {"a level start with the play counts not loaded",
       [](Ctx& c) { level_play_number_add(c, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each row, so its counters start at zero and its save is fresh.
    TestGame game;
    c.call(game.ctx);
    EXPECT_EQ(game.store.loads(), 1);
    EXPECT_EQ(game.store.writes(), 1);
  }
}

// Only the outermost close writes to disk, so the failure shows up there and not in save_stat, and
// the player gets one message.
TEST_F(SaveFileTest, FailedWriteBackOfANestedAccessIsToldOnceWhenTheOutermostCloses) {
  t.store.inject_failure_for_test(SaveStore::WriteStep::rename);
  {
    SaveAccess outer(ctx);
    save_stat(ctx);  // an inner access: its close writes nothing and tells nothing
    EXPECT_TRUE(t.messages.shown.empty());
  }
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_FALSE(t.messages.shown[0].modal);
  EXPECT_NE(t.messages.shown[0].text.find("could not be saved"), std::string::npos);
  // A write that fails at the rename is not counted.
  EXPECT_EQ(t.store.writes(), 0);
}

}  // namespace
}  // namespace pp
