/*
 * Checks how gates choose their pipes, where they stand and what happens when the bird passes one.
 * A new gate reads one character for the upper and one for the lower pipe at pipe_str_offset, each
 * wrapped to its own string's length, then moves the offset on by one. When the bird gets beyond a
 * gate, the gate's step makes a replacement further ahead and removes itself. Because the offset,
 * the theme flags and the mode flags live in the shared game state, the tables set them and clear
 * old objects before each case.
 */
#include "level/o_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "level/course_fixture.h"
#include "level/defeat.h"
#include "level/pipes.h"

namespace pp {
namespace {

class GateTest : public testing::CourseTest {
 protected:
  // What one gate made at this offset into the level's strings: "n" normal, "s" steel, " "
  // none, upper then lower.
  std::string pipes_of_gate(int64_t offset) {
    // Pipes of earlier gates would otherwise be counted with this gate's. Earlier gates may stay,
    // since only pipes are read here. Setting the offset directly also makes the result
    // independent of how many gates came before.
    t.world.destroy_all<o_pipe>();
    t.g.pipe_str_offset = offset;
    t.world.create<o_gate>(1000, 400);
    std::string made = "  ";
    for (o_pipe* p : all<o_pipe>()) made[p->upper() ? 0 : 1] = p->steel() ? 's' : 'n';
    return made;
  }
  std::vector<o_gate*> gates() { return all<o_gate>(); }
};

// Offsets past the end show the wrapping. Level 4 has 4 upper and 25 lower characters, so gate 25
// reads upper index 1 and lower index 0. Level 2 has 20 of each, so gates 11 and 31 both read
// index 11 and make the same pipes.
TEST_F(GateTest, EachLevelsStringsMakeItsPipes) {
  struct Case {
    int64_t level;
    int64_t offset;
    std::string made;  // upper, lower
  };
  // clang-format off
  const std::vector<Case> cases = {
      {1, 0, "nn"},   {1, 5, "nn"},  {13, 2, "nn"},   // the default strings
      {2, 11, " n"},  {2, 1, "n "},  {2, 31, " n"},   // both of 20, wrapping
      {3, 0, " n"},   {3, 7, " n"},                  // lower pipes only
      {4, 19, "  "},  {4, 24, " n"}, {4, 25, " n"},   // 4 and 25 characters: 25 wraps the lower
      {5, 13, "  "},  {5, 14, " n"},
      {6, 5, " n"},   {6, 10, "n "}, {6, 19, " n"},  {6, 29, "n "}, {6, 52, "  "},
      {7, 0, "n "},   {7, 3, "n "},                  // upper pipes only
      {8, 6, "ss"},   {8, 11, "ss"}, {8, 12, "nn"},  {8, 18, "ss"},  // 7th and 12th of every 12
      {10, 7, "sn"},  {10, 24, "ss"}, {10, 72, "sn"}, {10, 73, "nn"},
      {11, 22, "ns"}, {11, 30, "nn"}, {11, 3, "ss"},
      {12, 1, "  "},  {12, 88, "nn"}, {12, 93, "nn"}, {12, 94, "nn"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " gate " + std::to_string(c.offset));
    t.g.level = c.level;
    EXPECT_EQ(pipes_of_gate(c.offset), c.made);
    // Making a gate uses up one position even when both characters are spaces and no pipe appears.
    EXPECT_EQ(t.g.pipe_str_offset, c.offset + 1);
  }
}

TEST_F(GateTest, StringLengthsAndLongestGaps) {
  struct Case {
    int64_t level;
    size_t upper, lower;
    size_t upper_gap, lower_gap;  // longest run of spaces
  };
  // A space lengthens the current run and any other character resets it, so "n  n " gives runs 0,
  // 1, 2, 0, 1 and a result of 2. A run is not joined across the end of the string to its start. A
  // gap as long as the string, such as 4 of 4 on level 3, means that side has no pipes.
  const auto longest_gap = [](std::string_view s) {
    size_t best = 0, run = 0;
    for (char c : s) best = std::max(best, run = c == ' ' ? run + 1 : 0);
    return best;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {1, 3, 3, 0, 0},      {2, 20, 20, 1, 1},  {3, 4, 4, 4, 0},    {4, 4, 25, 4, 2},
      {5, 4, 14, 4, 1},     {6, 53, 53, 10, 9}, {7, 4, 4, 0, 4},    {8, 12, 12, 0, 0},
      {10, 73, 73, 0, 0},   {11, 22, 30, 0, 0}, {12, 88, 94, 13, 12},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    t.g.level = c.level;
    const PipeStrings s = pipe_strings(t.g);
    EXPECT_EQ(s.upper.size(), c.upper);
    EXPECT_EQ(s.lower.size(), c.lower);
    EXPECT_EQ(longest_gap(s.upper), c.upper_gap);
    EXPECT_EQ(longest_gap(s.lower), c.lower_gap);
  }
}

// The upper string has 22 characters and the lower 30, so the pair repeats after their least
// common multiple, 330. The comparison at 110, a third of that, rules out 110 and its divisors as
// periods.
TEST_F(GateTest, Level11RepeatsEvery330Gates) {
  t.g.level = 11;
  const auto pair_at = [&](int64_t k) { return pipes_of_gate(k); };
  bool differs_at_lcm_of_one = false;
  for (int64_t k = 0; k < 330; ++k) {
    EXPECT_EQ(pair_at(k), pair_at(k + 330)) << k;
    differs_at_lcm_of_one |= pair_at(k) != pair_at(k + 110);
  }
  EXPECT_TRUE(differs_at_lcm_of_one);  // no shorter period hides in it
}

TEST_F(GateTest, BonusStringsComeFromTheGameState) {
  t.g.level = 0;
  struct Case {
    std::string up, down;
    std::string made;
  };
  const std::vector<Case> cases = {
      {" ", "n", " n"},
      {"s", " ", "s "},
      {"", "", "  "},
      {"ns", "sn", "ns"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.up + "\" / \"" + c.down + "\"");
    t.g.bonus_pipe_string_up = c.up;
    t.g.bonus_pipe_string_down = c.down;
    EXPECT_EQ(pipes_of_gate(0), c.made);
  }
}

// The theme moves the gate itself, and the pipes are then placed from the moved height: castle
// turns 400 into 310, and 125 pixels either way give 185 and 435. Classic mode uses 115.5 instead
// of 125, makes the pipes 100 wide and sets them 50 left of the gate.
TEST_F(GateTest, PipesStandAboveAndBelowTheGap) {
  struct Case {
    std::string theme;
    bool classic;
    double gate_y;  // after its offset
    double upper_x, upper_y, lower_y, width;
  };
  const std::vector<Case> cases = {
      {"none", false, 400, 1000, 275, 525, 84},     {"ocean", false, 300, 1000, 175, 425, 84},
      {"castle", false, 310, 1000, 185, 435, 84},   {"garden", false, 300, 1000, 175, 425, 84},
      {"ocean", true, 400, 950, 284.5, 515.5, 100},  // classic mode has no theme offset
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme + (c.classic ? " classic" : ""));
    t.world.destroy_all<o_pipe>();
    t.world.destroy_all<o_gate>();
    // Neither of this level's strings contains a space, so both pipes appear whatever offset the
    // earlier cases have reached.
    t.g.level = 1;
    t.g.ocean = c.theme == "ocean";
    t.g.castle = c.theme == "castle";
    t.g.zombie_back = c.theme == "garden";
    t.g.classic_mode = c.classic;
    auto gate = t.world.create<o_gate>(1000, 400);
    EXPECT_EQ(gate->y, c.gate_y);
    const auto upper = all<o_pipe_down>();
    const auto lower = all<o_pipe_up>();
    ASSERT_EQ(upper.size(), 1u);
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(upper[0]->x, c.upper_x);
    EXPECT_EQ(upper[0]->y, c.upper_y);
    EXPECT_EQ(lower[0]->y, c.lower_y);
    EXPECT_EQ(upper[0]->w, c.width);
  }
}

// The expected heights lie 88 apart, at 88k + 24: 376 for k = 4, 464 for 5 and 552 for 6. 484 is
// exactly 5.5 cells and goes to 6.
TEST_F(GateTest, BlockWorldGatesSnapToTheGrid) {
  t.g.minecraft = true;
  for (const auto& [y, snapped] :
       std::vector<std::pair<double, double>>{{325, 376}, {400, 464}, {484, 552}, {511.9, 552}}) {
    EXPECT_EQ(t.world.create<o_gate>(1000, y)->y, snapped) << y;
  }
}

// In portrait the first gate stands at 864 whatever the view width; in landscape it stands 50
// beyond the view's width, as in 1704 + 50 = 1754. The block world spaces gates by 352, which is
// four of its 88 pixel cells.
TEST_F(GateTest, FirstEightGates) {
  struct Case {
    bool landscape, block_world;
    double view_w;
    double first_x, spacing;
  };
  const std::vector<Case> cases = {
      {false, false, 640, 864, 325},  {false, false, 768, 864, 325},
      {true, false, 1704, 1754, 325},  // just beyond the right edge
      {true, false, 1136, 1186, 325}, {false, true, 640, 864, 352},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_w);
    t.world.destroy_all<o_gate>();
    t.g.landscape = c.landscape;
    t.g.minecraft = c.block_world;
    t.view.w = c.view_w;
    create_pipes(t.ctx);
    const auto made = gates();
    ASSERT_EQ(made.size(), 8u);
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i]->x, c.first_x + static_cast<double>(i) * c.spacing);
      // Snapping can lift the value to 552, above the normal limit of 512, so the height range is
      // not checked for the block world.
      if (!c.block_world) {
        EXPECT_GE(made[i]->y, 325);
        EXPECT_LT(made[i]->y, 512);
      }
    }
  }
}

