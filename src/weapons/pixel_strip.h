#pragma once
// Streaks drawn in the art's 4x pixels: the slingshot bird's flight and the fruit blade are
// shapes the game works out each frame, laid down here as blocks on the view's art grid with
// their opacity in a few flat steps, so that they sit among the sprites instead of as smooth
// polygons.
#include <array>
#include <span>

#include "platform/engine/types.h"

namespace pp {

class Draw;
class View;

// A convex quad (corners in order, either way round) and its opacity.
struct StripQuad {
  std::array<Vec2, 4> corner;
  double alpha;
};

// Every art pixel whose centre lies inside a quad takes that quad's opacity (the strongest
// where quads meet), rounded to one of `steps` levels up to `peak`; a row's equal pixels go
// as one rectangle.
void draw_pixel_strip(
    Draw& d, const View& v, std::span<const StripQuad> quads, Color c, double peak, int steps);

}  // namespace pp
