#include "services/o_debug_reset.h"

#include <gtest/gtest.h>

#include "level/op.h"
#include "menus/o_menu.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "support/drawn_fixture.h"

namespace pp {
namespace {

// The title of level 1, at rest, with the debug button in its corner.
class DebugResetTest : public testing::DrawnFixture {
 protected:
  DebugResetTest() : DrawnFixture(1136, 640) {
    t.world.start();
    t.g.level = 1;
    t.g.tut_rock = false;  // no tutorial is due on the title
    t.world.create<OP>();
    t.world.create<o_menu>();
    button = t.world.create<o_debug_reset>().get();
    frames(40);  // it settles in its corner
  }
  // The finger on the button, in window pixels; it follows the button as it runs.
  void finger_on_button() {
    t.input.window_x = button->x * t.view.window_w / t.view.w;
    t.input.window_y = button->y * t.view.window_h / t.view.h;
  }
  void hold(int n) {
    t.input.held = true;
    for (int i = 0; i < n; ++i) {
      finger_on_button();
      FrameInput in;
      in.pointer_held = true;
      in.pointer_pressed = i == 0;
      frame(in);
    }
  }
  void release() {
    finger_on_button();
    t.input.held = false;
    FrameInput in;
    in.pointer_released = true;
    frame(in);
  }
  o_debug_reset* button = nullptr;
};

TEST_F(DebugResetTest, HeldPastAHundredFramesItGivesTwentyFiveBonusStars) {
  ASSERT_TRUE(t.world.exists<o_debug_reset>());
  hold(102);
  EXPECT_EQ(button->state, "give");
  release();
  EXPECT_EQ(t.g.bonus_stars, 25);
  EXPECT_EQ(button->state, "normal");
  EXPECT_EQ(button->counter, 0);
  ASSERT_FALSE(t.messages.shown.empty());
  EXPECT_EQ(t.messages.shown.back().text, "25 stars");
  EXPECT_FALSE(t.messages.shown.back().modal);
}

TEST_F(DebugResetTest, LetGoEarlierOnTheButtonItWipesTheSave) {
  t.save_real("Section", "number_of_jatek", 4);
  t.g.bonus_stars = 3;
  t.g.tut_abird = false;
  t.g.tut_abird2 = false;
  hold(30);
  EXPECT_EQ(button->state, "ready");
  release();
  EXPECT_FALSE(t.ini_exists());
  EXPECT_EQ(t.g.bonus_stars, 0);
  EXPECT_TRUE(t.g.tut_abird);
  EXPECT_FALSE(t.g.tut_abird2) << "the second slingshot tutorial stays as it was";
  EXPECT_EQ(t.g.bonus_bomb, "waiting");
}

TEST_F(DebugResetTest, ItLeavesWhenTheLevelIsNotOne) {
  t.g.level = 2;
  frame();
  EXPECT_FALSE(t.world.exists<o_debug_reset>());
}

}  // namespace
}  // namespace pp
