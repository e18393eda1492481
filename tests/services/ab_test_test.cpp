/*
 * Checks how AB() puts a player into test groups and what follows from each group. AB() reads each
 * key from the save, draws a group where none is stored, sets the matching GameState field and
 * reports an event for the groups it knows. The tests run it on a TestGame, preset or remove the
 * saved groups beforehand, and then look at the save, the state and the recorded events.
 */
#include "services/ab_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/save_file.h"
#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

// The save keys exactly as AB() writes them; a key spelled differently here would read back as
// missing.
const std::vector<std::string> kKeys = {
    "AB_TEST_ads",   "AB_TEST_bonus_time",   "AB_TEST_bonus_first_time", "AB_TEST_tutorial_item_effect",
    "AB_TEST_skill", "AB_TEST_tnt_fallback", "AB_TEST_dobule_abird_tut", "AB_TEST_abird_fallback",
};

TEST(AbTest, GroupsAreDrawnOnceKeptAndReportedAtEveryStart) {
  TestGame t;
  t.rng.seed(7);
  AB(t.ctx);
  // One event for each of the eight keys.
  ASSERT_EQ(t.analytics.events.size(), 8u);
  std::map<std::string, std::string> groups;
  for (const auto& key : kKeys) {
    groups[key] = t.saved_string(kSection, key);
    EXPECT_NE(groups[key], "<none>") << key;
  }
  const std::vector<std::string> first_events = t.analytics.names();
  const GameState first = t.g;

  // Another start, with another seed, on the same file.
  t.analytics.events.clear();
  // With the state cleared, the fields compared below can only come from the stored groups.
  t.g = GameState{};
  // Another seed, so that a second draw would be likely to give other groups and show up as a
  // difference.
  t.rng.seed(99);
  AB(t.ctx);
  EXPECT_EQ(t.analytics.names(), first_events);
  for (const auto& key : kKeys) EXPECT_EQ(t.saved_string(kSection, key), groups[key]) << key;
  EXPECT_EQ(t.g.skill, first.skill);
  EXPECT_EQ(t.g.ADS_TIME, first.ADS_TIME);
  EXPECT_EQ(t.g.bonus_plus_time_hour, first.bonus_plus_time_hour);
  EXPECT_EQ(t.g.ab_abird_fallback, first.ab_abird_fallback);
}

