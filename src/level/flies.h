#pragma once
// Flies that heal the bird, and the prize star of the bonus level. The level controller
// launches the flies and makes the star.
//
// o_fly comes from the right toward the bird, homing on the height of the gate nearest to it;
// a blinking sign at the right edge warns of the first one still out of view. Caught by the
// bird it heals half a heart (o_fly_red and o_fly_red2 glow on the bird); a bomb's blast
// shoots it down into o_fly_particle pieces, and so do the fruit blade and a plant's burst.
#include <array>
#include <string_view>

#include "level/tuning.h"
#include "platform/engine/context.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// A fly coming from (x, y).
void create_fly(Ctx& ctx, double x, double y);
// The bonus level's prize star, at level start on level 0.
void create_bigstar(Ctx& ctx);

struct o_fly final : kind<o_fly> {
  static constexpr std::string_view kName = "o_fly";
  PP_FIELDS((Number, x_speed, tuning::kFlySpeed),
            (Number, y_speed),
            (Number, im, 1),  // wing frame, 1 to 6
            (Number, ido),    // frames alive ("ido": time)
            (Flag, first))    // drives the warning sign

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();

  // Three pieces, analytics "fly" with "heal" 0, and gone.
  void shot_down();

 private:
  bool eaten();
  bool shot_by_bomb();
  void update_warning();
};

// The heal glow on the bird: four rays turning, fading over two seconds. o_fly_red2 turns the
// other way.
struct o_fly_red : kind<o_fly_red> {
  static constexpr std::string_view kName = "o_fly_red";
  PP_FIELDS((Number, alp, 1),
            (Number, rot_speed, tuning::kFlyGlowTurn),  // degrees per frame
            (Number, rot_1),                            // turning one way: o_fly_red's rays
            (Number, rot_2))                            // turning the other: o_fly_red2's

  void on_create();
  void on_step();
  void on_draw();

 protected:
  bool turns_back_ = false;  // draws at rot_2
};

struct o_fly_red2 final : kind<o_fly_red2, o_fly_red> {
  static constexpr std::string_view kName = "o_fly_red2";
  void on_create() { turns_back_ = true; }
};

struct o_fly_particle final : kind<o_fly_particle> {
  static constexpr std::string_view kName = "o_fly_particle";
  PP_FIELDS((Number, x_speed),
            (Number, y_speed),
            (Count, im),  // which piece: 0 a wing, 1 the body
            (Number, image_angle),
            (Number, angle_speed),
            (Number, depth_cel))

  void on_create();
  void on_step();
  void on_draw();
};

// A sample of the blade (two segments through three points, every `step` pixels from each
// segment's start) lies within `reach` of the point.
bool blade_reaches(
    const std::array<Vec2, 3>& blade, double px, double py, double step, double reach);

}  // namespace pp
