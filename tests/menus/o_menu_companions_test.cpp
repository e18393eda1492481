/*
 * Runs the objects that accompany the main menu frame by frame and checks what they leave in the
 * shared context: globals, save values, analytics and sounds. start() makes the bird and the menu,
 * which brings its tutorial button and rays along; the fade to the map and the music starter are
 * created by hand. Where an object is expected to vanish the tests keep a handle, which turns
 * false once it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/menu_fixture.h"
#include "menus/o_menu_effect.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_tutorial_btn.h"
#include "menus/o_music_start.h"
#include "menus/o_temp_continue_from_menu.h"

namespace pp {
namespace {

using testing::MenuFixture;

// tutorial_y() weighs the height 1136 by 0.6 and a point 124 below GROUND_Y by 0.4: with GROUND_Y
// at 684 that is 681.6 + 323.2 = 1004.8.
class MenuCompanionsTest : public MenuFixture {
 protected:
  // The tutorial button's centre in view pixels, where it settles at the end of a frame.
  double tutorial_y() const { return 0.6 * 1136 + 0.4 * (t.g.GROUND_Y + 124); }
};

TEST_F(MenuCompanionsTest, TutorialButtonAnswersOnlyAPlayerWhoHasWon) {
  struct Case {
    int64_t stat_ruvo;
    bool acts;
  };
  // The case that must do nothing goes first: the loop resets neither level nor the analytics
  // count, so -999 and 0 hold only until a tap has acted.
  for (const Case& c : std::vector<Case>{{0, false}, {1, true}}) {
    SCOPED_TRACE(c.stat_ruvo);
    t.g.stat_ruvo = c.stat_ruvo;
    t.g.bonus_hand = false;
    t.save_real(kSection, "tutorial_fly", 0);
    t.save_real(kSection, "tutorial_abird2", 0);
    t.save_real(kSection, "temp_actual_level", 7);
    start(0);
    frame();
    ASSERT_TRUE(t.world.exists<o_menu_tutorial_btn>());
    EXPECT_FALSE(t.g.tut_fly);
    tap(320, tutorial_y());
    EXPECT_EQ(t.g.tut_fly, c.acts);
    EXPECT_EQ(t.g.bonus_hand, c.acts);
    EXPECT_FALSE(t.g.tut_abird2);  // the second slingshot tutorial is left as it is
    EXPECT_EQ(t.analytics.count("start tutorial button"), c.acts ? 1 : 0);
    EXPECT_EQ(t.saved_real(kSection, "temp_actual_level"), c.acts ? 1 : 7);
    EXPECT_EQ(t.saved_real(kSection, "tutorial_fly"), 0);  // in memory only
    EXPECT_EQ(t.world.first<o_menu_effect>()->fading, c.acts);
    frames(14);
    EXPECT_EQ(t.g.menu_autostart, c.acts ? 1000 : 0);
    EXPECT_EQ(t.g.level, c.acts ? 1 : -999);
  }
}

TEST_F(MenuCompanionsTest, TutorialButtonFollowsTheMenuAndGoesWithIt) {
  start(0);
  frame();
  auto button = t.world.first<o_menu_tutorial_btn>()->handle();
  EXPECT_EQ(button->x, 320);
  EXPECT_DOUBLE_EQ(button->y, tutorial_y());
  t.world.destroy(menu());
  frame();
  EXPECT_FALSE(button);
}

TEST_F(MenuCompanionsTest, RaysTurnFadeFromTheirOpacityAndLeaveClassicMode) {
  start(0);
  auto rays = t.world.first<o_menu_effect>()->handle();
  frames(3);
  EXPECT_DOUBLE_EQ(rays->rot, 2);
  rays->fading = true;
  // 0.65 * 45 = 29.25, so about 0.006 is left after 29 frames and the thirtieth removes the rays.
  frames(29);  // 0.65 at 1/45 per frame
  ASSERT_TRUE(rays);
  frame();
  EXPECT_FALSE(rays);

  auto again = t.world.create<o_menu_effect>();
  t.g.classic_mode = true;
  frame();
  EXPECT_FALSE(again);
}

TEST_F(MenuCompanionsTest, FadeToTheMapOpensTheMapInPlaceOfTheMenuAndTheLevel) {
  start(0);
  auto fade = t.world.create<o_temp_continue_from_menu>();
  const int entered = rooms_entered;
  // alp gains 1/15 a frame: 14 frames leave it just short of 1, and the fifteenth opens the map.
  frames(14);
  EXPECT_NEAR(fade->alp, 14.0 / 15, 1e-9);
  EXPECT_FALSE(t.world.exists<o_menu_lvl_select>());
  frame();
  EXPECT_TRUE(t.world.exists<o_menu_lvl_select>());
  EXPECT_FALSE(fade);  // the map removes everything else
  EXPECT_EQ(menu(), nullptr);
  EXPECT_FALSE(t.world.exists<o_ruvo>());
  EXPECT_EQ(t.world.count<o_gate>(), 0);  // the menu's going lays no pipes
  EXPECT_EQ(rooms_entered, entered);      // no restart
}

TEST_F(MenuCompanionsTest, MusicStarterPlaysTheLevelsIntroOnTheNextFrame) {
  t.g.snd_music_theme_intro = t.assets.sound("snd_theme_intro2");
  t.g.music_snd = t.assets.sound("snd_theme2");
  t.world.create<o_music_start>();
  // Creating the starter already clears music_snd; the intro waits for the next frame, in which
  // the starter plays it and goes.
  EXPECT_EQ(t.g.music_snd, kNoAsset);
  frame();
  EXPECT_EQ(t.g.music_snd, t.assets.sound("snd_theme_intro2"));
  EXPECT_EQ(plays_of("snd_theme_intro2"), 1);
  EXPECT_EQ(t.audio.plays.back().priority, 100);
  EXPECT_FALSE(t.world.exists<o_music_start>());
}

}  // namespace
}  // namespace pp
