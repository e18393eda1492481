#pragma once
// A fixture whose game draws every frame through the checking backend with the real assets,
// on a view and window of the given size (a portrait phone unless told otherwise).
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "support/fakes.h"

namespace pp::testing {

class DrawnFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kThirtieth = 33333;  // microseconds

  explicit DrawnFixture(int view_w = 640, int view_h = 1136) : view_w_(view_w), view_h_(view_h) {
    EXPECT_TRUE(t.assets.load(POBBIN_TEST_ASSET_DIR)) << t.assets.error();
    std::string error;
    gfx.load(t.assets, error);
    t.ctx.draw = &draw;
    t.view.w = t.view.window_w = view_w;
    t.view.h = t.view.window_h = view_h;
    t.device.window_w_ = view_w;
    t.device.window_h_ = view_h;
  }

  // One frame, a thirtieth of a second on the game's clock unless told otherwise.
  void frame(const FrameInput& in = {}, int64_t micros = kThirtieth) {
    t.clock.micros_ += micros;
    gfx.begin_frame(view_w_, view_h_);
    t.world.frame(in);
    gfx.end_frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  TestGame t;
  NullGraphics gfx;
  Draw draw{gfx, t.assets, t.view};

 private:
  int view_w_, view_h_;
};

}  // namespace pp::testing
