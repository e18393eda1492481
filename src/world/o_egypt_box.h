#pragma once
// The Egypt level's box on its rope. It waits beyond the right edge, then hangs once behind a
// lower pipe; a tap on it or a blast near it breaks it into a fallen rope and five pieces.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

class World;

struct o_spelunky final : kind<o_spelunky> {
  static constexpr std::string_view kName = "o_spelunky";
  PP_FIELDS((Count, ttl),       // frames of play until it is placed
            (Flag, crt, true),  // still parked beyond the right edge
            (Flag, explosion))  // a blast was near: it breaks this frame

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();

  void place();
  void smash();
};

// What is left hanging when the box breaks.
struct o_spelunky_rope final : kind<o_spelunky_rope> {
  static constexpr std::string_view kName = "o_spelunky_rope";
  void on_create();
  void on_step();
  void on_draw();
};

struct o_spelunky_particle final : kind<o_spelunky_particle> {
  static constexpr std::string_view kName = "o_spelunky_particle";
  PP_FIELDS((Count, im),  // which piece, 0 to 4
            (Number, rot),
            (Number, rot_speed),  // degrees per frame
            (Number, x_speed),
            (Number, y_speed))

  void on_create();
  void on_step();
  void on_draw();
};

// A blast at (x, y): every box within its reach breaks.
void egypt_box_blast_at(World& world, double x, double y);

}  // namespace pp
