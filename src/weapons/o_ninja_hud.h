#pragma once
// o_ninja_hud: the fruit-slicing item of the belt, a melon. Tapped, it starts a fruit-slicing
// phase (o_fruit_foreground) and breaks in two halves that fly off the belt.
#include <string_view>

#include "platform/engine/entity.h"
#include "weapons/a_hud.h"

namespace pp {

struct o_ninja_hud final : kind<o_ninja_hud, a_hud> {
  static constexpr std::string_view kName = "o_ninja_hud";

  void on_pointer_pressed();
  void on_draw();
};

}  // namespace pp
