// Whole runs of the built game on a save whose numbers were edited far out of range: it starts
// with each number held to its key's range, opens the map on a start tap and plays on. Under
// the asan preset a conversion of such a number would report a "runtime error".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Three levels won, so that the start tap opens the map, and every number of "Section",
// "stats" and "map" the game reads set to `value`.
std::string edited_save(const std::string& value) {
  const GameState g;
  std::string text = "[level]\n";
  for (int level = 1; level <= 3; ++level) {
    const std::string n = std::to_string(level);
    text += "star" + n + "=3\ntime" + n + "=30\ncheck" + n + "=\"" +
            level_digest(g.HASH_PASSWORD, level, 3, 30) + "\"\n";
  }
  text += "time-bonus=" + value + "\n";
  text += "[Section]\n";
  for (const char* key : {"number_of_jatek", "ads_show_number_all", "my_user_id", "last_start",
                          "number_of_plays", "lvl_select_view", "temp_actual_level", "best_level",
                          "classic_point_record"})
    text += std::string(key) + "=" + value + "\n";
  text += "[stats]\n";
  for (const char* key : {"ruvo", "rock", "bomb", "tomato", "tnt", "fruit", "abird", "zombies"})
    text += std::string(key) + "=" + value + "\n";
  text += "[map]\n";
  for (int n = 0; n <= 24; ++n) text += "level_" + std::to_string(n) + "=" + value + "\n";
  return text;
}

TEST(SaveKeysRun, NumbersEditedOutOfRangeStartAndPlayHeldToTheirRanges) {
  struct Case {
    const char* stored;
    double view;          // lvl_select_view as started with
    double count;         // a count: number_of_plays, the stats
  };
  constexpr double kTop = 9007199254740992.0;  // 2^53, the largest count
  const std::vector<Case> cases = {
      {"1e300", 21, kTop}, {"1e19", 21, kTop}, {"-1e300", -9, 0}, {"-1e19", -9, 0},
      {"nan", 1, 0},       {"inf", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    testing::TempDir temp;
    const fs::path& dir = temp.path();
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "data.ini") << edited_save(c.stored);
    // The phone's start button, as in the map's whole run, once the splash has gone.
    std::ofstream(dir / "run.txt") << "190 down 540 1237\n191 up 540 1237\n";
    const std::string args =
        "--headless --no-draw --device phone --seed 1 --now 2026-12-23T10:00:00 "
        "--assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
        (dir / "data").string() + " --frames 350 --input " + (dir / "run.txt").string() +
        " --dump-state-at 30:" + (dir / "start.json").string() + " --dump-state " +
        (dir / "end.json").string();
    const auto r = testing::run_game(args);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;

    const Json start = Json::parse(testing::read_file(dir / "start.json"));
    EXPECT_EQ(start.at("state").at("lvl_select_view"), c.view);
    EXPECT_EQ(start.at("state").at("play_number"), c.count);
    EXPECT_EQ(start.at("state").at("stat_bomb"), c.count);
    EXPECT_EQ(start.at("state").at("level_play_number_data").at(2), c.count);
    const Json end = Json::parse(testing::read_file(dir / "end.json"));
    EXPECT_TRUE(end.at("entities").contains("o_menu_lvl_select")) << end.at("entities");
  }
}

}  // namespace
}  // namespace pp
