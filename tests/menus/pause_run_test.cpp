// Whole runs of the built game around the pause menu: a level paused by the back key and
// continued, the level left by quit with and without stars, and a run that the system sends
// to the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/dump_objects.h"
#include "support/named_runs.h"
#include "support/seen_tutorials.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kPause = 300;  // level 2's intro is over and its clock runs

class PauseRun : public testing::NamedRuns {
 protected:
  void SetUp() override { fresh_save(); }
  // Level 2 as it plays once its tutorial is seen.
  void fresh_save() {
    fs::remove_all(data_dir());
    fs::create_directories(data_dir());
    std::ofstream(data_dir() / "data.ini") << testing::seen_tutorials_save();
  }

  // One run of level 2 on this test's save with the script's lines; dumps at the frames.
  void run(const std::string& name, const std::string& script, int frames,
           const std::vector<int>& dumps) {
    NamedRuns::run(name, "--level 2", script, frames, dumps);
  }

  // A tap in the window at the view's middle and view line y, per the dump's view and window.
  static std::string tap(const Json& d, int frame, double view_y) {
    const double vw = d.at("view").at("w"), vh = d.at("view").at("h");
    const double ww = d.at("window").at("w"), wh = d.at("window").at("h");
    const double scale = std::min(ww / vw, wh / vh);
    const double x = ww / 2, y = (wh - vh * scale) / 2 + view_y * scale;
    std::ostringstream s;
    s << frame << " down " << x << " " << y << "\n" << frame + 2 << " up " << x << " " << y << "\n";
    return s.str();
  }
  static const Json* object(const Json& d, const std::string& kind) {
    return testing::first_object(d, kind);
  }
  // Every entity but the pause menu, as dumped.
  static Json level_objects(const Json& d) {
    Json out = Json::array();
    for (const Json& o : d.at("objects"))
      if (o.at("kind") != "o_menu_pause") out.push_back(o);
    return out;
  }
};

TEST_F(PauseRun, TheBackKeyFreezesTheLevelAndContinueResumesItWhereItStood) {
  run("probe", std::to_string(kPause) + " key back\n", kPause + 6, {kPause + 5});
  const Json probe = dump("probe", kPause + 5);
  const Json* menu = object(probe, "o_menu_pause");
  ASSERT_NE(menu, nullptr) << "no pause menu after the back key";
  const double yy4 = menu->at("fields").at("yy4");

  fresh_save();
  run("pause", std::to_string(kPause) + " key back\n" + tap(probe, 345, yy4),
      380, {kPause + 5, 340, 349, 375});
  const Json early = dump("pause", kPause + 5), late = dump("pause", 340);
  EXPECT_EQ(early.at("state").at("timeleft"), late.at("state").at("timeleft"));
  EXPECT_EQ(early.at("view"), late.at("view"));
  EXPECT_EQ(level_objects(early), level_objects(late)) << "something moved while paused";

  // Continue takes four frames; then the clock runs again.
  EXPECT_NE(object(dump("pause", 349), "o_menu_pause"), nullptr);
  const Json after = dump("pause", 375);
  EXPECT_EQ(object(after, "o_menu_pause"), nullptr);
  EXPECT_LT(after.at("state").at("timeleft").get<double>(), late.at("state").at("timeleft").get<double>());

  const std::string e = events("pause");
  EXPECT_NE(e.find(R"({"frame": 300, "name": "pausemenu enter"})"), std::string::npos) << e;
  EXPECT_NE(e.find(R"("name": "pausemenu continue button")"), std::string::npos) << e;
  const std::string t = trace("pause");
  const size_t paused = t.find(R"("kind": "sound_pause", "name": "*")");
  ASSERT_NE(paused, std::string::npos) << "the sounds were not paused";
  EXPECT_NE(t.find(R"("kind": "sound_resume", "name": "*")", paused), std::string::npos);

  // The statistics were written when the menu opened.
  const std::string saved = save();
  EXPECT_NE(saved.find("[stats]"), std::string::npos) << saved;
}

