// The splash's logo: a black stencil cut in pieces whose letter-shaped holes let the sweeping
// light through, and the light itself, a soft band that the game turns across its path.
#include <algorithm>
#include <cmath>
#include <string>

#include "../art.h"

namespace assetgen {

namespace {

constexpr int kColumns = 3;  // pieces side by side make one row of the logo

// One piece of a row: the row's text is laid out over kColumns pieces, in strokes two glyph
// pixels wide, and this frame keeps its own third. Rows are '|'-separated in `text`.
void logo_stencil(Art& a) {
  const std::string rows = a.e.str("text");
  std::string row;
  int index = a.f / kColumns;
  size_t start = 0;
  for (int r = 0; r <= index; ++r) {
    const size_t bar = rows.find('|', start);
    row = rows.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    start = bar == std::string::npos ? rows.size() : bar + 1;
  }
  std::replace(row.begin(), row.end(), '_', ' ');
  const int wide = a.W() * kColumns, margin = a.H() / 8, side = wide / 10;
  int s = 1;
  while (Image::text_width(row, s + 1) + (s + 1) / 2 <= wide - 2 * side &&
         7 * (s + 1) <= a.H() - 2 * margin)
    ++s;
  Image holes(wide, a.H());
  const int x = (wide - Image::text_width(row, s) - s / 2) / 2, y = (a.H() - 7 * s) / 2;
  for (int dx = 0; dx <= s / 2; dx += std::max(1, s / 2)) holes.text(x + dx, y, row, kWhite, s);
  const int left = (a.f % kColumns) * a.W();
  a.c.rect(0, 0, a.W() - 1, a.H() - 1, colour(Pal::black));
  for (int yy = 0; yy < a.H(); ++yy)
    for (int xx = 0; xx < a.W(); ++xx)
      if (holes.get(left + xx, yy).a) a.c.set(xx, yy, kNone);
}

// A soft upright band of light, warm white at its core and gold towards its edges.
void logo_light(Art& a) {
  const Ramp gold = ramp("gold");
  const Rgba core = colour(Pal::pure_white);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double nx = std::abs((x + 0.5 - a.cx()) / a.cx());
      const double ny = std::abs((y + 0.5 - a.cy()) / a.cy());
      const double strength = soft(nx) * soft(std::pow(ny, 3));
      Rgba c = nx < 0.35 ? core : nx < 0.7 ? gold[3] : gold[2];
      c.a = static_cast<uint8_t>(std::lround(255 * strength));
      if (c.a) a.c.set(x, y, c);
    }
}

const RecipeList kSplashRecipes{{"logo_stencil", logo_stencil}, {"logo_light", logo_light}};

}  // namespace

}  // namespace assetgen
