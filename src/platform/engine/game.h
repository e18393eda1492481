#pragma once
// What the program needs of the game it runs. The game implements this once and main() hands
// it to the program; nothing under src/platform knows the game in any other way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/world.h"

namespace pp {

class FieldVisitor;
struct GameState;

class Game {
 public:
  virtual ~Game() = default;

  // The rooms in their order; the first one runs start-up.
  virtual std::vector<Room> rooms() = 0;
  // The state every entity reaches through g(); it lives for the whole run.
  virtual GameState* state() = 0;
  // Gives every game-state field its first value again (restart_game).
  virtual void reset_state() = 0;
  // Hands every game-state field to the inspector, in catalogue order.
  virtual void show_state(FieldVisitor& v) const = 0;
  // The tilt-parallax factors that the drawing phase shifts parallax entities by.
  virtual const double* parallax_x() const = 0;
  virtual const double* parallax_y() const = 0;
  // The rooms of a benchmark scene that the game plays itself, to run instead of rooms(); none
  // when the game has no scene of that name. level is the scene's --level.
  virtual std::vector<Room> bench_rooms(const std::string& scene, int64_t level) {
    (void)scene;
    (void)level;
    return {};
  }
  // --autoplay: the game's own player. Called before every frame with the world as the last
  // frame left it; adds the pointer events it makes this frame, which enter the game where a
  // person's do. level is the --level given, which it plays again and again.
  // --calm: flashing and shaking reduced for the whole run, whatever the player's setting.
  virtual void force_calm() {}
  virtual void autoplay(Ctx& ctx, std::optional<int64_t> level, std::vector<PointerEvent>& out) {
    (void)ctx;
    (void)level;
    (void)out;
  }
};

}  // namespace pp
