// The "reduce flashing and shaking" setting over a whole run of the TNT level, played by the
// game's own player: without it blasts flash and shake the view, with it neither happens, and
// the F key turns it on and keeps it in the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/run_game.h"
#include "support/seen_tutorials.h"
#include "support/temp_dir.h"

namespace {

using pp::testing::first_object;
using pp::testing::run_game;

// What the dumps of one run showed. Frames between dumps are not seen, so shaken_frames counts
// dumped frames only. The number of dumps matters because a run without any would leave zeros here
// and look perfectly calm.
struct Seen {
  double brightest_flash = 0;
  int shaken_frames = 0;
  int dumps = 0;
};

class CalmRun : public ::testing::Test {
 protected:
  // Plays one run in a folder of its own, so that the saves and dumps of two runs do not mix.
  // Level and seed are the same each time; only the extra arguments differ.
  Seen play_tnt_level(const std::string& sub, const std::string& extra) {
    const auto folder = temp.path() / sub;
    // The level as it plays, without its tutorial, which holds the view still.
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the save is complete
    // before the game reads it.
    std::ofstream(folder / "data.ini") << pp::testing::seen_tutorials_save();
    std::string args = "--headless --assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
                       folder.string() + " --seed 1 --level 10 --autoplay --frames 601 " + extra;
    // Every third frame from 150 to 600 is dumped: 450 / 3 + 1 = 151 files, the number the test
    // expects. The run's 601 frames reach past the last of them.
    for (int f = 150; f <= 600; f += 3)
      args += " --dump-state-at " + std::to_string(f) + ":" + (folder / std::to_string(f)).string();
    const auto run = run_game(args);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    Seen seen;
    for (int f = 150; f <= 600; f += 3) {
      std::ifstream in(folder / std::to_string(f));
      // A missing dump is skipped here and shows up as a lower count in the test.
      if (!in) continue;
      const nlohmann::json dump = nlohmann::json::parse(in);
      ++seen.dumps;
      if (const auto* fg = first_object(dump, "o_foreground"))
        seen.brightest_flash =
            std::max(seen.brightest_flash, fg->at("fields").at("flash_shown").get<double>());
      const auto& state = dump.at("state");
      const auto& view = dump.at("view");
      // The state holds where the view belongs and the view where it was drawn from, so a
      // difference on either axis is a shake.
      if (view.at("x") != state.at("view_x") || view.at("y") != state.at("view_y"))
        ++seen.shaken_frames;
    }
    return seen;
  }
  pp::testing::TempDir temp;
};

TEST_F(CalmRun, BlastsFlashAndShakeUnlessCalm) {
  const Seen normal = play_tnt_level("normal", "");
  ASSERT_EQ(normal.dumps, 151);
  EXPECT_GT(normal.brightest_flash, 0.1) << "the level's blasts flash";
  EXPECT_LE(normal.brightest_flash, 0.35) << "a flash never washes the HUD out";
  EXPECT_GT(normal.shaken_frames, 0) << "the level's blasts shake the view";

  const Seen calm = play_tnt_level("calm", "--calm");
  ASSERT_EQ(calm.dumps, 151);
  EXPECT_EQ(calm.brightest_flash, 0);
  EXPECT_EQ(calm.shaken_frames, 0);
}

TEST_F(CalmRun, TheKeyTurnsItOnAndTheSaveKeepsIt) {
  const auto folder = temp.path() / "data";
  std::ofstream(temp.path() / "keys.txt") << "40 key f\n";
  const std::string common =
      "--headless --assets " POBBIN_TEST_ASSET_DIR " --data-dir " + folder.string();
  auto run = run_game(common + " --frames 60 --input " + (temp.path() / "keys.txt").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  std::ifstream save(folder / "data.ini");
  // The extra parentheses keep this from being parsed as a function declaration; the empty braces
  // make the end iterator.
  const std::string text((std::istreambuf_iterator<char>(save)), {});
  EXPECT_NE(text.find("reduce_flashing=1"), std::string::npos) << text;

  const auto dump = temp.path() / "dump.json";
  // Same data folder but no key script and no --calm, so the setting can only come from the save.
  run = run_game(common + " --frames 5 --dump-state " + dump.string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  std::ifstream in(dump);
  EXPECT_EQ(nlohmann::json::parse(in).at("state").at("calm"), 1) << "read back at start-up";
}

}  // namespace
