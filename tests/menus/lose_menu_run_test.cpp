// Whole runs of the built game that lose level 2 (its clock cut short with the debug key S)
// and leave the lose menu by each of its buttons, then start the program again on the same
// save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/run_game.h"
#include "support/seen_tutorials.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::read_file;
using pp::testing::run_game;

constexpr int kShortClock = 250;  // the frame of the S key: the intro is over by then
constexpr int kMenuShown = 430;   // the menu has been up for more than its second of black
constexpr int kTap = 440;

class LoseMenuRun : public ::testing::Test {
 protected:
  std::string common() const {
    return "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
           " --data-dir " +
           (dir / "data").string();
  }
  std::string at(int frame, const std::string& file) const {
    return " --dump-state-at " + std::to_string(frame) + ":" + (dir / file).string();
  }
  Json dump(const std::string& name) const { return Json::parse(read_file(dir / name)); }
  // A save whose tutorials are seen, so that level 2 opens without its tutorial.
  void seen_tutorials() const {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "data.ini") << pp::testing::seen_tutorials_save();
  }
  static const Json* object(const Json& d, const std::string& kind) {
    return pp::testing::first_object(d, kind);
  }
  // Loses level 2 and taps the window where the view's line y is, in the middle.
  void lose_and_tap(const std::string& name, double view_y) {
    const Json& probe = menu_dump();
    const double vw = probe.at("view").at("w"), vh = probe.at("view").at("h");
    const double ww = probe.at("window").at("w"), wh = probe.at("window").at("h");
    const double scale = std::min(ww / vw, wh / vh);
    const double x = ww / 2, y = (wh - vh * scale) / 2 + view_y * scale;
    std::ofstream(dir / (name + ".txt")) << kShortClock << " key s\n"
                                         << kTap << " down " << x << " " << y << "\n"
                                         << kTap + 2 << " up " << x << " " << y << "\n";
    seen_tutorials();
    const auto r =
        run_game(common() + " --level 2 --frames 480 --input " + (dir / (name + ".txt")).string() +
                 at(470, name + ".json") + " --analytics " + (dir / (name + ".jsonl")).string());
    ASSERT_EQ(r.exit_code, 0) << r.output;
  }
  // Level 2 lost, the menu up: the run the taps are aimed by.
  const Json& menu_dump() {
    if (!probe_.is_null()) return probe_;
    std::ofstream(dir / "probe.txt") << kShortClock << " key s\n";
    seen_tutorials();
    const auto r =
        run_game(common() + " --level 2 --frames " + std::to_string(kMenuShown + 1) + " --input " +
                 (dir / "probe.txt").string() + at(kMenuShown, "probe.json"));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    probe_ = dump("probe.json");
    fs::remove_all(dir / "data");  // each run below loses on a save of its own
    return probe_;
  }

  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  Json probe_;
};

TEST_F(LoseMenuRun, TheClockRunsOutIntoTheLoseMenu) {
  const Json& d = menu_dump();
  const Json* menu = object(d, "o_menu_loose");
  ASSERT_NE(menu, nullptr) << "no lose menu at frame " << kMenuShown;
  EXPECT_EQ(d.at("entities").at("o_menu_loose_slot"), 19);
  EXPECT_EQ(d.at("entities").at("o_menu_loose_bg"), 1);
  EXPECT_EQ(d.at("view").at("x"), 0);
  EXPECT_EQ(menu->at("fields").at("text"), "game over  ");
  EXPECT_EQ(d.at("state").at("temp_actual_level"), 2);
  EXPECT_EQ(d.at("state").at("best_level"), 2);
}

TEST_F(LoseMenuRun, RetryPlaysTheLevelsIntroAgainAndTheSaveKeepsIt) {
  const Json* menu = object(menu_dump(), "o_menu_loose");
  ASSERT_NE(menu, nullptr);
  lose_and_tap("retry", menu->at("fields").at("yyretry"));
  const Json d = dump("retry.json");
  ASSERT_NE(object(d, "o_menu"), nullptr);
  EXPECT_EQ(object(d, "o_menu_loose"), nullptr);
  EXPECT_EQ(d.at("state").at("menu_autostart"), 1000);
  EXPECT_EQ(d.at("state").at("level"), 2);
  const std::string events = read_file(dir / "retry.jsonl");
  EXPECT_NE(events.find(R"("name": "level_failed", "params": {"lvlnum": 2)"), std::string::npos)
      << events;
  EXPECT_NE(events.find(R"("name": "retry", "params": {"level": 2})"), std::string::npos);
  EXPECT_NE(events.find(R"("name": "level_start", "params": {"level": 2, "count": 2})"),
            std::string::npos);

  // The program started again reads the retry level and the highest level lost back.
  const auto again = run_game(common() + " --frames 3" + at(2, "again.json"));
  ASSERT_EQ(again.exit_code, 0) << again.output;
  const Json a = dump("again.json");
  EXPECT_EQ(a.at("state").at("temp_actual_level"), 2);
  EXPECT_EQ(a.at("state").at("best_level"), 2);
}

TEST_F(LoseMenuRun, ReturnGoesBackToTheTitle) {
  const Json* menu = object(menu_dump(), "o_menu_loose");
  ASSERT_NE(menu, nullptr);
  lose_and_tap("return", menu->at("fields").at("yy4").get<double>() - 10);  // its art's middle
  const Json d = dump("return.json");
  ASSERT_NE(object(d, "o_menu"), nullptr);
  EXPECT_EQ(object(d, "o_menu_loose"), nullptr);
  EXPECT_EQ(d.at("state").at("menu_autostart"), 0);
  EXPECT_EQ(d.at("state").at("level"), 1);
}

}  // namespace
