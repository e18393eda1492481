// The options panel on its own: where its rows lie on fast and slow devices and on systems
// with and without haptics, and a change of screen size while it is open.
#include "menus/o_options.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "support/drawn_fixture.h"

namespace pp {
namespace {

using Row = o_options::Row;

// A desktop view 1136 x 960, the panel opened over a level and slid all the way up.
class OptionsPanel : public testing::DrawnFixture {
 protected:
  OptionsPanel() : DrawnFixture(1136, 960) {}
  o_options* open(const std::string& os, bool slow = false) {
    t.device.facts_.os = os;
    t.g.no_shade = slow;
    t.g.OPTIONS = t.world.create<o_options>();
    o_options* panel = t.g.OPTIONS.get();
    panel->on = true;
    frames(90);
    return panel;
  }
};

TEST_F(OptionsPanel, RowsLieWhereTheyAreDrawnAndSlowDevicesLoseTheParallaxRow) {
  struct Case {
    const char* os;
    bool slow;
    double view_y;
    Row row;
  } cases[] = {
      {"windows", false, 700, Row::sound},   {"windows", false, 800, Row::music},
      {"windows", false, 900, Row::parallax}, {"windows", false, 600, Row::none},
      {"android", false, 600, Row::haptic},  {"android", false, 500, Row::none},
      // One row lower: the parallax row is below the screen's bottom (960).
      {"windows", true, 800, Row::sound},    {"windows", true, 900, Row::music},
      {"windows", true, 959, Row::music},
  };
  for (const Case& c : cases) {
    t.world.destroy_all<o_options>();
    t.g.parallax = true;
    o_options* panel = open(c.os, c.slow);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->row_at(c.view_y), c.row) << c.os << " slow=" << c.slow << " at " << c.view_y;
    EXPECT_EQ(t.g.parallax, !c.slow) << "slow devices go without parallax";
  }
}

TEST_F(OptionsPanel, AChangeOfScreenSizeThawsSkipsAFrameAndFreezesAgain) {
  o_options* panel = open("windows");
  ASSERT_TRUE(panel->state) << "open over a level, it freezes the game";
  t.device.window_w_ = 640;
  t.device.window_h_ = 1136;
  frame();
  EXPECT_FALSE(panel->state);
  EXPECT_TRUE(panel->nodraw);
  EXPECT_TRUE(panel->on) << "still wanted open";
  frames(3);  // a fresh copy is made of a drawn frame, then the game freezes again
  EXPECT_TRUE(panel->state);
  EXPECT_FALSE(panel->nodraw);
  EXPECT_GE(panel->screenshot, 0);
}

}  // namespace
}  // namespace pp
