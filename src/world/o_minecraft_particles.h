#pragma once
// The block world's particles: block debris (o_minecraft_block_particle), which falls and
// comes to rest on the ground line, and the square puffs of a burst (o_minecraft_bomb_particle),
// which drift up and fade through their frames.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_minecraft_block_particle final : kind<o_minecraft_block_particle> {
  static constexpr std::string_view kName = "o_minecraft_block_particle";
  PP_FIELDS((Number, x_speed),
            (Number, y_speed),
            (Count, im),    // 0-1 field, 2-3 stone, 4-5 gravel, 6-7 snowball, 8-9 egg
            (Colour, col))  // its tint: the darkness where it was thrown

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();
};

struct o_minecraft_bomb_particle final : kind<o_minecraft_bomb_particle> {
  static constexpr std::string_view kName = "o_minecraft_bomb_particle";
  PP_FIELDS((Number, x_speed),
            (Number, y_speed),
            (Number, im),  // frame; gone at 9
            (Colour, col),
            (Number, scale, 1),
            (Number, angle))  // a multiple of 90 degrees

  void on_create();
  void on_step();
  void on_draw();
};

// A burst of `count` puffs about (x, y) within `radius`, as a bomb throws them.
void burst_bomb_particles(Entity& from, double x, double y, int count, double radius);

}  // namespace pp
