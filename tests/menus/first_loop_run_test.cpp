// The whole first loop in one scripted headless run, as a new player plays it: the title's
// start, level 1 won with the belt's weapons, the map with level 2 unlocked, level 2 started from
// its page and lost (the debug key S cuts its clock short), retry, lost again, back to the
// title; then the program starts again on the same save and shows the stars kept.
// The script's first part, up to level 2's start, is what the game's own player did
// (--autoplay --record); the rest taps in window pixels of the desktop window (1136 x 640) at
// the places the lose menu puts its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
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

// The frame of the first `name` event of level `level` in an analytics report; -1 if none.
int event_frame(const std::string& analytics, const std::string& name, int level) {
  std::istringstream in(analytics);
  for (std::string line; std::getline(in, line);) {
    const Json e = Json::parse(line);
    if (e.at("name") == name && e.at("params").at("level") == level)
      return e.at("frame").get<int>();
  }
  return -1;
}
int level_start_frame(const std::string& analytics, int level) {
  return event_frame(analytics, "level_start", level);
}

TEST(FirstLoopRun, TitleWinMapLossRetryAndTheSaveKeepsTheStars) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string common =
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir ";

  // The game's own player plays from the title through level 1 to level 2's start.
  const pp::testing::GameRun played =
      run_game(common + (dir / "played").string() + " --autoplay --frames 1800 --record " +
               (dir / "bot.txt").string() + " --analytics " + (dir / "bot.jsonl").string());
  ASSERT_EQ(played.exit_code, 0) << played.output;
  const int start2 = level_start_frame(read_file(dir / "bot.jsonl"), 2);
  ASSERT_GT(start2, 0) << "the player reached level 2";
  // Level 1 opens with its tutorial; the level is in play once it has ended.
  const int tutorial1 = event_frame(read_file(dir / "bot.jsonl"), "tutorial_time", 1);
  ASSERT_GT(tutorial1, 0) << "the player went through level 1's tutorial";
  // Level 2 opens with the slingshot tutorial, which the player ends; the level then begins
  // that much later than its intro alone would let it (menu clock 140, 126 frames in, once the
  // splash after the room's start has faded in its 22 frames).
  const int tutorial2 = event_frame(read_file(dir / "bot.jsonl"), "tutorial_time", 2);
  ASSERT_GT(tutorial2, start2) << "the player went through level 2's tutorial";
  const int late = tutorial2 - (start2 + 22 + 126);
  std::ostringstream script;
  std::istringstream recorded(read_file(dir / "bot.txt"));
  int map_tap = 0;
  for (std::string line; std::getline(recorded, line);) {
    if (line.empty() || line[0] == '#') continue;
    const int frame = std::stoi(line);
    if (frame >= tutorial2) break;
    script << line << "\n";
    if (frame < start2) map_tap = frame;
  }
  auto after = [&](int offset) { return std::to_string(start2 + late + offset); };
  // Each start of the play room waits 22 frames for its splash to fade.
  script << after(291) << " key s\n"  // level 2 runs out
         << after(841) << " down 568 505\n"
         << after(843) << " up 568 505\n"  // retry
         << after(1163) << " key s\n"      // and runs out again
         << after(1713) << " down 568 598\n"
         << after(1715) << " up 568 598\n";  // back to the title
  std::ofstream(dir / "play.txt") << script.str();

  const Checkpoint checkpoints[] = {
      {tutorial1 + 10, "level 1 in play", 1, "o_gate"},
      {map_tap - 5, "the map after the win", 1, "o_menu_lvl_select"},
      {start2 + 69, "level 2's intro", 2, "o_menu"},
      {start2 + late + 790, "level 2 lost", 2, "o_menu_loose"},
      {start2 + late + 913, "level 2's intro again", 2, "o_menu"},
      {start2 + late + 1663, "level 2 lost again", 2, "o_menu_loose"},
  };
  std::string args = common + (dir / "data").string() + " --frames " + after(1813) + " --input " +
                     (dir / "play.txt").string() + " --analytics " + (dir / "a.jsonl").string() +
                     " --dump-state " + (dir / "end.json").string();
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
  const Json map = Json::parse(read_file(dir / (std::to_string(map_tap - 5) + ".json")));
  ASSERT_NE(object(map, "o_menu_lvl_select_level", 2), nullptr);
  EXPECT_EQ(object(map, "o_menu_lvl_select_level", 2)->at("fields").at("locked"), 0) << "unlocked";
  EXPECT_EQ(object(map, "o_menu_lvl_select_level", 1)->at("fields").at("stars"), 3);
  const Json end = Json::parse(read_file(dir / "end.json"));
  EXPECT_EQ(end.at("state").at("menu_autostart"), 0) << "the waiting title";
  EXPECT_EQ(end.at("state").at("best_level"), 2);
  EXPECT_GT(end.at("state").at("stat_bomb").get<int>(), 0)
      << "level 1 was won with the belt's bombs";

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
      run_game(common + (dir / "data").string() + " --frames 5 --dump-state " +
               (dir / "again.json").string());
  ASSERT_EQ(again.exit_code, 0) << again.output;
  const Json restarted = Json::parse(read_file(dir / "again.json"));
  ASSERT_NE(object(restarted, "o_menu"), nullptr);
  EXPECT_EQ(object(restarted, "o_menu")->at("fields").at("starcount"), 3);
}

}  // namespace
