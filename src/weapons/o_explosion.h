#pragma once
// o_explosion: the blast picture that bombs, pipe breaks and slingshot-bird hits create; it
// pushes the bird away by its strength.
//
// A creator may set image and erosseg right after creating it: the push comes one frame
// later, in the timer phase.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_explosion final : kind<o_explosion> {
  static constexpr std::string_view kName = "o_explosion";

  PP_FIELDS((Number, img),           // animation frame, +0.5 per frame; ends at 16
            (Sprite, image),         // the blast sprite; creators may pick the larger one
            (Number, erosseg, 1.5),  // push on the bird ("erosseg": strength); 0.2 for pipe breaks
            (Number, dist),          // distance (at least 100) and direction to the bird
            (Number, dir),
            (Number, d_dir))  // drawing angle, a multiple of 90 degrees

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();
};

// The two blast pictures: the default one and the bomb's (and TNT's) larger one.
SpriteId explosion_sprite(const Assets& assets, bool large);

}  // namespace pp
