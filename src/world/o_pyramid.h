#pragma once
// A pyramid far behind the Egypt level's dunes: it slides by at half the world's speed and
// comes round again from beyond the right edge.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_piramis final : kind<o_piramis> {
  static constexpr std::string_view kName = "o_piramis";

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
