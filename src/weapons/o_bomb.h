#pragma once
// The bomb. o_bomb_hud is its belt item: tapped, it becomes an o_bomb that follows the finger.
// Let go above the ground line, the bomb sets robbanhat, and its next step makes the blast:
// the bird within reach gets a hit number and is thrown by the o_explosion, and the pipes test
// the bomb themselves while robbanhat is 1. Let go on the ground line or below, it falls away
// without effect.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"

namespace pp {

struct o_bomb_hud final : kind<o_bomb_hud, a_hud> {
  static constexpr std::string_view kName = "o_bomb_hud";
  PP_FIELDS((Number, time_sin),  // bobbing clock of the block-world look
            (Number, im))        // animation frame

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();
};

struct o_bomb final : kind<o_bomb> {
  static constexpr std::string_view kName = "o_bomb";
  PP_FIELDS((Number, scale, 1),
            (Flag, robbanhat),  // let go above the ground: the next step explodes ("may explode")
            (Flag, destroy),    // exploded: removed at the next step (Entity::destroy() removes)
            (Flag, esik),       // thrown away, falling ("falls")
            (Number, x_speed),
            (Number, y_speed),
            (Number, depth_cel),     // depth the falling bomb eases to ("cel": target)
            (Number, rot),           // tilt while held, degrees
            (Number, im),            // fuse frame
            (Number, minecraft_im),  // block-world hand frame
            (Number, mouse_prev_x),  // the finger's world x a frame ago
            (Flag, hiton),           // the target ring shows
            (Number, hitsize),
            (Number, hitrot))

  void on_create();
  void on_destroy();
  void on_step();
  void on_pointer_released();
  void on_draw();

  bool held() const { return !robbanhat && !destroy && !esik; }

 private:
  void explode();
  void stop_fuse();
};

}  // namespace pp
