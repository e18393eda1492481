// Whole runs of the slingshot bird tutorial: level 2 from a fresh save, and level 8 for each
// A/B group. The marker stands at the view's centre, 150 pixels from the top: (568, 100) in
// the 1136 x 640 window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/dump_objects.h"
#include "support/level_run_after_splash.h"

namespace {

using Json = nlohmann::json;
using pp::testing::count_event;
using pp::testing::first_object;
// Frames count from the level's own start, once the splash after the restart is gone.
using LevelRun = pp::testing::LevelRunAfterSplash;

int count_kind(const Json& dump, const std::string& kind) {
  return dump.at("entities").value(kind, 0);
}
// The first sleeping bird (frame 144 on the belt) dragged to (x, y) and let go at frame 169.
std::string drag_to(int x, int y) {
  const std::string to = std::to_string(x) + " " + std::to_string(y);
  return "165 down 1078 511\n166 move 908 374\n167 move 738 237\n168 move " + to + "\n169 up " +
         to + "\n";
}

TEST(AbirdTutorialRun, ABirdLetGoOnTheMarkerEndsItAndAwardsTheSlingshotBird) {
  const LevelRun run(2, 260, drag_to(568, 100), {112, 171, 180});
  ASSERT_TRUE(run.ok()) << run.result().output;
  const Json start = run.dump_at(112);
  EXPECT_EQ(start.at("state").at("tut_abird"), 0);
  EXPECT_NE(first_object(start, "o_tutorial_abird_b"), nullptr);
  EXPECT_NEAR(start.at("state").at("max_heart").get<double>(), 1.72, 1e-9) << "0.22 above 1.5";
  EXPECT_EQ(start.at("state").at("heart"), start.at("state").at("max_heart"));
  // The bar is sized for the new hearts at once, not left at 1.5 hearts' 240 pixels.
  const Json& bar = first_object(start, "o_health_bar")->at("fields");
  EXPECT_NEAR(bar.at("w_size").get<double>(), 1.72 / 2.5 * 400, 1e-9);
  EXPECT_EQ(bar.at("c1"), 1);
  EXPECT_EQ(count_kind(start, "o_gate"), 8) << "the tutorial lays out the gates at once";

  const Json after = run.dump_at(171);
  EXPECT_EQ(first_object(after, "o_tutorial_abird"), nullptr);
  EXPECT_NE(first_object(after, "o_tut_abird_title_off"), nullptr) << "the fade after success";
  ASSERT_NE(first_object(after, "o_abird_ruvo"), nullptr);
  EXPECT_GT(first_object(after, "o_abird_ruvo")->at("fields").at("elet").get<double>(), 0);
  EXPECT_EQ(count_kind(run.dump_at(180), "o_pipe_up"), 0) << "no lower pipes meanwhile";

  EXPECT_EQ(count_event(run.analytics(), "tutorial(angry-bird) start"), 1);
  EXPECT_EQ(count_event(run.analytics(), "tutorial_time"), 1);
  const std::string save = run.save();
  EXPECT_NE(save.find("\ntutorial_abird=0\n"), std::string::npos);
  EXPECT_NE(save.find("\nabird=\"menu\"\n"), std::string::npos);
  pp::GameState earned;
  earned.bonus_abird = "menu";
  EXPECT_NE(save.find("\nhash=\"" + pp::bonus_weapons_digest(earned) + "\"\n"), std::string::npos);
}

TEST(AbirdTutorialRun, ABirdLetGoAwayFromTheMarkerDropsAndTheTutorialGoesOn) {
  // 100 pixels below the marker in the world: the bird drops almost at once.
  const LevelRun run(2, 240, drag_to(568, 167), {172});
  ASSERT_TRUE(run.ok()) << run.result().output;
  const Json d = run.dump_at(172);
  ASSERT_NE(first_object(d, "o_abird_ruvo"), nullptr);
  EXPECT_GT(first_object(d, "o_abird_ruvo")->at("fields").at("ido").get<double>(), 5.4);
  const Json end = run.end();
  ASSERT_NE(first_object(end, "o_tutorial_abird"), nullptr);
  EXPECT_EQ(first_object(end, "o_tutorial_abird")->at("fields").at("text_on"), 1);
  EXPECT_NE(first_object(end, "o_tut_abird_hud"), nullptr) << "sleeping birds keep coming";
  EXPECT_EQ(count_kind(end, "o_pipe_up"), 0);
  EXPECT_EQ(run.save().find("abird=\"menu\""), std::string::npos);
}

TEST(AbirdTutorialRun, LevelEightShowsItOnceMoreOnlyToTheGroupThatHasIt) {
  struct Case {
    const char* group;
    bool shown;
  };
  for (const Case c : {Case{"A", true}, Case{"B", false}}) {
    SCOPED_TRACE(c.group);
    const std::string save =
        std::string("[Section]\nAB_TEST_dobule_abird_tut=\"") + c.group + "\"\n";
    const LevelRun run(8, 200, "", {}, 1, save);
    ASSERT_TRUE(run.ok()) << run.result().output;
    EXPECT_EQ(count_event(run.analytics(), "tutorial(angry-bird) start"), c.shown ? 1 : 0);
    const std::string after = run.save();
    if (c.shown) {
      EXPECT_NE(after.find("\ntutorial_abird2=0\n"), std::string::npos);
      EXPECT_EQ(after.find("\ntutorial_abird=0\n"), std::string::npos) << "level 2's stays due";
    }
    EXPECT_EQ(first_object(run.end(), "o_tutorial_abird") != nullptr, c.shown);
  }
}

}  // namespace
