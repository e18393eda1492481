// Whole runs of level 1 from a fresh save, where the rock and bomb tutorial opens the level:
// the three cards tapped away, a rock thrown at the bird, a bomb dropped on it; the events,
// the flags saved at its start and the bonus weapon it awards when it ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/dump_objects.h"
#include "support/level_run_after_splash.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using pp::testing::first_object;
// Frames count from the level's own start, once the splash after the restart is gone.
using LevelRun = pp::testing::LevelRunAfterSplash;

// The tutorial starts at frame 112 (menu clock 125); the cards take taps from frame 143.
constexpr const char* kCardTaps =
    "144 down 568 256\n146 up 568 256\n"   // the bird to knock out
    "165 down 568 256\n167 up 568 256\n"   // its hearts
    "177 down 568 256\n179 up 568 256\n"   // the clock
    "208 down 568 256\n210 up 568 256\n";  // weapons ride on the belt
// The first rock item, taken and flicked up at the bird.
constexpr const char* kRockThrow = "260 down 1080 510\n261 move 978 460\n262 up 978 460\n";
// The bomb card tapped, then a bomb item carried onto the bird.
constexpr const char* kBombDrop =
    "362 down 568 256\n364 up 568 256\n"
    "387 down 1078 511\n388 move 887 389\n389 move 698 268\n390 move 513 147\n"
    "391 up 518 149\n";

std::vector<std::string> event_names(const std::string& analytics) {
  std::vector<std::string> names;
  std::istringstream in(analytics);
  for (std::string line; std::getline(in, line);) {
    const std::string name = Json::parse(line).at("name");
    if (name.rfind("AB - ", 0) != 0 && name != "performance") names.push_back(name);
  }
  return names;
}
bool has_event(const std::string& analytics, const std::string& name) {
  for (const std::string& n : event_names(analytics))
    if (n == name) return true;
  return false;
}
const Json& tutorial(const Json& dump) {
  static const Json none = {{"fields", {{"status", "(none)"}}}};
  const Json* t = first_object(dump, "o_tutorial_stone_bomb");
  return t ? *t : none;
}

TEST(RockBombTutorialRun, PlayedThroughItsActionsItEndsAndAwardsTheBomb) {
  const LevelRun run(1, 560, std::string(kCardTaps) + kRockThrow + kBombDrop, {111, 112, 300, 400});
  ASSERT_TRUE(run.ok()) << run.result().output;

  EXPECT_EQ(first_object(run.dump_at(111), "o_tutorial_stone_bomb"), nullptr);
  const Json start = run.dump_at(112);
  ASSERT_NE(first_object(start, "o_tutorial_stone_bomb"), nullptr);
  EXPECT_EQ(start.at("state").at("tut_rock"), 0) << "cleared as it starts";
  EXPECT_EQ(tutorial(run.dump_at(300)).at("fields").at("status"), "stone_out");
  EXPECT_EQ(tutorial(run.dump_at(400)).at("fields").at("status"), "bomb_out");

  // In order, once each; the level then runs on its own.
  const std::vector<std::string> names = event_names(run.analytics());
  std::vector<std::string> tutorial_events;
  for (const std::string& n : names)
    if (n.find("tutorial") != std::string::npos || n == "first stone") tutorial_events.push_back(n);
  EXPECT_EQ(tutorial_events, (std::vector<std::string>{"tutorial(rock) start", "first stone",
                                                       "tutorial(rock) action",
                                                       "tutorial(bomb) action", "tutorial_time"}));
  const Json end = run.end();
  EXPECT_EQ(first_object(end, "o_tutorial_stone_bomb"), nullptr);
  EXPECT_EQ(first_object(end, "o_tutorial_stone_bomb_hand"), nullptr);
  EXPECT_EQ(first_object(end, "o_menu"), nullptr);
  EXPECT_NE(first_object(end, "o_gate"), nullptr);
  EXPECT_EQ(end.at("state").at("bonus_bomb"), "menu");

  // The save: both flags 0, the bomb earned, and the digest made for the new state.
  const std::string save = run.save();
  EXPECT_NE(save.find("\ntutorial_rock=0\n"), std::string::npos);
  EXPECT_NE(save.find("\ntutorial_bomb=0\n"), std::string::npos);
  EXPECT_NE(save.find("\nbomb=\"menu\"\n"), std::string::npos);
  pp::GameState earned;
  earned.bonus_bomb = "menu";
  EXPECT_NE(save.find("\nhash=\"" + pp::bonus_weapons_digest(earned) + "\"\n"), std::string::npos);
}

TEST(RockBombTutorialRun, CardsWaitForTapsAndTheClockCardGoesByItself) {
  // Only the first two cards are tapped: the clock card stays until its frame 930.
  const LevelRun run(1, 1050,
                     "144 down 568 256\n146 up 568 256\n165 down 568 256\n167 up 568 256\n",
                     {160, 400, 1041, 1043});
  ASSERT_TRUE(run.ok()) << run.result().output;
  EXPECT_EQ(tutorial(run.dump_at(160)).at("fields").at("status"), "hud");
  EXPECT_EQ(tutorial(run.dump_at(400)).at("fields").at("status"), "hud2");
  EXPECT_EQ(tutorial(run.dump_at(1041)).at("fields").at("status"), "hud2");
  EXPECT_EQ(tutorial(run.dump_at(1043)).at("fields").at("status"), "hud2_out");
  EXPECT_TRUE(first_object(run.end(), "o_menu") != nullptr) << "the level is still held back";
}

TEST(RockBombTutorialRun, ARockThatMissesLeavesTheRockStepAndItemsKeepComing) {
  // Flicked up and to the left, far from the bird.
  const LevelRun run(
      1, 340, std::string(kCardTaps) + "260 down 1080 510\n261 move 1110 420\n262 up 1110 420\n",
      {330});
  ASSERT_TRUE(run.ok()) << run.result().output;
  const Json d = run.dump_at(330);
  EXPECT_EQ(tutorial(d).at("fields").at("status"), "stone");
  EXPECT_NE(first_object(d, "o_tut_rock_hud"), nullptr);
  EXPECT_FALSE(has_event(run.analytics(), "tutorial(rock) action"));
}

// Quitting half-way: the flag was saved at the start, so neither the next start of level 1 nor
// the title's start button brings the tutorial back.
TEST(RockBombTutorialRun, ATutorialLeftHalfWayDoesNotComeBack) {
  const LevelRun quit(1, 200);
  ASSERT_TRUE(quit.ok()) << quit.result().output;
  ASSERT_TRUE(has_event(quit.analytics(), "tutorial(rock) start"));

  const LevelRun again(1, 300, "", {}, 1, quit.save());
  ASSERT_TRUE(again.ok()) << again.result().output;
  EXPECT_FALSE(has_event(again.analytics(), "tutorial(rock) start"));
  EXPECT_NE(first_object(again.end(), "o_gate"), nullptr) << "level 1 began at menu clock 140";

  // From the title: the player presses start with no stars yet.
  pp::testing::TempDir dir;
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "data.ini") << quit.save();
  const pp::testing::GameRun title = pp::testing::run_game(
      "--headless --no-draw --autoplay --seed 1 --frames 400 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string() + " --analytics " + (dir / "a.jsonl").string());
  ASSERT_EQ(title.exit_code, 0) << title.output;
  const std::string analytics = pp::testing::read_file(dir / "a.jsonl");
  EXPECT_TRUE(has_event(analytics, "start button"));
  EXPECT_TRUE(has_event(analytics, "level_start"));
  EXPECT_FALSE(has_event(analytics, "tutorial(rock) start"));
}

}  // namespace
