/*
 * Checks what Draw makes of each drawing call without any real graphics. Draw is wired to a
 * backend that stores the images and triangles it is given, and the tests read positions, scales,
 * angles and frames back from there. A test that needs a certain camera changes the shared view
 * first and then begins the world or screen phase, which decides how later coordinates are mapped.
 * The last test stands apart from this and checks the arithmetic of the blur passes.
 */
#include "platform/engine/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/view.h"

namespace pp {
namespace {

// Records what Draw hands to the backend.
class RecordingBackend final : public GraphicsBackend {
 public:
  std::vector<ImageDraw> images;
  std::vector<std::vector<GeoVertex>> triangle_calls;
  std::map<TargetId, TargetSize> targets;
  TargetId current = kNoTarget;
  int resets = 0;
  // Empty until blur() is called, so a test can tell a missing call from a default kernel.
  std::optional<ShaderInfo> blur_kernel;

  bool load(const Assets&, std::string&) override { return true; }
  void begin_frame(int, int) override {}
  void end_frame() override {}
  void image(const ImageDraw& d) override { images.push_back(d); }
  void triangles(std::span<const GeoVertex> v, const ImageRef*) override {
    // The span only views the caller's vertices, so they are copied to outlive the call.
    triangle_calls.emplace_back(v.begin(), v.end());
  }
  void clear(Color, double) override {}
  TargetId create_target(int w, int h) override {
    const TargetId t = static_cast<TargetId>(targets.size()) + 1;
    targets[t] = {w, h};
    return t;
  }
  void free_target(TargetId t) override { targets.erase(t); }
  bool target_exists(TargetId t) const override { return targets.count(t) > 0; }
  TargetSize target_size(TargetId t) const override {
    const auto it = targets.find(t);
    return it == targets.end() ? TargetSize{} : it->second;
  }
  void set_target(TargetId t) override { current = t; }
  void reset_target() override {
    current = kNoTarget;
    ++resets;
  }
  void copy_frame(TargetId) override {}
  void blur(TargetId, TargetId, double, double, const ShaderInfo& kernel) override { blur_kernel = kernel; }
  void set_smooth(bool) override {}
  void set_blend(bool) override {}
  void release_unused_textures() override {}
  bool read_pixels(TargetId, Pixels&) override { return false; }
};

// A 4-frame 4 x 4 sprite with its origin at (1, 2), a 2 x 2 one, and a digit font of 10 x 12
// glyphs with the usual -1 spacing.
class DrawTest : public ::testing::Test {
 protected:
  DrawTest() {
    ball_ = assets_.add_sprite({"s_ball", 4, 4, 4, 1, 2, {}});
    // The strip starts at '0' and holds ten glyphs, so a digit's frame equals its value. The
    // spacing of -1 makes one advance 9 pixels, the number behind the text positions expected
    // below.
    font_ = assets_.add_font({"FONT", 10, 12, '0', 10, -1, {}});
  }

  // The reference points into the recorded list, so it must not be used after another draw or a
  // clear. The count is checked with EXPECT_EQ because gtest's ASSERT macros do not work in a
  // function that returns a value.
  const ImageDraw& only_image() {
    EXPECT_EQ(backend_.images.size(), 1u);
    return backend_.images.back();
  }

