// Whole runs of classic mode on a phone: entered by turning the phone over on the waiting
// title, a gate scored, the fall's board with its record, a restarted game, and the two ways
// out (the board's back button and the exit tilt).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/dump_objects.h"
#include "support/named_runs.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::read_file;
using testing::run_game;

// Armed by tilting forward, then turned over for more than 30 frames: set-up at frame 161.
const std::string kGesture = "100 tilt 0 0.5 0\n110 tilt 0 -0.5 0\n150 tilt 0 0 0\n";

// Taps every 19 frames from `from` while below `to`, in the middle of the phone's window.
std::string flaps(int from, int to) {
  std::ostringstream s;
  for (int f = from; f < to; f += 19) s << f << " down 540 1500\n" << f + 1 << " up 540 1500\n";
  return s.str();
}
// A tap at the view's middle and view line y (the phone's window shows the view at 1.6875).
std::string tap(int frame, double view_y) {
  std::ostringstream s;
  s << frame << " down 540 " << view_y * 1.6875 << "\n" << frame + 2 << " up 540 " << view_y * 1.6875 << "\n";
  return s.str();
}

class ClassicRun : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir / "data"); }
  // Frames count from the end of the splash (see kSplashFrames): the title is at rest there.
  void run(const std::string& script, int frames, const std::vector<int>& dumps) {
    std::ofstream(dir / "run.txt") << testing::shifted_script(script, testing::kSplashFrames);
    frames += testing::kSplashFrames;
    std::string args = "--headless --no-draw --device phone --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
                       " --data-dir " +
                       (dir / "data").string() + " --frames " + std::to_string(frames) +
                       " --input " + (dir / "run.txt").string() + " --analytics " +
                       (dir / "events.jsonl").string();
    for (int f : dumps)
      args += " --dump-state-at " + std::to_string(f + testing::kSplashFrames) + ":" +
              (dir / (std::to_string(f) + ".json")).string();
    const auto r = run_game(args);
    ASSERT_EQ(r.exit_code, 0) << r.output;
  }
  Json dump(int f) const { return Json::parse(read_file(dir / (std::to_string(f) + ".json"))); }
  std::vector<Json> events(const std::string& name) const {
    std::vector<Json> out;
    std::istringstream in(read_file(dir / "events.jsonl"));
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && Json::parse(line).at("name") == name) out.push_back(Json::parse(line));
    return out;
  }
  std::string save() const { return read_file(dir / "data" / "data.ini"); }

  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
};

TEST_F(ClassicRun, AGameScoredLostRestartedAndLeftByTheBoard) {
  // First game: flaps from 200, one gate, a fall and the board by frame 275. The board rests
  // with its restart button's middle at view line 1265 and its back button at 75.
  const std::string script = kGesture + flaps(200, 290) + tap(340, 1265) + flaps(380, 480) +
                             tap(520, 75);
  run(script, 580, {170, 300, 360, 500, 575});

  const Json set_up = dump(170);
  EXPECT_EQ(set_up.at("state").at("classic_mode"), 1);
  EXPECT_EQ(set_up.at("state").at("GROUND_Y"), 734);
  EXPECT_EQ(set_up.at("entities").at("o_gate"), 8);
  EXPECT_EQ(set_up.at("entities").value("o_menu", 0), 0) << "the title stays in classic mode";
  EXPECT_EQ(set_up.at("entities").value("o_classic_mode_tap", 0), 1);
  EXPECT_EQ(set_up.at("view").at("angle"), 0) << "this phone may turn to landscape: no turn";

  const Json fallen = dump(300);
  EXPECT_EQ(fallen.at("state").at("classic_point"), 1);
  EXPECT_EQ(fallen.at("state").at("classic_point_record"), 1);
  ASSERT_NE(testing::first_object(fallen, "o_classic_board"), nullptr);

  // The restart is a new game at once: no title, the hint up, the mode on.
  const Json again = dump(360);
  EXPECT_EQ(again.at("state").at("classic_mode"), 1);
  EXPECT_EQ(again.at("entities").value("o_classic_mode_tap", 0), 1);
  EXPECT_EQ(again.at("entities").value("o_menu", 0), 0);

  // The second game only equals the record: it stays as it was.
  const auto games = events("classic mode");
  ASSERT_EQ(games.size(), 2U);
  EXPECT_EQ(games[0].at("params"), Json({{"point", 1}, {"record", 1}}));
  EXPECT_EQ(games[1].at("params").at("record"), 1);
  EXPECT_EQ(events("classic mode:on").size(), 2U);
  EXPECT_NE(save().find("classic_point_record=1\n"), std::string::npos) << save();

  // Back: the veil fades to black and the ordinary title comes.
  const Json left = dump(575);
  EXPECT_EQ(left.at("state").at("classic_mode"), 0);
  EXPECT_EQ(left.at("entities").value("o_menu", 0), 1);
  EXPECT_EQ(left.at("entities").value("o_classic_mode", 0), 0);
}

TEST_F(ClassicRun, TheExitTiltLeavesIt) {
  run(kGesture + "200 tilt 0 0.5 0\n", 270, {225, 265});
  EXPECT_EQ(dump(225).at("state").at("classic_mode"), 1) << "held too short to leave yet";
  const Json left = dump(265);
  EXPECT_EQ(left.at("state").at("classic_mode"), 0);
  EXPECT_EQ(left.at("entities").value("o_menu", 0), 1);
  EXPECT_EQ(save().find("classic_point_record"), std::string::npos) << "nothing to record";
}

TEST_F(ClassicRun, TheMapsGestureRestartsTheGameIntoClassicMode) {
  testing::give_level_one_won(dir / "data");  // a returning player: start opens the map
  // The title's start button at view (320, 733); the map is up from frame 56.
  run("40 down 540 1237\n41 up 540 1237\n" + kGesture, 230, {90, 220});
  ASSERT_NE(testing::first_object(dump(90), "o_menu_lvl_select"), nullptr);
  const Json d = dump(220);
  EXPECT_EQ(d.at("state").at("classic_mode"), 1);
  EXPECT_EQ(d.at("state").at("splash_time"), 0);
  EXPECT_EQ(d.at("entities").value("o_menu_lvl_select", 0), 0);
  EXPECT_EQ(d.at("entities").value("o_menu", 0), 0);
  EXPECT_EQ(d.at("entities").value("o_classic_mode_tap", 0), 1) << "the new game waits for a tap";
  EXPECT_EQ(events("classic mode:on").size(), 1U);
}

}  // namespace
}  // namespace pp
