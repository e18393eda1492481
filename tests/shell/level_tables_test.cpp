/*
 * Pins the numbers that the level functions hand out, using tables of input and expected result.
 * The first three tests call plain lookups. The later ones pass a GameState, whose skill, fly
 * times and theme flags steer the answer, and damage writes its results back into that state. The
 * numbering differs: get_timeleft, get_2star and get_3stars take an index one below the level
 * number, while need_stars, get_max_heart and get_next_fly take the level number itself.
 */
#include "shell/level_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace pp {
namespace {

TEST(LevelTables, TimeLimitsByIndex) {
  struct Case {
    int64_t index;
    double expected;
  };
  const std::vector<Case> cases = {
      {-1, 50},                                         // the bonus level
      {0, 120}, {1, 90}, {8, 150}, {11, 90}, {12, 50},  // level 13
      {-5, 50},
  };
  for (const auto& c : cases) EXPECT_EQ(get_timeleft(c.index), c.expected) << c.index;
}

TEST(LevelTables, StarThresholdsCoverLevelsUpTo18) {
  struct Case {
    int level;
    double two, three;
  };
  const std::vector<Case> cases = {
      {-3, 25, 15}, {0, 25, 15},  {1, 45, 25},  {5, 45, 30},  {9, 90, 40},
      {12, 60, 40}, {13, 55, 45}, {17, 35, 45}, {18, 35, 20}, {19, 25, 15},
  };
  for (const auto& c : cases) {
    // Level 1 is looked up at index 0 and gives 45 and 25; levels outside 1 to 18, such as 0 and
    // 19, fall back to 25 and 15.
    EXPECT_EQ(get_2star(c.level - 1), c.two) << c.level;
    EXPECT_EQ(get_3stars(c.level - 1), c.three) << c.level;
  }
}

TEST(LevelTables, StarsToUnlock) {
  struct Case {
    int64_t level, expected;
  };
  const std::vector<Case> cases = {
      {1, 0}, {2, 1}, {12, 30}, {0, kNeverUnlocks}, {13, kNeverUnlocks}, {-999, kNeverUnlocks},
  };
  for (const auto& c : cases) EXPECT_EQ(need_stars(c.level), c.expected) << c.level;
}

TEST(LevelTables, HeartsScaleWithTheDifficultyGroup) {
  struct Case {
    std::string skill;
    int64_t level;
    double expected;
  };
  // The expected value is a base for the level times the group's factor: HARD at level 9 is 4 *
  // 1.2 = 4.8, EASY at level 5 is 3 * 0.8 = 2.4. An unknown group such as X counts like HARD.
  const std::vector<Case> cases = {
      {"NORMAL", -999, 1}, {"EASY", -999, 0.8}, {"HARD", -999, 1.2}, {"X", -999, 1.2},
      {"HARD", 9, 4.8},    {"HARD", 3, 2.4},    {"NORMAL", 0, 2.5},  {"NORMAL", 13, 7},
      {"EASY", 5, 2.4},
  };
  GameState g;
  for (const auto& c : cases) {
    g.skill = c.skill;
    EXPECT_DOUBLE_EQ(get_max_heart(g, c.level), c.expected) << c.skill << " " << c.level;
  }
}

TEST(LevelTables, FlyIntervalsInFrames) {
  GameState g;
  Random rng;
  // Level 7 draws its interval at random, so its bounds are tried many times; the other levels
  // must give the same answer on each draw.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(get_next_fly(g, rng, 11), 61);
    EXPECT_EQ(get_next_fly(g, rng, 3), -1);
    EXPECT_EQ(get_next_fly(g, rng, -2), -1);
    EXPECT_EQ(get_next_fly(g, rng, 13), 451);
    const double f = get_next_fly(g, rng, 7);
    EXPECT_GE(f, 451);
    EXPECT_LE(f, 900);
  }
}

TEST(LevelTables, BonusLevelFliesComeFromTheGameState) {
  GameState g;
  Random rng;
  EXPECT_EQ(get_next_fly(g, rng, 0), -1);
  g.bonus_fly_time_min = 5;
  EXPECT_EQ(get_next_fly(g, rng, 0), -1);  // max still -1
  // Equal bounds leave one possible draw, so the result is exact: 5 * 30 + 1 = 151.
  g.bonus_fly_time_max = 5;
  EXPECT_EQ(get_next_fly(g, rng, 0), 151);
}

TEST(LevelTables, DamageFollowsTheTheme) {
  struct Case {
    bool minecraft, castle;
    double pipe, pipe_down, explosion, rock;
  };
  const std::vector<Case> cases = {
      {false, false, 0.05, 0.02, 0.05, 0.025},
      {true, false, 0.05, 0.02, 0.1, 0.05},
      {false, true, 0.1, 0.05, 0.05, 0.025},
  };
  for (const auto& c : cases) {
    // A new state for each theme keeps one case's damage values from hiding a field that damage
    // failed to set.
    GameState g;
    g.minecraft = c.minecraft;
    g.castle = c.castle;
    damage(g);
    EXPECT_EQ(g.damage_pipe, c.pipe);
    EXPECT_EQ(g.damage_pipe_down, c.pipe_down);
    EXPECT_EQ(g.damage_explosion, c.explosion);
    EXPECT_EQ(g.damage_rock, c.rock);
    // The rest never depend on the theme.
    EXPECT_EQ(g.damage_pipe_down_base, 0.02);
    EXPECT_EQ(g.damage_fruit, 0.05);
    EXPECT_EQ(g.damage_plant, 0.075);
    EXPECT_EQ(g.damage_minecraft_block, 0.075);
    EXPECT_EQ(g.damage_combo, 0.025);
  }
}

}  // namespace
}  // namespace pp
