// A whole run of the built game: level 10, whose belt starts with a TNT. The TNT is taken at
// frame 173 (the item rides at about (1020, 512) in the 1136 x 640 window), carried right and
// let go at frame 212 at (884, 386), just above the top of the first gate's lower pipe.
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

TEST(TntRun, ATntFromTheBeltPlantedOnAPipeEatsIt) {
  const pp::testing::LevelRun run(10, 262,
                                  "173 down 1020 515\n"
                                  "182 move 900 420\n"
                                  "197 move 880 390\n"
                                  "212 up 884 386\n",
                                  {207}, 1, pp::testing::seen_tutorials_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  // Held: the TNT ticks under the finger and the scene tilts for the aim.
  const Json d1 = run.dump_at(207);
  const Json* tnt = first_object(d1, "o_tnt");
  ASSERT_NE(tnt, nullptr);
  EXPECT_EQ(tnt->at("fields").at("robbanhat"), 0);
  EXPECT_EQ(first_object(d1, "OP")->at("fields").at("celzas"), 0);

  // Planted: the chain has eaten the lower pipe down to the ground and is over.
  const Json d2 = run.end();
  EXPECT_EQ(first_object(d2, "o_tnt"), nullptr);
  const Json* pipe = first_object(d2, "o_pipe_up");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(pipe->at("x"), 1755);
  const Json& state = d2.at("state");
  EXPECT_GT(pipe->at("y").get<double>(), state.at("GROUND_Y").get<double>());
  EXPECT_LT(pipe->at("fields").at("h").get<double>(), 450);
  EXPECT_EQ(state.at("stat_tnt"), 1);
  EXPECT_EQ(state.at("first_tnt"), 0);
  EXPECT_EQ(state.at("tnt_miss"), 0);
  EXPECT_EQ(first_object(d2, "OP")->at("fields").at("celzas"), 1);

  const std::string t = run.trace();
  const std::string tick =
      R"({"frame": 173, "kind": "sound", "name": "snd_dynatick", "priority": 50, "loop": true})";
  EXPECT_NE(t.find(tick), std::string::npos);
  EXPECT_NE(t.find(R"({"frame": 212, "kind": "sound_stop", "name": "snd_dynatick"})"),
            std::string::npos);
  EXPECT_NE(t.find(R"({"frame": 212, "kind": "sound", "name": "snd_dynaexplode")"),
            std::string::npos);
  const std::string e = run.analytics();
  EXPECT_NE(e.find(R"({"frame": 212, "name": "tnt hit"})"), std::string::npos);
  EXPECT_NE(e.find(R"({"frame": 212, "name": "first tnt"})"), std::string::npos);
}

}  // namespace
