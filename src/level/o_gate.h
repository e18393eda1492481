#pragma once
// o_gate: an invisible marker at the centre of a gap. At its creation it makes the pipes above
// and below as the level's pipe strings say; when the bird passes it makes a new gate eight
// spacings on and goes. Also the course's set-up: the first gates and the pipe sprites.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct Ctx;
struct GameState;

struct o_gate final : kind<o_gate> {
  static constexpr std::string_view kName = "o_gate";
};

// Makes the first eight gates (the main menu when it closes for a level; two tutorials).
void create_pipes(Ctx& ctx);
// Sets pipe_sprite_pipe, _head, _crack and _particle from the level's theme.
void pipe_sprites(Ctx& ctx);

}  // namespace pp
