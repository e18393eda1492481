#include "menus/o_menu_loose_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/lose_menu_fixture.h"
#include "menus/o_menu_loose.h"
#include "platform/engine/world.h"

namespace pp {
namespace {

using testing::LoseMenuFixture;

class LoseMenuBoardTest : public LoseMenuFixture {
 protected:
  // What the boxes spell from left to right, an empty box as "_".
  std::string belt() {
    std::vector<const o_menu_loose_slot*> boxes;
    t.world.each<o_menu_loose_slot>([&](const o_menu_loose_slot& b) { boxes.push_back(&b); });
    std::sort(boxes.begin(), boxes.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::string out;
    for (const o_menu_loose_slot* b : boxes) out += b->letter < 0 ? '_' : "aegmorv"[b->letter];
    return out;
  }
};

TEST(LoseMenuLetters, EachCharacterHasItsFrame) {
  const std::vector<std::pair<char, int>> cases = {{'a', 0},  {'e', 1},  {'g', 2},  {'m', 3},
                                                   {'o', 4},  {'r', 5},  {'v', 6},  {' ', -1},
                                                   {'G', -1}, {'x', -1}, {'\0', -1}};
  for (const auto& [c, frame] : cases) EXPECT_EQ(loose_letter(c), frame) << c;
}

// Nineteen characters of "game over  " over and over, from the character `from` on.
std::string spelt_from(size_t from) {
  const std::string cycle = "game_over__";
  std::string out;
  for (size_t i = 0; i < 19; ++i) out += cycle[(from + i) % cycle.size()];
  return out;
}

// The first box takes the "o" of "over"; a box that leaves on the left comes in on the right
// with the next character, so the belt reads the same however long it has rolled.
TEST_F(LoseMenuBoardTest, TheBeltSpellsGameOverAgainAndAgain) {
  open(2);
  EXPECT_EQ(belt(), "over__game_over__ga");
  EXPECT_EQ(t.world.first<o_menu_loose_slot>()->letter, loose_letter('o'));
  for (const int n : {1, 40, 400}) {
    SCOPED_TRACE(n);
    frames(n);
    const std::string now = belt();
    bool continues = false;
    for (size_t from = 0; from < 11; ++from) continues = continues || now == spelt_from(from);
    EXPECT_TRUE(continues) << now;
  }
}

// Every box stays on the belt: between 232 pixels left of the view and 19 spacings on.
TEST_F(LoseMenuBoardTest, BoxesRideTheWaveWithinTheBelt) {
  open(2);
  for (int i = 0; i < 600; ++i) {
    frame();
    t.world.each<o_menu_loose_slot>([&](const o_menu_loose_slot& b) {
      EXPECT_GE(b.x, -232);
      EXPECT_LT(b.x, -232 + 19 * 116);
      EXPECT_NEAR(b.y, 0.55 * kViewH, 20.0001);
      EXPECT_DOUBLE_EQ(b.create_y, 0.55 * kViewH);
    });
    EXPECT_GE(t.world.first<o_menu_loose_bg>()->xx, 0);
    EXPECT_LT(t.world.first<o_menu_loose_bg>()->xx, 104);
  }
  EXPECT_TRUE(gfx.errors().empty()) << gfx.errors().front();
}

TEST(LoseMenuWave, RepeatsEvery1250PixelsAndRunsWithTime) {
  EXPECT_NEAR(loose_wave_y(100, 0, 500), loose_wave_y(1350, 0, 500), 1e-9);
  EXPECT_NEAR(loose_wave_y(100, 0, 500), loose_wave_y(115, 1, 500), 1e-9);
  EXPECT_NEAR(loose_wave_y(312.5, 0, 500), 520, 1e-9);  // a quarter wave: the crest
  EXPECT_NEAR(loose_wave_y(0, 0, 500), 500, 1e-9);
  EXPECT_NEAR(loose_wave_y(0, 100000, 500), 500, 1e-9);  // long after the start
}

TEST_F(LoseMenuBoardTest, TheBoardGoesWithTheMenu) {
  open(2);
  frame();
  t.world.destroy(menu());
  frame();
  EXPECT_FALSE(t.world.exists<o_menu_loose_slot>());
  EXPECT_FALSE(t.world.exists<o_menu_loose_bg>());
}

}  // namespace
}  // namespace pp
