// Copies of the game started at once on one save folder: each waits for the one before, so
// every run is counted and none overwrites another's progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/engine/save_lock.h"
#include "platform/engine/store.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string run_args(const fs::path& data) {
  return "--headless --frames 3 --seed 1 --assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
         data.string();
}

TEST(SaveLockRun, CopiesStartedTogetherCountEveryRun) {
  pp::testing::TempDir temp;
  constexpr int kCopies = 6;
  std::vector<std::future<pp::testing::GameRun>> runs;
  // std::launch::async starts each copy on its own thread. Under the default policy a run could be
  // put off until get(), and the copies would then follow one another without ever competing for
  // the folder.
  for (int i = 0; i < kCopies; ++i)
    runs.push_back(std::async(std::launch::async, pp::testing::run_game, run_args(temp.path()), ""));
  for (auto& r : runs) {
    const pp::testing::GameRun run = r.get();
    EXPECT_EQ(run.exit_code, 0) << run.output;
  }
  // Opened after every get() has returned, so all the copies have ended before the count is read.
  pp::SaveStore store(temp.path());
  store.open();
  // Had two copies read the same count and each written back one more, the total would fall short
  // of 6.
  EXPECT_EQ(store.read_real("Section", "number_of_plays", 0), kCopies);
}

TEST(SaveLockRun, ASecondCopySaysItWaitsAndRunsOnceTheFirstHasEnded) {
  pp::testing::TempDir temp;
  // This test stands for the first copy.
  const int held = ::open((temp.path() / pp::SaveFolderLock::kFileName).c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  // The lock belongs to the open file, so closing the descriptor below releases it. O_CLOEXEC
  // keeps a started program from inheriting the descriptor and holding the lock on.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  auto second = std::async(std::launch::async, pp::testing::run_game, run_args(temp.path()), "");
  EXPECT_EQ(second.wait_for(std::chrono::seconds(2)), std::future_status::timeout);
  EXPECT_FALSE(fs::exists(temp.path() / "data.ini")) << "it read the save while the first ran";
  ::close(held);
  const pp::testing::GameRun run = second.get();
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("another copy of the game is using the save folder"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(fs::exists(temp.path() / "data.ini"));
}

}  // namespace
