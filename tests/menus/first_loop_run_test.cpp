// The whole first loop in one headless run, as a new player plays it: the title's start, level
// 1 won (the debug key D defeats the bird), the map with level 2 unlocked, level 2 started from
// its page and lost (the debug key S cuts its clock short), retry, lost again, back to the
// title; then the program starts again on the same save and shows the stars kept.
// Taps are in window pixels of the desktop window (1136 x 640) at the places the title, the
// map and the lose menu put their buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::read_file;
using pp::testing::run_game;

// Each checkpoint: the frame of a dump and what the run must show there.
struct Checkpoint {
  int frame;
  const char* what;
  int64_t level;
  const char* must_exist;
};

const Json* object(const Json& d, const std::string& kind, int64_t level = -1) {
  for (const Json& o : d.at("objects"))
    if (o.at("kind") == kind && (level < 0 || o.at("fields").at("level") == level)) return &o;
  return nullptr;
}

TEST(FirstLoopRun, TitleWinMapLossRetryAndTheSaveKeepsTheStars) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  std::ofstream(dir / "play.txt") << "30 down 568 487\n32 up 568 487\n"       // start: a new player
                                     "300 key d\n"                            // level 1 won
                                     "1000 down 567 437\n1002 up 567 437\n"   // level 2's play
                                     "1300 key s\n"                           // level 2 runs out
                                     "1850 down 568 505\n1852 up 568 505\n"   // retry
                                     "2150 key s\n"                           // and runs out again
                                     "2700 down 568 598\n2702 up 568 598\n";  // back to the title
  const Checkpoint checkpoints[] = {
      {250, "level 1 in play", 1, "o_gate"},
      {999, "the map after the win", 1, "o_menu_lvl_select"},
      {1100, "level 2's intro", 2, "o_menu"},
      {1799, "level 2 lost", 2, "o_menu_loose"},
      {1900, "level 2's intro again", 2, "o_menu"},
      {2650, "level 2 lost again", 2, "o_menu_loose"},
  };
  const std::string common =
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string();
  std::string args = common + " --frames 2800 --input " + (dir / "play.txt").string() +
                     " --analytics " + (dir / "a.jsonl").string() + " --dump-state " +
                     (dir / "end.json").string();
  for (const Checkpoint& c : checkpoints)
    args += " --dump-state-at " + std::to_string(c.frame) + ":" +
            (dir / (std::to_string(c.frame) + ".json")).string();
  const pp::testing::GameRun run = run_game(args);
  ASSERT_EQ(run.exit_code, 0) << run.output;

  for (const Checkpoint& c : checkpoints) {
    SCOPED_TRACE(c.what);
    const Json d = Json::parse(read_file(dir / (std::to_string(c.frame) + ".json")));
    EXPECT_EQ(d.at("state").at("level"), c.level);
    EXPECT_NE(object(d, c.must_exist), nullptr);
  }
  const Json map = Json::parse(read_file(dir / "999.json"));
  ASSERT_NE(object(map, "o_menu_lvl_select_level", 2), nullptr);
  EXPECT_EQ(object(map, "o_menu_lvl_select_level", 2)->at("fields").at("locked"), 0) << "unlocked";
  EXPECT_EQ(object(map, "o_menu_lvl_select_level", 1)->at("fields").at("stars"), 3);
  const Json end = Json::parse(read_file(dir / "end.json"));
  EXPECT_EQ(end.at("state").at("menu_autostart"), 0) << "the waiting title";
  EXPECT_EQ(end.at("state").at("best_level"), 2);

  const std::string analytics = read_file(dir / "a.jsonl");
  auto count = [&](const std::string& name) {
    int n = 0;
    for (size_t at = 0;
         (at = analytics.find("\"name\": \"" + name + "\"", at)) != std::string::npos; ++at)
      ++n;
    return n;
  };
  EXPECT_EQ(count("start button"), 1);
  EXPECT_EQ(count("level_completed"), 1);
  EXPECT_EQ(count("level_failed"), 2);
  EXPECT_EQ(count("retry"), 1);

  // A new start on the same save: the title counts the three stars of level 1.
  const pp::testing::GameRun again =
      run_game(common + " --frames 5 --dump-state " + (dir / "again.json").string());
  ASSERT_EQ(again.exit_code, 0) << again.output;
  const Json restarted = Json::parse(read_file(dir / "again.json"));
  ASSERT_NE(object(restarted, "o_menu"), nullptr);
  EXPECT_EQ(object(restarted, "o_menu")->at("fields").at("starcount"), 3);
}

}  // namespace
