// Reworked after looking at the weapons in play: the dizzy stars over a hit bird, the fruit
// combo's count, whose one-pixel strokes vanished into their outline, and the plant's
// crosshair, whose plain dark red was lost against the night skies.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../art.h"

namespace assetgen {

namespace {

// A five-point star of 5 x 5 art pixels, centred on (cx, cy), with its own ink outline: a
// star in front keeps its edge where it crosses one behind.
void pixel_star(Image& c, int cx, int cy, Rgba fill, Rgba shine) {
  static constexpr std::array<const char*, 5> kStar = {"..#..", ".###.", "#####", ".###.", ".#.#."};
  auto lit = [](int x, int y) {
    return x >= 0 && x < 5 && y >= 0 && y < 5 && kStar[static_cast<size_t>(y)][x] == '#';
  };
  for (int y = -1; y <= 5; ++y)
    for (int x = -1; x <= 5; ++x) {
      if (lit(x, y)) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) edge = edge || lit(x + dx, y + dy);
      if (edge) c.set(cx - 2 + x, cy - 2 + y, kInk);
    }
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (lit(x, y)) c.set(cx - 2 + x, cy - 2 + y, x == 2 && y <= 2 ? shine : fill);
}

// Three stars circling on a flat ellipse; over the frames they move one third of the way
// round, so the loop closes. The stars behind the head are darker and drawn first.
void dizzy_stars(Art& a) {
  constexpr int kStars = 3;
  const Ramp gold = ramp("gold");
  const double rx = a.cx() - 4, ry = a.cy() - 4;  // room for a star and its outline
  struct Placed {
    double x, y, front;
  };
  std::vector<Placed> stars;
  for (int k = 0; k < kStars; ++k) {
    const double ang = (k + static_cast<double>(a.f) / a.n) * 2 * M_PI / kStars;
    stars.push_back({a.cx() + std::cos(ang) * rx, a.cy() + std::sin(ang) * ry, std::sin(ang)});
  }
  std::sort(stars.begin(), stars.end(),
            [](const Placed& p, const Placed& q) { return p.front < q.front; });
  for (const Placed& s : stars) {
    const bool behind = s.front < -0.2;
    pixel_star(a.c, static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
               behind ? gold[1] : gold[2], behind ? gold[2] : gold[3]);
  }
}

// Lettering with strokes two glyph pixels wide: the text drawn twice, one glyph pixel apart,
// shaded from light at the top to dark at the bottom and outlined. Text too long for bold
// falls back to shaded_text, which fails the asset when even that does not fit.
void bold_label(Art& a) {
  const std::string t = frame_text(a);
  const Ramp r = a.pal("gold");
  int s = 1;
  while (Image::text_width(t, s + 1) + (s + 1) + 2 <= a.W() && 7 * (s + 1) + 2 <= a.H()) ++s;
  const int w = Image::text_width(t, s) + s, h = 7 * s;
  if (w + 2 > a.W() || h + 2 > a.H()) {
    shaded_text(a.c, t, a.cx(), a.cy(), r, 1);
    return;
  }
  const int x = static_cast<int>(std::lround(a.cx() - w / 2.0));
  const int y = static_cast<int>(std::lround(a.cy() - h / 2.0));
  Image layer(a.W(), a.H());
  for (int dx = 0; dx <= s; dx += s) layer.text(x + dx, y, t, kWhite, s);
  for (int yy = 0; yy < layer.h(); ++yy)
    for (int xx = 0; xx < layer.w(); ++xx) {
      if (!layer.get(xx, yy).a) continue;
      const double v = (yy - y) / static_cast<double>(h);
      layer.set(xx, yy, r[v < 0.35 ? 3 : v < 0.7 ? 2 : 1]);
    }
  layer.outline(kInk);
  a.c.paste(layer, 0, 0);
}

// One of the four crosshair pieces, drawn pointing right at its angle: its tip is at the left,
// toward the aim, so the four close in on it. A light upper edge and a white tip keep it
// visible on dark and red backdrops alike.
void crosshair(Art& a) {
  const Ramp r = ramp("pink");
  const double mid = a.H() / 2.0 - 0.5;  // the centre line runs between two pixel rows
  const int top = static_cast<int>(mid), right = a.W() - 2;
  a.c.polygon({{1, mid}, {5, mid - 3}, {5, mid + 3}}, r[1]);
  a.c.rect(5, top, right, top + 1, r[1]);
  a.c.line(5, top, right, top, r[2]);
  a.c.line(2, top, 4, top - 2, r[2]);
  a.c.rect(1, top, 1, top + 1, colour(Pal::pure_white));
  a.c.outline(kInk);
}

const RecipeList kPolishRecipes{
    {"dizzy_stars", dizzy_stars}, {"bold_label", bold_label}, {"crosshair", crosshair}};

}  // namespace

}  // namespace assetgen
