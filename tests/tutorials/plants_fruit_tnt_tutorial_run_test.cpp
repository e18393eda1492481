// Whole runs of the plants (level 4), fruit (level 6) and TNT (level 10) tutorials from a fresh
// save, played by the game's own player (--autoplay), which takes their items and uses them as
// a person would, through the same pointer events. Each awards its bonus weapon when it goes.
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

LevelRun played(int level, int frames, const std::vector<int>& dumps) {
  return LevelRun(level, frames, "", dumps, 1, "", "--autoplay");
}
// The save holds the weapon earned, under a digest made for it.
void expect_earned(const std::string& save,
                   const std::string& key,
                   std::string pp::GameState::*weapon) {
  EXPECT_NE(save.find("\n" + key + "=\"menu\"\n"), std::string::npos) << key;
  pp::GameState earned;
  earned.*weapon = "menu";
  EXPECT_NE(save.find("\nhash=\"" + pp::bonus_weapons_digest(earned) + "\"\n"), std::string::npos);
}

TEST(PlantsTutorialRun, TheTakenPlantNeverTimesOutAndItsShotEndsIt) {
  const LevelRun run = played(4, 300, {150, 190});
  ASSERT_TRUE(run.ok()) << run.result().output;
  const Json mid = run.dump_at(150), later = run.dump_at(190);
  const Json* plant = first_object(mid, "o_plant");
  ASSERT_NE(plant, nullptr);
  EXPECT_GT(plant->at("fields").at("ttl").get<double>(), 1e17);
  ASSERT_NE(first_object(later, "o_plant"), nullptr);
  // While the plant stands no new item comes.
  auto items = [](const Json& d) { return d.at("entities").value("o_tut_plants_hud", 0); };
  EXPECT_LE(items(later), items(mid));

  EXPECT_EQ(count_event(run.analytics(), "tutorial(plants-vs-zombies) start"), 1);
  EXPECT_EQ(count_event(run.analytics(), "tutorial_time"), 1);
  EXPECT_EQ(first_object(run.end(), "o_tutorial_plants"), nullptr);
  EXPECT_NE(run.save().find("\ntutorial_plants=0\n"), std::string::npos);
  expect_earned(run.save(), "plant", &pp::GameState::bonus_plant);
}

TEST(FruitTutorialRun, ThePhaseLastsUntilAComboHitsTheBirdAndVolleysOfFourRise) {
  // The item is taken before frame 200; the first volley rises at the tutorial's frame 90.
  const LevelRun run = played(6, 330, {201, 203});
  ASSERT_TRUE(run.ok()) << run.result().output;
  const Json before = run.dump_at(201), volley = run.dump_at(203);
  ASSERT_NE(first_object(volley, "o_tutorial_fruit"), nullptr);
  EXPECT_EQ(first_object(volley, "o_tutorial_fruit")->at("fields").at("status"), "fruit");
  ASSERT_NE(first_object(volley, "o_fruit_foreground"), nullptr);
  EXPECT_EQ(first_object(volley, "o_fruit_foreground")->at("fields").at("ido"), 16)
      << "its own clock is held";
  EXPECT_EQ(volley.at("entities").value("o_fruit_fruit", 0) -
                before.at("entities").value("o_fruit_fruit", 0),
            4);

  EXPECT_EQ(count_event(run.analytics(), "tutorial(fruit-ninja) start"), 1);
  EXPECT_EQ(count_event(run.analytics(), "tutorial_time"), 1);
  EXPECT_EQ(first_object(run.end(), "o_tutorial_fruit"), nullptr);
  expect_earned(run.save(), "fruit", &pp::GameState::bonus_fruit);
}

TEST(TntTutorialRun, ACratePlantedOnAPipeEndsItAndTheGatesStandLower) {
  const LevelRun run = played(10, 260, {120, 170});
  ASSERT_TRUE(run.ok()) << run.result().output;
  const Json laid_out = run.dump_at(120);
  for (const Json& o : laid_out.at("objects"))
    if (o.at("kind") == "o_gate") {
      EXPECT_GE(o.at("y").get<double>(), 425);
      EXPECT_LT(o.at("y").get<double>(), 512);
    }
  // Just after the crate landed: the card fades, and the crates keep coming until it has gone.
  const Json after = run.dump_at(170);
  ASSERT_NE(first_object(after, "o_tutorial_tnt"), nullptr);
  EXPECT_EQ(first_object(after, "o_tutorial_tnt")->at("fields").at("tut_end"), 1);

  EXPECT_EQ(count_event(run.analytics(), "tutorial(tnt) start"), 1);
  EXPECT_EQ(count_event(run.analytics(), "tutorial_time"), 1);
  EXPECT_EQ(first_object(run.end(), "o_tutorial_tnt"), nullptr);
  expect_earned(run.save(), "tnt", &pp::GameState::bonus_tnt);
}

}  // namespace
