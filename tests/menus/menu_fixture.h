#pragma once
// A play room with the bird and the main menu over a fake game context, the real assets and
// the checking draw backend, for the menu's tests.
#include <gtest/gtest.h>

#include <string>

#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "menus/o_menu.h"
#include "menus/o_splash2.h"
#include "support/drawn_fixture.h"
#include "tutorials/a_tutorial.h"

namespace pp::testing {

class MenuFixture : public DrawnFixture {
 protected:
  MenuFixture() {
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
  void save_won_level() { t.save_level_record(1, 2, 40); }
  int plays_of(const std::string& sound) const { return t.audio.plays_of(t.assets.sound(sound)); }

  int rooms_entered = 0;
};

}  // namespace pp::testing
