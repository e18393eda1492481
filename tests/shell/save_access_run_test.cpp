// A whole run of the game's own player: its many save accesses are served from the copy in
// memory, and the file is read from disk once, at start.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

TEST(SaveAccessRun, SixThousandFramesOfThePlayerReadTheFileOnce) {
  testing::TempDir data;
  const auto r = testing::run_game("--headless --no-draw --autoplay --frames 6000 --seed 7 "
                                   "--now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
                                   " --data-dir " +
                                   data.path().string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  std::smatch m;
  const std::regex counts("the save opened (\\d+) times, read from disk (\\d+), written (\\d+)");
  ASSERT_TRUE(std::regex_search(r.output, m, counts)) << r.output;
  EXPECT_GT(std::stoi(m[1]), 50) << "the run plays several levels";
  EXPECT_EQ(std::stoi(m[2]), 1);
  EXPECT_GT(std::stoi(m[3]), 0);
  EXPECT_LT(std::stoi(m[3]), std::stoi(m[1]));
}

}  // namespace
}  // namespace pp