  RecordingBackend backend_;
  Assets assets_;
  View view_;
  // Must stay below the three members it is built from, since members are initialised in the order
  // they are declared.
  Draw draw_{backend_, assets_, view_};
  SpriteId ball_ = kNoAsset;
  FontId font_ = kNoAsset;
};

// ---- Where things land ----

enum class Space { world, screen, own_target };

// One camera, one drawing space and one point, with the place where that point must land in the
// frame. The expected scale is the factor applied to the scale the sprite was drawn with.
struct MappingCase {
  const char* name;
  Space space;
  double view_x, view_y, view_w, view_h, view_angle;
  int res_div;
  double offset_x, offset_y;
  Vec2 at;
  Vec2 expected;
  double expected_scale;
  double expected_angle;  // of a sprite drawn at 30 degrees
};

// The case's name stands for it in test names and failure messages.
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class DrawMapping : public DrawTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(DrawMapping, MapsPositionScaleAndAngle) {
  const MappingCase& c = GetParam();
  view_.x = c.view_x;
  view_.y = c.view_y;
  view_.w = c.view_w;
  view_.h = c.view_h;
  view_.angle = c.view_angle;
  view_.res_div = c.res_div;
  draw_.begin_world();
  if (c.space == Space::screen) draw_.begin_screen();
  if (c.space == Space::own_target) draw_.set_target(draw_.create_target(64, 64));
  // Set after the space is chosen, so the screen and own-target cases show that the offset has no
  // effect there, and not merely that switching spaces cleared it.
  draw_.set_offset(c.offset_x, c.offset_y);
  // The two scales differ in size and sign, so swapped axes or a lost mirroring would be noticed.
  draw_.sprite(ball_, 0, c.at.x, c.at.y, 2, -3, 30);
  const ImageDraw& d = only_image();
  EXPECT_NEAR(d.x, c.expected.x, 1e-9);
  EXPECT_NEAR(d.y, c.expected.y, 1e-9);
  EXPECT_NEAR(d.xscale, 2 * c.expected_scale, 1e-12);
  EXPECT_NEAR(d.yscale, -3 * c.expected_scale, 1e-12);
  EXPECT_NEAR(d.angle, c.expected_angle, 1e-9);
}

// In the plain world case (150, 80) less the view corner (100, 50) gives (50, 30), and a
// resolution divisor of 2 halves that to (25, 15). A turned view rotates about its centre: at 180
// degrees the centre is (50, 25), so (10, 10), which is (-40, -15) from it, lands at (90, 40). The
// view's angle is taken off the sprite's own, 30 - 180 = -150.
INSTANTIATE_TEST_SUITE_P(
    Spaces, DrawMapping,
    ::testing::Values(
        MappingCase{"world", Space::world, 100, 50, 1136, 640, 0, 1, 0, 0, {150, 80}, {50, 30}, 1, 30},
        MappingCase{"world_half_resolution", Space::world, 100, 50, 1136, 640, 0, 2, 0, 0, {150, 80}, {25, 15}, 0.5, 30},
        MappingCase{"world_parallax_offset", Space::world, 100, 50, 1136, 640, 0, 1, -5, 3, {150, 80}, {45, 33}, 1, 30},
        // Turned half round: the world is upside down in the frame.
        MappingCase{"world_turned_180", Space::world, 0, 0, 100, 50, 180, 1, 0, 0, {10, 10}, {90, 40}, 1, -150},
        // A camera turned a quarter counter-clockwise shows the world turned clockwise.
        MappingCase{"world_turned_90", Space::world, 0, 0, 100, 100, 90, 1, 0, 0, {60, 50}, {50, 60}, 1, -60},
        MappingCase{"screen_ignores_view_and_offset", Space::screen, 100, 50, 1136, 640, 180, 2, 7, 7, {150, 80}, {75, 40}, 0.5, 30},
        MappingCase{"own_target_is_its_own_pixels", Space::own_target, 100, 50, 1136, 640, 90, 2, 7, 7, {150, 80}, {150, 80}, 1, 30}));

TEST_F(DrawTest, DrawingAfterTheFrameGoesToTheFrameInViewPixels) {
  view_.x = 100;
  view_.res_div = 2;
  draw_.begin_world();
  draw_.set_target(draw_.create_target(8, 8));  // forgotten by its owner
  draw_.end_frame();
  EXPECT_EQ(backend_.current, kNoTarget);
  EXPECT_TRUE(draw_.in_screen_phase());
  // In the screen phase (40, 20) is just halved to (20, 10). Had the world mapping still applied,
  // x would be (40 - 100) / 2 = -30.
  draw_.sprite(ball_, 0, 40, 20);
  EXPECT_NEAR(only_image().x, 20, 1e-9);
  EXPECT_NEAR(only_image().y, 10, 1e-9);
}

TEST_F(DrawTest, FreeingTheCurrentTargetFallsBackToTheView) {
  view_.x = 100;
  draw_.begin_world();
  const TargetId t = draw_.create_target(8, 8);
  draw_.set_target(t);
  draw_.free_target(t);
  EXPECT_FALSE(draw_.target_exists(t));
  // The target's own pixels would leave x at 150; the result of 50 shows that the view's corner is
  // subtracted again.
  draw_.sprite(ball_, 0, 150, 0);
  EXPECT_NEAR(only_image().x, 50, 1e-9);
}

// ---- Sprites ----

TEST_F(DrawTest, FramesWrapModuloTheFrameCount) {
  struct Case {
    double frame;
    int expected;
  };
  // The frame is rounded down before it wraps, so -0.5 becomes -1 and then 3, where cutting off
  // the fraction would give 0. NaN has no frame and comes out as -1.
  const Case cases[] = {{0, 0}, {2.7, 2}, {5, 1}, {-1, 3}, {-0.5, 3}, {-4, 0}, {-5, 3}, {1e9 + 1, 1}, {std::nan(""), -1}};
  for (const Case& c : cases) {
    backend_.images.clear();
    draw_.sprite(ball_, c.frame, 0, 0);
    EXPECT_EQ(only_image().image.frame, c.expected) << "frame " << c.frame;
  }
}

TEST_F(DrawTest, SpriteUsesItsOriginAsPivotAndClampsOpacity) {
  draw_.sprite(ball_, 0, 10, 20, -1, 1, 0, Color{1, 2, 3}, 1.5);
  draw_.sprite(ball_, 0, 10, 20, 1, 1, 0, kWhite, -0.2);
  // Taken after both draws, because adding the second image may move the first one in memory.
  const ImageDraw& d = backend_.images[0];
  EXPECT_EQ(d.image.kind, ImageKind::sprite);
  EXPECT_EQ(d.image.id, ball_);
  EXPECT_EQ(d.pivot_x, 1);
  EXPECT_EQ(d.pivot_y, 2);
  EXPECT_EQ(d.part.w, 4);
  EXPECT_EQ(d.part.h, 4);
  EXPECT_EQ(d.xscale, -1);  // mirrors about the origin
  EXPECT_EQ(d.color, (Color{1, 2, 3}));
  EXPECT_EQ(d.alpha, 1);
  EXPECT_EQ(backend_.images[1].alpha, 0);
}

TEST_F(DrawTest, SpritePartIsClippedToTheFrameAndKeepsItsCorner) {
  // Columns -2 to 4 are cut to 0 to 4 and rows 1 to 11 to 1 to 4, leaving a part of 4 x 3. The
  // pivot is counted from the frame's corner, not the part's, so at scale 2 the first visible
  // column starts 4 pixels to the right of x = 30.
  draw_.sprite_part(ball_, 1, -2, 1, 6, 10, 30, 40, 2, 2);
  const ImageDraw& d = only_image();
  EXPECT_EQ(d.image.frame, 1);
  EXPECT_EQ(d.part.x, 0);
  EXPECT_EQ(d.part.y, 1);
  EXPECT_EQ(d.part.w, 4);
  EXPECT_EQ(d.part.h, 3);
  // The requested corner (-2, 1) still lands on (30, 40).
  EXPECT_EQ(d.pivot_x, -2);
  EXPECT_EQ(d.pivot_y, 1);
  EXPECT_EQ(d.x, 30);

  backend_.images.clear();
  draw_.sprite_part(ball_, 0, 5, 0, 3, 3, 0, 0);  // wholly outside the frame
  EXPECT_TRUE(backend_.images.empty());
}

TEST_F(DrawTest, StretchedSpriteCoversTheRectangleFromItsCorner) {
  // The scales come from the frame size: 100 / 4 = 25 and 2 / 4 = 0.5. The pivot is the frame's
  // corner here, although the sprite's origin is (1, 2).
  draw_.sprite_stretched(ball_, 0, 10, 20, 100, 2);
  const ImageDraw& d = only_image();
  EXPECT_EQ(d.pivot_x, 0);
  EXPECT_EQ(d.pivot_y, 0);
  EXPECT_EQ(d.xscale, 25);
  EXPECT_EQ(d.yscale, 0.5);
}

TEST_F(DrawTest, UnknownAssetsReachTheBackendForItToReport) {
  draw_.sprite(kNoAsset, 0, 0, 0);
  // With no font there are no glyphs to lay out, so the two characters make a single image.
  draw_.text(kNoAsset, 0, 0, "12");
  ASSERT_EQ(backend_.images.size(), 2u);
  EXPECT_EQ(backend_.images[0].image.id, kNoAsset);
  EXPECT_EQ(backend_.images[1].image.kind, ImageKind::font);
}

// ---- Text ----

TEST_F(DrawTest, TextWidthCountsAdvancesLessTheLastSpacing) {
  struct Case {
    const char* text;
    double xscale;
    double expected;
  };
  // A line of n characters is 9n + 1 wide, but an empty text is 0 and not 1. A negative scale
  // mirrors the text yet still gives a positive width: 28 x 2 = 56.
  const Case cases[] = {
      {"", 1, 0},          {"1", 1, 10},      {"123", 1, 28},  // 10 + 9 + 9
      {"1a2", 1, 28},      // a character outside the strip still advances
      {"1\n12345", 1, 46}, // the widest line
      {"123", -2, 56},     {"\xC3\xA9t", 1, 19},  // UTF-8: two characters
  };
  for (const Case& c : cases) EXPECT_EQ(draw_.text_width(font_, c.text, c.xscale), c.expected) << c.text;
  EXPECT_EQ(draw_.text_height(font_, 2), 24);
  EXPECT_EQ(draw_.text_width(kNoAsset, "12"), 0);
}

TEST_F(DrawTest, TextAlignsEachLineAndTheBlock) {
  struct Case {
    HAlign h;
    VAlign v;
    std::vector<Vec2> glyphs;  // corners of "12\n3" drawn at (100, 100)
  };
  // The lines are 19 and 10 wide and the block is 24 high. Centred, they start at 100 - 9.5 = 90.5
  // and 100 - 5 = 95, and the block starts at 100 - 12 = 88. Each line is aligned by its own
  // width, not by that of the widest line.
  const Case cases[] = {
      {HAlign::left, VAlign::top, {{100, 100}, {109, 100}, {100, 112}}},
      {HAlign::center, VAlign::middle, {{90.5, 88}, {99.5, 88}, {95, 100}}},
      {HAlign::right, VAlign::bottom, {{81, 76}, {90, 76}, {90, 88}}},
  };
  for (const Case& c : cases) {
    backend_.images.clear();
    draw_.text(font_, 100, 100, "12\n3", c.h, c.v);
    // Stops the test on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(backend_.images.size(), c.glyphs.size());
    for (size_t i = 0; i < c.glyphs.size(); ++i) {
      EXPECT_EQ(backend_.images[i].x, c.glyphs[i].x) << "glyph " << i;
      EXPECT_EQ(backend_.images[i].y, c.glyphs[i].y) << "glyph " << i;
    }
    EXPECT_EQ(backend_.images[0].image.frame, 1);
    EXPECT_EQ(backend_.images[2].image.frame, 3);
  }
}

TEST_F(DrawTest, TextSkipsCharactersOutsideTheStripAndTurnsAboutItsPoint) {
  // The space draws nothing but still advances, so the second image sits two advances along: 2 x 9
  // x 2 = 36 pixels. At 90 degrees that path runs towards smaller y.
  draw_.text(font_, 50, 50, "1 2", HAlign::left, VAlign::top, kWhite, 1, 2, 2, 90);
  ASSERT_EQ(backend_.images.size(), 2u);
  // Each advance is 9 x 2 pixels, turned to point up the screen.
  EXPECT_NEAR(backend_.images[1].x, 50, 1e-9);
  EXPECT_NEAR(backend_.images[1].y, 50 - 36, 1e-9);
  EXPECT_EQ(backend_.images[1].angle, 90);
  EXPECT_EQ(backend_.images[1].xscale, 2);
}

// ---- Shapes ----

TEST_F(DrawTest, RectUnderATurnedViewBecomesATurnedQuad) {
  view_.w = view_.h = 100;
  view_.angle = 90;
  draw_.begin_world();
  draw_.rect(50, 50, 60, 52, kWhite, 2);  // opacity is clamped too
  ASSERT_EQ(backend_.triangle_calls.size(), 1u);
  const auto& v = backend_.triangle_calls[0];
  // A quad is sent as two triangles of three corners each.
  ASSERT_EQ(v.size(), 6u);
  // (60, 50) is 10 to the right of the centre: a quarter turn puts it 10 below.
  EXPECT_NEAR(v[1].x, 50, 1e-9);
  EXPECT_NEAR(v[1].y, 60, 1e-9);
  EXPECT_EQ(v[0].alpha, 1);
}

TEST_F(DrawTest, OutlineBandsAreAtLeastOneFramePixel) {
  view_.res_div = 2;
  draw_.begin_screen();
  // With a resolution divisor of 2, a band one view pixel thick would cover half a frame pixel and
  // might not show, so it is widened. The four sides arrive as four separate triangle calls.
  draw_.rect(0, 0, 20, 10, kWhite, 1, true);
  ASSERT_EQ(backend_.triangle_calls.size(), 4u);
  const auto& top = backend_.triangle_calls[0];
  double lowest = 0;
  // The top band starts at y = 0, so its largest y is its thickness.
  for (const GeoVertex& v : top) lowest = std::max(lowest, v.y);
  EXPECT_EQ(lowest, 1);  // two view pixels, one frame pixel
}

TEST_F(DrawTest, LineIsABandOfItsWidthAndNothingWhenItHasNoLength) {
  draw_.line(0, 0, 10, 0, 4, kWhite, 1);
  ASSERT_EQ(backend_.triangle_calls.size(), 1u);
  double top = 0, bottom = 0;
  // The width is split evenly about the line, so a line along y = 0 with width 4 spans -2 to 2.
  for (const GeoVertex& v : backend_.triangle_calls[0]) {
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
  }
  EXPECT_EQ(top, -2);
  EXPECT_EQ(bottom, 2);
  // Equal end points give no direction to build a band along, so the number of calls must stay at
  // one.
  draw_.line(5, 5, 5, 5, 4, kWhite, 1);
  EXPECT_EQ(backend_.triangle_calls.size(), 1u);
}

// ---- Targets and blur ----

TEST_F(DrawTest, TargetIsDrawnWholeFromItsCorner) {
  const TargetId t = draw_.create_target(30, 20);
  // The caller gives no size; the part's 30 x 20 comes from the target itself.
  draw_.target(t, 5, 6, 2, 2);
  const ImageDraw& d = only_image();
  EXPECT_EQ(d.image.kind, ImageKind::target);
  EXPECT_EQ(d.part.w, 30);
  EXPECT_EQ(d.part.h, 20);
  EXPECT_EQ(d.pivot_x, 0);
}

TEST_F(DrawTest, BlurTakesTheManifestKernelOrTheDefault) {
  const TargetId a = draw_.create_target(4, 4), b = draw_.create_target(4, 4);
  // The fixture adds no blur shader to its assets, so this exercises the default kernel.
  draw_.blur(a, b, 0.25, 0);
  ASSERT_TRUE(backend_.blur_kernel);
  EXPECT_EQ(backend_.blur_kernel->taps, ShaderInfo{}.taps);
}

// The passes blend over each other; together they must give the normalised Gaussian.
TEST(BlurPasses, AddUpToTheNormalisedKernel) {
  // Covers an odd and an even number of taps, and a single tap whose share must be the whole.
  for (const ShaderInfo& kernel : {ShaderInfo{"", 9, 2.5}, ShaderInfo{"", 4, 1}, ShaderInfo{"", 1, 3}}) {
    const std::vector<BlurPass> passes = blur_passes(kernel);
    ASSERT_EQ(passes.size(), static_cast<size_t>(kernel.taps));
    EXPECT_EQ(passes.front().opacity, 1);  // the first pass covers everything
    // The share each pass keeps in the end, against its own normalised weight.
    double total = 0;
    for (const BlurPass& p : passes) total += std::exp(-p.offset * p.offset / (2 * kernel.sigma * kernel.sigma));
    for (size_t i = 0; i < passes.size(); ++i) {
      double share = passes[i].opacity;
      // Each later pass leaves 1 - opacity of what is already there. Two passes with opacities 1
      // and 0.5 end up with equal shares, 1 x (1 - 0.5) and 0.5, so the opacities themselves are
      // not the weights.
      for (size_t k = i + 1; k < passes.size(); ++k) share *= 1 - passes[k].opacity;
      const double o = passes[i].offset;
      EXPECT_NEAR(share, std::exp(-o * o / (2 * kernel.sigma * kernel.sigma)) / total, 1e-12) << "tap " << o;
    }
  }
}

}  // namespace
}  // namespace pp
