/*
 * Draws small scenes through Draw and Video, reads the pixels back and compares them with the
 * expected colours. The fixture writes its sprites to a folder, loads them into Assets, opens a
 * Video, loads the assets into it and builds a Draw on its backend; frame() then takes one scene
 * from begin_frame() to the read-back. A second fixture repeats that setup with a window instead
 * of headless. The later tests open Video with no_draw and check the list of errors the backend
 * gathers from the calls, not pixels.
 */
#include "platform/sdl/video.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/asset_folder.h"
#include "platform/engine/assets.h"
#include "platform/engine/draw.h"
#include "platform/sdl/gfx_sdl.h"
#include "platform/engine/view.h"

namespace pp {
namespace {

using fixtures::AssetFolder;
using Px = std::array<uint8_t, 4>;

constexpr Px kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhitePx{255, 255, 255, 255}, kYellow{255, 255, 0, 255}, kBlackPx{0, 0, 0, 255};

// A headless window drawing a 64 x 32 frame, with a 2 x 2 sprite of four colours (frame 0)
// and a yellow one (frame 1).
class HeadlessVideo : public ::testing::Test {
 protected:
  // Virtual so that the window fixture can switch this one option and keep the rest of SetUp().
  virtual bool headless() const { return true; }
  void SetUp() override {
    folder_.manifest("sprite s_dot frames=2 w=2 h=2\n");
    // The strip is 4 x 2 with the frames side by side: x 0..1 is frame 0, x 2..3 is frame 1.
    folder_.png("s_dot", 4, 2, [](int x, int y) -> fixtures::Rgba {
      if (x >= 2) return 0xFFFF00FF;
      // Indexed by row, then column: red and green on top, blue and white below. Four different
      // colours let a test tell a mirrored, flipped or turned sprite apart.
      static constexpr fixtures::Rgba kQuads[2][2] = {{0xFF0000FF, 0x00FF00FF}, {0x0000FFFF, 0xFFFFFFFF}};
      return kQuads[y][x];
    });
    ASSERT_TRUE(assets_.load(folder_.dir())) << assets_.error();
    std::string error;
    VideoOptions o;
    o.headless = headless();
    o.window_w = 64;
    o.window_h = 32;
    video_ = Video::open(o, error);
    // A machine where video can't be opened skips the test; once it is open, a failed load is a
    // real failure.
    if (!video_) GTEST_SKIP() << "no video here: " << error;
    ASSERT_TRUE(video_->load(assets_, error)) << error;
    // View and window have the same size, so one world unit is one pixel and tests can read a
    // pixel at the coordinates they drew at.
    view_.w = 64;
    view_.h = 32;
    view_.window_w = 64;
    view_.window_h = 32;
    draw_ = std::make_unique<Draw>(video_->backend(), assets_, view_);
    dot_ = assets_.sprite("s_dot");
  }

  // Runs one frame with `scene` in the world phase and reads the frame back.
  Pixels frame(const std::function<void(Draw&)>& scene) {
    // The view is passed in anew for each frame, so a test may change view_ between two calls and
    // get a frame of the new size.
    video_->begin_frame(view_);
    draw_->begin_world();
    scene(*draw_);
    draw_->begin_screen();
    draw_->end_frame();
    Pixels px;
    // EXPECT, because ASSERT returns without a value and can't be used in a function that returns
    // Pixels.
    EXPECT_TRUE(video_->backend().read_pixels(kFrameTarget, px));
    return px;
  }

