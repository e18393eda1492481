#pragma once
// o_bonus_level_loose_fade_in: the bonus level lost. No lose menu: 45 frames on, a black fade
// covers the view; then the timer restarts without a star, "bonus_level" reports the loss and
// the map opens on level 0, whose lock slides back into place.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_bonus_level_loose_fade_in final : kind<o_bonus_level_loose_fade_in> {
  static constexpr std::string_view kName = "o_bonus_level_loose_fade_in";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Count, ido),   // frames since the clock ran out
            (Number, alp))  // the black overlay's opacity

  void on_create();
  void on_step();
  void on_draw_screen();

 private:
  void open_map();
};

}  // namespace pp
