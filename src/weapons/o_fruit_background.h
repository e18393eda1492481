#pragma once
// o_fruit_background: the fruit level's backdrop, scrolling by itself. The course casts black
// shadows on it (the pipes and their pieces, the bird, pipe debris, the fruits and their
// halves), and a second, translucent pass of the backdrop lies over the shadows, so that they
// show faintly through it, like a shadow theatre behind the course.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_fruit_background final : kind<o_fruit_background> {
  static constexpr std::string_view kName = "o_fruit_background";
  PP_FIELDS((Number, x))  // scroll offset, 0 to 1088

  void on_create();
  void on_end_step();
  void on_draw();

 private:
  void draw_backdrop(SpriteId bg, double alpha);
  void draw_shadows();
};

}  // namespace pp
