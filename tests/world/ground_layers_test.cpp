#include "world/ground_layers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/engine/draw.h"
#include "support/fakes.h"
#include "support/recording_backend.h"

namespace pp::testing {
namespace {

// The four layers of a level over a recorded drawing, a portrait view and the ground sprites at
// their real sizes.
struct GroundWorld {
  // The shared strip height is also how drawn() tells strips from their fill, so each sprite
  // registered here has to use it.
  static constexpr int kPlainW = 234, kThemedW = 160, kStripH = 40;

  // Registers the sprites and connects the drawing before any layer exists; tests set their flags
  // on the world and create the layers themselves.
  GroundWorld() {
    struct Art {
      const char* name;
      int frames, w;
    };
    const Art art[] = {
        {"s_ground", 1, kPlainW},
        {"s_ground_hatso", 1, kPlainW},
        {"s_ground_hatso3", 1, kPlainW},
        {"s_ground_ocean1", 1, kThemedW},
        {"s_ground_ocean2", 1, kThemedW},
        {"s_ground_ocean3", 1, kThemedW},
        {"s_ground_ocean_far", 1, kThemedW},
        {"s_ground_castle1", 1, kThemedW},
        {"s_ground_castle3", 1, kThemedW},
        {"s_ground_hulla1", 4, kThemedW},
        {"s_ground_hulla2", 4, kThemedW},
        {"s_ground_hulla3", 1, kThemedW},
        {"s_ground_hulla4", 1, kThemedW},
        {"s_egyipt_sand", 2, kThemedW},
        {"s_ground_egypt1", 1, kThemedW},
        {"s_ground_egypt2", 1, kThemedW},
        {"s_ground_shade", 1, 640},
        {"s_ground_shade_castle", 1, 640},
    };
    for (const Art& a : art) t.assets.add_sprite({a.name, a.frames, a.w, kStripH, 0, 0, {}});
    t.ctx.draw = &draw;
    t.view.w = t.view.window_w = 640;
    t.view.h = t.view.window_h = 1136;
  }

  // The sprites one frame's drawing shows, as "sprite:frame", strips only (not their fill).
  std::vector<std::string> drawn() {
    // Drops the images of earlier frames, so the list holds one frame's drawing only. The layers
    // step in that frame too, so what is returned shows them after the step.
    recorder.images.clear();
    t.world.frame(FrameInput{});
    std::vector<std::string> out;
    for (const ImageDraw& d : recorder.images)
      if (d.part.h == kStripH)
        out.push_back(t.assets.sprite_info(d.image.id).name + ":" + std::to_string(d.image.frame));
    return out;
  }
  template <class T>
  T& only() {
    T* layer = t.world.first<T>();
    EXPECT_NE(layer, nullptr);
    return *layer;
  }