TEST(AbTest, StoredGroupsSetTheirFieldsAndNameTheirEvents) {
  struct Case {
    std::string key, stored;
    std::function<double(const GameState&)> field;  // a number, or a flag as 0 or 1
    double value;
    std::string event;  // "" for none
  };
  // Unknown groups are not all treated alike: "zzz" for the ads acts as group B and "Q" for the
  // first bonus still reports 5 minutes, but "E" for the bonus time gets a value of its own and no
  // event.
  const std::vector<Case> cases = {
      {"AB_TEST_ads", "A", [](const GameState& g) { return g.ADS_TIME; }, 70, "AB - ads_time_70"},
      {"AB_TEST_ads", "B", [](const GameState& g) { return g.ADS_TIME; }, 120, "AB - ads_time_120"},
      {"AB_TEST_ads", "zzz", [](const GameState& g) { return g.ADS_TIME; }, 120,
       "AB - ads_time_120"},
      {"AB_TEST_bonus_time", "A", [](const GameState& g) { return g.bonus_plus_time_hour; }, 9,
       "AB - bonus_time_9h"},
      {"AB_TEST_bonus_time", "C", [](const GameState& g) { return g.bonus_plus_time_hour; }, 3,
       "AB - bonus_time_3h"},
      {"AB_TEST_bonus_time", "D", [](const GameState& g) { return g.bonus_plus_time_hour; },
       1.0 / 3, "AB - bonus_time_20m"},
      {"AB_TEST_bonus_time", "E", [](const GameState& g) { return g.bonus_plus_time_hour; },
       kBonusTimeHoursOfUnknownGroup, ""},
      {"AB_TEST_bonus_first_time", "A",
       [](const GameState& g) { return g.bonus_plus_time_hour_first; }, 0.5,
       "AB - bonus_time_first_30m"},
      {"AB_TEST_bonus_first_time", "Q",
       [](const GameState& g) { return g.bonus_plus_time_hour_first; }, 1.0 / 12,
       "AB - bonus_time_first_5m"},
      {"AB_TEST_tutorial_item_effect", "A",
       [](const GameState& g) { return g.item_effect_aviable ? 1.0 : 0.0; }, 1,
       "AB - tutorial_item_effect_true"},
      {"AB_TEST_tnt_fallback", "B",
       [](const GameState& g) { return g.tnt_fallback_always ? 1.0 : 0.0; }, 0,
       "AB - tnt_fallback_normal"},
      {"AB_TEST_dobule_abird_tut", "A",
       [](const GameState& g) { return g.dobule_abird_tut ? 1.0 : 0.0; }, 1,
       "AB - dobule_abird_tut_true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + "=" + c.stored);
    // A new game for each case: only the key under test is preset, and the other seven are drawn.
    TestGame t;
    t.save_string(kSection, c.key, c.stored);
    AB(t.ctx);
    EXPECT_DOUBLE_EQ(c.field(t.g), c.value);
    EXPECT_EQ(t.saved_string(kSection, c.key), c.stored);  // an edited group is kept as it is
    if (c.event.empty()) {
      // The seven events of the other keys; the unknown group adds none.
      EXPECT_EQ(t.analytics.events.size(), 7u);
    } else {
      EXPECT_EQ(t.analytics.count(c.event), 1);
    }
  }
}

TEST(AbTest, TextGroupsAreTakenAsStoredAndOnlyKnownOnesReported) {
  struct Case {
    std::string skill, fallback;
    std::vector<std::string> events;
  };
  // Spelling decides: "FRIRST3" is reported as first3, while "FIRST3" is kept in the state but
  // gives no event, and so is the skill "X".
  const std::vector<Case> cases = {
      {"EASY", "FRIRST3", {"AB - skill_easy", "AB - abird_fallback_first3"}},
      {"HARD", "ALWAYS", {"AB - skill_hard", "AB - abird_fallback_always"}},
      {"X", "NORMAL", {"AB - abird_fallback_normal"}},
      {"NORMAL", "FIRST3", {"AB - skill_normal"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill + " " + c.fallback);
    TestGame t;
    t.save_string(kSection, "AB_TEST_skill", c.skill);
    t.save_string(kSection, "AB_TEST_abird_fallback", c.fallback);
    AB(t.ctx);
    EXPECT_EQ(t.g.skill, c.skill);
    EXPECT_EQ(t.g.ab_abird_fallback, c.fallback);
    // Counts by prefix, so an event that the case doesn't list fails the test too.
    int skill_and_fallback_events = 0;
    for (const auto& name : t.analytics.names())
      if (name.starts_with("AB - skill") || name.starts_with("AB - abird_fallback")) ++skill_and_fallback_events;
    EXPECT_EQ(skill_and_fallback_events, static_cast<int>(c.events.size()));
    for (const auto& e : c.events) EXPECT_EQ(t.analytics.count(e), 1) << e;
  }
}

TEST(AbTest, DrawsSplitPlayersEvenly) {
  constexpr int kPlayers = 600;
  std::map<std::string, int> bonus_time, skill, ads;
  TestGame t;
  for (int i = 0; i < kPlayers; ++i) {
    // Without this the groups of the first player would be kept and nothing would be drawn again.
    ASSERT_TRUE(t.store.remove());
    // A different but fixed seed for each player, so the counts are the same in every run.
    t.rng.seed(static_cast<uint64_t>(i) * 7919 + 1);
    t.analytics.events.clear();
    AB(t.ctx);
    ++bonus_time[t.saved_string(kSection, "AB_TEST_bonus_time")];
    ++skill[t.g.skill];
    ++ads[t.saved_string(kSection, "AB_TEST_ads")];
  }
  const auto share_near = [](const std::map<std::string, int>& counts, const std::vector<std::string>& groups) {
    // Equal sizes rule out a group that isn't listed; at() below throws if a listed one was never
    // drawn.
    ASSERT_EQ(counts.size(), groups.size());
    for (const auto& g : groups) {
      const double share = counts.at(g) / static_cast<double>(kPlayers);
      // For four groups the share must be within 0.19 to 0.31, about 114 to 186 of the 600
      // players.
      EXPECT_NEAR(share, 1.0 / static_cast<double>(groups.size()), 0.06) << g;
    }
  };
  share_near(bonus_time, {"A", "B", "C", "D"});
  share_near(skill, {"EASY", "NORMAL", "HARD"});
  share_near(ads, {"A", "B"});
}

}  // namespace
}  // namespace pp
