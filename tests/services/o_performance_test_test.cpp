/*
 * Checks how the game picks a quality level from the frame rate a device reaches, and how it
 * raises that level later. The first four tests run the whole game headless through start_run,
 * then compare the state dumped at the last frame and the analytics events sent on the way. The
 * last test creates o_performance_update in a TestGame and plays the device itself, moving the
 * clock before each frame. Level 0 is full quality.
 */
#include "services/o_performance_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "support/fakes.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct StartRun {
  Json end;                  // the dump at the last frame
  std::vector<Json> events;  // analytics, in order
  std::string output;
  int exit_code = -1;
};

// The test starts as the splash fades: frames count from the splash's end (kSplashFrames).
StartRun start_run(const std::string& extra, int frames = 240) {
  frames += testing::kSplashFrames;
  testing::TempDir temp;
  const fs::path& dir = temp.path();
  StartRun r;
  const testing::GameRun run = testing::run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --frames " +
      std::to_string(frames) + " --data-dir " + (dir / "data").string() + " --analytics " +
      (dir / "a.jsonl").string() + " --dump-state " + (dir / "end.json").string() + " " + extra);
  r.exit_code = run.exit_code;
  r.output = run.output;
  // A failed run may have left nothing to parse, so end stays null and events empty; tests assert
  // exit_code before they look into either.
  if (run.exit_code != 0) return r;
  r.end = Json::parse(testing::read_file(dir / "end.json"));
  std::istringstream in(testing::read_file(dir / "a.jsonl"));
  for (std::string line; std::getline(in, line);) r.events.push_back(Json::parse(line));
  return r;
}

// Finds the first event of this name that carries param, or nullptr. The parameter is needed
// because "performance" is sent with start_number or with corrected_up_to. The pointer leads into
// r.events, so r must outlive it.
const Json* event(const StartRun& r, const std::string& name, const std::string& param) {
  for (const Json& e : r.events)
    if (e.at("name") == name && e.contains("params") && e.at("params").contains(param)) return &e;
  return nullptr;
}

TEST(PerformanceTestRun, TheQualityLevelFollowsTheDevicesUncappedRate) {
  struct Case {
    int fps;  // what the device draws at most
    int level;
  };
  // Three frames per second are allowed for: 27 counts as 30 and keeps full quality.
  const Case cases[] = {{60, 0}, {28, 0}, {27, 0}, {26, 3}, {12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("device at " + std::to_string(c.fps) + " frames per second");
    const StartRun r = start_run("--device-fps " + std::to_string(c.fps));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const Json& s = r.end.at("state");
    EXPECT_EQ(s.at("performance"), c.level);
    // A level keeps the switches of the levels below it: 3 sets all three, 0 none.
    EXPECT_EQ(s.at("no_shade"), c.level >= 1 ? 1 : 0);
    EXPECT_EQ(s.at("low_res"), c.level >= 2 ? 1 : 0);
    EXPECT_EQ(s.at("extra_low_res"), c.level >= 3 ? 1 : 0);
    EXPECT_EQ(r.end.at("entities").value("o_performance_test", 0), 0) << "the test has ended";
    const Json* found = event(r, "performance", "start_number");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->at("params").at("start_number"), c.level);
  }
}

// At 20 frames per second the phone gets level 3 and loses landscape. Its start event must then
// come only after the display is taller than wide.
TEST(PerformanceTestRun, AWeakPhoneLosesLandscapeAndWaitsToBeHeldUpright) {
  // Held on its side until frame 300, then turned upright.
  testing::TempDir script;
  const fs::path input = script.path() / "in.txt";
  // start_run lengthens the run by kSplashFrames, so the script shifts by the same amount and the
  // turn stays at 300 of 420 frames.
  testing::write_file(input, testing::shifted_script("300 resize 1080 2340\n", testing::kSplashFrames));
  const StartRun r = start_run(
      "--device phone --display 2340x1080 --device-fps 20 --input " + input.string(), 420);
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const Json& s = r.end.at("state");
  EXPECT_EQ(s.at("landscape_enable"), 0);
  EXPECT_EQ(s.at("CALSSIC_ROTATE"), 1);
  const Json* forced = event(r, "force_portrait", "wait_time");
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->at("params").at("performance"), 3);
  EXPECT_GE(forced->at("params").at("wait_time").get<int>(), 4) << "shown from about frame 130";
  const Json* start = event(r, "performance", "start_number");
  ASSERT_NE(start, nullptr);
  EXPECT_GT(start->at("frame").get<int>(), 300 + testing::kSplashFrames) << "the cover waits for the phone";
}

// A desktop's window cannot be turned: a slow one keeps landscape rather than waiting for ever.
TEST(PerformanceTestRun, ASlowDesktopKeepsLandscape) {
  const StartRun r = start_run("--device desktop --device-fps 10");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(r.end.at("state").at("performance"), 3);
  EXPECT_EQ(r.end.at("state").at("landscape_enable"), 1);
  // Had it waited for a turn like the phone, the object would still exist at the last frame.
  EXPECT_EQ(r.end.at("entities").value("o_performance_test", 0), 0);
}

// The same sideways display as the weak phone's, but without the low rate: the position alone must
// not cost landscape.
TEST(PerformanceTestRun, AFullQualityDeviceKeepsLandscape) {
  const StartRun r = start_run("--device phone --display 2340x1080");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(r.end.at("state").at("landscape_enable"), 1);
  EXPECT_EQ(event(r, "force_portrait", "wait_time"), nullptr);
}

// The re-check before a level, on a device that now draws `fps` frames per second.
struct UpdateCase {
  int fps;
  // Quality levels; the lower number is the better quality.
  int64_t before, after;
};

// One check gives one step at most: 60 takes level 2 to 1, not to 0. The border lies between 35
// and 36.
TEST(PerformanceUpdate, RaisesTheQualityByOneOnlyWhenFramesComeFastEnough) {
  const UpdateCase cases[] = {{60, 2, 1}, {42, 1, 0}, {36, 2, 1}, {35, 2, 2}, {30, 1, 1}};
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.fps) + " frames per second from level " +
                 std::to_string(c.before));
    testing::TestGame t;
    t.g.performance = c.before;
    t.world.create<o_performance_update>();
    int frames = 0;
    while (t.world.exists<o_performance_update>() && frames < 200) {
      // A device draws the loop's target rate, up to its own.
      const double rate = std::min<double>(c.fps, t.loop.target_fps);
      // At a target of 30, devices of 35 and 36 would both move the clock by 33333 microseconds
      // and look alike. The object therefore has to raise target_fps while it measures, and put it
      // back to 30 afterwards.
      t.clock.micros_ += static_cast<int64_t>(1e6 / rate);
      t.run_frame();
      ++frames;
    }
    EXPECT_FALSE(t.world.exists<o_performance_update>());
    EXPECT_EQ(t.g.performance, c.after);
    EXPECT_EQ(t.loop.target_fps, 30);
    // Sent even when the level stays, as for 35 at level 2.
    EXPECT_EQ(t.analytics.find("performance").param("corrected_up_to"), c.after);
  }
}

}  // namespace
}  // namespace pp