  // The drawing keeps references to the recorder and to the game's assets and view, so it has to
  // be declared after them.
  TestGame t;
  RecordingBackend recorder;
  Draw draw{recorder, t.assets, t.view};
};

std::vector<std::string> repeat(const std::string& image, int n) {
  return std::vector<std::string>(static_cast<size_t>(n), image);
}

// A greater depth lies further back and starts higher: a back layer at depth 20 with the base 684
// would start at 674. The far layer's base is 8 lower, at 692.
TEST(GroundLayersTest, LayersStartAtTheGroundWithTheBackOnesRaisedByHalfTheirDepth) {
  GroundWorld w;
  w.t.g.GROUND_Y = 684;
  create_ground_layers(w.t.ctx);
  const auto& front = w.only<o_ground>();
  EXPECT_EQ(front.y, 684);
  EXPECT_LT(front.depth, -15);  // before every pipe (-14 to 14) and piece (-15 to 15)
  const a_ground* back[] = {&w.only<o_ground_hatso>(), &w.only<o_ground_hatso2>(),
                            &w.only<o_ground_hatso3>()};
  const double start_y[] = {684, 684, 692};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(back[i]->depth, 15);
    EXPECT_EQ(back[i]->y, start_y[i] - back[i]->depth / 2);
  }
  // The starting offset and picture number are random, so only their ranges can be checked.
  w.t.world.each<a_ground>([](a_ground& layer) {
    EXPECT_GE(layer.x, 0);
    EXPECT_LT(layer.x, 640);
    EXPECT_GE(layer.pc, 0);
    EXPECT_LT(layer.pc, 10);
  });
}

// Classic speeds are 0.73 of the default ones, as in 13 * 0.73 = 9.49. With both flags set, the
// front takes its classic 9.49 while the other three keep their ocean speeds.
TEST(GroundLayersTest, SpeedsFollowTheLevel) {
  struct Case {
    bool ocean, classic;
    double front, middle, back, far;
  };
  // Classic mode is tested first for the front ground, the ocean first for the others.
  const Case cases[] = {
      {false, false, 13, 11, 9, 8},
      {true, false, 9, 13, 8, 6},
      {false, true, 9.49, 8.03, 6.57, 5.84},
      {true, true, 9.49, 13, 8, 6},
  };
  for (const Case& c : cases) {
    GroundWorld w;
    w.t.g.ocean = c.ocean;
    w.t.g.classic_mode = c.classic;
    create_ground_layers(w.t.ctx);
    EXPECT_DOUBLE_EQ(w.only<o_ground>().speed(), c.front);
    EXPECT_DOUBLE_EQ(w.only<o_ground_hatso>().speed(), c.middle);
    EXPECT_DOUBLE_EQ(w.only<o_ground_hatso2>().speed(), c.back);
    EXPECT_DOUBLE_EQ(w.only<o_ground_hatso3>().speed(), c.far);
  }
}

// A layer draws the tiles its width calls for and one more, because scrolling cuts the first one
// off: 1 + 1 by default, 2 + 1 for a theme, 3 + 1 in landscape. A view of 2045 needs four tiles of
// 640, so five are drawn. An empty list means that the theme leaves that layer out.
TEST(GroundLayersTest, EachThemeDrawsItsStripsAndSkipsTheLayersItHasNot) {
  struct Case {
    const char* theme;
    // Points at the theme's flag in the game state; null keeps the default look.
    bool GameState::*flag;
    bool landscape;
    std::vector<std::string> front, middle, back, far;
    double view_w = 640;
  };
  const Case cases[] = {
      // The default look covers one tile width in portrait, themes two, landscape three.
      {"default", nullptr, false, repeat("s_ground:0", 2), repeat("s_ground_hatso:0", 2),
       repeat("s_ground_hatso:0", 2), repeat("s_ground_hatso3:0", 2)},
      {"default landscape", nullptr, true, repeat("s_ground:0", 4), repeat("s_ground_hatso:0", 4),
       repeat("s_ground_hatso:0", 4), repeat("s_ground_hatso3:0", 4)},
      {"castle",
       &GameState::castle,
       false,
       repeat("s_ground_castle1:0", 3),
       {},
       repeat("s_ground_castle3:0", 3),
       {}},
      // The far layer lays the front ground's far water behind the pipes.
      {"ocean", &GameState::ocean, false, repeat("s_ground_ocean1:0", 3),
       repeat("s_ground_ocean2:0", 3), repeat("s_ground_ocean3:0", 3),
       repeat("s_ground_ocean_far:0", 3)},
      {"ocean landscape", &GameState::ocean, true, repeat("s_ground_ocean1:0", 4),
       repeat("s_ground_ocean2:0", 4), repeat("s_ground_ocean3:0", 4),
       repeat("s_ground_ocean_far:0", 4)},
      // A view wider than three tiles gets as many more as it needs.
      {"ocean wide landscape", &GameState::ocean, true, repeat("s_ground_ocean1:0", 5),
       repeat("s_ground_ocean2:0", 5), repeat("s_ground_ocean3:0", 5),
       repeat("s_ground_ocean_far:0", 5), 2045},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    GroundWorld w;
    if (c.flag) w.t.g.*c.flag = true;
    w.t.g.landscape = c.landscape;
    // The shade sprites have the strips' height, so drawn() could list them among the strips.
    w.t.g.no_shade = true;
    w.t.view.w = c.view_w;
    create_ground_layers(w.t.ctx);
    // Scrolled far into their tiles, so that the strips begin well left of the view (the far
    // water, drawn in the fourth frame, has rolled on by then).
    w.t.world.each<a_ground>([](a_ground& layer) { layer.x = 600; });
    w.only<o_ground>().xx = 560;
    const std::vector<std::string> expected[] = {c.front, c.middle, c.back, c.far};
    // One layer drawn at a time: the others hidden.
    int i = 0;
    for (a_ground* shown : {static_cast<a_ground*>(&w.only<o_ground>()),
                            static_cast<a_ground*>(&w.only<o_ground_hatso>()),
                            static_cast<a_ground*>(&w.only<o_ground_hatso2>()),
                            static_cast<a_ground*>(&w.only<o_ground_hatso3>())}) {
      // Hidden layers still scroll, so the later ones have moved further when their turn comes.
      // The ocean's middle layer, shown in the second frame, is at 600 + 2 * 13 = 626, still short
      // of its wrap at 640.
      w.t.world.each<a_ground>([&](a_ground& layer) { layer.visible = &layer == shown; });
      EXPECT_EQ(w.drawn(), expected[i]) << "layer " << i;
      ++i;
    }
  }
}

// On a tall phone the front strip's last row is drawn on to the bottom edge; over the ocean
// that fill is opaque, so the pipes' feet do not show through the deep water.
TEST(GroundLayersTest, TheFrontFillsDownToTheBottomEdgeOpaqueUnderTheWater) {
  for (const bool ocean : {false, true}) {
    SCOPED_TRACE(ocean ? "ocean" : "default");
    GroundWorld w;
    w.t.g.ocean = ocean;
    w.t.g.no_shade = true;
    w.t.view.h = w.t.view.window_h = 1387;  // 1080 x 2340 at 640 wide
    create_ground_layers(w.t.ctx);
    w.t.world.each<a_ground>(
        [](a_ground& layer) { layer.visible = layer.layer == GroundLayer::front; });
    w.drawn();
    double lowest = 0;
    bool fill_seen = false;
    for (const ImageDraw& d : w.recorder.images) {
      if (d.part.h != 1) continue;  // the strip's last row, stretched down
      fill_seen = true;
      EXPECT_DOUBLE_EQ(d.alpha, 1);
      lowest = std::max(lowest, d.y + d.yscale * d.part.h);
    }
    EXPECT_TRUE(fill_seen);
    EXPECT_GE(lowest, 1387);
  }
}

// Neighbouring tiles show consecutive frames of a sprite with four, starting from pc and going
// round: pc 2 gives 2, 3, 0. A wrap adds one to pc, so each picture stays on its own tile as that
// tile moves one place to the left.
TEST(GroundLayersTest, APanoramaRollsOnByOneFrameEachTileItScrolls) {
  GroundWorld w;
  w.t.g.hulla = true;
  w.t.g.no_shade = true;
  create_ground_layers(w.t.ctx);
  w.t.world.each<a_ground>([](a_ground& layer) { layer.visible = false; });
  auto& front = w.only<o_ground>();
  front.visible = true;
  front.x = 0;
  front.pc = 2;
  EXPECT_EQ(w.drawn(), (std::vector<std::string>{"s_ground_hulla1:2", "s_ground_hulla1:3",
                                                 "s_ground_hulla1:0"}));
  front.x = 640 - 13;  // this frame's step wraps it
  EXPECT_EQ(w.drawn(), (std::vector<std::string>{"s_ground_hulla1:3", "s_ground_hulla1:0",
                                                 "s_ground_hulla1:1"}));
  EXPECT_EQ(front.pc, 3);
  EXPECT_DOUBLE_EQ(front.x, 0);
}

TEST(GroundLayersTest, ShadingOffDropsTheFarHullaStripTheSandAndTheShade) {
  for (const bool no_shade : {false, true}) {
    GroundWorld w;
    w.t.g.hulla = true;
    w.t.g.no_shade = no_shade;
    create_ground_layers(w.t.ctx);
    // Three layers of three strips make 9, and the far layer's three strips bring it to 12 when
    // shading is on.
    EXPECT_EQ(w.drawn().size(), no_shade ? 9u : 12u);  // hulla's shade is never drawn

    GroundWorld egypt;
    egypt.t.g.egyipt = true;
    egypt.t.g.no_shade = no_shade;
    create_ground_layers(egypt.t.ctx);
    int sand = 0, shade = 0;
    // Called only to fill the recorder. The loop below reads all recorded images, so it does not
    // depend on the height filter.
    egypt.drawn();
    for (const ImageDraw& d : egypt.recorder.images) {
      const std::string name = egypt.t.assets.sprite_info(d.image.id).name;
      sand += name == "s_egyipt_sand";
      shade += name == "s_ground_shade";
    }
    EXPECT_EQ(sand, no_shade ? 0 : 3);
    EXPECT_EQ(shade, no_shade ? 0 : 1);
  }
}

// Starting at 639, one step carries the sand over the tile edge at 640. Each choice then takes its
// right neighbour's value; since they alternate between 0 and 1, every one checked here flips. The
// fifth has no neighbour to copy, so it is left unchecked.
TEST(GroundLayersTest, SandThatBlowsATileOnShiftsItsFrameChoices) {
  GroundWorld w;
  w.t.g.egyipt = true;
  create_ground_layers(w.t.ctx);
  auto& front = w.only<o_ground>();
  front.xx_sand_num1 = 0, front.xx_sand_num2 = 1, front.xx_sand_num3 = 0;
  front.xx_sand_num4 = 1, front.xx_sand_num5 = 0;
  front.xx_sand = 639;
  w.t.world.frame(FrameInput{});
  EXPECT_LT(front.xx_sand, 20);
  EXPECT_EQ(front.xx_sand_num1, 1);
  EXPECT_EQ(front.xx_sand_num2, 0);
  EXPECT_EQ(front.xx_sand_num3, 1);
  EXPECT_EQ(front.xx_sand_num4, 0);
  EXPECT_GE(front.sand_alp, 0.3);
  EXPECT_LE(front.sand_alp, 1);
}

}  // namespace
}  // namespace pp::testing
