#pragma once
// A play room holding one stand-in for the running level, over a fake game context, the real
// assets and the checking draw backend; open() loses the level and makes the lose menu.
#include <gtest/gtest.h>

#include <string>

#include "menus/o_menu_loose.h"
#include "support/drawn_fixture.h"

namespace pp::testing {

// The level that the lose menu halts: it counts its own steps.
struct o_level_stand_in final : kind<o_level_stand_in> {
  static constexpr std::string_view kName = "o_level_stand_in";
  int steps = 0;
  void on_step() { ++steps; }
};

class LoseMenuFixture : public DrawnFixture {
 protected:
  static constexpr double kViewW = 640, kViewH = 1136;

  LoseMenuFixture() : DrawnFixture(static_cast<int>(kViewW), static_cast<int>(kViewH)) {
    t.world.set_rooms({{"rm_play", [](World& w) { w.create<o_level_stand_in>(); }}});
    t.world.on_room_entered = [this](const std::string&) { ++rooms_entered; };
  }

  // Loses `level`, scrolled on to view_x, and makes the menu as the level controller does.
  o_menu_loose* open(int64_t level, double view_x = 5000) {
    t.g.level = level;
    t.world.start();
    rooms_entered = 0;
    t.view.x = view_x;
    t.world.create<o_menu_loose>();
    return menu();
  }
  o_menu_loose* menu() const { return t.world.first<o_menu_loose>(); }

  void press(double x, double y) {
    t.input.window_x = x;
    t.input.window_y = y;
    FrameInput in;
    in.pointer_pressed = true;
    frame(in);
  }
  void release(double x, double y) {
    t.input.window_x = x;
    t.input.window_y = y;
    FrameInput in;
    in.pointer_released = true;
    frame(in);
  }

  // The buttons' reference lines in this view.
  static constexpr double kRetryY = kViewH - 200, kBackY = kViewH - 50;

  int rooms_entered = 0;
};

}  // namespace pp::testing
