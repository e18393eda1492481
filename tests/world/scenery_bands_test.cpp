// The sky and the three cloud bands over a recorded drawing: every row of tiles covers the
// view without a gap at any width, scroll offset and tilt; each band is tilted by its depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/draw.h"
#include "support/fakes.h"
#include "support/recording_backend.h"
#include "world/o_cloud_bands.h"
#include "world/o_sky.h"
#include "world/scenery.h"

namespace pp::testing {
namespace {

struct Span {
  double left, right, top;
};

// The sky and the bands of a level over a recorded drawing, their sprites at the real sizes;
// the tilt parallax reads the game state as in the game.
struct SkyWorld {
  SkyWorld() {
    struct Art {
      const char* name;
      int w, h;
    };
    const Art art[] = {{"s_sky", 160, 300},         {"s_sky_garden", 160, 300},
                       {"s_sky_garden2", 160, 300}, {"s_cloud_top_ol", 160, 40},
                       {"s_cloud_top_bg", 160, 40}, {"s_cloud_2", 160, 30}};
    for (const Art& a : art) t.assets.add_sprite({a.name, 1, a.w, a.h, 0, 0, {}});
    t.ctx.draw = &draw;
    t.world.parallax_x = &t.g.doles_x;
    t.world.parallax_y = &t.g.doles;
    view(640, 1136);
  }
  void view(double w, double h) {
    t.view.w = t.view.window_w = w;
    t.view.h = t.view.window_h = h;
    t.g.landscape = w > h;
  }
  void create_all() {
    create_sky(t.ctx, -42);
    create_low_clouds(t.ctx, 550);
    create_top_clouds(t.ctx, -117, -38);
  }
  // What one frame draws of a sprite, in frame pixels, left to right.
  std::vector<Span> drawn(const std::string& sprite) {
    recorder.images.clear();
    t.world.frame(FrameInput{});
    std::vector<Span> out;
    for (const ImageDraw& d : recorder.images)
      if (d.image.id != kNoAsset && t.assets.sprite_info(d.image.id).name == sprite)
        out.push_back({d.x, d.x + d.part.w * d.xscale, d.y});
    std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    return out;
  }
  template <class T>
  T& only() {
    T* e = t.world.first<T>();
    EXPECT_NE(e, nullptr);
    return *e;
  }

