#pragma once
// o_temp_continue_from_menu: the fade to black that leaves the main menu. For a returning
// player it ends on the level-select map; for a new game (start as a new player, or the
// tutorial button) it restarts the play room into level 1's intro.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_temp_continue_from_menu final : kind<o_temp_continue_from_menu> {
  static constexpr std::string_view kName = "o_temp_continue_from_menu";
  PP_FIELDS((Number, alp),           // opacity of the black overlay
            (Flag, to_level_intro))  // ends in the intro of `level` instead of the map

  void on_create();
  void on_step();
  void on_draw_screen();

 private:
  void arrive();
};

}  // namespace pp
