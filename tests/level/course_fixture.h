#pragma once
// A world with the game context, the game's assets, the level's damage values and pipe
// sprites, and a checking draw backend, for tests of gates, pipes and their pieces. Kinds are
// created directly; the bird is a bare o_ruvo that stays where it is put.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "shell/level_tables.h"
#include "support/fakes.h"

namespace pp::testing {

class CourseTest : public ::testing::Test {
 protected:
  CourseTest() {
    EXPECT_TRUE(t.assets.load(POBBIN_TEST_ASSET_DIR)) << t.assets.error();
    std::string unused;
    gfx.load(t.assets, unused);
    t.ctx.draw = &draw;
    t.view.w = 640;  // a portrait phone
    t.view.h = 1136;
    t.rng.seed(7);
    damage(t.g);
    pipe_sprites(t.ctx);
  }
  ~CourseTest() override { EXPECT_EQ(gfx.errors(), std::vector<std::string>{}); }

  // One frame, drawn through the checking backend.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      gfx.begin_frame(640, 1136);
      t.run_frame();
    }
  }
  o_ruvo& bird(double x, double y, double x_speed = 0, double y_speed = 0) {
    auto b = t.world.create<o_ruvo>(x, y);
    b->x_speed = x_speed;
    b->y_speed = y_speed;
    t.g.RUVO = b;
    return *b;
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    t.world.each<T>([&](T& e) { out.push_back(&e); });
    return out;
  }
  int plays_of(const std::string& prefix) const {
    int n = 0;
    for (const auto& p : t.audio.plays)
      if (t.assets.sound_info(p.sound).name.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  TestGame t;
  NullGraphics gfx;
  Draw draw{gfx, t.assets, t.view};
};

}  // namespace pp::testing
