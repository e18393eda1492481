/*
 * Checks how newly earned weapons are announced: a weapon in state "menu" gets one banner, turns
 * "ready" and is not announced again. The tests set the states in the game context, write them out
 * with save_states() and only then call achievements(), which checks that save before it makes the
 * banners and the shade they share.
 */
#include "menus/o_achievement_lvl_select.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "shell/save_file.h"
#include "support/drawn_fixture.h"

namespace pp {
namespace {

class Achievements : public testing::DrawnFixture {
 protected:
  void save_states() { bonus_weapons_write(t.ctx); }
};

TEST_F(Achievements, OnlyWeaponsEarnedSinceTheLastTimeAreAnnounced) {
  t.g.bonus_bomb = "ready";     // announced before
  t.g.bonus_abird = "waiting";  // not earned
  t.g.bonus_tnt = "menu";
  t.g.bonus_fruit = "waiting";
  t.g.bonus_plant = "menu";
  save_states();
  achievements(t.ctx);
  ASSERT_EQ(t.world.count<o_achievement_lvl_select>(), 2);
  const o_achievement_lvl_select* first = t.world.first<o_achievement_lvl_select>();
  EXPECT_EQ(first->img, t.assets.sprite("s_achievement_tnt"));
  EXPECT_EQ(first->cel_y, 1);
  EXPECT_EQ(t.g.bonus_tnt, "ready");
  EXPECT_EQ(t.g.bonus_plant, "ready");
  EXPECT_EQ(t.g.bonus_abird, "waiting");
  EXPECT_EQ(t.world.count<o_achievements_lvl_select_shade>(), 1) << "one shade for both";

  // The first call's banners are cleared, so a banner counted below could only come from the
  // second call, which finds both weapons "ready".
  t.world.destroy_all<o_achievement_lvl_select>();
  achievements(t.ctx);
  EXPECT_EQ(t.world.count<o_achievement_lvl_select>(), 0) << "never announced twice";
}

TEST_F(Achievements, AStateFileThatFailsItsCheckAnnouncesNothing) {
  t.g.bonus_bomb = "menu";
  save_states();
  t.save_string("bonus_weapons", "bomb", "ready");  // edited by hand: the digest no longer fits
  // Differs from both the saved "menu" and the edited "ready", so a state still "waiting"
  // afterwards shows that nothing was taken from the file.
  t.g.bonus_bomb = "waiting";
  achievements(t.ctx);
  EXPECT_EQ(t.world.count<o_achievement_lvl_select>(), 0);
  EXPECT_EQ(t.g.bonus_bomb, "waiting");
}

TEST_F(Achievements, ABannerRisesBobsSinksAndGoesWithItsShade) {
  t.g.bonus_bomb = "menu";
  save_states();
  achievements(t.ctx);
  frames(100);
  const o_achievement_lvl_select* b = t.world.first<o_achievement_lvl_select>();
  ASSERT_NE(b, nullptr);
  EXPECT_LT(b->plus_y, 0.01) << "in place";
  EXPECT_GT(t.world.first<o_achievements_lvl_select_shade>()->alpha, 0.9);
  // Frame 211 in all, one past the banner's life; b must not be read from here on.
  frames(111);
  EXPECT_FALSE(t.world.exists<o_achievement_lvl_select>()) << "gone after 210 frames";
  frames(60);
  EXPECT_FALSE(t.world.exists<o_achievements_lvl_select_shade>());
}

}  // namespace
}  // namespace pp
