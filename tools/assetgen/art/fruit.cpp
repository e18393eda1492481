// Fruit slicing: the four fruits whole and halved, the cut mark, and the fruit level's
// backdrop.
#include <cmath>

#include "../art.h"

namespace assetgen {

namespace {

// Keeps only the pixels on one side of the vertical line x = cx (side -1 left, +1 right).
void keep_side(Image& c, double cx, int side) {
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if ((x + 0.5 - cx) * side < 0) c.set(x, y, kNone);
}

// The whole fruit, by its style: an apple with stem and leaf, a dimpled orange, a striped
// melon, a lemon with pointed ends.
void whole(Art& a, const Ramp& r, double rx, double ry) {
  Image& c = a.c;
  const double cx = a.cx(), cy = a.cy();
  const std::string style = a.style();
  if (style == "lemon") {
    c.shaded_ellipse(cx, cy, rx, ry, r);
    c.polygon({{cx - rx - 1.5, cy}, {cx - rx + 1, cy - 1.5}, {cx - rx + 1, cy + 1.5}}, r[2]);
    c.polygon({{cx + rx + 1.5, cy}, {cx + rx - 1, cy - 1.5}, {cx + rx - 1, cy + 1.5}}, r[1]);
    return;
  }
  c.shaded_ellipse(cx, cy, rx, ry, r);
  if (style == "melon") {
    const Rgba stripe = ramp("green")[0];
    for (int k = -2; k <= 2; ++k) {
      const double x = cx + k * rx * 0.4;
      for (int y = static_cast<int>(cy - ry + 1); y <= static_cast<int>(cy + ry - 1); ++y) {
        const double t = (y + 0.5 - cy) / ry;
        const double bow = k * rx * 0.12 * (1 - t * t);
        if (c.get(static_cast<int>(x + bow), y).a > 0) c.set(static_cast<int>(x + bow), y, stripe);
      }
    }
  } else if (style == "orange") {
    const Rgba dimple = r[1];
    for (int i = 0; i < 6; ++i)
      c.set(static_cast<int>(cx - rx * 0.5 + a.rng.range(0, rx)),
            static_cast<int>(cy - ry * 0.2 + a.rng.range(0, ry * 0.9)), dimple);
    c.ellipse(cx + 0.5, cy - ry + 0.8, 1, 0.7, ramp("green")[2]);
  } else {  // apple
    c.rect(static_cast<int>(cx), static_cast<int>(cy - ry - 1), static_cast<int>(cx),
           static_cast<int>(cy - ry + 1), colour(Pal::brown_dark));
    c.polygon({{cx + 0.5, cy - ry}, {cx + 4, cy - ry - 2.5}, {cx + 2, cy - ry + 0.5}},
              ramp("green")[2]);
  }
}

// A half seen from three quarters: the shaded rind of its outer side, and the cut face as an
// upright oval across the cut (rind, pith, flesh, seeds or segments), so it reads as a piece
// of fruit and not as a flat half disc.
void half(Art& a, const Ramp& r, double rx, double ry, int side) {
  Image& c = a.c;
  const double cx = a.cx(), cy = a.cy();
  const std::string style = a.style();
  const Rgba flesh = colour(style == "melon"    ? Pal::red
                            : style == "orange" ? Pal::orange
                            : style == "lemon"  ? Pal::yellow
                                                : Pal::cream);
  const Rgba pith = colour(style == "melon" ? Pal::lime : Pal::white);
  Image body(c.w(), c.h());
  body.shaded_ellipse(cx, cy, rx, ry, r);
  keep_side(body, cx, side);
  c.paste(body, 0, 0);
  const double fx = cx - side * rx * 0.15, frx = std::max(2.0, rx * 0.72);
  c.ellipse(fx, cy, frx, ry, r[0]);
  c.ellipse(fx, cy, frx - 1, ry - 1, pith);
  c.ellipse(fx, cy, frx - 1.5, ry - 2, flesh);
  if (style == "orange" || style == "lemon") {
    for (int k = -1; k <= 1; ++k)
      c.rect(static_cast<int>(fx - frx + 2), static_cast<int>(cy + k * ry * 0.45),
             static_cast<int>(fx + frx - 2), static_cast<int>(cy + k * ry * 0.45), pith);
  } else {
    const Rgba seed = style == "melon" ? kInk : colour(Pal::brown_dark);
    for (int k = -1; k <= 1; k += 2) c.set(static_cast<int>(fx), static_cast<int>(cy + k * 2), seed);
    c.set(static_cast<int>(fx), static_cast<int>(cy), seed);
  }
}

void fruit(Art& a) {
  const Ramp r = a.pal("red");
  const double rx = a.W() / 2.0 - 1.5, ry = a.H() / 2.0 - 1.5;
  if (a.f == 0)
    whole(a, r, rx, ry);
  else
    half(a, r, rx, ry, a.f == 1 ? -1 : 1);
  a.c.outline(kInk);
}

// A thin white blade of light, widest in the middle.
void slash(Art& a) {
  for (int x = 0; x < a.W(); ++x) {
    const double t = static_cast<double>(x) / (a.W() - 1);
    const double half = a.cy() * std::sin(t * M_PI);
    for (int y = 0; y < a.H(); ++y) {
      const double d = std::abs(y + 0.5 - a.cy());
      if (d <= half) a.c.set(x, y, colour(Pal::pure_white, d <= half * 0.5 ? 1 : 0.6));
    }
  }
}

// A dojo wall at dusk: warm planks, dark beams and a paper window band.
void fruit_bg(Art& a) {
  const Ramp w = ramp("wood"), d = ramp("dusk");
  for (int y = 0; y < a.H(); ++y) {
    const Rgba band = d[y < a.H() / 3 ? 3 : y < a.H() * 2 / 3 ? 2 : 1];
    a.c.rect(0, y, a.W() - 1, y, band);
  }
  for (int x = 0; x < a.W(); x += 34) a.c.rect(x, 0, x + 3, a.H() - 1, w[0]);
  a.c.rect(0, a.H() - 40, a.W() - 1, a.H() - 1, w[1]);
  for (int x = 0; x < a.W(); x += 8) a.c.rect(x, a.H() - 40, x, a.H() - 1, w[0]);
  a.c.rect(0, 20, a.W() - 1, 23, w[0]);
  // The cover laid over the shadows: every other art pixel whole, the others at 0.6, so that
  // a shadow shows through it in the art's dither, on average as under the wall at 0.8.
  if (a.style() == "dither")
    for (int y = 0; y < a.H(); ++y)
      for (int x = 0; x < a.W(); ++x)
        if ((x + y) % 2 == 1) {
          Rgba px = a.c.get(x, y);
          px.a = static_cast<uint8_t>(std::lround(px.a * 0.6));
          a.c.set(x, y, px);
        }
}

}  // namespace

const RecipeList kFruitRecipes{{"fruit", fruit}, {"slash", slash}, {"fruit_bg", fruit_bg}};

}  // namespace assetgen
