#include "shell/screens.h"

#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "menus/o_menu.h"

namespace pp {
namespace {

using testing::MenuFixture;

class ScreensTest : public MenuFixture {};

// The main menu's own state answers the questions the level and the world ask about it.
TEST_F(ScreensTest, MainMenuAnswersFromItsOwnState) {
  struct Case {
    const char* what;
    int64_t autostart;  // menu_autostart at the room's start
    bool menu_removed;
    bool up, at_rest, star_count;
  };
  const Case cases[] = {
      {"the title at rest", 0, false, true, true, true},
      {"the intro from the map", 1000, false, true, false, false},
      {"no main menu", 0, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.autostart);
    if (c.menu_removed) t.world.destroy_all<o_menu>();
    EXPECT_EQ(main_menu_up(t.world), c.up);
    EXPECT_EQ(main_menu_at_rest(t.world), c.at_rest);
    const auto stars = title_star_count(t.world);
    ASSERT_EQ(stars.has_value(), c.star_count);
    if (stars) {
      EXPECT_EQ(stars->y, menu()->starcount_y);
      EXPECT_EQ(stars->count, menu()->starcount);
    }
    EXPECT_FALSE(level_select_open(t.world));
    EXPECT_FALSE(loss_menu_up(t.world));
    EXPECT_FALSE(overlay_freezes_game(t.world));
  }
}

}  // namespace
}  // namespace pp
