#pragma once
// A level's belt without its controller: the course world with the game's assets, a view of
// 640 x 1136 at the origin whose window pixels are world pixels, and the pointer's press, hold
// and release.
#include <string>
#include <vector>

#include "level/course_fixture.h"
#include "platform/engine/world.h"
#include "weapons/a_hud.h"
#include "weapons/belt.h"
#include "weapons/o_slot.h"

namespace pp::testing {

class BeltTest : public CourseTest {
 protected:
  static constexpr double kGroundY = 684;

  BeltTest() {
    t.view.window_w = 640;
    t.view.window_h = 1136;
    t.g.GROUND_Y = kGroundY;
    t.g.level = 1;
    slot_sprites(t.ctx);
  }

  void point(double x, double y) {
    t.input.window_x = x;
    t.input.window_y = y;
  }
  void press(double x, double y) {
    point(x, y);
    FrameInput in;
    in.pointer_pressed = in.pointer_held = true;
    step(in);
  }
  void hold(double x, double y) {
    point(x, y);
    FrameInput in;
    in.pointer_held = true;
    step(in);
  }
  void release(double x, double y) {
    point(x, y);
    FrameInput in;
    in.pointer_released = true;
    step(in);
  }
  void step(const FrameInput& in = {}) {
    gfx.begin_frame(640, 1136);
    t.world.frame(in);
  }

  std::string sprite_name(SpriteId s) const {
    return s == kNoAsset ? "none" : t.assets.sprite_info(s).name;
  }

  // A slot at rest at (x, y) with the item T riding on it.
  template <class T>
  T& item_on_slot(double slot_x, double slot_y = kGroundY + 130) {
    auto slot = t.world.create<o_slot>(slot_x, slot_y);
    slot->item_created = true;
    return *t.world.create<T>(slot_x + 76, slot_y - 44);
  }
};

}  // namespace pp::testing
