// Whole-program runs of the built game, headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using pp::testing::read_file;
using pp::testing::run_game;
using RunResult = pp::testing::GameRun;

class AppRun : public ::testing::Test {
 protected:
  // Each caller names its own data folder under the temporary one, so a save written by one run
  // cannot change another.
  std::string common(const std::string& sub) const {
    return "--headless --assets " POBBIN_TEST_ASSET_DIR " --data-dir " + (dir / sub).string();
  }
  pp::testing::TempDir temp;
  // Bound to temp's path, so it has to stay declared after temp.
  const fs::path& dir = temp.path();
};

// Code 2 is for a command line that cannot be parsed, including an option without its value;
// failures after parsing give 1, as the next test checks. Help and version succeed without any
// asset folder.
TEST_F(AppRun, CommandLineErrorsExitWithCode2) {
  const RunResult bad = run_game("--no-such-option");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.output.find("unknown option '--no-such-option'"), std::string::npos) << bad.output;
  EXPECT_EQ(run_game("--frames").exit_code, 2);
  const RunResult help = run_game("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  EXPECT_EQ(run_game("--version").exit_code, 0);
}

TEST_F(AppRun, MissingAssetsAndBadScriptsStopWithAClearMessage) {
  // Built by hand because common() would pass the real asset folder.
  const RunResult no_assets = run_game("--headless --frames 1 --assets " + (dir / "nowhere").string() +
                                  " --data-dir " + dir.string());
  EXPECT_EQ(no_assets.exit_code, 1);
  EXPECT_NE(no_assets.output.find("cannot find the game's assets"), std::string::npos)
      << no_assets.output;

  // The first line is valid and the second is not, which shows that the message counts lines from
  // 1.
  std::ofstream(dir / "bad.txt") << "0 down 1 2\n1 wiggle\n";
  const RunResult bad_script =
      run_game(common("data") + " --frames 1 --input " + (dir / "bad.txt").string());
  EXPECT_EQ(bad_script.exit_code, 1);
  EXPECT_NE(bad_script.output.find("line 2: unknown event 'wiggle'"), std::string::npos)
      << bad_script.output;
}

TEST_F(AppRun, SameSeedAndScriptGiveByteIdenticalReports) {
  // The last event is at frame 50, well within the 90 frames, so the whole script gets played.
  std::ofstream(dir / "script.txt") << "# taps, a key, a tilt, a resize\n"
                                       "5 down 300 200\n8 up 300 200\n"
                                       "20 tilt 0.5 -0.3 0.8\n30 key space\n"
                                       "40 down 500 300\n41 move 520 310\n44 up 520 310\n"
                                       "50 resize 1000 700\n";
  std::string reports[2];
  for (int i = 0; i < 2; ++i) {
    // The tag gives each pass its own save folder and report files; with a shared folder the
    // second pass would start from the first one's save.
    const std::string tag = std::to_string(i);
    const RunResult r = run_game(common("data" + tag) +
                            " --seed 1 --now 2026-12-23T10:00:00 --frames 90 --input " +
                            (dir / "script.txt").string() + " --analytics " +
                            (dir / ("a" + tag)).string() + " --trace " +
                            (dir / ("t" + tag)).string() + " --dump-state " +
                            (dir / ("s" + tag)).string());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // Analytics, trace and final state are joined with separators, so one comparison covers all
    // three.
    reports[i] = read_file(dir / ("a" + tag)) + "\n--\n" + read_file(dir / ("t" + tag)) + "\n--\n" +
                 read_file(dir / ("s" + tag));
  }
  EXPECT_EQ(reports[0], reports[1]);
  // Two empty reports would also be equal, so this makes sure that a state was really written.
  EXPECT_NE(reports[0].find("\"state\""), std::string::npos);
  EXPECT_EQ(reports[0].find(POBBIN_HASH_SALT), std::string::npos) << "the salt is a build secret";
}

TEST_F(AppRun, ARecordedReplayReplaysTheSame) {
  std::ofstream(dir / "script.txt") << "3 down 100 100\n6 up 100 100\n9 hold a 4\n";
  // Both runs share the seed, clock and frame count, which leaves the input file as the one
  // intended difference: the script first, then its recording.
  const std::string base = " --seed 7 --now 2026-12-23T10:00:00 --frames 40 ";
  const RunResult first = run_game(common("d1") + base + "--input " + (dir / "script.txt").string() +
                              " --record " + (dir / "rec.txt").string() + " --trace " +
                              (dir / "t1").string() + " --dump-state " + (dir / "s1").string());
  ASSERT_EQ(first.exit_code, 0) << first.output;
  const RunResult again = run_game(common("d2") + base + "--input " + (dir / "rec.txt").string() +
                              " --trace " + (dir / "t2").string() + " --dump-state " +
                              (dir / "s2").string());
  ASSERT_EQ(again.exit_code, 0) << again.output;
  EXPECT_EQ(read_file(dir / "t1"), read_file(dir / "t2"));
  EXPECT_EQ(read_file(dir / "s1"), read_file(dir / "s2"));
  // The hold is recorded as the single event it was in the script.
  EXPECT_NE(read_file(dir / "rec.txt").find("9 hold a 4"), std::string::npos);
}

TEST_F(AppRun, ScreenshotShowsTheScene) {
  const fs::path shot = dir / "shot.png";
  const RunResult r = run_game(common("data") + " --frames 90 --screenshot 60:" + shot.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  ASSERT_TRUE(fs::exists(shot));
  // A rough lower bound against an empty or nearly empty file; the pixels themselves are not
  // looked at.
  EXPECT_GT(fs::file_size(shot), 1000u);
}

TEST_F(AppRun, NoDrawRunsEveryDrawHandlerWithoutErrors) {
  // The exit code is the sole check, so an error in a draw handler shows up here if it makes the
  // run end with a non-zero code.
  const RunResult r = run_game(common("data") + " --no-draw --frames 120");
  EXPECT_EQ(r.exit_code, 0) << r.output;
}

}  // namespace
