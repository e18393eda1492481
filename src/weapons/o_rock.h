#pragma once
// The rock. o_rock_hud is its belt item: tapped, it becomes an o_rock that waits under the
// finger. A swipe upward throws it from the belt toward the bird, with a little aim
// assistance; any other swipe, or lifting the finger first, drops it behind the belt. When it
// has flown as far as the bird was from its start, an o_rock_exp judges the hit once.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"

namespace pp {

struct o_rock_hud final : kind<o_rock_hud, a_hud> {
  static constexpr std::string_view kName = "o_rock_hud";
  PP_FIELDS((Number, time_sin))  // bobbing clock of the block-world look

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();
};

struct o_rock final : kind<o_rock> {
  static constexpr std::string_view kName = "o_rock";
  PP_FIELDS((Number, screen_x),  // the touch point in view pixels at creation
            (Number, screen_y),
            (Number, s_y),  // launch height: just above the item on the belt
            (Number, start_x),
            (Number, start_y),
            (Flag, loves),    // launched ("loves": shot)
            (Flag, zuhan),    // dropped ("zuhan": falls)
            (Flag, tulment),  // past the bird's distance, hit test made ("tulment": went past)
            (Flag, pontos),   // precise shot: homes on the bird ("pontos": precise)
            (Number, spd),
            (Number, dir),  // degrees, counter-clockwise, 0 = right
            (Number, x_speed),
            (Number, y_speed),
            (Number, radius),  // from the flight's start to the bird
            (Number, depth_speed),
            (Number, depth_cel),  // depth a dropped rock eases to ("cel": target)
            (Number, angle_speed),
            (Number, rot),
            (Number, scale, 1),
            (Number, mouse_prev_x))  // the finger's world x a frame ago

  void on_create();
  void on_step();
  void on_pointer_released();
  void on_draw();

  bool waiting() const { return !loves && !zuhan; }

 private:
  void launch_or_drop();
  void launch(double swipe_dir);
  void drop();
  void fly();
  void refresh_radius();
};

struct o_rock_exp final : kind<o_rock_exp> {
  static constexpr std::string_view kName = "o_rock_exp";
  PP_FIELDS((Ref<o_rock>, owner),
            (Number, radius),   // hit radius, pixels
            (Number, erosseg),  // push ("erosseg": strength)
            (Number, dist),     // from the rock to the bird when made
            (Number, dir),      // ... and the direction, degrees
            (Number, d_x),      // where the smack is drawn: between rock and bird
            (Number, d_y),
            (Number, im, -1),   // smack frame; -1 until the test
            (Number, dir_vis))  // drawing angle, a multiple of 90

  void on_create();
  void on_step();
  void on_draw();

 private:
  void hit();
};

// Degrees from (x1, y1) to (x2, y2), counter-clockwise from the right, in [0, 360).
double point_direction(double x1, double y1, double x2, double y2);
// The launch direction after aim assistance, and whether it homes on the bird. Plain
// differences of the two angles, without wrapping.
struct RockAim {
  double dir;
  bool precise;
};
RockAim assist_aim(double swipe_dir, double bird_dir);

}  // namespace pp
