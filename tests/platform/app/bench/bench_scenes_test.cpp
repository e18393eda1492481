/*
 * Checks that the benchmark scenes fill a world with the right sprites, come out the same each
 * time and keep their moving sprites within the frame. Each test builds a SceneFixture from a list
 * of sprites, calls a scene function on its world and walks the entities it created. No game loop
 * runs: the bouncer test calls on_step itself.
 */
#include "platform/app/bench/bench_scenes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/random.h"

namespace pp {
namespace {

// The context points at the fixture's own members, so a copied fixture would still refer to the
// original. It is declared first because the world is constructed from it.
struct SceneFixture {
  Ctx ctx;
  World world{ctx};
  Assets assets;
  Random rng;

  explicit SceneFixture(const std::vector<SpriteInfo>& sprites) {
    ctx.world = &world;
    ctx.assets = &assets;
    ctx.rng = &rng;
    for (const SpriteInfo& s : sprites) assets.add_sprite(s);
  }
  // Being a set, it reduces the 50 entities to the distinct sprites they use.
  std::set<std::string> game_sprite_names() {
    std::set<std::string> names;
    world.each<o_bench_sprite>(
        [&](o_bench_sprite& e) { names.insert(assets.sprite_info(e.sprite).name); });
    return names;
  }
};

SpriteInfo sprite(const char* name, int w = 16, int h = 16) {
  return {.name = name, .frames = 1, .w = w, .h = h, .origin_x = 0, .origin_y = 0, .file = {}};
}

TEST(BenchScenes, GameScenePrefersLevelSpritesAndFallsBackToAnyInTheRegistry) {
  struct Case {
    std::vector<SpriteInfo> registry;
    std::set<std::string> drawn;
  };
  const Case cases[] = {
      {{sprite("s_other"), sprite("s_pipe_head"), sprite("s_fruit_apple")},
       {"s_pipe_head", "s_fruit_apple"}},
      {{sprite("s_a"), sprite("s_b")}, {"s_a", "s_b"}},
      {{}, {}},  // nothing to draw: no entities, which the bench mode reports
  };
  for (const Case& c : cases) {
    SceneFixture f(c.registry);
    // With at most two sprites to choose from, 50 entities are plenty for each of them to turn up.
    create_game_scene(f.world, 50);
    EXPECT_EQ(f.world.count<o_bench_sprite>(), c.drawn.empty() ? 0 : 50);
    EXPECT_EQ(f.game_sprite_names(), c.drawn);
  }
}

TEST(BenchScenes, ScenesAreTheSameOnEveryRunWhateverTheGeneratorHeld) {
  SceneFixture a({sprite("s_rock")}), b({sprite("s_rock")});
  // The two generators start from different states, so the scenes can match only if the result
  // does not depend on them.
  b.rng.seed(99);
  create_game_scene(a.world, 20);
  create_game_scene(b.world, 20);
  std::vector<double> xa, xb;
  a.world.each<o_bench_sprite>([&](o_bench_sprite& e) { xa.push_back(e.x + e.spin); });
  b.world.each<o_bench_sprite>([&](o_bench_sprite& e) { xb.push_back(e.x + e.spin); });
  EXPECT_EQ(xa, xb);
}

TEST(BenchScenes, BouncersStayInsideTheFrameAndKeepMoving) {
  // A 64 x 48 sprite is drawn at 32 x 32, as testsprite2's icon.
  SceneFixture f({sprite("s_big", 64, 48)});
  create_testsprite_scene(f.world, 200);
  ASSERT_EQ(f.world.count<o_bench_bouncer>(), 200);
  // The largest position leaves room for the drawn size, not the sprite's own 64 x 48, and is
  // itself excluded below.
  const double max_x = bench::kFrameW - bench::kTestspriteSize;
  const double max_y = bench::kFrameH - bench::kTestspriteSize;
  f.world.each<o_bench_bouncer>([](o_bench_bouncer& e) {
    EXPECT_DOUBLE_EQ(e.scale_x, 0.5);
    EXPECT_DOUBLE_EQ(e.scale_y, 32.0 / 48);
    EXPECT_FALSE(e.x_speed == 0 && e.y_speed == 0);
  });
  // Long enough to cross the frame and bounce off both sides. A bounce stands still for one
  // frame, as in testsprite2, never for two.
  std::vector<bool> stood(200, false);
  // Even at one pixel a frame, twice the frame's width is enough to go across and back.
  for (int frame = 0; frame < 2 * bench::kFrameW; ++frame) {
    // The index pairs each bouncer with its own flag, which relies on each() visiting them in the
    // same order every frame.
    size_t i = 0;
    f.world.each<o_bench_bouncer>([&](o_bench_bouncer& e) {
      const double x = e.x, y = e.y;
      e.on_step();
      ASSERT_TRUE(e.x >= 0 && e.x < max_x && e.y >= 0 && e.y < max_y)
          << "frame " << frame << " at " << e.x << ", " << e.y;
      const bool still = e.x == x && e.y == y;
      ASSERT_FALSE(still && stood[i]) << "stood still twice in frame " << frame;
      stood[i++] = still;
    });
  }
}

}  // namespace
}  // namespace pp
