// Whole runs of the built game with the options panel: rows switched in a level, saved and
// read back at the next start; the game frozen behind the panel in a level and on the map but
// not on the waiting title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/store.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/dump_objects.h"
#include "support/run_game.h"
#include "support/seen_tutorials.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::read_file;
using testing::run_game;

class OptionsRun : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir / "data"); }

  void run(const std::string& name, const std::string& extra, const std::string& script,
           int frames, const std::vector<int>& dumps) {
    std::ofstream(dir / (name + ".txt")) << script;
    std::string args = "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
                       " --data-dir " +
                       (dir / "data").string() + " " + extra + " --frames " +
                       std::to_string(frames) + " --input " + (dir / (name + ".txt")).string() +
                       " --trace " + (dir / (name + ".trace")).string();
    for (int f : dumps)
      args += " --dump-state-at " + std::to_string(f) + ":" + (dir / dump_name(name, f)).string();
    const auto r = run_game(args);
    ASSERT_EQ(r.exit_code, 0) << r.output;
  }
  Json dump(const std::string& name, int frame) const {
    return Json::parse(read_file(dir / dump_name(name, frame)));
  }
  static std::string dump_name(const std::string& name, int f) {
    return name + "_" + std::to_string(f) + ".json";
  }
  static const Json& panel(const Json& d) {
    const Json* p = testing::first_object(d, "o_options");
    EXPECT_NE(p, nullptr) << "no options panel";
    static const Json none = Json::object({{"fields", Json::object()}});
    return p != nullptr ? *p : none;
  }
  // The trace's lines of one kind from a frame on.
  std::vector<Json> traced(const std::string& name, const std::string& kind, int from) const {
    std::vector<Json> out;
    std::istringstream in(read_file(dir / (name + ".trace")));
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      const Json j = Json::parse(line);
      if (j.at("kind") == kind && j.at("frame").get<int>() >= from) out.push_back(j);
    }
    return out;
  }
  void give_stars() {
    SaveStore store(dir / "data");
    store.open();
    const GameState g;
    store.write_real(kLevelSection, "star1", 3);
    store.write_real(kLevelSection, "time1", 30);
    store.write_string(kLevelSection, "check1", level_digest(g.HASH_PASSWORD, 1, 3, 30));
    ASSERT_TRUE(store.close());
  }

  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
};

// Desktop: the window (1136 x 640) shows the view (1705 x 960) at two thirds; the open panel's
// sound row spans view lines 648 to 752, music 752 to 856, parallax 856 to 960.
std::string tap_row(int frame, double view_y) {
  std::ostringstream s;
  const double y = view_y * 640 / 960.25;
  s << frame << " down 568 " << y << "\n" << frame + 2 << " up 568 " << y << "\n";
  return s.str();
}

TEST_F(OptionsRun, RowsAreSavedAtOnceAndReadBackWithSoundOffSilencingEverything) {
  const std::string script = "300 key m\n" + tap_row(340, 700) + tap_row(350, 908) +
                             tap_row(360, 804) + "380 key m\n";
  run("level", "--level 2", script, 480, {345, 370});
  const Json off = dump("level", 345);
  EXPECT_EQ(off.at("state").at("sound"), 0);
  EXPECT_EQ(dump("level", 370).at("state").at("parallax"), 0);
  EXPECT_EQ(dump("level", 370).at("state").at("music"), 1) << "music cannot change with sound off";
  EXPECT_FALSE(traced("level", "sound_stop", 340).empty()) << "sound off stops every sound";
  EXPECT_TRUE(traced("level", "sound", 341).empty()) << "a sound played with sound off";
  EXPECT_TRUE(traced("level", "music", 341).empty());

  const std::string save = read_file(dir / "data" / "data.ini");
  EXPECT_NE(save.find("sound=0"), std::string::npos) << save;
  EXPECT_NE(save.find("parallax=0"), std::string::npos) << save;

  run("again", "", "", 3, {2});
  const Json again = dump("again", 2);
  EXPECT_EQ(again.at("state").at("sound"), 0);
  EXPECT_EQ(again.at("state").at("music"), 1);
  EXPECT_EQ(again.at("state").at("parallax"), 0);
  EXPECT_TRUE(traced("again", "sound", 0).empty()) << "the title played a sound with sound off";
}

TEST_F(OptionsRun, InALevelThePanelFreezesTheGameAndClosingThawsIt) {
  std::ofstream(dir / "data" / "data.ini") << testing::seen_tutorials_save();  // its clock runs
  run("level", "--level 2", "300 key m\n330 key m\n", 345, {305, 325, 340});
  const Json a = dump("level", 305), b = dump("level", 325);
  EXPECT_EQ(panel(a).at("fields").at("state"), 1);
  EXPECT_EQ(a.at("state").at("timeleft"), b.at("state").at("timeleft"));
  EXPECT_EQ(a.at("view"), b.at("view"));
  const Json c = dump("level", 340);
  EXPECT_EQ(panel(c).at("fields").at("state"), 0);
  EXPECT_LT(c.at("state").at("timeleft").get<double>(), b.at("state").at("timeleft").get<double>());
}

TEST_F(OptionsRun, OnTheMapThePanelFreezesTheMap) {
  give_stars();
  // Phone: the title's start button at view (320, 733) is window (540, 1237), pressed once the
  // splash is gone; the map opens 16 frames later, and M there toggles the panel.
  const int s = testing::kSplashFrames;
  run("map", "--device phone",
      testing::shifted_script("40 down 540 1237\n41 up 540 1237\n100 key m\n", s), 130 + s,
      {99 + s, 110 + s});
  const Json open = dump("map", 110 + s);
  ASSERT_NE(testing::first_object(open, "o_menu_lvl_select"), nullptr);
  EXPECT_EQ(panel(open).at("fields").at("on"), 1);
  EXPECT_EQ(panel(open).at("fields").at("state"), 1);
}

TEST_F(OptionsRun, OnTheWaitingTitleThePanelOpensOverTheLiveGame) {
  run("title", "--device phone", "40 key m\n", 80, {70});
  const Json d = dump("title", 70);
  ASSERT_NE(testing::first_object(d, "o_menu"), nullptr);
  EXPECT_EQ(panel(d).at("fields").at("on"), 1);
  EXPECT_EQ(panel(d).at("fields").at("state"), 0);
}

}  // namespace
}  // namespace pp
