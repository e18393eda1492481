#pragma once
// o_adreel_back: the dark overlay under a level-end advertisement. It waits for the advert to
// close, counts it, and hands out a reward video's bonus stars.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_adreel_back final : kind<o_adreel_back> {
  static constexpr std::string_view kName = "o_adreel_back";
  PP_FIELDS((Flag, video),    // a reward video was requested
            (Number, alpha),  // the overlay's opacity, 0 to 1
            (Flag, checked),  // the first check, 15 frames in, has passed
            (Flag, closing))  // the advert is gone: the overlay fades out

  void on_create();
  void on_step();
  void on_draw_screen();

 private:
  void check();
  void first_check(bool up);
};

}  // namespace pp
