// The plants tutorial's drawing: the bird, shield and all, stands out of the card and its shade.
#include "tutorials/o_tutorial_plants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/bird_world.h"
#include "level/o_health_bar.h"

namespace pp {
namespace {

TEST(PlantsTutorialDraw, TheBirdWithItsShieldIsDrawnAgainOverTheShade) {
  testing::BirdWorld w;
  for (const char* name : {"s_tutorial_shade_top", "s_tutorial_pvz_zombies", "s_tutorial_pvz_leaf"})
    w.t.assets.add_sprite({name, 1, 16, 50, 0, 0, {}});
  w.make_bird(320, 500);
  auto bar = w.t.world.create<o_health_bar>();
  w.t.g.HEALTHBAR = bar;
  auto tutorial = w.t.world.create<o_tutorial_plants>();
  ASSERT_TRUE(tutorial);
  // Set by hand because the test calls on_draw without stepping the tutorial first.
  tutorial->alp = 1;
  tutorial->zombies_alp = 1;

  struct Case {
    double shield;
    std::vector<std::string> over_shade;
  };
  // Order matters as well as content: the shield goes between face and wing. A c2 of 0.95 expects
  // frame 0 and 0.5 frame 4, while 0.005 is above zero yet expects no shield sprite.
  for (const Case& c : std::vector<Case>{
           {0.5, {"s_ruvo_body:0", "s_ruvo_face:0", "s_shield:4", "s_ruvo_wing:0"}},
           {0.95, {"s_ruvo_body:0", "s_ruvo_face:0", "s_shield:0", "s_ruvo_wing:0"}},
           {0.005, {"s_ruvo_body:0", "s_ruvo_face:0", "s_ruvo_wing:0"}},  // no shield left
       }) {
    SCOPED_TRACE(c.shield);
    bar->c1 = 1;
    // The one input that differs between cases; bar and tutorial are shared by all three.
    bar->c2 = c.shield;
    const std::vector<std::string> drawn = w.drawing([&] { tutorial->on_draw(); });
    const auto shade = std::find(drawn.begin(), drawn.end(), "s_tutorial_pvz_zombies:0");
    // Must stop the test here, since shade + 1 below is invalid when nothing was found.
    ASSERT_NE(shade, drawn.end());
    // Compares the whole tail after the first zombies sprite, so an extra or repeated draw fails
    // too.
    EXPECT_EQ(std::vector<std::string>(shade + 1, drawn.end()), c.over_shade);
  }
}

}  // namespace
}  // namespace pp
