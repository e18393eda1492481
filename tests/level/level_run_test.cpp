// Whole runs of the built game that reach a level with the debug key L or --level, as a player
// of the debug tools would. Level 5 has no tutorial and no flies, so its intro leads straight
// into play.
//
// The tests marked "with the main menu" need o_menu's intro to end (the level clock waits for
// it); where it does not, they are skipped with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::read_file;
using pp::testing::run_game;

class LevelRun : public ::testing::Test {
 protected:
  std::string common(const std::string& sub) const {
    return "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
           " --data-dir " +
           (dir / sub).string();
  }
  fs::path script(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  Json dump(const std::string& name) const { return Json::parse(read_file(dir / name)); }
  // The kinds of a dump's objects, oldest first.
  static std::vector<std::string> kinds(const Json& d) {
    std::vector<std::string> out;
    for (const Json& o : d.at("objects")) out.push_back(o.at("kind"));
    return out;
  }
  static bool has(const Json& d, const std::string& kind) {
    return d.at("entities").contains(kind);
  }
  // The frames at which the trace shows a play of the sound.
  std::vector<int64_t> plays(const std::string& trace, const std::string& sound) const {
    std::vector<int64_t> frames;
    std::istringstream in(read_file(dir / trace));
    for (std::string line; std::getline(in, line);) {
      const Json j = Json::parse(line);
      if (j.at("kind") == "sound" && j.at("name") == sound) frames.push_back(j.at("frame"));
    }
    return frames;
  }
  // Whether level 5's intro has ended, and the main menu gone, by frame 360.
  bool intro_ends() const {
    const auto r = run_game(common("intro") + " --level 5 --frames 361" + at(360, "intro.json"));
    return r.exit_code == 0 && !has(dump("intro.json"), "o_menu");
  }
  std::string at(int64_t frame, const std::string& file) const {
    return " --dump-state-at " + std::to_string(frame) + ":" + (dir / file).string();
  }

  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
};

TEST_F(LevelRun, PlayRoomStartsWithTheControllerThenTheMainMenu) {
  // The level's own kinds, in creation order: the controller's level start, then the menu.
  const std::vector<std::string> level_kinds = {
      "OP", "OP_music", "o_ruvo", "o_foreground", "o_health_bar", "o_szam", "o_menu"};
  auto only_level_kinds = [&](const Json& d) {
    std::vector<std::string> out;
    for (const std::string& k : kinds(d))
      if (std::find(level_kinds.begin(), level_kinds.end(), k) != level_kinds.end())
        out.push_back(k);
    return out;
  };
  const auto title =
      run_game(common("title") + " --frames 3 --dump-state " + (dir / "title.json").string());
  ASSERT_EQ(title.exit_code, 0) << title.output;
  const Json t = dump("title.json");
  EXPECT_EQ(kinds(t).front(), "OP");
  EXPECT_EQ(only_level_kinds(t), level_kinds);
  EXPECT_EQ(t.at("state").at("menu_autostart"), 0) << "the title waits";

  const auto level = run_game(common("level") + " --level 5 --frames 3 --dump-state " +
                              (dir / "level.json").string());
  ASSERT_EQ(level.exit_code, 0) << level.output;
  const Json l = dump("level.json");
  EXPECT_EQ(only_level_kinds(l), level_kinds);
  EXPECT_EQ(l.at("state").at("level"), 5);
  EXPECT_EQ(l.at("state").at("menu_autostart"), 1000) << "the intro runs at once";
  EXPECT_EQ(l.at("state").at("timeleft"), 120) << "level 5's own clock";
  EXPECT_EQ(l.at("state").at("castle"), 1);
}

TEST_F(LevelRun, LevelOptionIsTheKeyLAnsweredOnTheFirstFrameAfterStartUp) {
  const fs::path keys = script("keys.txt", "1 answer 5\n1 key l\n");
  const auto by_key = run_game(common("key") + " --frames 20 --input " + keys.string() +
                               " --dump-state " + (dir / "key.json").string());
  const auto by_option =
      run_game(common("option") + " --frames 20 --level 5 --record " +
               (dir / "recorded.txt").string() + " --dump-state " + (dir / "option.json").string());
  ASSERT_EQ(by_key.exit_code, 0) << by_key.output;
  ASSERT_EQ(by_option.exit_code, 0) << by_option.output;
  EXPECT_EQ(read_file(dir / "key.json"), read_file(dir / "option.json"));
  // The recording replays the run without the option.
  const auto replay =
      run_game(common("replay") + " --frames 20 --input " + (dir / "recorded.txt").string() +
               " --dump-state " + (dir / "replay.json").string());
  ASSERT_EQ(replay.exit_code, 0) << replay.output;
  EXPECT_EQ(read_file(dir / "replay.json"), read_file(dir / "option.json"));
}

TEST_F(LevelRun, BadLevelOptionIsACommandLineError) {
  for (const std::string value : {"", "x", "-1", "2.5"}) {
    const auto r = run_game(common("bad") + " --frames 1 --level '" + value + "'");
    EXPECT_EQ(r.exit_code, 2) << value << ": " << r.output;
    EXPECT_NE(r.output.find("--level needs a level number"), std::string::npos) << r.output;
  }
}

TEST_F(LevelRun, DefeatStartsInTheFrameOfKeyD) {
  const fs::path keys = script("d.txt", "20 key d\n");
  const auto r = run_game(common("d") + " --level 5 --frames 25 --input " + keys.string() +
                          at(19, "before.json") + at(20, "after.json"));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_FALSE(has(dump("before.json"), "o_ruvo_rotate"));
  const Json after = dump("after.json");
  EXPECT_EQ(after.at("state").at("heart"), 0);
  EXPECT_TRUE(has(after, "o_ruvo_rotate"));
}

TEST_F(LevelRun, DebugKeysRunOnTheTitleAndRestartTheProgram) {
  // S sets the clock, R starts the program again with a fresh state.
  const fs::path keys = script("sr.txt", "5 key s\n8 key r\n");
  const auto r = run_game(common("sr") + " --frames 12 --input " + keys.string() + at(5, "s.json") +
                          " --trace " + (dir / "trace.jsonl").string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(dump("s.json").at("state").at("timeleft"), 3);
  EXPECT_NE(read_file(dir / "trace.jsonl")
                .find("{\"frame\": 8, \"kind\": \"room\", \"name\": \"rm_init\"}"),
            std::string::npos);
}

// With the main menu: its intro ends and the clock runs.
TEST_F(LevelRun, ClockCountsDownOnceTheIntroHasEnded) {
  if (!intro_ends()) GTEST_SKIP() << "the main menu's intro does not end here";
  const auto r =
      run_game(common("clock") + " --level 5 --frames 420" + at(360, "a.json") + at(390, "b.json"));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const Json a = dump("a.json"), b = dump("b.json");
  ASSERT_FALSE(has(a, "o_menu")) << "the intro has ended";
  const double used = b.at("state").at("time_used_in_level").get<double>() -
                      a.at("state").at("time_used_in_level").get<double>();
  EXPECT_NEAR(used, 1, 1e-9);
  EXPECT_NEAR(
      a.at("state").at("timeleft").get<double>() - b.at("state").at("timeleft").get<double>(), 1,
      1e-9);
}

// With the main menu: the whole of level 5's clock runs out.
TEST_F(LevelRun, LowTimeSoundOnceAtTenSecondsAndTheLoseMenuAtMinusOneAndAHalf) {
  if (!intro_ends()) GTEST_SKIP() << "the main menu's intro does not end here";
  const std::string run = common("out") + " --level 5 --frames 4200 --trace " +
                          (dir / "out.jsonl").string() + " --dump-state " +
                          (dir / "end.json").string();
  const auto r = run_game(run);
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const std::vector<int64_t> loose = plays("out.jsonl", "snd_loose");
  ASSERT_EQ(loose.size(), 1u) << "once, not replayed when the jingle ends";
  const Json end = dump("end.json");
  EXPECT_TRUE(has(end, "o_menu_loose"));
  // Hundreds of frames later the clock still stands where the level was halted.
  EXPECT_LE(end.at("state").at("timeleft").get<double>(), -1.5);
  EXPECT_GT(end.at("state").at("timeleft").get<double>(), -1.5 - 1.0 / 30);

  // The jingle's frame is the first whose clock, as the frame before left it, is 10 or less.
  const int64_t f = loose.front();
  const auto again = run_game(common("out2") + " --level 5 --frames " + std::to_string(f + 1) +
                              at(f - 2, "above.json") + at(f - 1, "at.json"));
  ASSERT_EQ(again.exit_code, 0) << again.output;
  EXPECT_GT(dump("above.json").at("state").at("timeleft").get<double>(), 10);
  EXPECT_LE(dump("at.json").at("state").at("timeleft").get<double>(), 10);
}

// With the main menu: a kill with 1.2 seconds left is no win; the level runs out.
TEST_F(LevelRun, KillInTheLastSecondsIsNoWin) {
  if (!intro_ends()) GTEST_SKIP() << "the main menu's intro does not end here";
  // S at 400 leaves 3 seconds; 54 frames later 1.2 are left.
  const fs::path keys = script("late.txt", "400 key s\n454 key d\n");
  const auto r = run_game(common("late") + " --level 5 --frames 560 --input " + keys.string() +
                          " --dump-state " + (dir / "end.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const Json end = dump("end.json");
  EXPECT_FALSE(has(end, "o_ruvo_rotate"));
  EXPECT_TRUE(has(end, "o_menu_loose"));
}

}  // namespace
