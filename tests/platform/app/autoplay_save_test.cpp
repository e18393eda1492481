// The attract mode plays on a save of its own, so that it never wins levels on the player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "packaging/shell.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using pp::testing::quoted;
using pp::testing::run_shell;

// Runs the built game headless with its data home pointed into a temporary folder, so a test can
// tell where a run saved from which data.ini files exist afterwards. A failed run is recorded by
// EXPECT and does not stop the calling test.
std::string run_with_home(const fs::path& home, const std::string& args) {
  const auto r = run_shell("XDG_DATA_HOME=" + quoted(home) + " " + quoted(POBBIN_BINARY) +
                           " --headless --no-draw --seed 1 --frames 60 --assets " +
                           quoted(POBBIN_TEST_ASSET_DIR) + " " + args);
  EXPECT_EQ(r.exit_code, 0) << r.output;
  return r.output;
}

TEST(AutoplaySave, AttractModeKeepsItsOwnSave) {
  pp::testing::TempDir temp;
  const fs::path player = temp / "Pobbin" / "Pobbin Pummel";
  run_with_home(temp.path(), "--autoplay");
  EXPECT_TRUE(fs::exists(player / "autoplay" / "data.ini"));
  EXPECT_FALSE(fs::exists(player / "data.ini"));

  // Same home as the first run, so the player's data.ini must be checked as absent before this run
  // creates it.
  run_with_home(temp.path(), "");
  EXPECT_TRUE(fs::exists(player / "data.ini"));
}

TEST(AutoplaySave, AGivenDataFolderIsUsedAsItIs) {
  pp::testing::TempDir temp;
  run_with_home(temp / "home", "--autoplay --data-dir " + quoted(temp / "mine"));
  EXPECT_TRUE(fs::exists(temp / "mine" / "data.ini"));
  // The whole folder is absent, so neither the player's save nor the autoplay one was put there.
  EXPECT_FALSE(fs::exists(temp / "home" / "Pobbin"));
}

}  // namespace
}  // namespace pp
