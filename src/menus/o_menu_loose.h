#pragma once
// o_menu_loose: the lose menu, made when the level clock runs out ("loose": lose). It halts the
// level (every other entity is frozen) and shows the time-out over black; its board of letter
// boxes and its retry and back-to-menu buttons come with the lose menu itself.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu_loose final : kind<o_menu_loose> {
  static constexpr std::string_view kName = "o_menu_loose";
  static constexpr Single kSingle = Single::warn;

  PP_FIELDS((Number, ido))  // seconds since the menu opened ("ido": time)

  void on_create();
  void on_step();
  void on_draw_screen();
};

}  // namespace pp
