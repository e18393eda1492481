#pragma once
// The persistent game state: the game-wide fields every part of the game shares, under
// their catalogue names. It lives for the whole run; room restarts keep it.
#include <array>
#include <string>

#include "platform/entity.h"

namespace pp {

struct GameState {
  // ---- View and world geometry ----
  double view_x = 0, view_y = 0;
  double doles = 0.18;   // vertical tilt-parallax factor ("doles": tilt)
  double doles_x = 0;    // horizontal tilt-parallax factor

  // Calls v(name, field) for every field, in catalogue order (for --dump-state).
  template <class V>
  void visit(V&& v) {
    v("view_x", view_x);
    v("view_y", view_y);
    v("doles", doles);
    v("doles_x", doles_x);
  }
};

}  // namespace pp
