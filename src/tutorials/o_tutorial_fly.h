#pragma once
// The fly tutorial, on level 7: one card, ordinary rocks and bombs on the belt, and a tutorial
// fly every 80 frames. A fly the bird eats heals it and the tutorial goes on; a fly blown up by
// a bomb, or one that slips past the bird, ends it. Its end lets flies into the bonus level
// ("fly_enable"). No bonus weapon.
// o_tut_fly: the tutorial's fly, drawn toward the bird once near it.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"

namespace pp {

struct o_tutorial_fly final : kind<o_tutorial_fly, a_tutorial> {
  static constexpr std::string_view kName = "o_tutorial_fly";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Count, ido),           // frames since creation
            (Flag, text_on, true),  // 1 until a fly is blown up or slips past
            (Number, text_alp),     // the card's opacity
            (Number, fly_y),        // the height the flies come at
            (Flag, next_bomb))      // the next item is a bomb (rock and bomb in turn)

  void on_create();
  void on_step();
  void on_draw();
};

struct o_tut_fly final : kind<o_tut_fly> {
  static constexpr std::string_view kName = "o_tut_fly";
  PP_FIELDS((Number, start_y),  // the line it wobbles about
            (Number, y_speed),
            (Count, f),        // frames alive
            (Number, im),      // wing frame
            (Number, view_x))  // the view's x a frame ago, which it follows

  void on_create();
  void on_step();
  void on_draw();

 private:
  bool eaten();
  bool blown_up();
};

}  // namespace pp
