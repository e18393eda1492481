/*
 * Checks how the bonus level's weapon and variant are drawn, by feeding draw_bonus_variant
 * scripted numbers in place of a random generator. A table covers ordinary draws and refusals, and
 * two further tests cover what happens when thirty draws settle nothing. Results come back on two
 * paths: most are written into the GameState passed in, while the reel's weapon and the plant flag
 * are in the returned BonusDraw. The state must therefore be fully prepared before the call.
 */
#include "menus/bonus_variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pp {
namespace {

// The generator's answers in order; each draw checks its bound (4.99 for a weapon, 2.9999
// for a variant). Past the script it answers 0.9 of the bound: weapon 4 (rarely earned here),
// variant 2.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<double> values) : values_(std::move(values)) {}
  // Uses EXPECT rather than ASSERT because ASSERT returns void, which can't compile in a function
  // returning double. The count goes on rising after the script runs out, so it can exceed the
  // script's length and show surplus draws.
  double operator()(double n) {
    EXPECT_TRUE(n == 4.99 || n == 2.9999) << n;
    ++count_;
    return next_ < values_.size() ? values_[next_++] : 0.9 * n;
  }
  int count() const { return count_; }

 private:
  std::vector<double> values_;
  size_t next_ = 0;
  int count_ = 0;
};

// Filled by position in the table below, so a field added or moved here must be matched in every
// row.
struct Case {
  const char* what;
  std::vector<std::string> earned;  // weapons not "waiting": bomb, abird, tnt, fruit, plant
  bool fly_enable;
  std::vector<double> draws;  // weapon, then variant when the weapon is earned, ...
  // Expected:
  std::string belt;
  // Hearts are fractional because some variants give halves, such as 1.5 or 2.5.
  double hearts, seconds;
  std::string pipes_up, pipes_down;
  // -1 stands for no flies.
  double fly_time;  // both fly times
  bool fruit, plant;
  // Weapon times 100 plus variant, each draw cut to its whole part: 3.4 then 1.0 gives 301.
  int64_t type_id;
  int reel;
};

// Mixes "menu" and "ready" on purpose, since both count as earned. A misspelt name matches no
// branch and is silently ignored.
GameState with_earned(const std::vector<std::string>& earned) {
  GameState g;
  g.max_heart = 3;  // the level's usual hearts
  // No case expects 99, so a draw that left the clock untouched would fail.
  g.timeleft = 99;
  for (const std::string& w : earned) {
    if (w == "bomb") g.bonus_bomb = "menu";
    if (w == "abird") g.bonus_abird = "ready";
    if (w == "tnt") g.bonus_tnt = "ready";
    if (w == "fruit") g.bonus_fruit = "ready";
    if (w == "plant") g.bonus_plant = "menu";
  }
  return g;
}

