// The renderer skips pixels that cannot change the picture; --plain-drawing draws every quad
// whole and blended. Both must give the same frames to the byte, in every level, the map and
// the weapons scene, on a desktop and on a phone; and in the testsprite scene, whose sprites
// are trimmed round their round icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using pp::testing::read_file;
using pp::testing::run_game;

struct Scene {
  std::string name;
  std::string args;  // the bench scene and its level
  std::string device;
};

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  for (const std::string device : {"desktop", "phone"}) {
    for (int level = 1; level <= 12; ++level)
      all.push_back({"level" + std::to_string(level) + "_" + device,
                     "--bench level --level " + std::to_string(level), device});
    all.push_back({"map_" + device, "--bench map", device});
    all.push_back({"weapons_" + device, "--bench weapons --level 10", device});
    all.push_back({"testsprite_" + device, "--bench testsprite --bench-sprites 500", device});
  }
  return all;
}

void PrintTo(const Scene& s, std::ostream* out) { *out << s.name; }

// Frames early in the scene and later, when more has come on screen.
constexpr int kShotFrames[] = {5, 30, 50};
constexpr int kBenchFrames = 51;  // --frames must reach past the last shot

class PlainDrawing : public ::testing::TestWithParam<Scene> {
 protected:
  // Runs the scene and returns its screenshots' bytes.
  std::vector<std::string> shots(const std::string& tag, const std::string& extra) {
    const Scene& s = GetParam();
    std::string cmd = s.args + " --headless --device " + s.device + " --frames " +
                      std::to_string(kBenchFrames) + " --assets " POBBIN_TEST_ASSET_DIR " " + extra;
    for (int f : kShotFrames)
      cmd += " --screenshot " + std::to_string(f) + ":" +
             (temp / (tag + std::to_string(f) + ".png")).string();
    const pp::testing::GameRun run = run_game(cmd);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    std::vector<std::string> bytes;
    for (int f : kShotFrames) bytes.push_back(read_file(temp / (tag + std::to_string(f) + ".png")));
    return bytes;
  }
  pp::testing::TempDir temp;
};

TEST_P(PlainDrawing, FramesAreIdenticalToTheByte) {
  if (GetParam().args.find("testsprite") != std::string::npos &&
      !std::filesystem::exists("/usr/libexec/installed-tests/SDL2/icon.bmp"))
    GTEST_SKIP() << "no testsprite2 icon (Debian's libsdl2-tests)";
  const std::vector<std::string> skipping = shots("skipping", "");
  const std::vector<std::string> plain = shots("plain", "--plain-drawing");
  for (size_t i = 0; i < plain.size(); ++i) {
    ASSERT_FALSE(plain[i].empty()) << "no screenshot of frame " << kShotFrames[i];
    EXPECT_TRUE(skipping[i] == plain[i]) << "frame " << kShotFrames[i] << " differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlainDrawing, ::testing::ValuesIn(scenes()),
                         [](const ::testing::TestParamInfo<Scene>& p) { return p.param.name; });

}  // namespace
