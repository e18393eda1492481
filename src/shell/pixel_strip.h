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

// Four beams of light 90 degrees apart, turned by `angle` (degrees counter-clockwise, the
// first beam pointing up at 0) about (x, y), in white at most `alpha`: each beam widens and
// fades away from the middle and towards its sides, in bands of art pixels, as long as
// `scale` times a beam of 300 pixels.
void draw_pixel_rays(
    Draw& d, const View& v, double x, double y, double scale, double angle, double alpha);

}  // namespace pp
