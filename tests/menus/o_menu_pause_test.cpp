// The pause menu's statistics board as drawn: unused weapons as faint icons over a question
// mark, long numbers shrunk to fit their column.
#include "menus/o_menu_pause.h"

#include <gtest/gtest.h>

#include <map>

#include "level/hud_fixture.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"

namespace pp {
namespace {

class PauseBoard : public testing::HudTest {
 protected:
  PauseBoard() {
    kerdojel = sprite("s_kerdojel", 1, 8, 12, 4, 6);
    rock = sprite("s_rock", 3, 12, 11, 6, 5);
    t.g.FONT_medium = medium = font("FONT_medium", 24, 32);
  }
  SpriteId kerdojel, rock;
  FontId medium;
};

TEST_F(PauseBoard, ZerosShowAQuestionMarkAndLongNumbersShrink) {
  t.g.stat_ruvo = 999;
  t.g.stat_bomb = 1000;
  t.g.stat_tnt = 123456;
  t.g.stat_rock = 0;
  ASSERT_TRUE(t.world.create<o_menu_pause>()) << "a level under way keeps the menu";
  draw_frame();

  int marks = 0;
  std::map<double, int> glyphs_by_scale;  // the white glyphs, not their shadows
  bool rock_faint = false;
  for (const ImageDraw& d : backend.images) {
    if (d.image.kind == ImageKind::sprite && d.image.id == kerdojel) ++marks;
    if (d.image.kind == ImageKind::sprite && d.image.id == rock)
      rock_faint = d.color == kBlack && d.alpha < 0.5;
    if (d.image.kind == ImageKind::font && d.image.id == medium && d.color == kWhite)
      ++glyphs_by_scale[d.xscale];
  }
  EXPECT_EQ(marks, 5) << "five of the eight counters are 0";
  EXPECT_TRUE(rock_faint) << "an unused weapon's icon is a faint silhouette";
  EXPECT_EQ(glyphs_by_scale[1.0], 3);    // 999 at full size
  EXPECT_EQ(glyphs_by_scale[0.75], 4);   // 1000 at three quarters
  EXPECT_EQ(glyphs_by_scale[0.5], 6);    // 123456 at half
}

}  // namespace
}  // namespace pp
