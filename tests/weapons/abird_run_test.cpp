// A whole run of the built game: level 2, whose belt starts with a sleeping slingshot bird. At
// frame 173 it rides at about (1020, 512) in the 1136 x 640 window; carried up to (556, 120)
// and let go there, on the target's height, it hovers across the upper pipes and cuts one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/level_run.h"
#include "support/seen_tutorials.h"

namespace {

using Json = nlohmann::json;
using pp::testing::first_object;
using pp::testing::read_file;

TEST(AbirdRun, ASlingshotBirdFromTheBeltCutsAPipe) {
  const pp::testing::LevelRun run(2, 253,
                                  "173 down 1020 515\n"
                                  "175 move 800 400\n"
                                  "178 move 560 120\n"
                                  "182 move 556 120\n"
                                  "185 up 556 120\n",
                                  {182}, 1, pp::testing::seen_tutorials_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  // Held: the sleeping bird follows the finger, and the scene aims.
  const Json d1 = run.dump_at(182);
  ASSERT_NE(first_object(d1, "o_abird"), nullptr);
  EXPECT_EQ(first_object(d1, "o_abird_ruvo"), nullptr);
  EXPECT_EQ(first_object(d1, "OP")->at("fields").at("celzas"), 0);

  // Launched on the target's height: a good release, and a pipe cut by the hovering bird.
  const Json d2 = run.end();
  EXPECT_EQ(first_object(d2, "o_abird"), nullptr);
  const Json* bird = first_object(d2, "o_abird_ruvo");
  ASSERT_NE(bird, nullptr);
  EXPECT_LT(bird->at("fields").at("elet").get<double>(), 100);
  EXPECT_NE(first_object(d2, "o_pipe_down2"), nullptr);
  const Json& state = d2.at("state");
  EXPECT_EQ(state.at("stat_abird"), 1);
  EXPECT_EQ(state.at("first_angry_ruvo"), 0);
  EXPECT_EQ(state.at("abird_miss"), 0);
  EXPECT_EQ(state.at("tut_first_abird_num"), 1);
  EXPECT_EQ(first_object(d2, "OP")->at("fields").at("celzas"), 1);

  const std::string t = run.trace();
  EXPECT_NE(t.find(R"({"frame": 173, "kind": "sound", "name": "snd_weaponselect")"),
            std::string::npos);
  EXPECT_NE(t.find(R"({"frame": 186, "kind": "sound", "name": "snd_jetbird2")"), std::string::npos);
  const std::string e = run.analytics();
  EXPECT_NE(e.find(R"({"frame": 185, "name": "first angry bird"})"), std::string::npos);
  EXPECT_NE(e.find(R"({"frame": 185, "name": "angry_ruvo", "params": {"success": 1}})"),
            std::string::npos);
}

}  // namespace
