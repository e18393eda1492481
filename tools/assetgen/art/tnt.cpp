// TNT: the bundle of three sticks with its fuse (held: the spark burns; on the belt: unlit) and
// the planting marker that the hint shows over upper pipes.
#include <cmath>

#include "art.h"

namespace assetgen {

namespace {

// Three red sticks side by side, tied by a dark band, their paper ends on top. The bundle
// fills the canvas's width from row `top` down to the last row but one.
void draw_bundle(Image& c, int top) {
  const Ramp r = ramp("red");
  const Ramp paper = ramp("sand");
  const int w = c.w(), bottom = c.h() - 2;
  const int stick = (w - 2) / 3;
  const int x0 = (w - 3 * stick) / 2;
  for (int s = 0; s < 3; ++s) {
    const int a = x0 + s * stick, b = a + stick - 1;
    // The middle stick stands a row higher: a bundle, not a brick.
    const int t = top + (s == 1 ? 0 : 1);
    c.rect(a, t, b, bottom, r[1]);
    c.rect(a + 1, t + 1, a + 1, bottom - 1, r[2]);  // light from the left
    c.rect(b, t, b, bottom, r[0]);
    c.rect(a, t, b, t, paper[2]);  // the cut end
    c.set(a + 1, t, paper[3]);
  }
  const int band = top + (bottom - top) * 3 / 5;
  c.rect(x0, band, x0 + 3 * stick - 1, band + 1, colour(Pal::brown_dark));
  c.rect(x0, band, x0 + 3 * stick - 1, band, colour(Pal::brown));
}

// The fuse rises from the middle stick and bends right; lit, a spark flickers at its tip (the
// frames loop, so the fuse never burns down).
void draw_fuse(Image& c, int top, bool lit, int frame) {
  const int cx = c.w() / 2;
  const Rgba cord = colour(Pal::grey_light);
  int tip_x = cx, tip_y = top - 1;
  for (int i = 0; i < 4; ++i) {
    tip_x = cx + (i >= 2 ? i - 1 : 0);
    tip_y = top - 1 - i;
    c.set(tip_x, tip_y, cord);
  }
  if (!lit) {
    c.set(tip_x, tip_y, colour(Pal::grey));
    return;
  }
  // The spark: a hot core and rays that turn from frame to frame.
  const Rgba core = colour(frame % 2 ? Pal::pure_white : Pal::yellow);
  c.set(tip_x, tip_y - 1, core);
  const int rays[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {1, 0}};
  const auto& ray = rays[frame % 4];
  c.set(tip_x + ray[0], tip_y - 1 + ray[1], colour(Pal::orange));
  if (frame % 3 != 2) c.set(tip_x - ray[0], tip_y - 1 - ray[1], colour(Pal::yellow));
  if (frame % 4 == 1) c.set(tip_x + 2, tip_y - 2, colour(Pal::fire));
}

// s_tnt (held, 8 frames, lit) and s_tnt_hud (the belt item, `hud=1`, unlit).
void tnt_stick(Art& a) {
  const bool hud = a.e.num("hud") != 0;
  const int top = hud ? 5 : 6;
  draw_bundle(a.c, top);
  a.c.outline(kInk);
  draw_fuse(a.c, top, !hud, a.f);
}

// The planting marker: a ring cut into four arcs, and the bundle in its middle.
void tnt_hint(Art& a) {
  const Rgba ring = ramp("red")[2];
  const Rgba rim = colour(Pal::pure_white);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double dx = x + 0.5 - a.cx(), dy = y + 0.5 - a.cy();
      const double d = std::hypot(dx, dy);
      // Gaps at the four diagonals, where the arrows do not point.
      const bool gap = std::abs(std::abs(dx) - std::abs(dy)) < 2.5;
      if (d > 9 && d < 11.2 && !gap) a.c.set(x, y, d > 10.2 ? rim : ring);
    }
  Image bundle(8, 10);
  draw_bundle(bundle, 2);
  bundle.outline(kInk);
  a.c.paste(bundle, static_cast<int>(a.cx()) - 4, static_cast<int>(a.cy()) - 5);
  a.c.outline(kInk);
}

const RecipeList kTntRecipes{{"tnt_stick", tnt_stick}, {"tnt_hint", tnt_hint}};

}  // namespace

}  // namespace assetgen
