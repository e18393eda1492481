#pragma once
// A play room with the bird and the main menu over a fake game context, the real assets and
// the checking draw backend, for the menu's tests.
#include <gtest/gtest.h>

#include <string>

#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "menus/o_menu.h"
#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "shell/save_file.h"
#include "support/fakes.h"

namespace pp::testing {

// Stand-ins for kinds of later parts that the menu asks about by name.
struct o_splash2 final : kind<o_splash2> {
  static constexpr std::string_view kName = "o_splash2";
};
struct a_tutorial final : kind<a_tutorial> {
  static constexpr std::string_view kName = "a_tutorial";
};

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kThirtieth = 33333;  // microseconds

  MenuFixture() {
    EXPECT_TRUE(t.assets.load(POBBIN_TEST_ASSET_DIR)) << t.assets.error();
    std::string error;
    gfx.load(t.assets, error);
    t.ctx.draw = &draw;
    t.view.w = t.view.window_w = 640;
    t.view.h = t.view.window_h = 1136;
    t.world.set_rooms({{"rm_play", [this](World& w) {
                          t.g.RUVO = w.create<o_ruvo>(308, 450);
                          w.create<o_menu>();
                        }}});
    t.world.on_room_entered = [this](const std::string&) { ++rooms_entered; };
  }

  void start(int64_t autostart) {
    t.g.menu_autostart = autostart;
    pipe_sprites(t.ctx);  // as the level start does: the gates the intro lays out draw with them
    t.world.start();
  }
  o_menu* menu() const { return t.world.first<o_menu>(); }

  void frame(const FrameInput& in = {}, int64_t micros = kThirtieth) {
    t.clock.micros_ += micros;
    gfx.begin_frame(640, 1136);
    t.world.frame(in);
    gfx.end_frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void key(Key k) {
    FrameInput in;
    in.keys_pressed = {k};
    frame(in);
  }
  void pointer_at(double x, double y) {
    t.input.window_x = x;
    t.input.window_y = y;
  }
  void press(double x, double y) {
    pointer_at(x, y);
    FrameInput in;
    in.pointer_pressed = true;
    frame(in);
  }
  void release(double x, double y) {
    pointer_at(x, y);
    FrameInput in;
    in.pointer_released = true;
    frame(in);
  }
  void tap(double x, double y) {
    press(x, y);
    release(x, y);
  }
  // The centre of the start button, in view pixels.
  double start_x() const { return 320; }
  double start_y() const { return t.g.GROUND_Y + 49; }

  // A won level in the save file: the player has stars.
  void save_won_level() {
    t.save_real(kLevelSection, "star1", 2);
    t.save_real(kLevelSection, "time1", 40);
    t.save_string(kLevelSection, "check1", level_digest(t.g.HASH_PASSWORD, 1, 2, 40));
  }
  int plays_of(const std::string& sound) const { return t.audio.plays_of(t.assets.sound(sound)); }

  TestGame t;
  NullGraphics gfx;
  Draw draw{gfx, t.assets, t.view};
  int rooms_entered = 0;
};

}  // namespace pp::testing
