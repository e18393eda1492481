#pragma once
// o_menu_effect: the rays that turn slowly behind the title while the main menu waits. The menu
// makes them and tells them to fade when a game starts.
#include <string_view>

#include "menus/tuning.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu_effect final : kind<o_menu_effect> {
  static constexpr std::string_view kName = "o_menu_effect";
  PP_FIELDS((Number, rot),                        // degrees
            (Number, alpha, tuning::kRaysAlpha),  // opacity
            (Flag, fading))                       // told to fade: then it goes

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
