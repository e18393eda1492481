// A whole run of the built game: level 1 from --level, the bird defeated with the debug key D,
// its fall, the white fade, the record in the save file and the map opened.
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

TEST(WinRun, DefeatOnLevelOneFadesToWhiteKeepsTheRecordAndOpensTheMap) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  // The script presses the key at frame 20, which leaves the level some frames to get going first.
  std::ofstream(dir / "d.txt") << "20 key d\n";
  const std::string at = " --dump-state-at ";
  // The fixed seed and clock make the run repeatable, so that frames 60 and 110 land in the fall
  // and in the fade each time. The last dump is taken when the 200 frames are over.
  const auto r = run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string() + " --level 1 --frames 200 --input " + (dir / "d.txt").string() +
      " --analytics " + (dir / "events.jsonl").string() + at +
      "60:" + (dir / "falling.json").string() + at + "110:" + (dir / "fading.json").string() +
      " --dump-state " + (dir / "end.json").string());
  // Stops here with the game's own output if the run failed, before the dumps are parsed.
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const Json falling = Json::parse(read_file(dir / "falling.json"));
  EXPECT_TRUE(falling.at("entities").contains("o_ruvo_rotate"));
  EXPECT_FALSE(falling.at("entities").contains("o_menu_lvl_select"));

  const Json fading = Json::parse(read_file(dir / "fading.json"));
  EXPECT_TRUE(fading.at("entities").contains("o_win_menu_fade_in")) << "once the bird rolls slowly";

  const Json end = Json::parse(read_file(dir / "end.json"));
  EXPECT_FALSE(end.at("entities").contains("o_win_menu_fade_in")) << "the fade has ended";
  ASSERT_TRUE(end.at("entities").contains("o_menu_lvl_select"));
  // Objects of different kinds share this list, so the map is picked out by kind; the assertion
  // before the loop catches a map that never opened.
  for (const Json& o : end.at("objects")) {
    if (o.at("kind") != "o_menu_lvl_select") continue;
    // The dump writes flags as numbers, so true is compared as 1.
    EXPECT_EQ(o.at("fields").at("from_win"), 1);
    EXPECT_EQ(o.at("fields").at("stars"), 3) << "killed at once: the best time";
    EXPECT_EQ(o.at("fields").at("old_stars"), 0);
  }
  EXPECT_EQ(end.at("state").at("stat_ruvo"), 1);
  EXPECT_EQ(end.at("state").at("lvl_select_view"), 1);

  const std::string ini = read_file(dir / "data" / "data.ini");
  EXPECT_NE(ini.find("star1=3"), std::string::npos) << ini;
  // Just the opening quote is matched: a digest must be there, whatever its value.
  EXPECT_NE(ini.find("check1=\""), std::string::npos) << ini;
  const std::string events = read_file(dir / "events.jsonl");
  // This is matched as raw text, so the order and spacing of the keys in the events file matter.
  EXPECT_NE(events.find("\"name\": \"level_completed\", \"params\": {\"lvlnum\": 1"),
            std::string::npos)
      << events;
}

}  // namespace
