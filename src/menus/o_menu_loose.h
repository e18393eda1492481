#pragma once
// o_menu_loose: the lose menu, made when the level clock runs out ("loose": lose). Its board
// and buttons come with the lose menu itself; until then it halts the level.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu_loose final : kind<o_menu_loose> {
  static constexpr std::string_view kName = "o_menu_loose";
  static constexpr Single kSingle = Single::warn;
};

}  // namespace pp
