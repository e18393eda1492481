/*
 * Checks the link button on the level-select map: which of two addresses it gets, and that only a
 * press and release on it opens that address and reports it to analytics. open_map() makes the
 * map, which brings the button along; finger() then places the pointer, and press() and release()
 * each run one frame with it.
 */
#include "menus/o_facebook_btn.h"

#include <gtest/gtest.h>

#include <string>

#include "menus/o_menu_lvl_select.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "support/drawn_fixture.h"

namespace pp {
namespace {

TEST(LinkType, ChinaHongKongAndChineseSystemsAlwaysGetTheWebSite) {
  struct Case {
    const char* region;
    const char* language;
    double draw;  // the uniform draw in [0, 1.99)
    int64_t type;
  };
  // A draw below 1 gives type 0 and one from 1 up gives type 1, so 0.999 is still 0. The Chinese
  // rows draw 0.5, which alone would give 0, so their 1 comes from the region or the language, in
  // either letter case.
  const Case cases[] = {
      {"US", "en", 0.5, 0}, {"US", "en", 1.5, 1}, {"US", "en", 0.999, 0}, {"CN", "en", 0.5, 1},
      {"hk", "en", 0.5, 1}, {"TW", "zh", 0.5, 1}, {"US", "ZH", 0.5, 1},   {"HU", "hu", 0.2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(link_type_for(c.region, c.language, c.draw), c.type)
        << c.region << " " << c.language << " " << c.draw;
  EXPECT_NE(link_address(0), link_address(1));
}

class LinkButtonTest : public testing::DrawnFixture {
 protected:
  LinkButtonTest() : DrawnFixture(1136, 640) {}

  o_facebook_btn& open_map() {
    t.world.start();
    t.world.create<o_menu_lvl_select>();
    frames(3);
    o_facebook_btn* b = t.world.first<o_facebook_btn>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  // A finger at a point of the button's picture, in window pixels.
  void finger(const o_facebook_btn& b, double dx, double dy) {
    // Taking off the view's origin is enough because a window pixel is as large as a view pixel
    // here.
    t.input.window_x = b.x - t.view.x + dx;
    t.input.window_y = b.y - t.view.y + dy;
  }
  void press() {
    // Stays set until release(), so a plain frame() in between is one with the finger still down.
    t.input.held = true;
    FrameInput in;
    in.pointer_pressed = in.pointer_held = true;
    frame(in);
  }
  void release() {
    t.input.held = false;
    FrameInput in;
    in.pointer_released = true;
    frame(in);
  }
};

TEST_F(LinkButtonTest, RidesOnThePageAfterTheLastLevelAndOpensItsAddress) {
  o_facebook_btn& b = open_map();
  ASSERT_NE(b.panel.get(), nullptr);
  EXPECT_EQ(b.panel->level, 13);
  EXPECT_DOUBLE_EQ(b.y, b.panel->stars_table_y - 75);
  finger(b, 0, 50);
  press();
  EXPECT_TRUE(b.pressed);
  release();
  EXPECT_FALSE(b.pressed);
  ASSERT_EQ(t.web.opened.size(), 1u);
  // The type may come from a random draw, so the expected address is taken from the button itself.
  EXPECT_EQ(t.web.opened[0], link_address(b.type));
  EXPECT_EQ(t.analytics.find("facebook_button").param("type"), b.type);
}

TEST_F(LinkButtonTest, APressReleasedElsewhereOpensNothing) {
  o_facebook_btn& b = open_map();
  finger(b, 0, 50);
  press();
  finger(b, 0, 200);  // below its 112 pixels
  frame();
  EXPECT_FALSE(b.pressed) << "the mark goes when the finger leaves";
  release();
  EXPECT_TRUE(t.web.opened.empty());
  EXPECT_EQ(t.analytics.count("facebook_button"), 0);
}

TEST_F(LinkButtonTest, AChineseSystemGetsTheWebSiteButton) {
  // Must come before open_map(), which creates the button and with it the type.
  t.device.facts_.language = "zh";
  const o_facebook_btn& b = open_map();
  EXPECT_EQ(b.type, 1);
}

}  // namespace
}  // namespace pp