  AssetFolder folder_;
  Assets assets_;
  View view_;
  std::unique_ptr<Video> video_;
  // Declared after the assets, view and video it is built from, so it is destroyed before them.
  std::unique_ptr<Draw> draw_;
  SpriteId dot_ = kNoAsset;
};

// The same on a real (if invisible) window of SDL's offscreen driver, as the window path runs it.
class WindowVideo : public HeadlessVideo {
 protected:
  bool headless() const override { return false; }
  void SetUp() override {
    // Must come before the base SetUp(), which opens the video: SDL picks its driver when video
    // starts. The 1 overrides a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // each test runs in a process of its own
    HeadlessVideo::SetUp();
  }
};

TEST_F(WindowVideo, AFrameOfTheWindowsSizeIsDrawnStraightIntoIt) {
  // The cast to a reference throws if the backend is of another type, which fails the test.
  auto& gfx = dynamic_cast<SdlGraphics&>(video_->backend());
  // The red covers columns 0..31, so x = 10 is red and x = 40 keeps the black background.
  const Pixels px = frame([&](Draw& d) { d.rect(0, 0, 32, 32, Color{255, 0, 0}, 1); });
  ASSERT_TRUE(gfx.direct());
  EXPECT_EQ(px.at(10, 10), kRed);
  EXPECT_EQ(px.at(40, 10), kBlackPx);
  // The blurred-screenshot path: the window's pixels copied into a target of its own.
  const TargetId copy = draw_->create_target(8, 8);
  // The target was made 8 x 8; the copy gives it the frame's size, hence the width of 64 below.
  draw_->copy_frame(copy);
  Pixels copied;
  ASSERT_TRUE(gfx.read_pixels(copy, copied));
  EXPECT_EQ(copied.w, 64);
  EXPECT_EQ(copied.at(10, 10), kRed);
  EXPECT_EQ(copied.at(40, 10), kBlackPx);
  video_->present(view_);

  // A smaller frame is drawn into a texture and scaled into the window.
  view_.w = 32;
  // 32 x 16 no longer matches the 64 x 32 window, so direct() must turn false. The read-back has
  // the frame's own size, not the window's.
  view_.h = 16;
  const Pixels small = frame([&](Draw& d) { d.rect(0, 0, 16, 16, Color{0, 0, 255}, 1); });
  EXPECT_FALSE(gfx.direct());
  EXPECT_EQ(small.w, 32);
  EXPECT_EQ(small.at(8, 8), kBlue);
  video_->present(view_);
}

TEST_F(HeadlessVideo, UsesTheGlRendererWithOneAtlasPage) {
  EXPECT_EQ(video_->renderer_name(), "opengl") << "fell back to another renderer";
  EXPECT_EQ(video_->native_window(), nullptr);
  EXPECT_TRUE(video_->check_errors().empty());
  EXPECT_EQ(dynamic_cast<SdlGraphics&>(video_->backend()).atlas_pages(), 1);
}

TEST_F(HeadlessVideo, DrawsSpriteFramesPixelExact) {
  const Pixels px = frame([&](Draw& d) {
    d.sprite(dot_, 0, 10, 5);
    d.sprite(dot_, 1, 20, 5, 2, 2);   // frame 1 at scale 2: a 4 x 4 yellow square
    d.sprite(dot_, 0, 40, 5, -1, 1);  // mirrored about its origin: lands on 38..39
    d.sprite(dot_, 0, 50, 10, 1, -1);  // flipped: lands on rows 8..9
    d.sprite(dot_, 0, 30, 20, 1, 1, 90);  // turned counter-clockwise: x runs up the screen
  });
  ASSERT_EQ(px.w, 64);
  ASSERT_EQ(px.h, 32);
  EXPECT_EQ(px.at(10, 5), kRed);
  EXPECT_EQ(px.at(11, 5), kGreen);
  EXPECT_EQ(px.at(10, 6), kBlue);
  EXPECT_EQ(px.at(11, 6), kWhitePx);
  EXPECT_EQ(px.at(9, 5), kBlackPx);
  EXPECT_EQ(px.at(12, 5), kBlackPx);
  EXPECT_EQ(px.at(20, 5), kYellow);
  // The last pixel of the scaled square: 20 + 4 - 1 = 23 and 5 + 4 - 1 = 8. Column 24 is the first
  // one outside.
  EXPECT_EQ(px.at(23, 8), kYellow);
  EXPECT_EQ(px.at(24, 8), kBlackPx);
  // With x scale -1 the sprite extends left from 40, so its first column (red) lands on 39 and its
  // second (green) on 38.
  EXPECT_EQ(px.at(39, 5), kRed);
  EXPECT_EQ(px.at(38, 5), kGreen);
  // The same for rows: the top row lands on 9, the bottom row on 8.
  EXPECT_EQ(px.at(50, 9), kRed);
  EXPECT_EQ(px.at(50, 8), kBlue);
  // After the quarter turn the sprite's top row runs up column 30, red at 19 and green at 18, and
  // its bottom row runs up column 31.
  EXPECT_EQ(px.at(30, 19), kRed);
  EXPECT_EQ(px.at(30, 18), kGreen);
  EXPECT_EQ(px.at(31, 19), kBlue);
  EXPECT_EQ(px.at(31, 18), kWhitePx);
}

TEST_F(HeadlessVideo, ColourAndOpacityMultiplyIn) {
  const Pixels px = frame([&](Draw& d) {
    d.sprite(dot_, 1, 0, 0, 1, 1, 0, Color{255, 0, 255});  // yellow x magenta = red
    d.sprite(dot_, 1, 4, 0, 1, 1, 0, kWhite, 0.5);
  });
  EXPECT_EQ(px.at(0, 0), kRed);
  const Px half = px.at(4, 0);
  // Half of 255 over black is 127.5; the tolerance allows for rounding either way.
  EXPECT_NEAR(half[0], 128, 2);
  EXPECT_NEAR(half[2], 0, 2);
}

TEST_F(HeadlessVideo, RenderTargetsKeepTheirPixelsAcrossFrames) {
  TargetId t = kNoTarget;
  frame([&](Draw& d) {
    t = d.create_target(8, 8);
    d.set_target(t);
    // Opacity 0 leaves everything but the sprite transparent, so the black frame shows through
    // there in the next frame.
    d.clear(kBlack, 0);
    d.sprite(dot_, 1, 0, 0);
    d.reset_target();
  });
  // Nothing is drawn into the target again in this frame. At scale 2 its 2 x 2 yellow corner
  // covers 30..33 by 10..13.
  const Pixels px = frame([&](Draw& d) { d.target(t, 30, 10, 2, 2); });
  EXPECT_EQ(px.at(30, 10), kYellow);
  EXPECT_EQ(px.at(33, 13), kYellow);
  EXPECT_EQ(px.at(34, 13), kBlackPx);  // the target's transparent rest
}

TEST_F(HeadlessVideo, BlurKeepsFlatAreasAndSpreadsALineEvenly) {
  TargetId src = kNoTarget, dst = kNoTarget;
  frame([&](Draw& d) {
    src = d.create_target(32, 8);
    dst = d.create_target(32, 8);
    d.set_target(src);
    d.clear(kBlack);
    d.rect(16, 0, 17, 8, kWhite, 1);  // one white column
    d.reset_target();
    // The target is 32 wide, so 1/32 is a step of one pixel across, and 0 means no step down: a
    // purely horizontal blur.
    d.blur(src, dst, 1.0 / 32, 0);
  });
  Pixels px;
  ASSERT_TRUE(video_->backend().read_pixels(dst, px));
  // Between the bounds: the white column has given some of its light to its neighbours but kept
  // some.
  const int centre = px.at(16, 4)[0];
  EXPECT_GT(centre, 0);
  EXPECT_LT(centre, 255);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(px.at(16 - k, 4)[0], px.at(16 + k, 4)[0], 3) << "offset " << k;
    // Going outwards the brightness may stay equal but must not rise, so the line gets no second
    // peak.
    EXPECT_LE(px.at(16 + k, 4)[0], px.at(16 + k - 1, 4)[0]) << "offset " << k;
  }
  EXPECT_EQ(px.at(16, 4)[1], px.at(16, 4)[0]);  // grey stays grey

