#pragma once
// o_loose_retry: the lose menu's retry, a short fade to black that restarts the play room into
// the lost level's intro.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_loose_retry final : kind<o_loose_retry> {
  static constexpr std::string_view kName = "o_loose_retry";
  PP_FIELDS((Number, alp))  // opacity of the black overlay

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
