// Whole runs of the two short tutorials from a fresh save: the tomato on level 3 and the fly on
// level 7. Neither awards a bonus weapon; the fly tutorial's end lets flies into the bonus level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/dump_objects.h"
#include "support/level_run_after_splash.h"

namespace {

using Json = nlohmann::json;
using pp::testing::count_event;
using pp::testing::first_object;
// Frames count from the level's own start, once the splash after the restart is gone.
using LevelRun = pp::testing::LevelRunAfterSplash;

bool no_weapon_earned(const std::string& save) {
  return save.find("=\"menu\"") == std::string::npos;
}

// Both tutorials start at frame 112 (menu clock 125).
TEST(TomatoTutorialRun, ATomatoBurstOnTheBirdEndsItOnce) {
  // The first item flicked up at the bird, and a second tomato after it.
  const LevelRun run(3, 260,
                     "154 down 1082 510\n155 move 967 460\n156 up 967 460\n"
                     "176 down 1075 510\n177 move 960 460\n178 up 960 460\n",
                     {112, 160});
  ASSERT_TRUE(run.ok()) << run.result().output;
  EXPECT_EQ(run.dump_at(112).at("state").at("tut_tomato"), 0);
  EXPECT_NE(first_object(run.dump_at(160), "o_tutorial_tomato"), nullptr);
  const std::string a = run.analytics();
  EXPECT_EQ(count_event(a, "tutorial(tomato) start"), 1);
  EXPECT_EQ(count_event(a, "first tomato"), 1);
  EXPECT_EQ(count_event(a, "tutorial(tomato) action"), 1) << "the second burst is no success";
  EXPECT_EQ(count_event(a, "tutorial_time"), 1);
  const Json end = run.end();
  EXPECT_EQ(first_object(end, "o_tutorial_tomato"), nullptr);
  EXPECT_EQ(first_object(end, "o_menu"), nullptr) << "the level began";
  EXPECT_NE(run.save().find("\ntutorial_tomato=0\n"), std::string::npos);
  EXPECT_TRUE(no_weapon_earned(run.save()));
}

TEST(TomatoTutorialRun, ATomatoThatBurstsFarFromTheBirdDoesNotEndIt) {
  // Flicked up and to the right, away from the bird.
  const LevelRun run(3, 260, "154 down 1082 510\n155 move 1120 440\n156 up 1120 440\n");
  ASSERT_TRUE(run.ok()) << run.result().output;
  EXPECT_EQ(count_event(run.analytics(), "tutorial(tomato) action"), 0);
  const Json end = run.end();
  ASSERT_NE(first_object(end, "o_tutorial_tomato"), nullptr);
  EXPECT_EQ(first_object(end, "o_tutorial_tomato")->at("fields").at("text_on"), 1);
  EXPECT_NE(first_object(end, "o_tut_tomato_hud"), nullptr) << "items keep coming";
}

TEST(FlyTutorialRun, FliesTheBirdEatsHealItAndTheLessonGoesOn) {
  const LevelRun run(7, 440, "", {260, 261, 262});
  ASSERT_TRUE(run.ok()) << run.result().output;
  // The first fly is eaten in frame 261: the hearts flash green and the flash counts down.
  const auto hud = [&](int frame, const char* kind, const char* field) {
    return first_object(run.dump_at(frame), kind)->at("fields").at(field).get<double>();
  };
  EXPECT_EQ(hud(260, "o_foreground", "heart_green"), 0);
  EXPECT_EQ(hud(261, "o_foreground", "heart_green"), 2);
  EXPECT_NEAR(hud(262, "o_foreground", "heart_green"), 2 - 1.0 / 15, 1e-12);
  EXPECT_GT(hud(261, "o_health_bar", "heal_alp"), 2.25) << "and the bar glows";
  const Json end = run.end();
  const Json* tutorial = first_object(end, "o_tutorial_fly");
  ASSERT_NE(tutorial, nullptr) << "eaten flies do not end it";
  EXPECT_EQ(tutorial->at("fields").at("text_on"), 1);
  EXPECT_EQ(end.at("state").at("heart"), end.at("state").at("max_heart")) << "no more than full";
  EXPECT_EQ(end.at("state").at("fly_enable"), 0);
  // A new fly every 80 frames: the one of frame 352 is on its way.
  EXPECT_NE(first_object(end, "o_tut_fly"), nullptr);
  EXPECT_EQ(count_event(run.analytics(), "tutorial(fly) start"), 1);
}

TEST(FlyTutorialRun, ABombOnAFlyEndsItAndLetsFliesIntoTheBonusLevel) {
  // The first bomb item carried onto the first fly.
  const LevelRun run(7, 260,
                     "176 down 1074 511\n177 move 1064 458\n178 move 1051 403\n"
                     "179 move 1034 346\n180 up 1029 342\n",
                     {181});
  ASSERT_TRUE(run.ok()) << run.result().output;
  EXPECT_EQ(first_object(run.dump_at(181), "o_tut_fly"), nullptr) << "blown up";
  EXPECT_NE(first_object(run.dump_at(181), "o_fly_particle"), nullptr);
  const Json end = run.end();
  EXPECT_EQ(first_object(end, "o_tutorial_fly"), nullptr);
  EXPECT_EQ(end.at("state").at("fly_enable"), 1);
  EXPECT_EQ(count_event(run.analytics(), "tutorial_time"), 1);
  const std::string save = run.save();
  EXPECT_NE(save.find("\nfly_enable=1\n"), std::string::npos);
  EXPECT_NE(save.find("\ntutorial_fly=0\n"), std::string::npos);
  EXPECT_TRUE(no_weapon_earned(save));
}

}  // namespace
