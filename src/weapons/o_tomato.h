#pragma once
// The tomato. o_tomato_hud is its belt item: tapped, it becomes an o_tomato under the finger.
// An upward swipe throws it (aimed and tested like a thrown rock); a sideways or downward one,
// or a lift before the swipe is long enough, drops it behind the belt. A tomato that reaches
// the bird within 100 pixels makes the splat o_tomato_exp, which does no damage itself: while
// it lasts (TOMATO_EXP_ttl frames) each gate the bird comes to is moved off its gap, so the
// bird steers into the pipes. On the block-world level the tomato is an egg.
#include <string_view>

#include "level/o_gate.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"

namespace pp {

struct o_tomato_hud final : kind<o_tomato_hud, a_hud> {
  static constexpr std::string_view kName = "o_tomato_hud";
  PP_FIELDS((Number, time_sin))  // bobbing clock of the block-world look

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();
};

struct o_tomato final : kind<o_tomato> {
  static constexpr std::string_view kName = "o_tomato";
  PP_FIELDS((Number, screen_x),  // the touch point in view pixels, at creation
            (Number, screen_y),
            (Number, s_y),  // launch height: on the belt, under the item
            (Number, start_x),
            (Number, start_y),
            (Flag, loves),    // thrown ("lő": shoots)
            (Flag, zuhan),    // dropped ("falls")
            (Flag, tulment),  // reached the bird's distance; tested ("went past")
            (Flag, pontos),   // homes on the bird ("precise")
            (Number, spd),    // pixels per frame
            (Number, dir),    // flight direction, degrees
            (Number, x_speed),
            (Number, y_speed),
            (Number, radius),  // from the flight's start to the bird
            (Number, depth_speed),
            (Number, depth_cel),    // depth a dropped tomato eases to
            (Number, angle_speed),  // spin, degrees per frame
            (Number, rot),
            (Number, scale, 1))

  void on_create();
  void on_step();
  void on_pointer_released();
  void on_draw();

  bool waiting() const { return !loves && !zuhan; }

 private:
  void decide_launch();
  void launch(double swipe_dx, double swipe_dy);
  void drop();
  void fly();
  void reach_bird();

  double finger_prev_x_ = 0;  // the finger's world x a frame ago
};

struct o_tomato_exp final : kind<o_tomato_exp> {
  static constexpr std::string_view kName = "o_tomato_exp";
  PP_FIELDS((Ref<o_gate>, nearest),  // the gate shifted last
            (Number, im),            // splat frame, 0 to 7
            (Number, alpha, 1),
            (Number, erosseg, 12))  // push on the bird, pixels per frame

  void on_create();
  void on_step();
  void on_draw();

 private:
  void shift_nearest_gate();
};

}  // namespace pp