  TestGame t;
  RecordingBackend recorder;
  Draw draw{recorder, t.assets, t.view};
};

// The tiles reach from the view's left edge to its right one without a gap between them.
::testing::AssertionResult covers(const std::vector<Span>& tiles, double width) {
  if (tiles.empty()) return ::testing::AssertionFailure() << "nothing drawn";
  if (tiles.front().left > 0)
    return ::testing::AssertionFailure() << "starts " << tiles.front().left << " in";
  double reach = tiles.front().right;
  for (const Span& s : tiles) {
    if (s.left > reach) return ::testing::AssertionFailure() << "gap at " << reach;
    reach = std::max(reach, s.right);
  }
  if (reach < width) return ::testing::AssertionFailure() << "ends at " << reach;
  return ::testing::AssertionSuccess();
}

TEST(SceneryBandsTest, EveryRowCoversTheViewAtAnyWidthOffsetAndTilt) {
  struct Size {
    double w, h;
  };
  const Size sizes[] = {{480, 900},  {640, 1136}, {900, 1000},
                        {1136, 640}, {1705, 960}, {2560, 720}};
  const char* rows[] = {"s_sky", "s_cloud_top_ol", "s_cloud_top_bg", "s_cloud_2"};
  for (const Size& size : sizes)
    for (const double offset : {0.0, 333.0, 639.5})
      for (const double tilt : {-1.0, 0.0, 1.0}) {
        SCOPED_TRACE(std::to_string(size.w) + " wide, offset " + std::to_string(offset) +
                     ", tilt " + std::to_string(tilt));
        SkyWorld w;
        w.view(size.w, size.h);
        w.t.g.view_x = w.t.view.x = 5000;
        w.t.g.doles_x = tilt;
        w.create_all();
        // The step adds a speed first: offsets just below a tile stay below after it.
        w.only<o_background>().x = offset;
        w.t.world.each<a_cloud_band>([&](a_cloud_band& b) { b.x = offset; });
        for (const char* row : rows) EXPECT_TRUE(covers(w.drawn(row), size.w)) << row;
      }
}

TEST(SceneryBandsTest, AWrapAdvancesTheRowByOneTileWithoutAJump) {
  SkyWorld w;
  w.t.g.view_x = w.t.view.x = 0;
  w.create_all();
  auto& rear = w.only<o_cloud_top_bg>();
  rear.x = 638;
  const double before = w.drawn("s_cloud_top_bg").front().left;  // this frame steps by 9
  EXPECT_DOUBLE_EQ(rear.x, 638 + 9 - 640);
  const double after = w.drawn("s_cloud_top_bg").front().left;
  // One more step of 9 to the left, modulo the tile.
  EXPECT_NEAR(std::fmod(before - after + 640, 640), 9, 1e-9);

  auto& sky = w.only<o_background>();
  sky.x = 639;
  const int64_t tiles = sky.szam;
  w.drawn("s_sky");
  EXPECT_EQ(sky.szam, tiles + 1);
  EXPECT_DOUBLE_EQ(sky.x, 639 + 4 - 640);
}

TEST(SceneryBandsTest, EachRowIsTiltedByItsDepthTheUpperBandByItsOwn) {
  struct Case {
    const char* sprite;
    double y;      // unshifted top
    double depth;  // the depth it is tilted by
  };
  const Case cases[] = {
      {"s_cloud_top_bg", -38, 180},
      {"s_cloud_top_ol", -117, -30},  // drawn over the pipes, tilted as a nearer layer
      {"s_cloud_2", 500, 45},
  };
  for (const Case& c : cases)
    for (const double doles : {-0.5, 0.18, 0.5}) {
      SCOPED_TRACE(std::string(c.sprite) + " at doles " + std::to_string(doles));
      SkyWorld w;
      w.t.g.view_x = w.t.view.x = 0;
      w.t.g.doles = doles;
      w.t.g.doles_x = 0.25;
      w.create_all();
      w.t.world.each<a_cloud_band>([](a_cloud_band& b) { b.x = 0; });
      const std::vector<Span> tiles = w.drawn(c.sprite);
      ASSERT_FALSE(tiles.empty());
      const double speed = c.depth == -30 ? 14 : c.depth == 180 ? 9 : 6;
      EXPECT_NEAR(tiles.front().top, c.y - c.depth * doles, 1e-9);
      EXPECT_NEAR(tiles.front().left, -200 - speed - c.depth * 0.25, 1e-9);
    }
}

TEST(SceneryBandsTest, TheSkyNeverShowsAGapAtTheTopWhateverTheTilt) {
  for (const double doles : {-1.0, -0.3, 0.0, 0.18, 1.0}) {
    SkyWorld w;
    w.t.g.doles = doles;
    create_sky(w.t.ctx, -42);
    const std::vector<Span> tiles = w.drawn("s_sky");
    ASSERT_FALSE(tiles.empty());
    EXPECT_LE(tiles.front().top, 0) << "doles " << doles;
    EXPECT_DOUBLE_EQ(tiles.front().top, std::min(0.0, -42 - 200 * doles)) << "doles " << doles;
  }
}

TEST(SceneryBandsTest, TheGardenAlternatesItsTwoSkiesAndSwapsThemEachTile) {
  SkyWorld w;
  w.t.g.zombie_back = true;
  create_sky(w.t.ctx, -42);
  auto& sky = w.only<o_background>();
  EXPECT_EQ(sky.y, -42 - 150);
  auto order = [&] {
    std::vector<std::string> names;
    w.recorder.images.clear();
    w.t.world.frame(FrameInput{});
    for (const ImageDraw& d : w.recorder.images)
      names.push_back(w.t.assets.sprite_info(d.image.id).name);
    return std::vector<std::string>(names.begin(), names.begin() + 3);
  };
  sky.x = 0;
  EXPECT_EQ(order(), (std::vector<std::string>{"s_sky_garden", "s_sky_garden2", "s_sky_garden"}));
  sky.x = 638;  // this step wraps: the row moves on by a tile, so the first sky is the second
  EXPECT_EQ(order(), (std::vector<std::string>{"s_sky_garden2", "s_sky_garden", "s_sky_garden2"}));
}

TEST(SceneryBandsTest, LevelsAndQualityLeaveBandsOut) {
  struct Case {
    const char* what;
    bool GameState::*flag;
    bool top_bands, low_band;
  };
  const Case cases[] = {
      {"default", nullptr, true, true},
      {"block-world", &GameState::minecraft, false, true},
      {"garden", &GameState::zombie_back, false, true},
      {"fruit level without its backdrop", &GameState::fruit_ninja_map, true, true},
      {"Egypt", &GameState::egyipt, true, false},
      {"low resolution", &GameState::low_res, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkyWorld w;
    if (c.flag) w.t.g.*c.flag = true;
    w.create_all();
    EXPECT_EQ(!w.drawn("s_cloud_top_ol").empty(), c.top_bands);
    EXPECT_EQ(!w.drawn("s_cloud_top_bg").empty(), c.top_bands);
    EXPECT_EQ(!w.drawn("s_cloud_2").empty(), c.low_band);
  }
}

TEST(SceneryBandsTest, TheGardensLowBandSitsHigherDeeperAndSways) {
  SkyWorld w;
  w.t.g.zombie_back = true;
  w.t.g.view_x = w.t.view.x = 0;
  create_low_clouds(w.t.ctx, 550);
  auto& low = w.only<o_cloud_2>();
  EXPECT_EQ(low.depth, 60);
  EXPECT_EQ(low.y, 550 - 80);
  low.x = 0;
  low.time = 36;  // after this frame's step, 37: a quarter of the sideways period is 37.5
  const Span first = w.drawn("s_cloud_2").front();
  const double t = 37, tau = 2 * std::numbers::pi;
  EXPECT_NEAR(first.left, -200 - 8.5 + 20 * std::sin(tau * t / 150) - 60 * w.t.g.doles_x, 1e-9);
  EXPECT_NEAR(first.top, 470 - 50 + 10 * std::sin(tau * t / 200) - 60 * w.t.g.doles, 1e-9);
}

}  // namespace
}  // namespace pp::testing
