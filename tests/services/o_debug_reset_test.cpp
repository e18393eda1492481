#include "services/o_debug_reset.h"

#include <gtest/gtest.h>

#include <string>

#include "level/op.h"
#include "menus/o_menu.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "support/drawn_fixture.h"
#include "support/recording_backend.h"

namespace pp {
namespace {

// The title of level 1, at rest, with the debug button in its corner.
class DebugResetTest : public testing::DrawnFixture {
 protected:
  explicit DebugResetTest(int view_w = 1136, int view_h = 640) : DrawnFixture(view_w, view_h) {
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

struct Screen {
  const char* name;
  int w, h;  // view pixels
};

// The same title on a screen of the given shape, whose drawing is kept.
class DebugResetPlacement : public DebugResetTest, public ::testing::WithParamInterface<Screen> {
 protected:
  DebugResetPlacement() : DebugResetTest(GetParam().w, GetParam().h) { t.ctx.draw = &kept; }
  static constexpr double kMargin = 4;  // one art pixel: nothing touches an edge
  // Whatever of the gate and its count one more held frame draws lies outside the view or
  // touches its edges.
  std::string outside() {
    recorder.images.clear();
    hold(1);
    std::string out;
    int seen = 0;
    for (const ImageDraw& d : recorder.images) {
      const bool gate =
          d.image.kind == ImageKind::sprite && d.image.id == t.assets.sprite("s_gate");
      const bool count =
          d.image.kind == ImageKind::font && d.image.id == t.assets.font("FONT_text");
      if (!gate && !count) continue;
      ++seen;
      const double x2 = d.x + d.part.w * d.xscale, y2 = d.y + d.part.h * d.yscale;
      if (d.x < kMargin || d.y < kMargin || x2 > t.view.w - kMargin || y2 > t.view.h - kMargin)
        out += (count ? "count " : "gate ") + std::to_string(d.x) + "," + std::to_string(d.y) +
               " to " + std::to_string(x2) + "," + std::to_string(y2) + "; ";
    }
    EXPECT_GE(seen, 2) << "the gate and at least one digit";
    return out;
  }
  testing::RecordingBackend recorder;
  Draw kept{recorder, t.assets, t.view};
};

TEST_P(DebugResetPlacement, TheGateAndItsCountKeepClearOfTheEdgesInEveryCorner) {
  hold(30);  // ready: run to the bottom-left corner, counting
  ASSERT_EQ(button->state, "ready");
  EXPECT_EQ(outside(), "") << "ready";
  hold(80);  // give: run to the top-left corner
  ASSERT_EQ(button->state, "give");
  EXPECT_EQ(outside(), "") << "give";
}

INSTANTIATE_TEST_SUITE_P(Screens,
                         DebugResetPlacement,
                         ::testing::Values(Screen{"phone", 640, 1387},
                                           Screen{"tablet", 768, 1024},
                                           Screen{"desktop", 1705, 960},
                                           Screen{"short", 1136, 640}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pp
