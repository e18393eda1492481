// The main menu's tutorial button: it brings every tutorial back for this run only. The player
// below has won a level and seen every tutorial; the button sits at (568, 599) in the 1136 x 640
// window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/run_game.h"
#include "support/seen_tutorials.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;
using pp::testing::read_file;
using pp::testing::run_game;

TEST(TutorialReplayRun, TheButtonReplaysTheTutorialsInMemoryOnly) {
  pp::testing::TempDir dir;
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "data.ini")
      << pp::testing::seen_tutorials_save() << "[stats]\nruvo=1\n";
  const std::string common =
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string();
  // Tapped once the splash is gone and the title is at rest.
  const int s = pp::testing::kSplashFrames;
  std::ofstream(dir / "tap.txt")
      << pp::testing::shifted_script("40 down 568 599\n42 up 568 599\n", s);
  const pp::testing::GameRun run =
      run_game(common + " --frames " + std::to_string(300 + s) + " --input " + (dir / "tap.txt").string() + " --analytics " +
               (dir / "a.jsonl").string() + " --dump-state " + (dir / "end.json").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string analytics = read_file(dir / "a.jsonl");
  EXPECT_NE(analytics.find("\"start tutorial button\""), std::string::npos);
  EXPECT_NE(analytics.find("\"tutorial(rock) start\""), std::string::npos) << "level 1's again";

  const Json end = Json::parse(read_file(dir / "end.json"));
  EXPECT_EQ(end.at("state").at("level"), 1);
  EXPECT_NE(pp::testing::first_object(end, "o_tutorial_stone_bomb"), nullptr);
  for (const char* flag :
       {"tut_fly", "tut_abird", "tut_plants", "tut_tomato", "tut_fruit", "tut_tnt"})
    EXPECT_EQ(end.at("state").at(flag), 1) << flag << " comes again at its level";
  EXPECT_EQ(end.at("state").at("tut_abird2"), 0) << "the second slingshot one stays as it was";

  // The file keeps the zeros: a title at rest reads them back.
  const std::string save = read_file(dir / "data" / "data.ini");
  for (const char* key : {"tutorial_fly", "tutorial_abird", "tutorial_tomato", "tutorial_tnt"})
    EXPECT_NE(save.find(std::string("\n") + key + "=0\n"), std::string::npos) << key;
  const pp::testing::GameRun again =
      run_game(common + " --frames 5 --dump-state " + (dir / "again.json").string());
  ASSERT_EQ(again.exit_code, 0) << again.output;
  const Json title = Json::parse(read_file(dir / "again.json"));
  EXPECT_EQ(title.at("state").at("tut_fly"), 0);
  EXPECT_EQ(title.at("state").at("tut_rock"), 0);
}

}  // namespace
