// The plant shooter: the pea-shooting plant in its parts (a tall stem on a leafy foot, the
// head with its eyes, the round snout that turns toward the aim, the leaf at its back), its
// belt item, and the crosshair pieces that close in on the aim.
#include <cmath>

#include "../art.h"

namespace assetgen {

namespace {

// The foot stands at the bottom of its canvas; its stem reaches up to where the head sits.
void plant_foot(Art& a, const Ramp& g) {
  const double mid = a.cx();
  const int bottom = a.H() - 1;
  for (int y = 1; y < bottom - 2; ++y) {
    // A slight sway, so the stem is not a ruled line.
    const double sway = 0.8 * std::sin(y / 9.0);
    a.c.thick_line(mid + sway, y, mid + sway, y + 1, 3, g[1]);
    a.c.set(static_cast<int>(mid + sway) + 1, y, g[2]);
  }
  // Two broad leaves either side of the stem's base.
  for (int side = -1; side <= 1; side += 2) {
    const double tip = mid + side * (a.W() / 2.0 - 1);
    a.c.polygon({{mid, bottom - 1.0},
                 {mid + side * 3.0, bottom - 6.0},
                 {tip, bottom - 5.0},
                 {mid + side * 6.0, bottom - 1.0}},
                g[1]);
    a.c.line(static_cast<int>(mid), bottom - 2, static_cast<int>(tip - side), bottom - 5, g[2]);
  }
  a.c.ellipse(mid, bottom - 1, 3, 1.5, g[0]);
}

// The head, seen from the front: a shaded ball with two big eyes and a brow.
void plant_head(Art& a, const Ramp& g) {
  const double cx = a.cx(), cy = a.cy();
  a.c.shaded_ellipse(cx, cy, a.W() / 2.0 - 1.5, a.H() / 2.0 - 1.5, g);
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * 3.5, ey = cy - 1;
    a.c.ellipse(ex, ey, 2.2, 2.8, kWhite);
    a.c.rect(static_cast<int>(ex), static_cast<int>(ey) - 1, static_cast<int>(ex),
             static_cast<int>(ey) + 1, kInk);
  }
  a.c.line(static_cast<int>(cx) - 6, static_cast<int>(cy) - 5, static_cast<int>(cx) - 2,
           static_cast<int>(cy) - 4, g[0]);
  a.c.line(static_cast<int>(cx) + 2, static_cast<int>(cy) - 4, static_cast<int>(cx) + 6,
           static_cast<int>(cy) - 5, g[0]);
}

// The snout: frame 0 the muzzle, a round barrel seen end on, dark inside; frame 1 a plain
// piece of the neck that joins it to the head.
void plant_mouth(Art& a, const Ramp& g) {
  const double r = std::min(a.W(), a.H()) / 2.0 - 1;
  if (a.f == 1) {
    a.c.shaded_ellipse(a.cx(), a.cy(), r - 0.5, r - 0.5, g);
    return;
  }
  a.c.shaded_ellipse(a.cx(), a.cy(), r, r, g);
  a.c.ellipse(a.cx(), a.cy(), r - 1.5, r - 1.5, g[0]);
  a.c.ellipse(a.cx() + 0.5, a.cy() + 0.5, r - 3, r - 3, kInk);
}

void plant_leaf(Art& a, const Ramp& g) {
  const double cy = a.cy();
  a.c.polygon({{1, cy}, {a.W() * 0.35, 1}, {a.W() - 1.5, cy - 1}, {a.W() * 0.4, a.H() - 1.5}},
              g[1]);
  a.c.polygon({{2, cy}, {a.W() * 0.35, 2}, {a.W() - 3.0, cy - 1}}, g[2]);
  a.c.line(1, static_cast<int>(cy), a.W() - 3, static_cast<int>(cy) - 1, g[0]);
}

// The belt item: the plant in a little pot, nodding its head over the four frames.
void plant_item(Art& a, const Ramp& g) {
  const Ramp pot = ramp("orange");
  const int nod = (a.f == 1 || a.f == 2) ? 1 : 0;
  a.c.panel(3, a.H() - 6, a.W() - 4, a.H() - 1, pot, 1);
  a.c.rect(7, 9, 8, a.H() - 6, g[1]);
  a.c.polygon({{8, a.H() - 7.0}, {2, a.H() - 10.0}, {6, a.H() - 7.0}}, g[2]);
  a.c.shaded_ellipse(7, 6 + nod, 5, 4.5, g);
  a.c.shaded_ellipse(12.5, 6 + nod, 2.5, 2.5, g);
  a.c.set(13, 6 + nod, kInk);
  a.c.set(6, 4 + nod, kWhite);
  a.c.set(6, 5 + nod, kInk);
}

void plant(Art& a) {
  const Ramp g = ramp("green");
  const std::string part = a.e.str("part");
  if (part == "foot")
    plant_foot(a, g);
  else if (part == "mouth")
    plant_mouth(a, g);
  else if (part == "head")
    plant_head(a, g);
  else if (part == "leaf")
    plant_leaf(a, g);
  else
    plant_item(a, g);
  a.c.outline(kInk);
}

const RecipeList kPlantRecipes{{"plant", plant}};

}  // namespace

}  // namespace assetgen
