// Each level's start makes the scenery of its theme: its sky, its theme entities, and the
// bands it shows.
#include <gtest/gtest.h>

#include <string>

#include "level/op.h"
#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "support/fakes.h"
#include "world/o_abird_map.h"
#include "world/o_castle.h"
#include "world/o_cloud_bands.h"
#include "world/o_easter_dude.h"
#include "world/o_egypt_box.h"
#include "world/o_pyramid.h"
#include "world/o_sky.h"

namespace pp::testing {
namespace {

// Lets a level start with a haptics object in its context whose calls do nothing.
class QuietHaptics final : public Haptics {
 public:
  void play(int) override {}
  void stop_all() override {}
};

// A world ready for OP to be created in. The context holds the addresses of haptics and draw, so
// the object has to stay where it was built.
struct LevelStart {
  LevelStart() {
    t.ctx.haptics = &haptics;
    t.ctx.draw = &draw;
    t.add_sound("snd_loose");
    t.add_sound("snd_loose_recordreached");
    // All skies share one size, because the tests tell them apart by name alone.
    for (const char* sky :
         {"s_sky", "s_sky_egypt", "s_sky_ocean", "s_sky_wheat", "s_sky_castle", "s_sky_garden",
          "s_sky_garden2", "s_sky_hulla", "s_sky_abird", "s_sky_dungeon", "s_sky_fruit"})
      t.assets.add_sprite({sky, 1, 160, 300, 0, 0, {}});
  }
  // Turns the sprite ids held by the sky back into names, so that a failed check prints the sky's
  // name.
  std::string name(SpriteId id) const { return t.assets.sprite_info(id).name; }

  TestGame t;
  QuietHaptics haptics;
  NullGraphics graphics;
  Draw draw{graphics, t.assets, t.view};
};

TEST(SceneryThemeTest, EachLevelStartsWithItsSkyAndItsThemesScenery) {
  struct Case {
    int64_t level;
    const char* sky;
    const char* second_sky;
    bool pyramid, box, castle, slingshot, top_bands, low_band;
  };
  // Level 4 is the only one with two different skies. Levels 4 and 9 go without the top bands, and
  // level 12 without the low one.
  const Case cases[] = {
      {1, "s_sky", "s_sky", false, false, false, false, true, true},
      {2, "s_sky_abird", "s_sky_abird", false, false, false, true, true, true},
      {3, "s_sky_ocean", "s_sky_ocean", false, false, false, false, true, true},
      {4, "s_sky_garden", "s_sky_garden2", false, false, false, false, false, true},
      {5, "s_sky_castle", "s_sky_castle", false, false, true, false, true, true},
      {6, "s_sky_fruit", "s_sky_fruit", false, false, false, false, true, true},
      {7, "s_sky_wheat", "s_sky_wheat", false, false, false, false, true, true},
      {8, "s_sky", "s_sky", false, false, false, false, true, true},
      {9, "s_sky_dungeon", "s_sky_dungeon", false, false, false, false, false, true},
      {10, "s_sky", "s_sky", false, false, false, false, true, true},
      {11, "s_sky_hulla", "s_sky_hulla", false, false, false, false, true, true},
      {12, "s_sky_egypt", "s_sky_egypt", true, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Made anew for each level, so no scenery or flag set by one start reaches the next.
    LevelStart s;
    // Set before OP is created, since creating it is what builds the scenery; no frame is run
    // before the checks.
    s.t.g.level = c.level;
    s.t.world.create<OP>();
    const o_background* sky = s.t.world.first<o_background>();
    ASSERT_NE(sky, nullptr);
    // The garden's sky starts 150 higher, at -192.
    EXPECT_EQ(sky->y, c.level == 4 ? -42 - 150 : -42);
    EXPECT_EQ(s.name(sky->img_a), c.sky);
    EXPECT_EQ(s.name(sky->img_b), c.second_sky);
    EXPECT_EQ(s.t.world.exists<o_piramis>(), c.pyramid);
    EXPECT_EQ(s.t.world.exists<o_spelunky>(), c.box);
    EXPECT_EQ(s.t.world.exists<o_castle_map>(), c.castle);
    EXPECT_EQ(s.t.world.exists<o_castle_house>(), c.castle);
    EXPECT_EQ(s.t.world.exists<o_abird_map>(), c.slingshot);
    EXPECT_TRUE(s.t.world.exists<o_easter_dude>()) << "easter_dude is 1 at the first start";
    // The bands exist on every level, even where they are not shown. Leaving one out means
    // hidden() is true, so existence is asserted first and visibility checked after.
    ASSERT_NE(s.t.world.first<o_cloud_top_ol>(), nullptr);
    ASSERT_NE(s.t.world.first<o_cloud_2>(), nullptr);
    EXPECT_EQ(!s.t.world.first<o_cloud_top_ol>()->hidden(), c.top_bands);
    EXPECT_EQ(!s.t.world.first<o_cloud_top_bg>()->hidden(), c.top_bands);
    EXPECT_EQ(!s.t.world.first<o_cloud_2>()->hidden(), c.low_band);
  }
}

TEST(SceneryThemeTest, TheEasterEggComesOnlyWhileItMayStillAppear) {
  LevelStart s;
  s.t.g.level = 1;
  // The only difference from level 1 in the table above, where the egg is made. It has to be
  // cleared before OP is created, because the egg is made or left out at that moment.
  s.t.g.easter_dude = false;
  s.t.world.create<OP>();
  EXPECT_FALSE(s.t.world.exists<o_easter_dude>());
}

}  // namespace
}  // namespace pp::testing
