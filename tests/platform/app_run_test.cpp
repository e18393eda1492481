// Whole-program runs of the built game, headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  // Stays -1 when the program could not be started, a value that no expected exit code equals.
  int exit_code = -1;
  std::string output;  // stdout and stderr
};

// Runs the game through the shell and waits for it to end. The arguments are pasted in as they
// are, so the shell splits them at spaces.
RunResult run(const std::string& args) {
  const std::string cmd = std::string(POBBIN_BINARY) + " " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  // The output may be longer than the buffer, so it is gathered piece by piece until the pipe
  // ends; pclose then waits for the program and gives its status.
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
  const int status = pclose(p);
  // The exit code is valid only after a normal exit. Death by a signal is reported as -1, so a
  // crash fails every check for 0, 1 or 2.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Reads a file as raw bytes for exact comparison. A file that cannot be opened gives an empty
// string, so tests that compare two files also look for some known text or check the exit codes.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class AppRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder carries the name of the test, which keeps the tests of this fixture from using
    // each other's files.
    dir = fs::temp_directory_path() / (std::string("pobbin_app_") + info->name());
    // A run that was broken off may have left its folder behind, and old save data in it would
    // change what the game does.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Sets neither seed nor clock; tests that compare two runs add both themselves.
  std::string common(const std::string& sub) const {
    return "--headless --assets " POBBIN_TEST_ASSET_DIR " --data-dir " + (dir / sub).string();
  }
  fs::path dir;
};

TEST_F(AppRun, CommandLineErrorsExitWithCode2) {
  const RunResult bad = run("--no-such-option");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.output.find("unknown option '--no-such-option'"), std::string::npos) << bad.output;
  // An option that lacks its value counts as a command line error as well, just like an unknown
  // one.
  EXPECT_EQ(run("--frames").exit_code, 2);
  const RunResult help = run("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  EXPECT_EQ(run("--version").exit_code, 0);
}

TEST_F(AppRun, MissingAssetsAndBadScriptsStopWithAClearMessage) {
  // Written out without common(), which would already name the real asset folder.
  const RunResult no_assets = run("--headless --frames 1 --assets " + (dir / "nowhere").string() +
                                  " --data-dir " + dir.string());
  EXPECT_EQ(no_assets.exit_code, 1);
  EXPECT_NE(no_assets.output.find("cannot find the game's assets"), std::string::npos)
      << no_assets.output;

  std::ofstream(dir / "bad.txt") << "0 down 1 2\n1 wiggle\n";
  const RunResult bad_script =
      run(common("data") + " --frames 1 --input " + (dir / "bad.txt").string());
  EXPECT_EQ(bad_script.exit_code, 1);
  EXPECT_NE(bad_script.output.find("line 2: unknown event 'wiggle'"), std::string::npos)
      << bad_script.output;
}

TEST_F(AppRun, SameSeedAndScriptGiveByteIdenticalReports) {
  std::ofstream(dir / "script.txt") << "# taps, a key, a tilt, a resize\n"
                                       "5 down 300 200\n8 up 300 200\n"
                                       "20 tilt 0.5 -0.3 0.8\n30 key space\n"
                                       "40 down 500 300\n41 move 520 310\n44 up 520 310\n"
                                       "50 resize 1000 700\n";
  std::string reports[2];
  // Each round has its own data folder and report files, tagged 0 and 1. With a shared folder the
  // second run would start from what the first one saved.
  for (int i = 0; i < 2; ++i) {
    const std::string tag = std::to_string(i);
    const RunResult r = run(common("data" + tag) +
                            " --seed 1 --now 2026-12-23T10:00:00 --frames 90 --input " +
                            (dir / "script.txt").string() + " --analytics " +
                            (dir / ("a" + tag)).string() + " --trace " +
                            (dir / ("t" + tag)).string() + " --dump-state " +
                            (dir / ("s" + tag)).string());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // Joins analytics, trace and state dump into one text, with a divider between them so that
    // bytes cannot move from one report to the next unnoticed.
    reports[i] = slurp(dir / ("a" + tag)) + "\n--\n" + slurp(dir / ("t" + tag)) + "\n--\n" +
                 slurp(dir / ("s" + tag));
  }
  EXPECT_EQ(reports[0], reports[1]);
  // Two missing or empty reports would also be equal; this makes sure that there was something to
  // compare.
  EXPECT_NE(reports[0].find("\"state\""), std::string::npos);
}

// The first run plays a written script and records its input; the second plays that recording.
// Equal traces and dumps show that recording loses nothing that matters to the game.
TEST_F(AppRun, ARecordedReplayReplaysTheSame) {
  std::ofstream(dir / "script.txt") << "3 down 100 100\n6 up 100 100\n9 hold a 4\n";
  // Seed, clock and frame count are the same for both runs, which leaves the script file as the
  // only intended difference in their input.
  const std::string base = " --seed 7 --now 2026-12-23T10:00:00 --frames 40 ";
  const RunResult first = run(common("d1") + base + "--input " + (dir / "script.txt").string() +
                              " --record " + (dir / "rec.txt").string() + " --trace " +
                              (dir / "t1").string() + " --dump-state " + (dir / "s1").string());
  ASSERT_EQ(first.exit_code, 0) << first.output;
  const RunResult again = run(common("d2") + base + "--input " + (dir / "rec.txt").string() +
                              " --trace " + (dir / "t2").string() + " --dump-state " +
                              (dir / "s2").string());
  ASSERT_EQ(again.exit_code, 0) << again.output;
  EXPECT_EQ(slurp(dir / "t1"), slurp(dir / "t2"));
  EXPECT_EQ(slurp(dir / "s1"), slurp(dir / "s2"));
  // The hold must come back with its starting frame and its length, not as a press and a release.
  EXPECT_NE(slurp(dir / "rec.txt").find("9 hold a 4"), std::string::npos);
}

TEST_F(AppRun, ScreenshotShowsTheScene) {
  const fs::path shot = dir / "shot.png";
  const RunResult r = run(common("data") + " --frames 90 --screenshot 60:" + shot.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  ASSERT_TRUE(fs::exists(shot));
  // Only the size is checked: it shows that a file with real content was written, not what the
  // picture contains.
  EXPECT_GT(fs::file_size(shot), 1000u);
}

TEST_F(AppRun, NoDrawRunsEveryDrawHandlerWithoutErrors) {
  const RunResult r = run(common("data") + " --no-draw --frames 120");
  EXPECT_EQ(r.exit_code, 0) << r.output;
}

}  // namespace
