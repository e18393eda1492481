#pragma once
// The inspector: what tests, tools and a developer see of the running game. --dump-state and
// --dump-state-at write it as JSON; in a window F3 (in a script `inspector`) shows it over
// the frame.
#include <nlohmann/json.hpp>

#include "platform/engine/types.h"

namespace pp {

class Assets;
class Draw;
class Game;
class View;
class World;

// The parts of the running game the inspector reads.
struct Inspected {
  const Game& game;
  const World& world;
  const View& view;
  const Assets& assets;
};

// {"state": every game-state field, "entities": live entities per kind, "view": {x, y, w, h,
// angle}, "window": {w, h}, "objects": every live entity oldest first, as {kind, id, x, y,
// depth, visible, fields}}. Flags are 0 or 1, secrets "(hidden)", handles the id of the
// entity they point at and assets their manifest name (null for none).
nlohmann::ordered_json inspect(const Inspected& game);

// The debug overlay: the kinds and their counts, and the entity under the pointer with its
// fields, in small text on translucent panels in the top-left corner.
class InspectorOverlay {
 public:
  void toggle() { on_ = !on_; }
  bool on() const { return on_; }
  // Draws in view pixels over the finished frame; pointer_x/y in window pixels.
  void draw(Draw& draw, FontId font, const Inspected& game, double pointer_x,
            double pointer_y) const;

 private:
  bool on_ = false;
};

}  // namespace pp