// An unearned weapon uses up one number, not two. In the first row 1.2 picks the missing abird, so
// 2.1 is the next weapon draw (TNT) and 0.5 its variant, giving 200.
TEST(BonusVariant, DrawnFromTheEarnedWeapons) {
  const std::vector<Case> cases = {
      {"the first earned weapon drawn, its variant taken",
       {"bomb", "tnt"},
       false,
       {1.2, 2.1, 0.5},  // abird not earned; TNT, variant 0
       "ttt",
       1,
       60,
       "nnn",
       "nnn",
       -1,
       false,
       false,
       200,
       2},
      {"a refused fly variant's values linger under the next",
       {"bomb", "tnt"},
       false,
       {0.3, 2.5, 2.7, 2.5},  // bomb 0, 2 refused, then TNT 2, 2
       "ttt",
       1.5,
       30,
       "snnsnsssnnsnsnnsnsnssnnnsnsnnsnsnsnsnn",
       " ",
       -1,
       false,
       false,
       202,
       2},
      {"the bomb alone: its fly variant is refused without the fly tutorial",
       {"bomb"},
       false,
       {0.1, 2.2, 0.9, 0.4},
       "b b b b ",
       2.5,
       40,
       "           n",
       "      n",
       -1,
       false,
       false,
       0,
       0},
      {"with the fly tutorial played the fly variant runs with flies",
       {"bomb"},
       true,
       {0.1, 2.2},
       "b b  b b b  bb  b b b  bb bb  b b b ",
       2,
       30,
       "           n",
       "      n",
       5,
       false,
       false,
       2,
       0},
      {"fruit slicing: no belt weapons, the fruit mode",
       {"fruit"},
       false,
       {3.4, 1.0},
       " ",
       2,
       30,
       "n n nn n      sss n n  n n nsssn n n nsn snsn snnsn  s",
       "nn sn ssnsnns s s s     snnsns  sn nsns sn ",
       -1,
       true,
       false,
       301,
       3},
      {"the plant shooter: its garden",
       {"plant"},
       false,
       {4.98, 2.9},
       " ",
       2,
       20,
       "sss sss sss sss ss",
       "sss sss sss sss sss",
       -1,
       false,
       true,
       402,
       4},
      {"a variant that sets no clock keeps the default 60 seconds",
       {"tnt"},
       false,
       {2.0, 0.0},
       "ttt",
       1,
       60,
       "nnn",
       "nnn",
       -1,
       false,
       false,
       200,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState g = with_earned(c.earned);
    g.fly_enable = c.fly_enable;
    ScriptedDraws draws(c.draws);
    // std::ref keeps the script position and count in this local object, however the callee passes
    // the generator on.
    const BonusDraw d = draw_bonus_variant(g, std::ref(draws));
    EXPECT_EQ(g.bonus_string, c.belt);
    EXPECT_EQ(g.max_heart, c.hearts);
    EXPECT_EQ(g.timeleft, c.seconds);
    EXPECT_EQ(g.bonus_pipe_string_up, c.pipes_up);
    EXPECT_EQ(g.bonus_pipe_string_down, c.pipes_down);
    EXPECT_EQ(g.bonus_fly_time_min, c.fly_time);
    EXPECT_EQ(g.bonus_fly_time_max, c.fly_time);
    EXPECT_EQ(g.fruit_ninja_map, c.fruit);
    EXPECT_EQ(d.plant_map, c.plant);
    EXPECT_EQ(g.bonus_type_id, c.type_id);
    EXPECT_EQ(d.reel_weapon, c.reel);
  }
}

TEST(BonusVariant, NoWeaponEarnedGivesTheDefaultBombGame) {
  GameState g = with_earned({});
  // With an empty script each weapon draw answers 0.9 * 4.99 = 4.491, the unearned plant, so no
  // variant is ever asked for.
  ScriptedDraws draws({});
  const BonusDraw d = draw_bonus_variant(g, std::ref(draws));
  EXPECT_EQ(draws.count(), 30) << "thirty draws, the 31st finds no bomb to draw for";
  EXPECT_EQ(g.bonus_string, "b b b b ");
  EXPECT_EQ(g.timeleft, 60);
  EXPECT_EQ(g.max_heart, 3) << "the level's usual hearts";
  EXPECT_EQ(g.bonus_fly_time_min, -1);
  EXPECT_EQ(g.bonus_pipe_string_up, "nnn") << "the pipes that stood";
  EXPECT_EQ(g.bonus_type_id, -1) << "reported as no variant";
  EXPECT_EQ(d.reel_weapon, 0);
}

TEST(BonusVariant, ThirtyRefusalsEndInTheBombsLastChanceWithoutFlies) {
  GameState g = with_earned({"bomb"});
  std::vector<double> script;
  for (int i = 0; i < 30; ++i) script.insert(script.end(), {0.2, 2.5});  // always 0, 2
  script.push_back(2.5);  // and the last chance's variant
  ScriptedDraws draws(script);
  draw_bonus_variant(g, std::ref(draws));
  EXPECT_EQ(draws.count(), 61) << "30 weapon and variant draws, then one variant";
  EXPECT_EQ(g.bonus_type_id, 2);
  EXPECT_EQ(g.timeleft, 30);
  // This is what sets the last chance apart from the same variant in the table, where the fly
  // tutorial has been played and the fly time is 5.
  EXPECT_EQ(g.bonus_fly_time_min, -1) << "a fly variant runs without flies";
  EXPECT_EQ(g.bonus_fly_time_max, -1);
}

}  // namespace
}  // namespace pp
