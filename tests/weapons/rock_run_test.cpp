// A whole run of the built game: level 2, whose belt brings rocks early, a rock taken from the
// belt and swiped up at the bird. At frame 272 the first rock rides at about (679, 507) in the
// 1136 x 640 window, the bird at about (552, 240).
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

TEST(RockRun, ARockSwipedFromTheBeltHitsTheBird) {
  const pp::testing::LevelRun run(2, 286,
                                  "272 down 679 507\n"
                                  "274 move 670 450\n"
                                  "275 move 660 380\n"
                                  "276 move 650 300\n"
                                  "278 up 650 300\n",
                                  {277}, 1, pp::testing::seen_tutorials_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  const Json d1 = run.dump_at(277);
  const Json* rock = first_object(d1, "o_rock");
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->at("fields").at("loves"), 1);

  // The rock is gone into the bird: its hit number, the hearts it took, the counters.
  const Json d2 = run.end();
  EXPECT_EQ(first_object(d2, "o_rock"), nullptr);
  const Json* number = first_object(d2, "o_szam_sebzes");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->at("fields").at("number"), 25);  // 0.025 hearts, shown x 1000
  const Json& state = d2.at("state");
  EXPECT_NEAR(state.at("heart").get<double>(), state.at("max_heart").get<double>() - 0.025, 1e-9);
  EXPECT_EQ(state.at("rock_number"), 1);
  EXPECT_EQ(state.at("rock_talalt"), 1);
  EXPECT_EQ(state.at("stat_rock"), 1);
  EXPECT_EQ(state.at("first_stone"), 0);

  const std::string t = run.trace();
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_rockwish)"), std::string::npos);
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_rocksmack)"), std::string::npos);
  EXPECT_NE(run.analytics().find(R"("name": "first stone")"), std::string::npos);
}

}  // namespace