TEST_F(PauseRun, QuitWithoutStarsGoesToTheTitleAndRecordsNoLoss) {
  run("probe", std::to_string(kPause) + " key back\n", kPause + 6, {kPause + 5});
  const Json probe = dump("probe", kPause + 5);
  const Json* menu = object(probe, "o_menu_pause");
  ASSERT_NE(menu, nullptr);
  const double yy1 = menu->at("fields").at("yy1");
  const int64_t lost_before = probe.at("state").at("temp_actual_level");

  run("quit", std::to_string(kPause) + " key back\n" + tap(probe, 320, yy1),
      360, {355});
  const Json d = dump("quit", 355);
  EXPECT_NE(object(d, "o_menu"), nullptr) << "the title is not up";
  EXPECT_EQ(object(d, "o_menu_lvl_select"), nullptr);
  EXPECT_EQ(object(d, "o_menu_loose"), nullptr);
  EXPECT_EQ(d.at("state").at("level"), 1);
  EXPECT_EQ(d.at("state").at("menu_autostart"), 0);
  EXPECT_EQ(d.at("state").at("temp_actual_level"), lost_before);
  const std::string e = events("quit");
  EXPECT_NE(e.find(R"("name": "pausemenu restart button")"), std::string::npos) << e;
  EXPECT_EQ(e.find("level_failed"), std::string::npos) << e;
}

TEST_F(PauseRun, QuitWithStarsOpensTheMap) {
  give_stars();
  run("probe", std::to_string(kPause) + " key back\n", kPause + 6, {kPause + 5});
  const Json probe = dump("probe", kPause + 5);
  const Json* menu = object(probe, "o_menu_pause");
  ASSERT_NE(menu, nullptr);
  const double yy1 = menu->at("fields").at("yy1");
  run("quit", std::to_string(kPause) + " key back\n" + tap(probe, 320, yy1),
      360, {355});
  const Json d = dump("quit", 355);
  EXPECT_NE(object(d, "o_menu_lvl_select"), nullptr) << "the map is not up";
  EXPECT_EQ(object(d, "OP"), nullptr);
  EXPECT_EQ(object(d, "o_menu_pause"), nullptr);
  EXPECT_EQ(events("quit").find("level_failed"), std::string::npos);
}

TEST_F(PauseRun, TheSystemsPauseOpensOneMenuAndTheBackKeyResumes) {
  run("os",
      std::to_string(kPause) + " pause\n" + std::to_string(kPause + 10) + " resume\n" +
          std::to_string(kPause + 20) + " key back\n",
      kPause + 40, {kPause + 15, kPause + 35});
  const Json held = dump("os", kPause + 15);
  EXPECT_EQ(held.at("entities").value("o_menu_pause", 0), 1);
  EXPECT_EQ(object(dump("os", kPause + 35), "o_menu_pause"), nullptr);
  const std::string e = events("os");
  size_t enters = 0;
  for (size_t at = e.find("pausemenu enter"); at != std::string::npos; at = e.find("pausemenu enter", at + 1))
    ++enters;
  EXPECT_EQ(enters, 1U) << e;
}

TEST_F(PauseRun, ResumingWithMusicOffKeepsTheLevelMusicPaused) {
  // Music switched off in the options (desktop: the music row at view line 804 is window line
  // 536), the panel closed, then a pause and a resume by the back key.
  run("music", "300 key m\n340 down 568 536\n342 up 568 536\n360 key m\n380 key back\n400 key back\n",
      420, {370, 410});
  EXPECT_EQ(dump("music", 370).at("state").at("music"), 0);
  EXPECT_EQ(object(dump("music", 410), "o_menu_pause"), nullptr);
  std::istringstream in(trace("music"));
  bool resumed = false, music_paused_again = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const Json j = Json::parse(line);
    if (j.at("frame").get<int>() < 400) continue;
    if (j.at("kind") == "sound_resume" && j.at("name") == "*") resumed = true;
    if (resumed && j.at("kind") == "sound_pause" && j.at("name") != "*") music_paused_again = true;
  }
  EXPECT_TRUE(resumed) << "the other sounds resume";
  EXPECT_TRUE(music_paused_again) << "the level music stays paused";
}

// The same on a fresh save, where level 2 opens with its tutorial and the tutorial's theme
// plays instead of the level music: a resume must not wake it.
TEST_F(PauseRun, ResumingWithMusicOffDuringATutorialKeepsItsThemePaused) {
  fs::remove(data_dir() / "data.ini");
  run("tutorial",
      "300 key m\n340 down 568 536\n342 up 568 536\n360 key m\n380 key back\n400 key back\n",
      420, {370});
  ASSERT_NE(object(dump("tutorial", 370), "o_tutorial_abird"), nullptr);
  std::istringstream in(trace("tutorial"));
  bool resumed = false, theme_paused_again = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const Json j = Json::parse(line);
    if (j.at("frame").get<int>() < 400) continue;
    if (j.at("kind") == "sound_resume" && j.at("name") == "*") resumed = true;
    if (resumed && j.at("kind") == "sound_pause" && j.at("name") == "snd_theme_tutorial")
      theme_paused_again = true;
  }
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(theme_paused_again) << "the tutorial's theme stays paused";
}

}  // namespace
}  // namespace pp
