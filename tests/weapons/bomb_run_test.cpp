// A whole run of the built game: level 1, a bomb taken from the belt, carried to the bird and
// let go next to it. The belt's first item of level 1 is a bomb; at frame 173 it rides at about
// (1020, 512) in the 1136 x 640 window, the bird at about (593, 377).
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

TEST(BombRun, ABombFromTheBeltHurtsTheBird) {
  const pp::testing::LevelRun run(1, 188,
                                  "173 down 1020 515\n"
                                  "175 move 800 450\n"
                                  "177 move 600 380\n"
                                  "180 move 593 377\n"
                                  "182 up 593 377\n",
                                  {179}, 1, pp::testing::seen_tutorials_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  // Held: the bomb follows the finger and the scene tilts for the aim.
  const Json d1 = run.dump_at(179);
  ASSERT_NE(first_object(d1, "o_bomb"), nullptr);
  EXPECT_EQ(first_object(d1, "OP")->at("fields").at("celzas"), 0);
  EXPECT_GT(first_object(d1, "OP")->at("fields").at("bomb_offset").get<double>(), 0);

  // Let go next to the bird: its hit number, the heart it took, the aim over.
  const Json d2 = run.end();
  EXPECT_EQ(first_object(d2, "o_bomb"), nullptr);
  const Json* number = first_object(d2, "o_szam_sebzes");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->at("fields").at("number"), 50);  // 0.05 hearts, shown x 1000
  const Json& state = d2.at("state");
  EXPECT_NEAR(state.at("heart").get<double>(), state.at("max_heart").get<double>() - 0.05, 1e-9);
  EXPECT_EQ(state.at("stat_bomb"), 1);
  EXPECT_EQ(state.at("first_bomb"), 0);
  EXPECT_EQ(first_object(d2, "OP")->at("fields").at("celzas"), 1);

  const std::string t = run.trace();
  EXPECT_NE(t.find(R"({"frame": 182, "kind": "sound", "name": "snd_bombexplosion")"),
            std::string::npos);
  EXPECT_NE(t.find(R"({"frame": 182, "kind": "sound_stop", "name": "snd_bombfuse"})"),
            std::string::npos);
  EXPECT_NE(run.analytics().find(R"({"frame": 182, "name": "first bomb"})"), std::string::npos);
}

}  // namespace