  // A flat target stays flat: the weights add up to one.
  frame([&](Draw& d) {
    d.set_target(src);
    d.clear(Color{200, 100, 50});
    d.reset_target();
    // A slanted step this time: one pixel across and one of the 8 rows the other way. A flat
    // colour must come out the same in any direction.
    d.blur(src, dst, 1.0 / 32, -1.0 / 8);
  });
  ASSERT_TRUE(video_->backend().read_pixels(dst, px));
  const Px flat = px.at(16, 4);
  // (The software renderer's blending rounds down a little on each tap.)
  EXPECT_NEAR(flat[0], 200, 6);
  EXPECT_NEAR(flat[1], 100, 6);
  EXPECT_NEAR(flat[2], 50, 6);
}

TEST_F(HeadlessVideo, CopyFrameTakesTheFrameSize) {
  TargetId t = kNoTarget;
  frame([&](Draw& d) {
    t = d.create_target(4, 4);
    d.sprite(dot_, 1, 50, 20);
    // Copied after the sprite is drawn, while the frame is still open, so the sprite is in the
    // copy.
    d.copy_frame(t);
  });
  Pixels px;
  ASSERT_TRUE(video_->backend().read_pixels(t, px));
  EXPECT_EQ(px.w, 64);
  EXPECT_EQ(px.h, 32);
  EXPECT_EQ(px.at(50, 20), kYellow);
}

TEST_F(HeadlessVideo, FrameFollowsTheViewSize) {
  // The frame is 64 / 2 by 32 / 2 pixels while scenes keep their world coordinates: the square at
  // 20..23 by 10..13 lands on pixels 10..11 by 5..6.
  view_.res_div = 2;
  const Pixels px = frame([&](Draw& d) { d.sprite(dot_, 1, 20, 10, 2, 2); });
  EXPECT_EQ(px.w, 32);
  EXPECT_EQ(px.h, 16);
  EXPECT_EQ(px.at(10, 5), kYellow);
  EXPECT_EQ(px.at(11, 6), kYellow);
  EXPECT_EQ(px.at(12, 6), kBlackPx);
}

TEST_F(HeadlessVideo, SavesTheFrameAsPng) {
  frame([&](Draw& d) { d.sprite(dot_, 0, 10, 5); });
  const auto file = folder_ / "shot.png";
  std::string error;
  ASSERT_TRUE(video_->save_screenshot(file, error)) << error;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // Converted to bytes in the order red, green, blue, opacity, whatever format the file was loaded
  // in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(s->w, 64);
  EXPECT_EQ(s->h, 32);
  // Row 5, column 10, four bytes a pixel. Rows are stepped by pitch, which can be larger than the
  // width times four.
  const auto* p = static_cast<const uint8_t*>(s->pixels) + 5 * s->pitch + 10 * 4;
  EXPECT_EQ((Px{p[0], p[1], p[2], p[3]}), kRed);
  SDL_FreeSurface(s);
  SDL_FreeSurface(loaded);

  // The folder does not exist, so saving must fail with an error that names the path.
  EXPECT_FALSE(video_->save_screenshot(folder_ / "missing" / "shot.png", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(HeadlessVideo, AtlasSpreadsOverPagesAndRefusesFramesLargerThanAPage) {
  AssetFolder big;
  big.manifest("sprite s_a w=2100 h=2100\nsprite s_b w=2100 h=2100\n");
  big.png("s_a", 2100, 2100, 0xFF0000FF);
  big.png("s_b", 2100, 2100, 0x0000FFFF);
  Assets two_pages;
  ASSERT_TRUE(two_pages.load(big.dir())) << two_pages.error();
  std::string error;
  ASSERT_TRUE(video_->load(two_pages, error)) << error;
  // The fixture has already loaded its own one-page atlas; 2 and not 3 shows that the new load no
  // longer counts that page.
  EXPECT_EQ(dynamic_cast<SdlGraphics&>(video_->backend()).atlas_pages(), 2);
  // A Draw of its own, because the sprite ids come from two_pages and not from the fixture's
  // assets.
  Draw draw(video_->backend(), two_pages, view_);
  video_->begin_frame(view_);
  // At x = -2000 the 2100 wide red sprite reaches column 99; the blue one, drawn later, covers it
  // from column 40 on. Each sprite comes from its own page.
  draw.sprite(two_pages.sprite("s_a"), 0, -2000, 0);
  draw.sprite(two_pages.sprite("s_b"), 0, 40, 0);
  Pixels px;
  ASSERT_TRUE(video_->backend().read_pixels(kFrameTarget, px));
  EXPECT_EQ(px.at(10, 10), kRed);
  EXPECT_EQ(px.at(50, 10), kBlue);

  AssetFolder huge;
  huge.manifest("sprite s_wide w=5000 h=1\n");
  huge.png("s_wide", 5000, 1);
  Assets too_wide;
  ASSERT_TRUE(too_wide.load(huge.dir())) << too_wide.error();
  // Assets accepts the wide frame; it is Video::load() that refuses it, by its width alone since
  // it is one pixel high.
  EXPECT_FALSE(video_->load(too_wide, error));
  EXPECT_NE(error.find("asset s_wide: a frame of 5000x1 is larger than the largest texture"), std::string::npos)
      << error;
}

// ---- Without video: the checking backend ----

struct CheckCase {
  const char* name;
  // Runs in the world phase of one frame, with the id of a sprite that has two frames.
  std::function<void(Draw&, SpriteId)> calls;
  const char* expected;  // part of the first error; nullptr when there should be none
};

// The case's name stands for it in test names and failure messages.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckedDrawing : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckedDrawing, ReportsTheFirstProblem) {
  Assets assets;
  // Added by hand without an image; with no_draw, load() must still succeed.
  const SpriteId s = assets.add_sprite({"s_dot", 2, 2, 2, 0, 0, {}});
  std::string error;
  VideoOptions o;
  o.no_draw = true;
  auto video = Video::open(o, error);
  ASSERT_TRUE(video);
  ASSERT_TRUE(video->load(assets, error));
  View view;
  Draw draw(video->backend(), assets, view);
  video->begin_frame(view);
  draw.begin_world();
  GetParam().calls(draw, s);
  draw.begin_screen();
  // The frame has to end before the errors are read: a target left set is only reported here.
  draw.end_frame();
  const auto errors = video->check_errors();
  if (!GetParam().expected) {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return;
  }
  ASSERT_FALSE(errors.empty());
  // Only the first error counts; the same calls may cause others after it.
  EXPECT_NE(errors.front().find(GetParam().expected), std::string::npos) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CheckedDrawing,
    ::testing::Values(
        CheckCase{"clean", [](Draw& d, SpriteId s) {
                    // Frame 7 of a two-frame sprite is no error: the frame number may run past the
                    // end.
                    d.sprite(s, 7, 0, 0);
                    const TargetId target = d.create_target(4, 4);
                    d.set_target(target);
                    d.reset_target();
                    d.free_target(target);
                  }, nullptr},
        CheckCase{"unknown_sprite", [](Draw& d, SpriteId) { d.sprite(kNoAsset, 0, 0, 0); }, "unknown sprite -1"},
        CheckCase{"unknown_font", [](Draw& d, SpriteId) { d.text(3, 0, 0, "1"); }, "unknown font 3"},
        CheckCase{"nan_frame", [](Draw& d, SpriteId s) { d.sprite(s, std::nan(""), 0, 0); }, "frame is not a finite"},
        CheckCase{"nan_position", [](Draw& d, SpriteId s) { d.sprite(s, 0, 0, std::nan("")); }, "not finite"},
        CheckCase{"infinite_vertex", [](Draw& d, SpriteId) { d.line(0, 0, INFINITY, 1, 2, kWhite, 1); }, "not finite"},
        CheckCase{"freed_target", [](Draw& d, SpriteId) {
                    const TargetId target = d.create_target(4, 4);
                    // A freed id is reported as freed, while one that was never created, such as
                    // 99 below, is unknown.
                    d.free_target(target);
                    d.target(target, 0, 0);
                  }, "freed target"},
        CheckCase{"unknown_target", [](Draw& d, SpriteId) { d.set_target(99); }, "unknown target 99"},
        CheckCase{"reset_without_set", [](Draw& d, SpriteId) { d.reset_target(); }, "no target is set"},
        CheckCase{"set_twice", [](Draw& d, SpriteId) {
                    d.set_target(d.create_target(4, 4));
                    d.set_target(d.create_target(4, 4));
                    d.reset_target();
                  }, "still set; reset_target() first"},
        CheckCase{"left_set", [](Draw& d, SpriteId) { d.set_target(d.create_target(4, 4)); }, "frame ended with target"},
        CheckCase{"blur_into_itself", [](Draw& d, SpriteId) {
                    const TargetId target = d.create_target(4, 4);
                    d.blur(target, target, 0.25, 0);
                  }, "both target"},
        CheckCase{"zero_target", [](Draw& d, SpriteId) { d.create_target(0, 4); }, "a target of 0x4"}));

TEST(CheckedDrawingLog, KeepsTheFirstErrorsWithCallNumbersAndCountsTheRest) {
  Assets assets;
  std::string error;
  VideoOptions o;
  o.no_draw = true;
  auto video = Video::open(o, error);
  View view;
  Draw draw(video->backend(), assets, view);
  video->begin_frame(view);                  // call 1
  draw.sprite(0, 0, 0, 0);                   // call 2
  // With the call above this makes 31 errors: the first 20 are kept and the other 11 become one
  // closing line, 21 entries in all.
  for (int i = 0; i < 30; ++i) draw.sprite(i, 0, 0, 0);
  const auto errors = video->check_errors();
  ASSERT_EQ(errors.size(), 21u);
  // The empty Assets knows no sprite, so even id 0 is unknown. begin_frame() took number 1.
  EXPECT_EQ(errors.front(), "call 2, image: unknown sprite 0");
  EXPECT_EQ(errors.back(), "and 11 more");
  EXPECT_FALSE(video->save_screenshot("x.png", error));
  EXPECT_EQ(video->renderer_name(), "none");
}

}  // namespace
}  // namespace pp
