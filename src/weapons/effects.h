#pragma once
// The small effects that weapons, pipes and the vase scatter: each is made at a point by its
// maker, which may set the fields below right after, moves by simple rules, draws one sprite
// and removes itself. None reports back.
//
//   o_vase_par, o_vase_smoke  shards and the puff of a broken vase
//   o_particle2               a rock fragment (the rock's hit)
//   o_particle3               a tomato drip (the splat on the bird)
//   o_smoke_1                 ground dust under a falling pipe piece    } both an a_puff
//   o_smoke_explosion         the puff where the bird struck a pipe     }
//   o_csobban                 a falling piece's splash on the ocean level ("csobban": splashes)
//   o_slap_anim               the smack where a falling piece struck the bird
// The pipe debris o_particle lives with the pipes (level/pipes.h).
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

class World;

struct o_vase_par final : kind<o_vase_par> {
  static constexpr std::string_view kName = "o_vase_par";
  PP_FIELDS((Count, im),  // which shard, 0 to 7
            (Number, rot),
            (Number, rot_speed),  // degrees per frame
            (Number, x_speed),
            (Number, y_speed))

  void on_create();
  void on_step();
  void on_draw();
};

struct o_vase_smoke final : kind<o_vase_smoke> {
  static constexpr std::string_view kName = "o_vase_smoke";
  PP_FIELDS((Number, im),   // puff frame, +1 per frame; gone at 16
            (Number, rot),  // a multiple of 90
            (Number, x_speed),
            (Number, y_speed))

  void on_create();
  void on_step();
  void on_draw();
};

// Falling bits that sink toward a depth of their own and leave below or behind the view.
struct o_particle2 final : kind<o_particle2> {
  static constexpr std::string_view kName = "o_particle2";
  PP_FIELDS((Number, x_speed),
            (Number, y_speed),
            (Count, im),
            (Number, depth_cel),  // depth it eases to ("cel": target)
            (Number, angle_speed),
            (Number, image_angle),
            (Number, scale, 1))  // of the rock's own size; its maker sets it

  void on_create();
  void on_step();
  void on_draw();
};

struct o_particle3 final : kind<o_particle3> {
  static constexpr std::string_view kName = "o_particle3";
  PP_FIELDS(
      (Number, x_speed), (Number, y_speed), (Count, im), (Number, depth_cel), (Number, scale, 1))

  void on_create();
  void on_step();
  void on_draw();
};

// A puff of the explosion sprite that drifts, plays its frames at half speed and goes: the
// ground's dust (o_smoke_1) and a hit's impact smoke (o_smoke_explosion) differ only in where
// they start and how they spread.
struct a_puff : kind<a_puff> {
  static constexpr std::string_view kName = "a_puff";
  PP_FIELDS((Number, rot),  // a multiple of 90
            (Number, x_speed),
            (Number, y_speed),
            (Number, img),  // puff frame, +0.5 per frame; gone at 16
            (Number, scale, 1))

  void on_step();
  void on_draw();
};

struct o_smoke_1 final : kind<o_smoke_1, a_puff> {
  static constexpr std::string_view kName = "o_smoke_1";
  void on_create();
};

struct o_smoke_explosion final : kind<o_smoke_explosion, a_puff> {
  static constexpr std::string_view kName = "o_smoke_explosion";
  void on_create();
};

struct o_csobban final : kind<o_csobban> {
  static constexpr std::string_view kName = "o_csobban";
  PP_FIELDS((Number, im),  // splash frame, +0.5 per frame; gone after 10.5
            (Number, scale, 1))

  void on_create();
  void on_step();
  void on_draw();
};

struct o_slap_anim final : kind<o_slap_anim> {
  static constexpr std::string_view kName = "o_slap_anim";
  PP_FIELDS((Number, im),       // smack frame, +0.5 per frame; gone at 4
            (Number, dir_vis))  // drawing angle, a multiple of 90

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
