// A whole run of the built game: the device held tilted back from frame 150 of level 5 sends
// the easter egg up once, screaming.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/level_run.h"

namespace {

using Json = nlohmann::json;
using pp::testing::first_object;

TEST(SceneryRun, HoldingTheDeviceTiltedSendsTheEasterEggUpOnce) {
  const pp::testing::LevelRun run(5, 320, "150 tilt 0 -0.6 0\n", {240});
  ASSERT_TRUE(run.ok()) << run.result().output;

  const Json d = run.dump_at(240);
  EXPECT_EQ(d.at("state").at("easter_dude"), 0);
  const Json* dude = first_object(d, "o_easter_dude");
  ASSERT_NE(dude, nullptr);
  EXPECT_EQ(dude->at("fields").at("eshet"), 1);
  EXPECT_LT(dude->at("fields").at("y_speed").get<double>(), 0);

  const std::string t = run.trace();
  const std::string scream = R"("kind": "sound", "name": "sound_scream")";
  const size_t at = t.find(scream);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(t.find(scream, at + 1), std::string::npos) << "once";
  // Tilted in frames 150 to 210, launched in 210, the scream 20 frames on.
  const size_t line = t.rfind('\n', at) + 1;
  EXPECT_EQ(t.substr(line, 15), R"({"frame": 230, )");
}

}  // namespace
