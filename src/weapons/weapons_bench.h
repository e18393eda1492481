#pragma once
// The weapons benchmark's load: a TNT chain always under way and the plant shooter up for
// the whole level. A finger held on the plant (an input script) keeps it shooting.
#include <string_view>

#include "platform/engine/entity.h"

namespace pp {

struct o_weapons_bench final : kind<o_weapons_bench> {
  static constexpr std::string_view kName = "o_weapons_bench";

  void on_create();
  void on_step();
};

}  // namespace pp
