// A whole run of the built game: the device held tilted back from frame 150 of level 5 sends
// the easter egg up once, screaming.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::first_object;
using pp::testing::read_file;
using pp::testing::run_game;

TEST(SceneryRun, HoldingTheDeviceTiltedSendsTheEasterEggUpOnce) {
  pp::testing::TempDir dir;
  std::ofstream(dir.path() / "tilt.txt") << "150 tilt 0 -0.6 0\n";
  const fs::path state = dir.path() / "state.json", trace = dir.path() / "trace.jsonl";
  const auto r = run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir.path() / "data").string() + " --level 5 --frames 320 --input " +
      (dir.path() / "tilt.txt").string() + " --dump-state-at 240:" + state.string() + " --trace " +
      trace.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const Json d = Json::parse(read_file(state));
  EXPECT_EQ(d.at("state").at("easter_dude"), 0);
  const Json* dude = first_object(d, "o_easter_dude");
  ASSERT_NE(dude, nullptr);
  EXPECT_EQ(dude->at("fields").at("eshet"), 1);
  EXPECT_LT(dude->at("fields").at("y_speed").get<double>(), 0);

  const std::string t = read_file(trace);
  const std::string scream = R"("kind": "sound", "name": "sound_scream")";
  const size_t at = t.find(scream);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(t.find(scream, at + 1), std::string::npos) << "once";
  // Tilted in frames 150 to 210, launched in 210, the scream 20 frames on.
  const size_t line = t.rfind('\n', at) + 1;
  EXPECT_EQ(t.substr(line, 15), R"({"frame": 230, )");
}

}  // namespace
