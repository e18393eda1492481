// A whole run of the built game: level 12, whose belt opens with vases, by a player who has
// used the bomb before. At frame 272 a vase rides at about (580, 515) in the 1136 x 640
// window; tapped, it breaks and leaves a bomb on its slot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/level_run.h"

namespace {

using Json = nlohmann::json;
using pp::testing::first_object;

const Json* broken_vase(const Json& dump) {
  for (const Json& o : dump.at("objects"))
    if (o.at("kind") == "o_vase" && o.at("fields").at("broken") == 1) return &o;
  return nullptr;
}

TEST(VaseRun, AVaseTappedOnTheBeltLeavesABombOnItsSlot) {
  const pp::testing::LevelRun run(12, 275,
                                  "272 down 580 515\n"
                                  "273 up 580 515\n",
                                  {272, 274}, 1, "[stats]\nbomb=1\n");
  ASSERT_TRUE(run.ok()) << run.result().output;

  const Json d1 = run.dump_at(272);
  const Json* vase = broken_vase(d1);
  ASSERT_NE(vase, nullptr);
  EXPECT_EQ(d1.at("entities").at("o_vase_par"), 5);
  EXPECT_EQ(d1.at("entities").at("o_vase_smoke"), 1);
  EXPECT_EQ(first_object(d1, "o_bomb_hud"), nullptr);

  const Json d2 = run.dump_at(274);
  EXPECT_EQ(broken_vase(d2), nullptr);
  const Json* bomb = first_object(d2, "o_bomb_hud");
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->at("fields").at("my_slot"), vase->at("fields").at("my_slot"));
  EXPECT_NE(run.trace().find(R"("kind": "sound", "name": "snd_vasebreak")"), std::string::npos);
}

}  // namespace
