#pragma once
// OP_music: the level's music. Created by the level controller; two frames later it picks
// the level's pair of tracks (an intro and a loop), then hands the intro over to the loop
// and restarts the loop each time it ends. The main menu starts the intro.
#include <string_view>

#include "platform/engine/entity.h"

namespace pp {

struct OP_music final : kind<OP_music> {
  static constexpr std::string_view kName = "OP_music";

  bool chosen = false;  // the pair of this level is in snd_music_theme_intro / snd_music_theme

  void on_create();
  void on_timer(int n);
  void on_step();
};

}  // namespace pp
