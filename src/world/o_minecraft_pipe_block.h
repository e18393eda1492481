#pragma once
// o_minecraft_pipe_block: one 88-pixel block of a block-world gate's columns; x, y is its top
// left. Stone and field blocks stay put; gravel falls onto the block below it, searching for
// that support every 10 frames. The bird smashes a block it flies into and is hurt by it; a
// bomb's blast removes the blocks around it (minecraft_bomb_blast).
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_minecraft_pipe_block final : kind<o_minecraft_pipe_block> {
  static constexpr std::string_view kName = "o_minecraft_pipe_block";
  PP_FIELDS((Text, type, "?"),      // "stone", "field", "field_b" (a block on top), "gravel", "?"
            (Flag, static_, true),  // "static": stays put; gravel falls
            (Number, y_speed),
            (Number, x_speed),                       // stays 0
            (Ref<o_minecraft_pipe_block>, nearest),  // the support a gravel block falls onto
            (Number, dungeon_percent, -1),           // its own darkness, once captured
            (Count, im))                             // image frame 0 to 4

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();

  bool gravel() const { return !static_; }
  // Smashed by the bird or a blast: sound and block pieces; hurt says the bird flew into it.
  void smash(bool by_bird);

 private:
  void decide();
  void find_support(double below);
  void fall();
  bool bird_inside() const;
  double floor_row() const;
};

// Makes a block at (x, y) of that type; "?" lets the block decide.
void create_block(World& world, double x, double y, std::string_view type, bool is_static);

}  // namespace pp
