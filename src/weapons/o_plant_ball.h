#pragma once
// What the plant shoots. o_plant_ball flies into the scene toward its aim and bursts as an
// o_explosion_plant when it reaches the play plane (a pipe it is in stops it there); the burst
// hurts and pushes a bird within 100 pixels and cuts the nearest pipes either way.
// o_plant_smoke is the puff at the mouth; o_plant_ball_placs the splat a ball leaves on the
// garden's fence.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/tuning.h"

namespace pp {

struct o_plant_ball final : kind<o_plant_ball> {
  static constexpr std::string_view kName = "o_plant_ball";
  PP_FIELDS((Number, cel_x),  // aim
            (Number, cel_y),
            (Number, depth_speed, tuning::kBallDepthSpeed),
            (Number, x_speed),
            (Number, y_speed),
            (Number, gyorsulas),    // vertical acceleration ("gyorsulas": acceleration)
            (Flag, tulment),        // has reached the play plane ("tulment": went past)
            (Flag, oszlop),         // stopped by a pipe ("oszlop": column)
            (Number, szurke, 255),  // grey level after the burst ("szurke": grey)
            (Number, alp, 1))

  void on_create();
  void on_step();
  void on_draw();

 private:
  void take_aim();
  void burst();

  double last_view_x = 0;
};

struct o_explosion_plant final : kind<o_explosion_plant> {
  static constexpr std::string_view kName = "o_explosion_plant";
  PP_FIELDS((Number, dist),  // to the bird, at least 50
            (Number, dir),   // to the bird, degrees
            (Number, erosseg, tuning::kBurstStrength),
            (Number, img),  // smack frame
            (Number, rot))  // drawing angle, a multiple of 90

  void on_create();
  void on_step();
  void on_draw();

 private:
  void act();
  bool near_bird() const { return dist < tuning::kBurstReach; }
};

struct o_plant_smoke final : kind<o_plant_smoke> {
  static constexpr std::string_view kName = "o_plant_smoke";
  PP_FIELDS((Number, x_speed), (Number, y_speed), (Number, rot), (Number, im))

  void on_create();
  void on_step();
  void on_draw();
};

struct o_plant_ball_placs final : kind<o_plant_ball_placs> {
  static constexpr std::string_view kName = "o_plant_ball_placs";
  PP_FIELDS((Sprite, image),  // one of the three splats ("placs": splat)
            (Number, im),
            (Number, rot))

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
