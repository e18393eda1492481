// Whole runs whose reports, screenshots, recordings or scripts cannot be written or read: each
// fails with a message that names the file, and never reads as a success.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Each case runs the whole program and checks its exit code and a part of its output. Code 1 goes
// with a file that could not be read or written, code 2 with a command line that asks for what the
// run cannot give, such as a frame it does not reach.
TEST(ReportFailures, EveryUnwritableOrUnreadableFileFailsTheRun) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string missing = (dir / "no" / "such" / "folder").string();
  // A plain file where a folder is expected, for the last run below. The unnamed stream closes at
  // the end of the statement, so the byte is written before any run starts.
  std::ofstream(dir / "not_a_folder") << "x";
  struct Case {
    std::string args;
    int exit_code;
    std::string says;
  };
  // /dev/full opens normally and fails only when data is written, so it reaches errors that a
  // check at opening would miss; the missing folder fails at opening. /dev/zero has no end, so its
  // case finishes only if the reader stops at a bound. Thirty frames are numbered 0 to 29, which
  // makes frame 30 the first one past the end.
  const Case cases[] = {
      {"--trace /dev/full", 1, "cannot write /dev/full: No space left on device"},
      {"--analytics /dev/full", 1, "cannot write /dev/full: No space left on device"},
      {"--screenshot 5:" + missing + "/shot.png", 1,
       "cannot write " + missing + "/shot.png: No such file or directory"},
      {"--screenshot 5:/dev/full", 1, "cannot write /dev/full: No space left on device"},
      {"--dump-state " + missing + "/s.json", 1, "cannot write " + missing + "/s.json: No such"},
      {"--dump-state /dev/full", 1, "cannot write /dev/full: No space left on device"},
      {"--dump-state-at 5:" + missing + "/s.json", 1, "cannot write " + missing + "/s.json: No such"},
      {"--dump-state-at 5:/dev/full", 1, "cannot write /dev/full: No space left on device"},
      {"--record " + missing + "/rec.txt", 1, "cannot write " + missing + "/rec.txt: No such"},
      {"--record /dev/full", 1, "cannot write /dev/full: No space left on device"},
      {"--trace " + missing + "/t.jsonl", 1, "cannot write " + missing + "/t.jsonl: No such"},
      {"--trace /dev/full", 1, "cannot write /dev/full: No space left on device"},
      {"--analytics " + missing + "/a.jsonl", 1, "cannot write " + missing + "/a.jsonl: No such"},
      {"--input " + missing + "/in.txt", 1, "cannot read " + missing + "/in.txt: No such"},
      {"--input /dev/zero", 1, "cannot read /dev/zero: longer than 8 MiB"},
      {"--input " + dir.string(), 1, "cannot read " + dir.string() + ": it is a folder"},
      {"--screenshot 1000:" + (dir / "x.png").string(), 2, "frame 1000 is past the last frame"},
      {"--dump-state-at 30:" + (dir / "x.json").string(), 2, "frame 30 is past the last frame"},
      {"--no-draw --screenshot 5:" + (dir / "x.png").string(), 2, "--screenshot needs drawing"},
  };
  for (const Case& c : cases) {
    // POBBIN_TEST_ASSET_DIR must be a macro for a string literal, as it is joined to its
    // neighbours at compile time.
    const pp::testing::GameRun r = pp::testing::run_game(
        "--headless --frames 30 --assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
        (dir / "data").string() + " " + c.args);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
  // No report is asked for here: the data folder itself is the fault, because its path exists but
  // is a file.
  const pp::testing::GameRun bad_folder =
      pp::testing::run_game("--headless --frames 1 --assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
                            (dir / "not_a_folder").string());
  EXPECT_EQ(bad_folder.exit_code, 1);
  EXPECT_NE(bad_folder.output.find("for the save file: "), std::string::npos) << bad_folder.output;
}

TEST(ReportFailures, AWindowRunWithoutADisplaySaysSoAndPointsAtHeadless) {
  pp::testing::TempDir temp;
  // env -u takes out the variables that name a display or a video driver, so the run does not
  // inherit them from a desktop session. 2>&1 is needed because popen reads standard output only,
  // and a message on standard error would be missed.
  const std::string cmd =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
      std::string(POBBIN_BINARY) + " --frames 3 --assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
      temp.path().string() + " 2>&1";
  std::string output;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[4096];
  // fread gives 0 at the end of the output. Reading that far before pclose also keeps the child
  // from blocking on a full pipe while the test waits for it.
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) output.append(buf, n);
  const int status = pclose(p);
  // pclose gives a wait status, not an exit code. A child ended by a signal becomes -1, so a crash
  // cannot pass for the expected 1.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << output;
  EXPECT_NE(output.find("no display to open a window on"), std::string::npos) << output;
  EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}

// A disk that fills up while a report is written (here a file size limit, which fails the
// write as a full disk does): the run fails with the reason, and no short file is left.
TEST(ReportFailures, AFullDiskLeavesNoShortFile) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string cases[] = {"--screenshot 5:" + (dir / "out").string(),
                               "--dump-state " + (dir / "out").string(),
                               "--dump-state-at 5:" + (dir / "out").string()};
  for (const std::string& args : cases) {
    // Going past the file size limit raises SIGXFSZ, which by default kills the process. With the
    // signal ignored the write fails instead with "File too large", and the program can report it.
    const pp::testing::GameRun r = pp::testing::run_game(
        "--headless --frames 10 --assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
            (dir / "data").string() + " " + args,
        "trap '' XFSZ; ulimit -f 2; ");
    EXPECT_EQ(r.exit_code, 1) << args << "\n" << r.output;
    EXPECT_NE(r.output.find("cannot write " + (dir / "out").string() + ": File too large"),
              std::string::npos)
        << args << "\n" << r.output;
    // Only the data folder may remain. Listing the folder, and not just asking for "out", also
    // finds a part-written file left under another name.
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename(), "data") << args;
  }
}

}  // namespace
