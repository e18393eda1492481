#pragma once
// What the player does, as the game reads it during a frame.
#include <array>

#include "platform/engine/types.h"

namespace pp {

struct InputState {
  double window_x = 0, window_y = 0;  // pointer, in window pixels
  bool pressed = false;               // went down this frame
  bool released = false;              // went up this frame
  bool held = false;                  // is down
  std::array<bool, kKeyCount> key_pressed{};
  std::array<bool, kKeyCount> key_held{};
  double tilt_x = 0, tilt_y = 0, tilt_z = 0;  // about -1 to 1
  bool os_paused = false;  // sent to the background, minimised or not focused

  bool key_down(Key k) const { return key_held[static_cast<size_t>(k)]; }
  bool key_went_down(Key k) const { return key_pressed[static_cast<size_t>(k)]; }
};

// One pointer event in window pixels, as a finger or the mouse makes it: how a player that
// is not a person (--autoplay) touches the game.
struct PointerEvent {
  enum class Type { down, move, up };
  Type type = Type::move;
  double x = 0, y = 0;
};

}  // namespace pp
