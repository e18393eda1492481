#pragma once
// The plant shooter of the garden level. The level controller (and the bonus level, when its
// prize is the plant shooter) makes the garden's map, o_pvz_map: once the level's intro is
// over it raises a plant that serves the whole level, so the belt stays hidden.
#include <string_view>

#include "level/level_parts.h"
#include "platform/engine/context.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_pvz_map final : kind<o_pvz_map> {
  static constexpr std::string_view kName = "o_pvz_map";
  static constexpr Single kSingle = Single::refuse;  // a second map is not made
  PP_FIELDS((Flag, started))                         // the plant is called up

  void on_step();
};

// create_pvz_map, which the level controller calls, is declared in level/level_parts.h.

}  // namespace pp
