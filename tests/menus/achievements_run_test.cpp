// A whole run of the built game: level 1 won at once (debug key D) by a player who has earned
// the bomb and the TNT since the last announcement. When the stars have landed (frame 422)
// the two banners rise, the bomb's in the lowest slot; the lower one is tapped at frame 480
// (its middle is at about (568, 587) in the 1136 x 640 window).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/dump_objects.h"
#include "support/level_run.h"

namespace pp {
namespace {

using Json = nlohmann::json;

std::vector<const Json*> banners(const Json& d) {
  std::vector<const Json*> out;
  for (const Json& o : d.at("objects"))
    if (o.at("kind") == "o_achievement_lvl_select") out.push_back(&o);
  return out;
}

TEST(AchievementsRun, TwoWeaponsAnnouncedInOrderAndTheLowerBannerTapped) {
  GameState g;
  g.bonus_bomb = g.bonus_tnt = "menu";
  const std::string save =
      "[bonus_weapons]\nbomb=\"menu\"\nabird=\"waiting\"\ntnt=\"menu\"\nfruit=\"waiting\"\n"
      "plant=\"waiting\"\nhash=\"" +
      bonus_weapons_digest(g) + "\"\n";
  const testing::LevelRun run(1, 560, "50 key d\n480 down 568 587\n481 up 568 587\n",
                              {420, 470, 490}, 1, save);
  ASSERT_TRUE(run.ok()) << run.result().output;

  EXPECT_TRUE(banners(run.dump_at(420)).empty()) << "not before the stars have landed";

  const Json up = run.dump_at(470);
  const std::vector<const Json*> shown = banners(up);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->at("fields").at("img"), "s_achievement_bomb");
  EXPECT_EQ(shown[0]->at("fields").at("cel_y"), 1) << "the first-named weapon lowest";
  EXPECT_EQ(shown[1]->at("fields").at("img"), "s_achievement_tnt");
  EXPECT_EQ(shown[1]->at("fields").at("cel_y"), 2);
  EXPECT_TRUE(up.at("entities").contains("o_achievements_lvl_select_shade"));
  EXPECT_EQ(up.at("state").at("bonus_bomb"), "ready");
  EXPECT_EQ(up.at("state").at("bonus_tnt"), "ready");

  // Two frames after the tap the bomb's banner sinks, the TNT's drops into its slot and the
  // map turns to the bonus level.
  const Json tapped = run.dump_at(490);
  const std::vector<const Json*> after = banners(tapped);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_GT(after[0]->at("fields").at("time").get<int>(), 180);
  EXPECT_EQ(after[1]->at("fields").at("cel_y"), 1);
  EXPECT_LT(after[1]->at("fields").at("time").get<int>(), 180);
  EXPECT_EQ(
      testing::first_object(tapped, "o_menu_lvl_select")->at("fields").at("lvl_select_view_cel"),
      0);

  // Saved as announced, with a digest that checks.
  const std::string ini = run.save();
  EXPECT_NE(ini.find("bomb=\"ready\""), std::string::npos) << ini;
  EXPECT_NE(ini.find("tnt=\"ready\""), std::string::npos) << ini;
  g.bonus_bomb = g.bonus_tnt = "ready";
  EXPECT_NE(ini.find("hash=\"" + bonus_weapons_digest(g) + "\""), std::string::npos) << ini;
}

}  // namespace
}  // namespace pp
