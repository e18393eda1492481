#pragma once
// A small level for the HUD's tests: the game context of the fakes with a drawing that records
// what reaches the backend, and the HUD's sprites and fonts registered at their manifest sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/draw.h"
#include "platform/engine/graphics_backend.h"
#include "support/recording_backend.h"
#include "support/fakes.h"

namespace pp::testing {

class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    t.ctx.draw = &draw;
    t.view.w = 640;
    t.view.h = 1136;
    t.g.level = 1;
    t.g.timeleft = t.g.timeleft_max = 60;
  }

  // Registers a sprite or font under its manifest name and size.
  SpriteId sprite(const std::string& name, int frames, int w, int h, int ox = 0, int oy = 0) {
    return t.assets.add_sprite({name, frames, w, h, ox, oy, {}});
  }
  FontId font(const std::string& name, int w, int h) {
    return t.assets.add_font({name, w, h, '0', 11, -1, {}});
  }

  void run_frames(int n) {
    for (int i = 0; i < n; ++i) t.run_frame();
  }
  // One frame with a fresh record of its drawing.
  void draw_frame() {
    backend.images.clear();
    backend.fills.clear();
    t.run_frame();
  }

  TestGame t;
  RecordingBackend backend;
  Draw draw{backend, t.assets, t.view};
};

}  // namespace pp::testing