TEST_F(GateTest, NewGateHeights) {
  struct Case {
    bool classic;
    double low, high;  // [low, high)
  };
  for (const Case& c : std::vector<Case>{{false, 325, 512}, {true, 250, 600}}) {
    t.g.classic_mode = c.classic;
    double lowest = 1e9, highest = -1e9;
    // The heights are random, so the test bounds the extremes of many draws. With an even spread,
    // 2000 draws practically cannot all miss a 5 pixel band at either end of the range.
    for (int i = 0; i < 2000; ++i) {
      const double y = new_gate_y(t.ctx);
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    EXPECT_GE(lowest, c.low);
    EXPECT_LT(lowest, c.low + 5);
    EXPECT_LT(highest, c.high);
    EXPECT_GT(highest, c.high - 5);
  }
}

// The new gate goes eight spacings ahead of the passed one, which keeps the row of eight evenly
// spaced: 8 * 325 = 2600, and 8 * 352 = 2816 in the block world. Being level with the gate is not
// enough; the bird's x must be greater.
TEST_F(GateTest, PassingMakesTheNextGateAndGoes) {
  struct Case {
    std::string what;
    bool classic, block_world;
    double ahead;
  };
  const std::vector<Case> cases = {
      {"normal", false, false, 2600},
      {"block world", false, true, 2816},
      {"classic", true, false, 2664},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<o_gate>();
    t.g.classic_mode = c.classic;
    t.g.minecraft = c.block_world;
    auto gate = t.world.create<o_gate>(1000, 400);
    o_ruvo& b = bird(1000, 300);
    gate->on_step();
    ASSERT_TRUE(gate) << "not yet: the bird is level with the gate";
    b.x = 1000.5;
    gate->on_step();
    EXPECT_FALSE(gate);
    ASSERT_EQ(gates().size(), 1u);
    EXPECT_EQ(gates()[0]->x, 1000 + c.ahead);
  }
}

// A running pipepass silences the sound and is left as it is by the gate. A scared bird or a
// defeat silences it too and sets pipepass to 90, so later gates stay quiet for a while. The block
// world is silent without touching the counter.
TEST_F(GateTest, PassSoundIsMutedAfterAHitAndInTheBlockWorld) {
  struct Case {
    std::string what;
    int64_t pipepass, scared;
    bool defeated, block_world;
    bool sounds;
    int64_t pipepass_after;
  };
  const std::vector<Case> cases = {
      {"clear", 0, 0, false, false, true, 0},
      {"muted", 30, 0, false, false, false, 30},
      {"scared", 0, 10, false, false, false, 90},
      {"spinning after the defeat", 0, 0, true, false, false, 90},
      {"block world", 0, 0, false, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<o_gate>();
    t.world.destroy_all<o_ruvo_rotate>();
    t.audio.plays.clear();
    t.g.pipepass = c.pipepass;
    t.g.minecraft = c.block_world;
    if (c.defeated) t.world.create<o_ruvo_rotate>();
    auto gate = t.world.create<o_gate>(1000, 400);
    bird(1001, 300).scared = c.scared;
    gate->on_step();
    EXPECT_EQ(plays_of("snd_columnpass"), c.sounds ? 1 : 0);
    EXPECT_EQ(t.g.pipepass, c.pipepass_after);
  }
}

TEST_F(GateTest, ClassicModeCountsGatesPassedBeforeTheDefeat) {
  t.g.classic_mode = true;
  bird(0, 300);
  for (int i = 0; i < 3; ++i) t.world.create<o_gate>(100.0 * i, 400);
  t.g.RUVO->x = 250;
  // gates() returns a list taken before the loop, so the replacements made by these steps are not
  // stepped themselves.
  for (o_gate* gate : gates()) gate->on_step();
  EXPECT_EQ(t.g.classic_point, 3);
  t.world.create<o_ruvo_rotate>();
  t.world.create<o_gate>(260, 400)->on_step();
  EXPECT_EQ(t.g.classic_point, 3);
}

TEST_F(GateTest, PipeSpritesFollowTheTheme) {
  struct Case {
    std::string theme;
    std::string pipe, head, crack, particle;
  };
  const std::vector<Case> cases = {
      {"none", "s_pipe", "s_pipe_head", "s_pipe_crack", "s_pipe_particle"},
      {"egypt", "s_pipe_egypt", "s_pipe_head_egypt", "s_pipe_crack_egypt", "s_pipe_particle_egypt"},
      {"castle", "s_pipe_castle", "s_pipe_head_castle", "s_pipe_crack_castle",
       "s_pipe_particle_castle"},
      {"garden", "s_pipe_garden", "s_pipe_head_garden", "s_pipe_crack_garden",
       "s_pipe_particle_garden"},
  };
  // Comparing names instead of ids makes a mismatch readable in the test output.
  const auto name = [&](SpriteId s) { return t.assets.sprite_info(s).name; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    t.g.egyipt = c.theme == "egypt";
    t.g.castle = c.theme == "castle";
    t.g.zombie_back = c.theme == "garden";
    pipe_sprites(t.ctx);
    EXPECT_EQ(name(t.g.pipe_sprite_pipe), c.pipe);
    EXPECT_EQ(name(t.g.pipe_sprite_head), c.head);
    EXPECT_EQ(name(t.g.pipe_sprite_crack), c.crack);
    EXPECT_EQ(name(t.g.pipe_sprite_particle), c.particle);
  }
}

}  // namespace
}  // namespace pp
