#pragma once
// A fruit of the fruit-slicing phase (o_fruit_fruit) and the two halves a cut leaves
// (o_fruit_darab, "darab": piece). A fruit flies up from below the ground line and crosses
// from one side of the course to the other in depth; above the ground line the blade cuts it.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "platform/engine/types.h"

namespace pp {

class Assets;

struct o_fruit_fruit final : kind<o_fruit_fruit> {
  static constexpr std::string_view kName = "o_fruit_fruit";
  PP_FIELDS((Number, x_speed),
            (Number, y_speed),
            (Number, rot),        // degrees, 0 to 360
            (Number, rot_speed),  // degrees per frame, -10 to 10
            (Number, depth_cel),  // the depth it crosses to ("cel": target)
            (Number, depth_speed),
            (Flag, depth_speed_valid),  // set the first frame above the ground line
            (Number, scale, 1.2),
            (Sprite, image),       // one of the four fruits
            (Number, im),          // 0 whole; the halves show 1 and 2
            (Number, radius, 75),  // the blade cuts within this, pixels
            (Number, y_szorzo))    // lift factor, 1 to 1.5 ("szorzo": multiplier)

  void on_create();
  void on_step();
  void on_draw();
  // The fruit alone, without its glow (its shadow on the fruit level's backdrop).
  void draw_picture();

  // The blade went through it: the combo, the halves, the cut mark; the fruit goes.
  void cut();

 private:
  int64_t born_frame_ = 0;  // the cut test starts the frame after
};

struct o_fruit_darab final : kind<o_fruit_darab> {
  static constexpr std::string_view kName = "o_fruit_darab";
  PP_FIELDS((Sprite, image),
            (Number, im),  // 1 or 2: which half
            (Number, x_speed),
            (Number, y_speed),
            (Number, rot),
            (Number, rot_speed),
            (Number, depth_speed),
            (Number, scale, 1))

  void on_create();
  void on_step();
  void on_draw();
};

// The four fruit pictures, in their order (the fruit item is the third).
SpriteId fruit_sprite(const Assets& assets, int i);

}  // namespace pp
