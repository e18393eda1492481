#pragma once
// o_debug_reset: a hidden debug aid on the title of level 1. Held for a moment and let go it
// wipes the save; held past 100 frames it hands out 25 bonus stars.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_debug_reset final : kind<o_debug_reset> {
  static constexpr std::string_view kName = "o_debug_reset";
  PP_FIELDS((Text, state, "normal"),  // "normal", "ready" (a release wipes), "give" (25 stars)
            (Count, counter))         // frames held while ready

  void on_create();
  void on_step();
  void on_pointer_released();
  void on_draw_screen();

 private:
  bool finger_near() const;
  void wipe_save();
  void give_stars();
};

}  // namespace pp
