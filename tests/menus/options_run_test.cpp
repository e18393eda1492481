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
#include "shell/save_keys.h"
#include "support/dump_objects.h"
#include "support/named_runs.h"
#include "support/seen_tutorials.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class OptionsRun : public testing::NamedRuns {
 protected:
  static const Json& panel(const Json& d) {
    const Json* p = testing::first_object(d, "o_options");
    EXPECT_NE(p, nullptr) << "no options panel";
    static const Json none = Json::object({{"fields", Json::object()}});
    return p != nullptr ? *p : none;
  }
  // The trace's lines of one kind from a frame on.
  std::vector<Json> traced(const std::string& name, const std::string& kind, int from) const {
    std::vector<Json> out;
    std::istringstream in(trace(name));
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      const Json j = Json::parse(line);
      if (j.at("kind") == kind && j.at("frame").get<int>() >= from) out.push_back(j);
    }
    return out;
  }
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

  const std::string saved = save();
  EXPECT_NE(saved.find("sound=0"), std::string::npos) << saved;
  EXPECT_NE(saved.find("parallax=0"), std::string::npos) << saved;

  run("again", "", "", 3, {2});
  const Json again = dump("again", 2);
  EXPECT_EQ(again.at("state").at("sound"), 0);
  EXPECT_EQ(again.at("state").at("music"), 1);
  EXPECT_EQ(again.at("state").at("parallax"), 0);
  EXPECT_TRUE(traced("again", "sound", 0).empty()) << "the title played a sound with sound off";
}

TEST_F(OptionsRun, InALevelThePanelFreezesTheGameAndClosingThawsIt) {
  std::ofstream(data_dir() / "data.ini") << testing::seen_tutorials_save();  // its clock runs
  run("level", "--level 2", "300 key m\n330 key m\n", 345, {305, 325, 340});
  const Json a = dump("level", 305), b = dump("level", 325);
  EXPECT_EQ(panel(a).at("fields").at("state"), 1);
  EXPECT_EQ(a.at("state").at("timeleft"), b.at("state").at("timeleft"));
  EXPECT_EQ(a.at("view"), b.at("view"));
  const Json c = dump("level", 340);
  EXPECT_EQ(panel(c).at("fields").at("state"), 0);
  EXPECT_LT(c.at("state").at("timeleft").get<double>(), b.at("state").at("timeleft").get<double>());
}

// The window's close button while the panel holds a level: the level cannot open its pause,
// and the statistics of the level played so far must still reach the save.
TEST_F(OptionsRun, ClosingTheWindowBehindThePanelSavesTheStatistics) {
  std::ofstream(data_dir() / "data.ini") << testing::seen_tutorials_save();
  run("close", "--level 2 --autoplay", "320 key m\n340 quit\n", 400, {339});
  const Json behind = dump("close", 339);
  ASSERT_EQ(panel(behind).at("fields").at("state"), 1);
  const int thrown = behind.at("state").at("stat_rock").get<int>() + behind.at("state").at("stat_bomb").get<int>();
  ASSERT_GT(thrown, 0) << "the player threw nothing before the panel opened";
  SaveStore store(data_dir());
  store.open();
  EXPECT_EQ(store.read_real(kStatsSection, "rock", 0) + store.read_real(kStatsSection, "bomb", 0), thrown);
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
