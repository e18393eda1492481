#pragma once
// o_plant_hud: the plant shooter's belt item. Tapped, it raises the plant 10 frames later and
// stays: it rides its slot as the slot slides away down, shown even while the belt hides.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"

namespace pp {

struct o_plant_hud final : kind<o_plant_hud, a_hud> {
  static constexpr std::string_view kName = "o_plant_hud";
  PP_FIELDS((Flag, mehet, true),  // not yet tapped ("mehet": may go)
            (Number, im))         // picture frame, 0 to 4

  void on_create();
  void on_step();
  void on_end_step();
  void on_pointer_pressed();
  void on_draw();
};

}  // namespace pp
