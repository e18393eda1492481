#pragma once
// o_fruit_slash: the white cut mark where the blade cut a fruit, a pipe or the bird. It rides
// with the view, widens, thins and fades in ten frames.
#include <string_view>

#include "level/level_parts.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

class World;

struct o_fruit_slash final : kind<o_fruit_slash> {
  static constexpr std::string_view kName = "o_fruit_slash";
  PP_FIELDS((Number, dir),  // degrees
            (Number, x_scale, 0.5),
            (Number, y_scale, 2),
            (Number, alp, 1))

  void on_create();
  void on_step();
  void on_draw();
};

// create_fruit_slash, which the pipes call, is declared in level/level_parts.h.

}  // namespace pp
