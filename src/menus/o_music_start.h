#pragma once
// o_music_start: starts the level's intro music when the level begins. After a tutorial it
// first lets the tutorial theme fade out.
#include <string_view>

#include "platform/engine/entity.h"

namespace pp {

struct o_music_start final : kind<o_music_start> {
  static constexpr std::string_view kName = "o_music_start";

  void on_create();
  void on_timer(int n);
};

}  // namespace pp
