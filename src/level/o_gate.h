#pragma once
// o_gate: an invisible marker at the centre of a gap. At its creation it makes the pipes above
// and below as the level's pipe strings say; when the bird passes it makes a new gate eight
// spacings on and goes. Also the course's set-up: the first gates and the pipe sprites.
//
// The bird steers by the gate with the smallest x, so a gate's y is the gap's centre after
// the theme offset. Classic mode (its controller makes its own first eight gates) uses the
// classic geometry; the block world snaps gates to its grid.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct Ctx;
struct GameState;

struct o_gate final : kind<o_gate> {
  static constexpr std::string_view kName = "o_gate";

  void on_create();
  void on_step();  // the pass test
};

// Makes the first eight gates (the main menu when it closes for a level; two tutorials).
void create_pipes(Ctx& ctx);
// Sets pipe_sprite_pipe, _head, _crack and _particle from the level's theme.
void pipe_sprites(Ctx& ctx);

// The level's two pipe strings. Each gate reads one character of each at pipe_str_offset
// (each string wrapping by its own length): "n" a normal pipe, "s" a steel one, anything else
// none. Level 0 takes the bonus level's strings from the game state.
struct PipeStrings {
  std::string_view upper, lower;
};
PipeStrings pipe_strings(const GameState& g);
// Makes the gate's pipes from the strings and advances pipe_str_offset by one.
void pipe_string(o_gate& gate);
// The gap centre of a gate made now, before any theme offset.
double new_gate_y(Ctx& ctx);

}  // namespace pp
