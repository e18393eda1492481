#include "sprites.h"

#include "art.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <functional>
#include <map>
#include <sstream>

namespace assetgen {

// Set when a text does not fit its canvas; draw_strip reports it.
thread_local std::string text_overflow;

// Returns at least one part, so callers may take parts[0] or a remainder by size() even for an
// empty text. Empty parts in the middle are kept, a trailing one is not: `a||b` gives three parts,
// `a|` gives one.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) out.push_back(part);
  if (out.empty()) out.push_back("");
  return out;
}

// Picks this frame's part of a text divided by `|` and starts over when the frames outnumber the
// parts: with `ON|OFF`, frame 2 shows ON again. Underscores stand for spaces because the manifest
// is split into words at white space.
std::string frame_text(const Art& a, const std::string& key) {
  auto parts = split(a.e.str(key), '|');
  std::string t = parts[static_cast<size_t>(a.f) % parts.size()];
  std::replace(t.begin(), t.end(), '_', ' ');
  return t;
}

// As frame_text does for texts, this gives each frame its own material from the comma-separated
// `pal`, starting over at the end of the list.
Ramp frame_ramp(const Art& a, const std::string& fallback) {
  auto parts = split(a.e.str("pal", fallback), ',');
  return ramp(parts[static_cast<size_t>(a.f) % parts.size()]);
}

// Raises the scale while the next one still fits both the width and the 7-row height. A box 20
// rows high allows 2 (14 rows) but not 3 (21 rows). The result is at least 1 even when that does
// not fit; shaded_text then notices a text too large for its canvas.
int fit_scale(const std::string& t, int w, int h) {
  int s = 1;
  while (Image::text_width(t, s + 1) <= w && 7 * (s + 1) <= h) ++s;
  return s;
}

// Draws the text centred on (cx, cy) in white on a layer of its own, recolours it row by row,
// outlines it and copies it over c. The separate layer is what limits the recolouring and the
// outline to the letters: on c they would also take in whatever is already drawn there.
void shaded_text(Image& c, const std::string& t, double cx, double cy, const Ramp& r, int scale,
                 bool outline) {
  // The 2 extra pixels are room for the outline, counted even when it is off. Sizes alone are
  // compared, so a caller that places text off centre has to keep it inside the canvas itself.
  if (Image::text_width(t, scale) + 2 > c.w() || 7 * scale + 2 > c.h()) text_overflow = t;
  Image layer(c.w(), c.h());
  const int x = static_cast<int>(std::lround(cx - Image::text_width(t, scale) / 2.0));
  const int y = static_cast<int>(std::lround(cy - 7 * scale / 2.0));
  layer.text(x, y, t, kWhite, scale);
  for (int yy = 0; yy < layer.h(); ++yy)
    for (int xx = 0; xx < layer.w(); ++xx) {
      if (!layer.get(xx, yy).a) continue;
      // v is how far down the letters the row lies. At scale 1, rows 0 to 2 (up to 0.29) take the
      // lightest shade, rows 3 and 4 the middle one, and rows 5 and 6 (from 0.71) the darker one.
      const double v = (yy - y) / (7.0 * scale);
      layer.set(xx, yy, r[v < 0.3 ? 3 : v < 0.7 ? 2 : 1]);
    }
  if (outline) layer.outline(kInk);
  for (int yy = 0; yy < layer.h(); ++yy)
    for (int xx = 0; xx < layer.w(); ++xx)
      if (layer.get(xx, yy).a) c.set(xx, yy, layer.get(xx, yy));
}

// Walks once round the centre, swapping between the outer and the inner radius, which gives 2 *
// points corners. The first corner points straight up, as y grows downwards; rot turns the star
// and is in radians. Five points put a corner every 36 degrees.
Pts star_points(double cx, double cy, double outer, double inner, int points, double rot) {
  Pts p;
  for (int i = 0; i < points * 2; ++i) {
    const double ang = -M_PI / 2 + rot + i * M_PI / points;
    const double r = i % 2 ? inner : outer;
    p.push_back({cx + std::cos(ang) * r, cy + std::sin(ang) * r});
  }
  return p;
}

// Brightness at distance d from a centre: 1 at d = 0, 0 from d = 1 on. Squaring makes it drop
// quickly, and rounding to twelfths turns the gradient into flat bands. d = 0.5 gives 0.25, which
// is 3/12; d = 0.9 gives 0.01, which rounds to 0.
double soft(double d) {
  const double v = std::clamp(1.0 - d, 0.0, 1.0);
  return std::round(v * v * 12) / 12;
}

// The table is a local static, built on first use. A global RecipeList may therefore fill it
// during static initialisation without depending on the order in which source files are
// initialised. Once the workers run it is only looked up, so it needs no lock.
std::map<std::string, Recipe>& recipe_table() {
  static std::map<std::string, Recipe> table;
  return table;
}

// emplace keeps the recipe that is already there, so a second one registered under the same name
// is ignored.
RecipeList::RecipeList(std::initializer_list<std::pair<const char*, Recipe>> list) {
  for (const auto& [name, recipe] : list) recipe_table().emplace(name, recipe);
}

// ---- Icons (shared by buttons, options, banners and reels) ----


void draw_icon(Image& c, const std::string& name, double cx, double cy, double s) {
  // In the shapes below s is roughly the icon's full size and every offset is a fraction of it
  // from the centre. A name without a branch draws nothing. Most branches leave the outline to the
  // caller, who adds it once the icon is on its layer.
  const auto R = [&](const char* n) { return ramp(n); };
  if (name == "gear") {
    c.polygon(star_points(cx, cy, s * 0.5, s * 0.36, 8), R("stone")[2]);
    c.ellipse(cx, cy, s * 0.18, s * 0.18, kNone);
    c.ellipse(cx, cy, s * 0.16, s * 0.16, R("stone")[0]);
  } else if (name == "pause") {
    c.rect(static_cast<int>(cx - s * 0.3), static_cast<int>(cy - s * 0.35), static_cast<int>(cx - s * 0.08), static_cast<int>(cy + s * 0.35), kWhite);
    c.rect(static_cast<int>(cx + s * 0.08), static_cast<int>(cy - s * 0.35), static_cast<int>(cx + s * 0.3), static_cast<int>(cy + s * 0.35), kWhite);
  } else if (name == "home") {
    c.polygon({{cx, cy - s * 0.45}, {cx + s * 0.45, cy}, {cx - s * 0.45, cy}}, kWhite);
    c.rect(static_cast<int>(cx - s * 0.3), static_cast<int>(cy), static_cast<int>(cx + s * 0.3), static_cast<int>(cy + s * 0.4), kWhite);
  } else if (name == "thumb") {
    c.rect(static_cast<int>(cx - s * 0.4), static_cast<int>(cy - s * 0.05), static_cast<int>(cx - s * 0.2), static_cast<int>(cy + s * 0.4), kWhite);
    c.polygon({{cx - s * 0.15, cy - s * 0.05}, {cx, cy - s * 0.45}, {cx + s * 0.12, cy - s * 0.4}, {cx + s * 0.05, cy - s * 0.1},
               {cx + s * 0.42, cy - s * 0.1}, {cx + s * 0.35, cy + s * 0.4}, {cx - s * 0.15, cy + s * 0.4}}, kWhite);
  } else if (name == "globe") {
    c.ellipse(cx, cy, s * 0.45, s * 0.45, kWhite);
    // The narrower white ellipse covers the middle of the blue one and leaves two curved lines,
    // the meridians; the rect one row high is the equator.
    c.ellipse(cx, cy, s * 0.18, s * 0.43, R("blue")[1]);
    c.ellipse(cx, cy, s * 0.1, s * 0.43, kWhite);
    c.rect(static_cast<int>(cx - s * 0.45), static_cast<int>(cy), static_cast<int>(cx + s * 0.45), static_cast<int>(cy), R("blue")[1]);
  } else if (name == "vibrate") {
    c.rect(static_cast<int>(cx - s * 0.2), static_cast<int>(cy - s * 0.4), static_cast<int>(cx + s * 0.2), static_cast<int>(cy + s * 0.4), kWhite);
    c.rect(static_cast<int>(cx - s * 0.12), static_cast<int>(cy - s * 0.3), static_cast<int>(cx + s * 0.12), static_cast<int>(cy + s * 0.25), R("blue")[1]);
    // k takes the values -1 and 1, which mirrors the two strokes to both sides. The outer stroke
    // is the shorter one.
    for (int k = -1; k <= 1; k += 2) {
      c.line(static_cast<int>(cx + k * s * 0.32), static_cast<int>(cy - s * 0.25), static_cast<int>(cx + k * s * 0.32), static_cast<int>(cy + s * 0.25), kWhite);
      c.line(static_cast<int>(cx + k * s * 0.44), static_cast<int>(cy - s * 0.15), static_cast<int>(cx + k * s * 0.44), static_cast<int>(cy + s * 0.15), kWhite);
    }
  } else if (name == "speaker") {
    c.rect(static_cast<int>(cx - s * 0.4), static_cast<int>(cy - s * 0.15), static_cast<int>(cx - s * 0.2), static_cast<int>(cy + s * 0.15), kWhite);
    c.polygon({{cx - s * 0.2, cy - s * 0.15}, {cx + s * 0.05, cy - s * 0.4}, {cx + s * 0.05, cy + s * 0.4}, {cx - s * 0.2, cy + s * 0.15}}, kWhite);
    c.line(static_cast<int>(cx + s * 0.2), static_cast<int>(cy - s * 0.2), static_cast<int>(cx + s * 0.2), static_cast<int>(cy + s * 0.2), kWhite);
    c.line(static_cast<int>(cx + s * 0.35), static_cast<int>(cy - s * 0.32), static_cast<int>(cx + s * 0.35), static_cast<int>(cy + s * 0.32), kWhite);
  } else if (name == "note") {
    c.ellipse(cx - s * 0.2, cy + s * 0.28, s * 0.16, s * 0.12, kWhite);
    c.rect(static_cast<int>(cx - s * 0.06), static_cast<int>(cy - s * 0.4), static_cast<int>(cx + s * 0.0), static_cast<int>(cy + s * 0.28), kWhite);
    // The width is held at 1 or more so that the flag does not vanish on a small icon.
    c.thick_line(cx, cy - s * 0.4, cx + s * 0.3, cy - s * 0.2, std::max(1.0, s * 0.1), kWhite);
  } else if (name == "cube") {
    // The three faces share the corner at (cx, cy - 0.05 s), and their shades run from the
    // lightest on top to the darkest on the right.
    c.polygon({{cx, cy - s * 0.45}, {cx + s * 0.4, cy - s * 0.25}, {cx, cy - s * 0.05}, {cx - s * 0.4, cy - s * 0.25}}, R("white")[2]);
    c.polygon({{cx - s * 0.4, cy - s * 0.25}, {cx, cy - s * 0.05}, {cx, cy + s * 0.45}, {cx - s * 0.4, cy + s * 0.25}}, R("stone")[2]);
    c.polygon({{cx + s * 0.4, cy - s * 0.25}, {cx, cy - s * 0.05}, {cx, cy + s * 0.45}, {cx + s * 0.4, cy + s * 0.25}}, R("stone")[1]);
  } else if (name == "clock_plus") {
    c.shaded_ellipse(cx, cy, s * 0.42, s * 0.42, R("white"));
    c.line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx), static_cast<int>(cy - s * 0.3), kInk);
    c.line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + s * 0.2), static_cast<int>(cy), kInk);
    // A wide bar and a tall bar crossing at the lower right make the plus sign. They are drawn
    // after the clock face so that they lie over its edge.
    const Rgba g = R("green")[1];
    c.rect(static_cast<int>(cx + s * 0.15), static_cast<int>(cy + s * 0.25), static_cast<int>(cx + s * 0.45), static_cast<int>(cy + s * 0.32), g);
    c.rect(static_cast<int>(cx + s * 0.27), static_cast<int>(cy + s * 0.13), static_cast<int>(cx + s * 0.33), static_cast<int>(cy + s * 0.44), g);
  } else if (name == "warning") {
    c.polygon({{cx, cy - s * 0.45}, {cx + s * 0.48, cy + s * 0.42}, {cx - s * 0.48, cy + s * 0.42}}, R("yellow")[2]);
    c.rect(static_cast<int>(cx), static_cast<int>(cy - s * 0.15), static_cast<int>(cx), static_cast<int>(cy + s * 0.15), kInk);
    c.set(static_cast<int>(cx), static_cast<int>(cy + s * 0.3), kInk);
  } else if (name == "speed_up" || name == "speed_down") {
    c.shaded_ellipse(cx, cy, s * 0.45, s * 0.45, R(name == "speed_up" ? "green" : "blue"));
    // d mirrors both triangles: 1 points them right, -1 left. They sit at -0.12 s and +0.10 s from
    // the centre along that direction.
    const double d = name == "speed_up" ? 1 : -1;
    for (int k = 0; k < 2; ++k) {
      const double ox = cx + d * (k * s * 0.22 - s * 0.12);
      c.polygon({{ox - d * s * 0.12, cy - s * 0.25}, {ox + d * s * 0.16, cy}, {ox - d * s * 0.12, cy + s * 0.25}}, kWhite);
    }
  } else if (name == "dollar") {
    c.shaded_ellipse(cx, cy, s * 0.45, s * 0.45, R("gold"));
    // The offset puts the middle of a 5x7 glyph on the centre. The sign keeps scale 1 whatever s
    // is.
    c.text(static_cast<int>(cx - 2), static_cast<int>(cy - 3), "$", R("gold")[0], 1);
  } else if (name == "rotate") {
    c.rect(static_cast<int>(cx - s * 0.18), static_cast<int>(cy - s * 0.32), static_cast<int>(cx + s * 0.18), static_cast<int>(cy + s * 0.32), kWhite);
    c.rect(static_cast<int>(cx - s * 0.12), static_cast<int>(cy - s * 0.24), static_cast<int>(cx + s * 0.12), static_cast<int>(cy + s * 0.2), R("blue")[1]);
    // Ten dots from 18 degrees to about 148 degrees make an arc over the top of the phone; the
    // sine is subtracted because y grows downwards. The arc ends on the left, above the arrowhead
    // drawn next.
    for (int i = 0; i < 10; ++i) {
      const double t = M_PI * (0.1 + i * 0.08);
      c.set(static_cast<int>(cx + std::cos(t) * s * 0.45), static_cast<int>(cy - std::sin(t) * s * 0.45), kWhite);
    }
    c.polygon({{cx - s * 0.5, cy - s * 0.05}, {cx - s * 0.36, cy - s * 0.05}, {cx - s * 0.43, cy + s * 0.1}}, kWhite);
  } else if (name == "bomb") {
    draw_bomb(c, cx, cy + s * 0.1, s / 20, false, 0);  // the bomb art is about 20 pixels
  } else if (name == "abird") {
    draw_abird(c, cx, cy, s / 19, false, 1);  // the bird art is about 19 pixels
  } else if (name == "tnt") {
    c.rect(static_cast<int>(cx - s * 0.35), static_cast<int>(cy - s * 0.35), static_cast<int>(cx + s * 0.35), static_cast<int>(cy + s * 0.35), R("red")[1]);
    c.rect(static_cast<int>(cx - s * 0.35), static_cast<int>(cy - s * 0.1), static_cast<int>(cx + s * 0.35), static_cast<int>(cy + s * 0.1), R("white")[2]);
  } else if (name == "fruit") {
    c.shaded_ellipse(cx, cy + s * 0.05, s * 0.4, s * 0.38, R("red"));
    c.polygon({{cx, cy - s * 0.3}, {cx + s * 0.25, cy - s * 0.45}, {cx + s * 0.1, cy - s * 0.25}}, R("green")[2]);
  } else if (name == "plant") {
    c.shaded_ellipse(cx - s * 0.05, cy - s * 0.1, s * 0.3, s * 0.28, R("green"));
    c.rect(static_cast<int>(cx + s * 0.15), static_cast<int>(cy - s * 0.2), static_cast<int>(cx + s * 0.42), static_cast<int>(cy + s * 0.0), R("green")[1]);
    c.rect(static_cast<int>(cx - s * 0.05), static_cast<int>(cy + s * 0.15), static_cast<int>(cx + s * 0.02), static_cast<int>(cy + s * 0.45), R("green")[0]);
  } else if (name == "rock") {
    c.polygon({{cx - s * 0.4, cy + s * 0.1}, {cx - s * 0.2, cy - s * 0.35}, {cx + s * 0.25, cy - s * 0.3}, {cx + s * 0.42, cy + s * 0.15},
               {cx + s * 0.1, cy + s * 0.38}, {cx - s * 0.3, cy + s * 0.32}}, R("stone")[2]);
  } else if (name == "star") {
    c.polygon(star_points(cx, cy, s * 0.48, s * 0.2), R("gold")[2]);
  }
}

// ---- The bird ----

// The round bird at (cx, cy) in art pixels, s = 1 for the 17 x 15 frame.
void draw_bird_body(Image& c, double cx, double cy, double s, const Ramp& r, int damage) {
  // The tail comes first so that the body covers its root. The later marks lie on the body and
  // must follow it.
  c.polygon({{cx - 7 * s, cy - 2 * s}, {cx - 9 * s, cy - 4 * s}, {cx - 8.5 * s, cy}, {cx - 9 * s, cy + 2 * s}, {cx - 6 * s, cy + 1 * s}}, r[1]);
  c.shaded_ellipse(cx, cy + 0.5 * s, 7 * s, 6 * s, r);
  c.ellipse(cx + 1.5 * s, cy + 3 * s, 4 * s, 2.4 * s, r[3]);
  // A crest feather on top.
  c.polygon({{cx - 1 * s, cy - 5 * s}, {cx + 1 * s, cy - 8 * s}, {cx + 2 * s, cy - 5 * s}}, r[2]);
  const Rgba bruise = colour(Pal::plum), scratch = colour(Pal::red_dark);
  // The damage levels add up: level 3 shows the scratches and the plaster of the levels below it
  // as well as its own marks. Marks made with set stay one pixel in size however large s is; their
  // places alone scale.
  if (damage >= 1) {
    c.set(static_cast<int>(cx - 3 * s), static_cast<int>(cy + 2 * s), scratch);
    c.set(static_cast<int>(cx - 2 * s), static_cast<int>(cy + 3 * s), scratch);
  }
  if (damage >= 2) {
    // A plaster across the top of the head.
    c.rect(static_cast<int>(cx - 4 * s), static_cast<int>(cy - 4 * s), static_cast<int>(cx - 1 * s), static_cast<int>(cy - 3 * s), colour(Pal::cream));
    c.set(static_cast<int>(cx - 3 * s), static_cast<int>(cy - 4 * s), colour(Pal::tan));
  }
  if (damage >= 3) {
    c.ellipse(cx - 4 * s, cy + 1 * s, 1.5 * s, 1.2 * s, bruise);
    c.set(static_cast<int>(cx + 3 * s), static_cast<int>(cy + 4 * s), scratch);
    c.set(static_cast<int>(cx + 4 * s), static_cast<int>(cy + 3 * s), scratch);
    // Ruffled crest.
    c.polygon({{cx - 1 * s, cy - 5 * s}, {cx - 3 * s, cy - 7 * s}, {cx, cy - 5 * s}}, r[1]);
  }
  if (damage >= 4) {
    // Battered: a crossed plaster on the belly, a second bruise and a bald patch.
    const int px = static_cast<int>(cx + 2 * s), py = static_cast<int>(cy + 3 * s);
    c.rect(px - 1, py, px + 1, py, colour(Pal::tan));
    c.rect(px, py - 1, px, py + 1, colour(Pal::tan));
    c.set(px, py, colour(Pal::cream));
    c.ellipse(cx - 5 * s, cy - 1 * s, 1.2 * s, 1 * s, bruise);
    c.set(static_cast<int>(cx + 1 * s), static_cast<int>(cy - 4 * s), r[3]);
    c.set(static_cast<int>(cx + 2 * s), static_cast<int>(cy - 4 * s), r[3]);
  }
}

// `face` picks the expression: 1 widens the eye and raises a brow, 2 lowers a lid, 3 opens the
// beak, and 0 and 3 blush. The beak scales with s, while the eye is snapped to whole pixels and
// keeps a fixed size.
void draw_bird_face(Image& c, double cx, double cy, double s, int face) {
  const Rgba beak = colour(Pal::orange), beak_dark = colour(Pal::fire), white = kWhite;
  const int ex = static_cast<int>(cx + 2.5 * s), ey = static_cast<int>(cy - 2 * s);
  // Beak.
  if (face == 3) {
    c.polygon({{cx + 5 * s, cy - 0.5 * s}, {cx + 9 * s, cy - 1.5 * s}, {cx + 6 * s, cy + 0.3 * s}}, beak);
    c.polygon({{cx + 5 * s, cy + 1.2 * s}, {cx + 8.5 * s, cy + 2.8 * s}, {cx + 5 * s, cy + 2.5 * s}}, beak_dark);
    c.set(static_cast<int>(cx + 6 * s), static_cast<int>(cy + 1 * s), colour(Pal::pink));
  } else {
    c.polygon({{cx + 5 * s, cy - 0.5 * s}, {cx + 9 * s, cy + 0.8 * s}, {cx + 5 * s, cy + 2 * s}}, beak);
    c.line(static_cast<int>(cx + 5 * s), static_cast<int>(cy + 0.8 * s), static_cast<int>(cx + 8 * s), static_cast<int>(cy + 0.8 * s), beak_dark);
  }
  // Eye: a round white with a dark pupil looking ahead; wide open when alarmed.
  Image eye(c.w(), c.h());
  // An alarmed eye grows left, right and up but keeps its lower edge, so the white goes from 3 by
  // 4 pixels to 5 by 5.
  const int grow = face == 1 ? 1 : 0;
  eye.rect(ex - 1 - grow, ey - 2 - grow, ex + 1 + grow, ey + 1, white);
  if (face == 2) eye.rect(ex - 1, ey - 2, ex + 1, ey - 1, colour(Pal::gold));  // a determined lid
  // The ink ring is made from a layer that holds the eye alone. Outlining c instead would also put
  // a line round the beak and anything else drawn there.
  Image ring = eye;
  ring.outline(kInk);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if (ring.get(x, y).a) c.set(x, y, ring.get(x, y));
  c.rect(ex + 1, ey - (face == 1 ? 1 : 1), ex + 1, ey, kInk);  // pupil
  if (face == 1) c.line(ex - 2, ey - 5, ex + 2, ey - 4, kInk);  // raised brow
  if (face == 0 || face == 3) c.set(ex - 2, ey + 2, colour(Pal::pink));  // blush
}

// Rows the wing is moved by in each frame, negative meaning up. The last two values repeat the
// first two, so a cycle of six frames also closes, as in bird_spin, which passes f % 6.
const double kWingLift[8] = {-3, -1.5, 0, 1.5, 0.5, -1, -3, -1.5};

// The wing's root stays fixed on the body while the other corners follow the lift. The tip moves
// furthest because it gets another 0.4 of the lift: at s = 1, frame 0 raises it 4.2 rows and the
// rest of the wing 3.
void draw_bird_wing(Image& c, double cx, double cy, double s, const Ramp& r, int frame) {
  const double lift = kWingLift[frame % 8] * s;
  const double wx = cx - 2.5 * s, wy = cy + 1 * s + lift;
  c.polygon({{cx - 0.5 * s, cy + 0.5 * s}, {wx - 4.5 * s, wy - 1.5 * s + lift * 0.4}, {wx - 3 * s, wy + 2 * s}, {wx + 1 * s, wy + 2.2 * s}}, r[2]);
  c.line(static_cast<int>(wx - 3 * s), static_cast<int>(wy), static_cast<int>(wx), static_cast<int>(wy + 1 * s), r[1]);
}

// Body, face and wing are stacked in this order on a clear layer, so a single outline wraps the
// whole bird. The result is then copied over c, and the background behind the bird gets no ink.
// Callers must not outline the bird on its account.
void draw_bird(Image& c, double cx, double cy, double s, const Ramp& r, int damage, int face, int wing) {
  Image layer(c.w(), c.h());
  draw_bird_body(layer, cx, cy, s, r, damage);
  draw_bird_face(layer, cx, cy, s, face);
  draw_bird_wing(layer, cx, cy, s, r, wing);
  layer.outline(kInk);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if (layer.get(x, y).a) c.set(x, y, layer.get(x, y));
}

// The frame number is the damage level here, as it is the expression in bird_face and the wing
// position in bird_wing. All three draw about the same point (8.5, 7.5), the centre of a 17 x 15
// frame, so that the sprites line up when stacked.
void bird_body(Art& a) {
  draw_bird_body(a.c, 8.5, 7.5, 1, a.pal("yellow"), a.f);
  a.c.outline(kInk);
}

void bird_face(Art& a) {
  // The face overlays the body: its outline is drawn by the body, so only the beak gets one.
  Image beak(a.W(), a.H());
  // Draws on a clear layer, so that an outlined and a plain copy can be mixed column by column
  // below.
  draw_bird_face(beak, 8.5, 7.5, 1, a.f);
  Image outlined = beak;
  outlined.outline(kInk);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      // The beak runs from 8.5 + 5 = 13.5 to 8.5 + 9 = 17.5, so its columns take the outlined
      // copy. The columns left of 13 take the plain one, where the eye already has its own ring.
      const bool beak_area = x >= 13;
      const Rgba p = beak_area ? outlined.get(x, y) : beak.get(x, y);
      if (p.a) a.c.set(x, y, p);
    }
}

void bird_wing(Art& a) {
  const std::string p = a.e.str("pal", "yellow");
  draw_bird_wing(a.c, 8.5, 7.5, 1, ramp(p), a.f);
  if (p == "fire") {
    // The seed changes with the frame, so the sparks jump about from frame to frame yet are the
    // same on every run. They are set before the outline, which therefore goes round them too.
    Rng r(static_cast<uint64_t>(a.f) * 77 + 5);
    for (int i = 0; i < 6; ++i)
      a.c.set(2 + r.below(8), 4 + r.below(6), colour(r.below(2) ? Pal::yellow : Pal::orange));
  }
  a.c.outline(kInk);
}

// Draws the upright bird on a small canvas of its own and turns the finished picture, outline
// included. Frame f is f / n of a full turn: eight frames are 45 degrees apart, and the last stops
// one step short of the first, so the loop does not show one position twice.
void bird_spin(Art& a) {
  Image bird(17, 15);
  // The `damage` key works as a switch: any value but 0 gives the most battered bird.
  draw_bird(bird, 8.5, 7.5, 1, a.pal("yellow"), a.e.num("damage") ? 4 : 0, 1, a.f % 6);
  a.c.rotate_into(bird, a.f * 360.0 / a.n);
}

void bird_pose(Art& a) {
  // The largest scale at which the 17 x 15 bird fits the canvas, then reduced by 5 percent to
  // leave some room for its outline. A 34 x 30 canvas gives 2 * 0.95 = 1.9.
  const double s = std::min(a.W() / 17.0, a.H() / 15.0);
  draw_bird(a.c, a.cx(), a.cy(), s * 0.95, a.pal("yellow"), 0, 0, 1);
}

void fire(Art& a) {
  Rng r(static_cast<uint64_t>(a.f) * 31 + 7);
  const Ramp fr = ramp("fire");
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      // Turns the pixel's centre into units of the flame, an ellipse 9 columns by 8 rows in radius
      // whose middle lies one row below the canvas's centre. Distance 1 is its edge.
      const double nx = (x + 0.5 - a.cx()) / 9.0, ny = (y + 0.5 - a.cy() - 1) / 8.0;
      // Tongues lick upwards: the top edge wobbles with the frame.
      const double wob = 0.25 * std::sin(x * 1.3 + a.f * 1.7) + 0.15 * std::sin(x * 0.7 - a.f * 2.3);
      // Above the middle the height is multiplied by a factor between 0.35 and 1.15 that changes
      // with column and frame. A small factor makes the row count as nearer, so the flame reaches
      // higher there. The lower half keeps its round shape.
      const double d = std::hypot(nx, ny < 0 ? ny * (0.75 + wob) : ny);
      if (d > 1.0) continue;
      a.c.set(x, y, fr[d < 0.35 ? 3 : d < 0.65 ? 2 : d < 0.85 ? 1 : 0]);
    }
  // The bird's eye shows through the flames.
  a.c.rect(13, 6, 14, 7, kWhite);
  a.c.set(14, 7, kInk);
  // Four loose sparks somewhere in the top four rows, placed anew in each frame.
  for (int i = 0; i < 4; ++i) a.c.set(r.below(a.W()), r.below(4), fr[2]);
}

void shield(Art& a) {
  const Ramp r = a.pal("cyan");
  // The glass and its glint pale by a twelfth per frame and are fully clear at frame 12; at frame
  // 6 the fill's alpha is 0.18 * 0.5 = 0.09. The rim keeps its full strength.
  const double fade = 1.0 - a.f / 12.0;
  const bool block = a.style() == "block";
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double nx = (x + 0.5 - a.cx()) / 12.5, ny = (y + 0.5 - a.cy()) / 11.5;
      // The larger of the two offsets gives a box with straight sides, hypot an ellipse. Both
      // reach 1 at the edge, so the rim and glint limits below serve either shape.
      const double d = block ? std::max(std::abs(nx), std::abs(ny)) : std::hypot(nx, ny);
      if (d > 1.0) continue;
      if (d > 0.88) a.c.set(x, y, r[2]);
      else a.c.set(x, y, colour(Pal::cyan, 0.18 * fade));
      // The glint is part of an inner ring in the upper left. It is set after the fill and
      // replaces it.
      if (d > 0.6 && d < 0.8 && nx < -0.2 && ny < -0.2) a.c.set(x, y, colour(Pal::pure_white, 0.7 * fade));
    }
  // Cracks grow with the frame: the shield wears down.
  Rng rng(hash_text(a.e.name));
  // The seed is the same in every frame, so the first crack starts in one place and only
  // lengthens. The later ones can move when the step count rises, because each step uses up random
  // numbers. A crack starts near the rim and works inwards about 2 pixels a step.
  for (int k = 0; k < a.f; ++k) {
    double ang = rng.range(0, 2 * M_PI), x = a.cx() + std::cos(ang) * 12, y = a.cy() + std::sin(ang) * 11;
    for (int step = 0; step < 3 + a.f / 2; ++step) {
      const double nx2 = x - std::cos(ang + rng.range(-0.8, 0.8)) * 2, ny2 = y - std::sin(ang + rng.range(-0.8, 0.8)) * 2;
      a.c.line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(nx2), static_cast<int>(ny2), r[0]);
      x = nx2, y = ny2;
    }
  }
}

// The feather is drawn and outlined upright on its own canvas and then turned. Quarter turns make
// four frames a full circle, and the extra 20 degrees keep it from lying straight in any of them.
void feather(Art& a) {
  Image f(a.W(), a.H());
  const Ramp r = a.pal("yellow");
  f.polygon({{3, 3}, {1.5, 1}, {2.5, 0.5}}, r[1]);
  f.ellipse(3, 3, 1.2, 2.6, r[2]);
  f.line(3, 1, 3, 5, r[1]);
  f.outline(kInk);
  a.c.rotate_into(f, a.f * 90.0 + 20);
}

void shard(Art& a) {
  const Ramp r = a.pal("cyan");
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f));
  Pts p;
  const int k = a.style() == "block" ? 4 : 3;
  for (int i = 0; i < k; ++i) {
    // The corners are spread evenly and then shifted by at most 0.4 radians. That is well below
    // half the spacing (0.79 for four corners, 1.05 for three), so they keep their order and the
    // outline cannot cross itself. The added 45 degrees set the four-cornered piece on a flat
    // side.
    const double ang = i * 2 * M_PI / k + rng.range(-0.4, 0.4) + (k == 4 ? M_PI / 4 : 0);
    const double rad = (a.W() / 2.0 - 1) * rng.range(0.6, 1.0);
    p.push_back({a.cx() + std::cos(ang) * rad, a.cy() + std::sin(ang) * rad});
  }
  a.c.polygon(p, r[2]);
  // A light pixel at the first corner serves as the glint.
  a.c.set(static_cast<int>(p[0][0]), static_cast<int>(p[0][1]), r[3]);
  a.c.outline(kInk);
}

void smoke(Art& a) {
  // Frames 0-9 swell; 10-27 (looping from 9) churn; the last two are spares. A soft puff of
  // overlapping lobes, lit from the top left, with a thinner rim instead of an ink outline.
  const double grow = std::min(1.0, (a.f + 1) / 10.0);
  // Nineteen steps make a whole turn. Frame 9 stands at 0 and frame 27 at 18/19, so jumping from
  // 27 back to 9 is one more equal step and the loop has no jerk.
  const double phase = a.f < 10 ? 0 : (a.f - 9) * 2 * M_PI / 19.0;
  // The base radius grows from 3.5 pixels in frame 0 to 8 in frame 9 and stays there.
  const double base = 3 + 5 * grow;
  struct Lobe {
    double x, y, r;
  };
  std::vector<Lobe> lobes{{a.cx(), a.cy(), base * 0.7}};
  for (int k = 0; k < 5; ++k) {
    const double ang = phase + k * 2 * M_PI / 5;
    const double r = base * (0.42 + 0.1 * std::sin(k * 1.7 + phase * 2));
    lobes.push_back({a.cx() + std::cos(ang) * base * 0.5, a.cy() + std::sin(ang) * base * 0.45, r});
  }
  // Sooty: the trail of a burning bird.
  const Rgba tones[] = {colour(Pal::black, 0.85), colour(Pal::grey_dark, 0.9),
                        colour(Pal::grey, 0.9), colour(Pal::grey_light, 0.9)};
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      double inside = -1, light = -1;
      for (const Lobe& l : lobes) {
        const double dx = x + 0.5 - l.x, dy = y + 0.5 - l.y, d = std::hypot(dx, dy);
        if (d > l.r) continue;
        // Depth inside the deepest lobe: 0 on a rim, 1 at a lobe's centre. Taking the maximum over
        // the lobes merges them into one puff, because a rim that lies inside another lobe no
        // longer counts as an edge.
        inside = std::max(inside, 1 - d / l.r);
        // Positive towards the upper left. A lobe's centre gets 0.35 and so the second lightest
        // tone; the light side of any lobe wins over the dark side of its neighbour.
        light = std::max(light, -(dx + dy) / (l.r * 1.6) + 0.35);
      }
      if (inside < 0) continue;
      // The outer 16 percent of the radius makes the thin, half clear rim.
      if (inside < 0.16) {
        a.c.set(x, y, colour(Pal::black, 0.5));
        continue;
      }
      const int tone = light > 0.6 ? 3 : light > 0.25 ? 2 : light > -0.2 ? 1 : 0;
      a.c.set(x, y, tones[tone]);
    }
}

void splat(Art& a) {
  const Ramp r = a.pal("red");
  // The frame is left out of the seed, so the blobs keep their places and just grow. The `seed`
  // key gives another pattern for the same name.
  Rng rng(hash_text(a.e.name) * 7 + static_cast<uint64_t>(a.e.num("seed")));
  // Full size comes one frame before the end: five frames give 0.25, 0.5, 0.75, 1 and 1. The
  // maximum avoids a division by zero when there is a single frame.
  const double grow = std::min(1.0, (a.f + 1.0) / std::max(1, a.n - 1));
  const bool block = a.style() == "block";
  for (int k = 0; k < 7; ++k) {
    const double ang = rng.range(0, 2 * M_PI), dist = rng.range(0, 0.35) * std::min(a.W(), a.H()) * grow;
    // Sizes are given for a canvas 12 pixels on its shorter side and scale with it. All random
    // numbers are drawn before the styles part, so both styles have their blobs in the same
    // places.
    const double rad = rng.range(1.2, 2.8) * grow * std::min(a.W(), a.H()) / 12.0;
    const double x = a.cx() + std::cos(ang) * dist, y = a.cy() + std::sin(ang) * dist;
    if (block) a.c.rect(static_cast<int>(x - rad), static_cast<int>(y - rad), static_cast<int>(x + rad), static_cast<int>(y + rad), r[k % 2 ? 2 : 3]);
    else a.c.shaded_ellipse(x, y, rad, rad, r);
  }
  a.c.outline(r[0]);
}

// A thrown tomato (or egg) on the bird's face: a full splash at once, which sags and runs
// down in drips over the frames until only a smear is left.
void face_splat(Art& a) {
  const Ramp r = a.pal("red");
  // Every frame replays the same random numbers. The splash thus stays one splash, and t alone
  // moves, shrinks and drains it.
  Rng rng(hash_text(a.e.name) * 5 + 11);
  const double t = static_cast<double>(a.f) / std::max(1, a.n - 1);  // 0 new, 1 nearly gone
  const bool block = a.style() == "block";
  // One unit is a pixel on a canvas whose shorter side is 15, and all distances below are counted
  // in it.
  const double unit = std::min(a.W(), a.H()) / 15.0;
  // The centre sits ahead of and above the middle, then slides down by 3 units over the frames.
  const double fx = a.cx() + 2.5 * unit, fy = a.cy() - 1 * unit + t * 3 * unit;  // the face
  for (int k = 0; k < 6; ++k) {
    const double ang = rng.range(0, 2 * M_PI), dist = rng.range(0.5, 3.2) * unit;
    // The blobs shrink to 65 percent of their first size by the last frame.
    const double rad = rng.range(1.4, 2.4) * unit * (1 - 0.35 * t);
    const double x = fx + std::cos(ang) * dist, y = fy + std::sin(ang) * dist * 0.8;
    if (block)
      a.c.rect(static_cast<int>(x - rad), static_cast<int>(y - rad), static_cast<int>(x + rad),
               static_cast<int>(y + rad), r[k % 2 ? 2 : 3]);
    else
      a.c.shaded_ellipse(x, y, rad, rad, r);
  }
  for (int k = 0; k < 3; ++k) {  // one-pixel drips, longer as the splash runs
    const int x = static_cast<int>(fx + (k - 1) * 2.5 * unit);
    const int y0 = static_cast<int>(fy + 2 * unit);
    // The drips get longer as the splash fades, the middle one most. With a unit of 1 pixel its
    // length goes from 0.65, cut to 0, up to 6.5, cut to 6. The rect includes both ends, so a
    // length of 0 still shows one pixel.
    const int len = static_cast<int>((0.5 + 4.5 * t) * unit * (k == 1 ? 1.3 : 0.8));
    a.c.rect(x, y0, x, y0 + len, r[2]);
  }
  // The seeds come last among the random draws, so leaving them out in the block style changes
  // nothing before them.
  if (!block)  // seeds
    for (int k = 0; k < 4; ++k)
      a.c.set(static_cast<int>(fx + rng.range(-2.5, 2.5) * unit),
              static_cast<int>(fy + rng.range(-2, 1.5) * unit), colour(Pal::cream));
  a.c.outline(r[0]);
}

// The bird is centred on (cx, cy), with s as the scale of all its parts. It adds no outline; the
// caller does that, unlike with draw_bird.
void draw_abird(Image& c, double cx, double cy, double s, bool sleep, int wing) {
  const Ramp r = ramp("red");
  c.shaded_ellipse(cx, cy + 0.5 * s, 6.5 * s, 5.5 * s, r);
  c.ellipse(cx + 1 * s, cy + 3 * s, 3.5 * s, 1.8 * s, colour(Pal::cream));
  c.polygon({{cx + 5 * s, cy}, {cx + 8.5 * s, cy + 1 * s}, {cx + 5 * s, cy + 2 * s}}, colour(Pal::yellow));
  if (sleep) {
    c.line(static_cast<int>(cx + 1 * s), static_cast<int>(cy - 1 * s), static_cast<int>(cx + 3 * s), static_cast<int>(cy - 1 * s), kInk);
  } else {
    c.rect(static_cast<int>(cx + 1 * s), static_cast<int>(cy - 2 * s), static_cast<int>(cx + 3 * s), static_cast<int>(cy - 0.5 * s), kWhite);
    c.set(static_cast<int>(cx + 2.5 * s), static_cast<int>(cy - 1 * s), kInk);
    c.line(static_cast<int>(cx), static_cast<int>(cy - 3.5 * s), static_cast<int>(cx + 4 * s), static_cast<int>(cy - 2 * s), kInk);  // angry brow
  }
  // The wing cycle has four frames: level, 2 up, level, 1.5 down. Any wing number that is not
  // negative is folded into it.
  const double lift = (wing % 4 == 1 ? -2 : wing % 4 == 3 ? 1.5 : 0) * s;
  c.ellipse(cx - 3 * s, cy + 1 * s + lift, 2.5 * s, 1.5 * s, r[1]);
  c.polygon({{cx - 6 * s, cy - 1 * s}, {cx - 8.5 * s, cy - 2.5 * s}, {cx - 8 * s, cy + 0.5 * s}}, r[0]);
}

// draw_bird brings its own outline and draw_abird does not, so the second branch alone adds one.
void stat_birds(Art& a) {
  if (a.f == 0) draw_bird(a.c, a.cx(), a.cy(), 0.95, ramp("yellow"), 0, 0, 1);
  else {
    draw_abird(a.c, a.cx(), a.cy(), 1, false, 1);
    a.c.outline(kInk);
  }
}

// ---- Pipes ----

// Shade of a pipe column: dark edges, a highlight stripe left of centre.
int pipe_column_shade(double t) {
  // t runs from 0 at the left edge to 1 at the right. On a pipe 20 columns wide, columns 0, 1, 18
  // and 19 are darkest, 4 and 5 carry the highlight, 14 to 17 are in shade and the rest have the
  // middle tone. The edges are tested first because the right one would also pass the next test.
  if (t < 0.08 || t > 0.92) return 0;
  if (t > 0.7) return 1;
  if (t > 0.18 && t < 0.32) return 3;
  return 2;
}

void pipe_body(Art& a) {
  const Ramp r = a.pal("green");
  const std::string st = a.style();
  // The frame is part of the seed, so the stains differ between frames while the masonry, worked
  // out from x and y, stays the same.
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 101);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double t = (x + 0.5) / a.W();
      int s = pipe_column_shade(t);
      // Ink goes on the side columns alone. With no ink along the top and bottom rows, pieces set
      // one above the other join without a line across the pipe.
      if (x == 0 || x == a.W() - 1) {
        a.c.set(x, y, kInk);
        continue;
      }
      if (st == "brick") {
        // Courses are 5 rows high with the joint in the last. Every second one is shifted by 4,
        // half the length of a brick, so the upright joints are staggered.
        const int row = y / 5, off = row % 2 ? 4 : 0;
        if (y % 5 == 4 || (x + off) % 8 == 0) s = std::max(0, s - 1);
      } else if (st == "plank") {
        if (x % 5 == 0) s = std::max(0, s - 1);
        if ((y + x * 7) % 23 == 0) s = 0;
      } else if (st == "rivet") {
        if (y % 20 == 0 || y % 20 == 1) s = std::max(0, s - 1);
        // Two bolts on each band, three columns in from either side and just below its dark line.
        if (y % 20 == 3 && (x == 3 || x == a.W() - 4)) s = 3;
      } else if (y % 30 == 0) {
        s = std::max(0, s - 1);
      }
      a.c.set(x, y, r[s]);
    }
  // A few stains or patches of moss differ between the frames.
  for (int k = 0; k < 5; ++k) {
    // x ends at W - 3 and its neighbour at W - 2, so a stain does not touch the ink columns. The
    // ranges need a canvas more than 4 wide and 3 high.
    const int x = 2 + rng.below(a.W() - 4), y = rng.below(a.H() - 3);
    a.c.set(x, y, r[1]);
    a.c.set(x + 1, y + 1, r[1]);
  }
}

void pipe_head(Art& a) {
  const Ramp r = a.pal("green");
  const std::string st = a.style();
  // The head is drawn with its mouth at the bottom edge, so the lip, the notches and the bite in
  // pipe_crack all count up from H.
  const int W = a.W(), H = a.H();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double t = (x + 0.5) / W;
      int s = pipe_column_shade(t);
      if (y >= H - 2) s = std::max(0, s - 1);  // the lip at the mouth
      if (st == "brick" && (y % 4 == 3 || (x + (y / 4) * 3) % 7 == 0)) s = std::max(0, s - 1);
      if (st == "plank" && x % 4 == 0) s = std::max(0, s - 1);
      if (st == "rivet" && y == H / 2 && x % 5 == 2) s = 3;
      // Every second group of 4 columns is left clear in the last 4 rows, which makes the notches.
      // The ink along their upper edge is set after the frame.
      if (st == "battlement" && y >= H - 4 && (x / 4) % 2 == 1) continue;
      a.c.set(x, y, r[s]);
    }
  if (a.f == 1) a.c.set(W / 3, H / 3, r[1]);  // a chip on the spare frame
  a.c.frame(0, 0, W - 1, H - 1, kInk);
  if (st == "battlement")
    for (int x = 0; x < W; ++x)
      if ((x / 4) % 2 == 1) a.c.set(x, H - 5, kInk);
}

// Starts from the whole head, outline included, and takes the damage out of it. Changes to
// pipe_head therefore show here as well.
void pipe_crack(Art& a) {
  pipe_head(a);
  // Knock a jagged bite out of the mouth side.
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 13);
  int depth = 3;
  for (int x = 0; x < a.W(); ++x) {
    // The depth changes by at most one row from column to column, so the bite looks ragged but
    // connected. The clamp keeps it between 2 and 6 rows.
    depth = std::clamp(depth + rng.below(3) - 1, 2, 6);
    for (int y = a.H() - depth; y < a.H(); ++y) a.c.set(x, y, kNone);
    // The bite removed the head's lower outline, so each column gets a new ink pixel just above
    // the gap.
    a.c.set(x, a.H() - depth - 1, kInk);
  }
  // The crack stays at least 5 columns from either side, which needs a head more than 10 wide. It
  // runs from the bite nearly to the top.
  const int cx = 5 + rng.below(a.W() - 10);
  a.c.line(cx, a.H() - 5, cx + 2, 2, kInk);
}

void debris(Art& a) {
  const Ramp r = a.pal("green");
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 17);
  Pts p;
  for (int i = 0; i < 5; ++i) {
    // The corners lie 72 degrees apart and shift by at most 0.3 radians, about 17 degrees, so they
    // keep their order round the centre.
    const double ang = i * 2 * M_PI / 5 + rng.range(-0.3, 0.3);
    const double rad = (a.W() / 2.0 - 1) * rng.range(0.5, 1.0);
    p.push_back({a.cx() + std::cos(ang) * rad, a.cy() + std::sin(ang) * rad});
  }
  a.c.polygon(p, r[2]);
  // A light line from the first corner to the third splits the piece into two facets.
  a.c.line(static_cast<int>(p[0][0]), static_cast<int>(p[0][1]), static_cast<int>(p[2][0]), static_cast<int>(p[2][1]), r[3]);
  a.c.outline(kInk);
}

// A broken pipe stump for the ruins: body shading, a jagged bite at the top, and a head band
// when the top survived. x0 is its left column, base its bottom row.
void ruin_stump(Image& c, Rng& rng, const Ramp& r, int x0, int w, int height, int base, bool head) {
  // The stump fills `height` rows with base as the last. Its shades start at 1, which keeps the
  // darkest free for the crack, the line under the head and the outline that ruin adds.
  const int top = base - height + 1;
  for (int y = top; y <= base; ++y)
    for (int x = x0; x < x0 + w; ++x) c.set(x, y, r[std::max(1, pipe_column_shade((x - x0 + 0.5) / w))]);
  if (head) {
    // The head sticks out one column on each side. It is shaded over w + 2 columns, hence the 1.5:
    // its first column x0 - 1 gives 0.5 / (w + 2).
    for (int y = top; y < top + 3; ++y)
      for (int x = x0 - 1; x <= x0 + w; ++x)
        c.set(x, y, r[std::max(1, pipe_column_shade((x - x0 + 1.5) / (w + 2)))]);
    for (int x = x0 - 1; x <= x0 + w; ++x) c.set(x, top + 3, r[0]);
    // An unbroken top has no gap or crack, and this path uses no random numbers.
    return;
  }
  // The break: a ragged top, a crack running down from it.
  for (int x = x0; x < x0 + w; ++x)
    for (int y = top; y < top + rng.below(4); ++y) c.set(x, y, kNone);
  // The crack starts at least 2 columns in from either edge; the maximum keeps the range valid for
  // very narrow pipes.
  const int cx = x0 + 2 + rng.below(std::max(1, w - 4));
  // The limit is drawn again for every row. On a stump of some height the crack thus covers two
  // rows for certain and then stops at random within the next four, wandering sideways on about
  // half of them.
  for (int y = top + 2, x = cx; y < top + std::min(height - 1, 4 + rng.below(5)); ++y) {
    c.set(x, y, r[0]);
    if (rng.below(2)) x += rng.below(3) - 1;
  }
}

// A piece of pipe lying on the ground along its length, its head at one end.
void ruin_fallen(Image& c, const Ramp& r, int x0, int len, int base, bool head_left) {
  // The piece uses the same shading as an upright pipe, with the height above the ground in place
  // of the column. The highlight runs along its length this way.
  const int thick = 6;
  for (int y = base - thick + 1; y <= base; ++y)
    for (int x = x0; x < x0 + len; ++x)
      c.set(x, y, r[std::max(1, pipe_column_shade((base - y + 0.5) / thick))]);
  // The head takes the 3 end columns and stands one row higher than the pipe. The dark line after
  // it separates the two.
  const int hx = head_left ? x0 : x0 + len - 3;
  for (int x = hx; x < hx + 3; ++x)
    for (int y = base - thick; y <= base; ++y) c.set(x, y, r[std::max(1, pipe_column_shade((base - y + 0.5) / (thick + 1)))]);
  for (int y = base - thick; y <= base; ++y) c.set(head_left ? hx + 3 : hx - 1, y, r[0]);
}

void ruin(Art& a) {
  // Broken pipes in the background: drawn small and far, so strong shapes in the lighter
  // shades, outlined in the material's darkest. Later pictures are more elaborate.
  const Ramp r = a.pal("green");
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 19);
  Image& c = a.c;
  // The row below base stays free for the outline.
  const int W = a.W(), base = a.H() - 2;
  const auto rubble = [&](int x0, int x1, int n) {
    for (int k = 0; k < n; ++k) {
      // A piece is either 2 wide and 1 high or 3 wide and 2 high, standing on the base row.
      const int x = x0 + rng.below(std::max(1, x1 - x0)), s = 1 + rng.below(2);
      c.rect(x, base - s + 1, x + s, base, r[1 + rng.below(2)]);
    }
  };
  const auto moss = [&](int x0, int x1, int n) {
    for (int k = 0; k < n; ++k) {
      const int x = x0 + rng.below(std::max(1, x1 - x0)), y = base - rng.below(a.H() / 2);
      // Moss only recolours pixels that are already drawn, so it has to come after the pipes it
      // grows on.
      if (c.get(x, y).a) c.set(x, y, colour(Pal::lime));
    }
  };
  // A leaning stump, drawn upright on its own canvas and turned about the middle of its foot.
  const auto leaning = [&](int x0, int w, int height, double degrees, bool head) {
    Image upright(W, a.H());
    ruin_stump(upright, rng, r, x0, w, height, base, head);
    // The turn is worked backwards: each target pixel looks up where it came from in the upright
    // picture, which leaves no holes. Negative degrees lean to the right: -14 moves the top of a
    // stump 26 high by about 6 columns.
    const double t = degrees * M_PI / 180, ct = std::cos(t), st = std::sin(t);
    const double px = x0 + w / 2.0, py = base + 1.0;
    for (int y = 0; y < a.H(); ++y)
      for (int x = 0; x < W; ++x) {
        const double dx = x + 0.5 - px, dy = y + 0.5 - py;
        // floor is needed because a plain cast rounds -0.5 to 0 and would smear the first row or
        // column. Positions outside the picture read as clear.
        const Rgba src = upright.get(static_cast<int>(std::floor(px + dx * ct - dy * st)),
                                     static_cast<int>(std::floor(py + dx * st + dy * ct)));
        if (src.a) c.set(x, y, src);
      }
  };
  // Heights are given for a canvas 40 rows high and grow with a taller one: ruins stand far
  // back, behind hills, and must reach above them.
  const auto tall = [&](int rows) { return rows * a.H() / 40; };
  // Unlike the heights, the columns are fixed: the layouts reach to about column 24 whatever the
  // canvas's width. Within a case the order counts, as later pieces cover earlier ones and all
  // share one random sequence.
  switch (a.f) {
    case 0:  // one stump
      ruin_stump(c, rng, r, 8, 8, tall(22), base, false);
      rubble(3, 20, 4);
      break;
    case 1:  // a whole pipe beside a short stump
      ruin_stump(c, rng, r, 4, 8, tall(30), base, true);
      ruin_stump(c, rng, r, 14, 7, tall(12), base, false);
      break;
    case 2:  // leaning, its head lying by it
      leaning(9, 8, tall(26), -14, false);
      ruin_fallen(c, r, 1, 7, base, true);
      rubble(14, 22, 3);
      break;
    case 3:  // two stumps, a piece fallen across their feet
      ruin_stump(c, rng, r, 3, 7, tall(24), base, false);
      ruin_stump(c, rng, r, 14, 7, tall(16), base, false);
      ruin_fallen(c, r, 6, 16, base, false);
      break;
    case 4:  // a tall cracked stump, overgrown, on a heap
      ruin_stump(c, rng, r, 8, 8, tall(34), base, false);
      rubble(1, 23, 9);
      moss(8, 16, 8);
      break;
    case 5:  // a row of three
      ruin_stump(c, rng, r, 1, 6, tall(26), base, false);
      ruin_stump(c, rng, r, 9, 6, tall(19), base, false);
      ruin_stump(c, rng, r, 17, 6, tall(11), base, false);
      break;
    case 6:  // a long piece leaning against a stump
      ruin_stump(c, rng, r, 13, 8, tall(20), base, false);
      leaning(2, 7, tall(26), -24, true);
      rubble(1, 12, 3);
      break;
    case 7:  // a whole pipe gone green, a broken one fallen beside it
      ruin_stump(c, rng, r, 12, 8, tall(32), base, true);
      ruin_fallen(c, r, 1, 11, base, true);
      moss(1, 22, 14);
      break;
    default:  // a pile of pieces
      ruin_fallen(c, r, 1, 14, base, true);
      ruin_fallen(c, r, 9, 14, base - 6, false);
      leaning(4, 7, tall(18), -35, false);
      rubble(1, 23, 6);
      break;
  }
  // One outline round everything joins the overlapping pieces into a single silhouette.
  c.outline(r[0]);
}

void gate(Art& a) {
  // Two rows of gold and two of gap make a dashed post through the middle.
  for (int y = 0; y < a.H(); y += 4) a.c.rect(a.W() / 2 - 1, y, a.W() / 2, y + 1, colour(Pal::gold));
  a.c.text(a.W() / 2 - 2, a.H() / 2 - 3, "G", colour(Pal::pure_white));
  a.c.outline(kInk);
}

// ---- Health bar and HUD ----

void bar_fill(Art& a) {
  const Ramp r = frame_ramp(a, "red");
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      // The shade follows the row alone: row 0 is lightest, 1 and 2 lighter, 3 and 4 darker, the
      // rest darkest. There is no outline and no change along x, so copies side by side join into
      // one bar.
      int s = y == 0 ? 3 : y < 3 ? 2 : y < 5 ? 1 : 0;
      // The block style darkens every second 2 by 2 square by one shade, like a chessboard.
      if (a.style() == "block" && ((x / 2 + y / 2) % 2) && s > 0) --s;
      a.c.set(x, y, r[s]);
    }
}

// The same fill with its two right corners taken out, which rounds the end and keeps the shading
// in step with bar_fill.
void bar_fill_end(Art& a) {
  bar_fill(a);
  a.c.set(a.W() - 1, 0, kNone);
  a.c.set(a.W() - 1, a.H() - 1, kNone);
}

// The empty bar between the frame's rims (rows 2 to 8, where the fill goes): dark, with a
// shadow along its top.
void bar_well(Image& c, int x0, int x1) {
  const Ramp r = ramp("dark");
  c.rect(x0, 2, x1, c.h() - 3, r[1]);
  c.rect(x0, 2, x1, 2, r[0]);
}

void bar_frame_end(Art& a) {
  const Ramp r = ramp("dark");
  // Border rows above and below the fill (which starts at row 2), a round left end; the right
  // end runs on into the body.
  a.c.panel(0, 0, a.W() + 5, a.H() - 1, r, 4);
  // The well begins at column 11, right of the heart, and runs to the canvas's edge to meet the
  // well of the next piece.
  bar_well(a.c, 11, a.W() - 1);
  // A heart on the cap.
  const Ramp h = ramp("red");
  a.c.ellipse(4, 4.5, 2, 2, h[2]);
  a.c.ellipse(7, 4.5, 2, 2, h[2]);
  a.c.polygon({{2.2, 5}, {8.8, 5}, {5.5, 9}}, h[2]);
  a.c.set(4, 4, h[3]);
}

void bar_frame_body(Art& a) {
  // The same rows as the caps' panel: black edge, light rim, the well, dark rim, black edge.
  const Ramp r = ramp("dark");
  a.c.rect(0, 0, a.W() - 1, 0, r[0]);
  a.c.rect(0, 1, a.W() - 1, 1, r[3]);
  a.c.rect(0, a.H() - 2, a.W() - 1, a.H() - 2, r[1]);
  a.c.rect(0, a.H() - 1, a.W() - 1, a.H() - 1, r[0]);
  bar_well(a.c, 0, a.W() - 1);
}

// A stripe about 3 pixels wide through the centre. It leans because each row further down moves it
// half a column to the left.
void shine(Art& a) {
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x)
      if (std::abs((x - a.W() / 2.0) + (y - a.H() / 2.0) * 0.5) < 1.5) a.c.set(x, y, colour(Pal::pure_white, 0.85));
}

void solid(Art& a) {
  a.c.rect(0, 0, a.W() - 1, a.H() - 1, colour_named(a.e.str("color", "white"), a.e.real("alpha", 1)));
}

void shade(Art& a) {
  const bool x_axis = a.e.str("axis", "y") == "x";
  const double from = a.e.real("from", 1), to = a.e.real("to", 0);
  const std::string col = a.e.str("color", "ink");
  const int n = x_axis ? a.W() : a.H();
  // steps: how many opacities the ramp takes; a few give crisp bands among pixel art.
  const int steps = std::max(1, a.e.num("steps", 16));
  for (int i = 0; i < n; ++i) {
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    const double alpha = steps >= 16 ? std::round((from + (to - from) * t) * 16) / 16
                                     : from + (to - from) * std::ceil(t * steps) / steps;
    const Rgba c = colour_named(col, alpha);
    if (x_axis) a.c.rect(i, 0, i, a.H() - 1, c);
    else a.c.rect(0, i, a.W() - 1, i, c);
  }
}

void glow(Art& a) {
  const Rgba base = colour_named(a.e.str("color", "white"));
  const double alpha = a.e.real("alpha", 1);
  const bool rect = a.e.str("shape") == "rect";
  // steps: how many flat opacities the light falls off in (soft's own twelve by default).
  const int steps = std::max(1, a.e.num("steps", 12));
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double nx = (x + 0.5 - a.cx()) / a.cx(), ny = (y + 0.5 - a.cy()) / a.cy();
      const double d = rect ? std::max(std::abs(nx), std::abs(ny)) : std::hypot(nx, ny);
      Rgba c = base;
      const double light = std::round(soft(d) * steps) / steps;
      c.a = static_cast<uint8_t>(std::lround(255 * alpha * light));
      if (c.a) a.c.set(x, y, c);
    }
}

void ray(Art& a) {
  // A beam of light from the base (bottom centre) upwards, widening and fading with distance.
  const Rgba base = colour_named(a.e.str("color", "white"));
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double up = (a.H() - y) / static_cast<double>(a.H());
      const double half = 0.18 + 0.82 * up;
      const double side = std::abs(x + 0.5 - a.cx()) / a.cx();
      if (side > half) continue;
      Rgba c = base;
      // A few opacities only: the light fades in bands, like the rest of the pixel art.
      const double glow = 0.85 * soft(up * 0.9) * soft(side / half * 0.9);
      c.a = static_cast<uint8_t>(std::lround(255 * std::ceil(glow * 4 - 0.25) / 4));
      if (c.a) a.c.set(x, y, c);
    }
}

void burst(Art& a) {
  const Rgba base = colour_named(a.e.str("color", "white"));
  const int points = a.e.num("points", 8);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double dx = x + 0.5 - a.cx(), dy = y + 0.5 - a.cy();
      const double d = std::hypot(dx, dy) / a.cx();
      const double ang = std::atan2(dy, dx);
      // The absolute cosine peaks `points` times round the circle, and the sixth power narrows
      // each peak to a thin ray. With 8 points the rays stand 45 degrees apart, one of them along
      // the x axis.
      const double spoke = std::pow(std::abs(std::cos(ang * points / 2.0)), 6);
      Rgba c = base;
      // The brighter of the core and the ray wins. The core has faded out at d = 1 / 1.6, about
      // 0.63 of the radius, while the rays run on towards the edge.
      c.a = static_cast<uint8_t>(std::lround(255 * std::max(soft(d * 1.6), spoke * soft(d))));
      if (c.a) a.c.set(x, y, c);
    }
}

void colon(Art& a) {
  // Two square dots in the clock font's style: white, lower rows shaded, an ink rim.
  const int x0 = a.e.num("dot_x", 2), d = a.e.num("dot", 3);
  // One dot starts at row 1, the other ends at row H - 3, which leaves room for the ink rim. At a
  // height of 12 with dots of 3 they cover rows 1 to 3 and 7 to 9.
  for (int y0 : {1, a.H() - 2 - d}) {
    a.c.rect(x0, y0, x0 + d - 1, y0 + d - 1, kWhite);
    a.c.rect(x0, y0 + d - 1, x0 + d - 1, y0 + d - 1, colour(Pal::white));
  }
  a.c.outline(kInk);
}

void sandglass(Art& a) {
  // Frame 0 full to the last frame empty: the upper bulb drains into the lower one, with a
  // thin stream between them while sand is left. One pixel is kept free for the ink rim.
  const Ramp g = ramp("sand"), w = ramp("wood");
  const double t = static_cast<double>(a.f) / std::max(1, a.n - 1);  // share of sand fallen
  // L, R, T and B are the outermost pixels that may be drawn, one in from each edge. mid is the
  // row of the neck.
  const int L = 1, R = a.W() - 2, T = 1, B = a.H() - 2, mid = (T + B + 1) / 2;
  const double cx = (L + R + 1) / 2.0, half_w = (R - L + 1) / 2.0 - 1.5;
  // Glass: two bulbs meeting at a neck, pale and see-through.
  const Rgba glass = colour(Pal::cyan, 0.45), glint = colour(Pal::pure_white, 0.8);
  a.c.polygon({{cx - half_w, T + 2.0}, {cx + half_w, T + 2.0}, {cx + 0.8, mid + 0.0}, {cx - 0.8, mid + 0.0}}, glass);
  a.c.polygon({{cx - 0.8, mid + 0.0}, {cx + 0.8, mid + 0.0}, {cx + half_w, B - 1.0}, {cx - half_w, B - 1.0}}, glass);
  // Sand: the upper bulb holds (1 - t), drained from its top; the lower bulb heaps up from its base.
  const int rows = mid - T - 3;  // rows of sand a bulb holds
  // The sand is counted in whole rows: with 5 rows, t = 0.2 leaves 4 above and puts 1 below.
  const int top_rows = static_cast<int>(std::lround(rows * (1 - t)));
  const int low_rows = static_cast<int>(std::lround(rows * t));
  for (int k = 0; k < top_rows; ++k) {
    const int y = mid - 1 - k;
    // The sand follows the glass: half a pixel at the neck, widening in a straight line to half_w
    // at row T + 2, where the bulb begins. The same slope is used upside down for the lower bulb.
    const double half = 0.5 + (half_w - 0.5) * (mid - y) / (mid - T - 2.0);
    // The topmost row of sand is lighter, which marks its surface. The minus 1 is there because
    // rect includes its right column.
    a.c.rect(static_cast<int>(std::lround(cx - half)), y, static_cast<int>(std::lround(cx + half)) - 1, y, g[k == top_rows - 1 ? 3 : 2]);
  }
  for (int k = 0; k < low_rows; ++k) {
    const int y = B - 2 - k;
    const double half = 0.5 + (half_w - 0.5) * (y - mid) / (B - 1.0 - mid);
    const double heap = std::max(0.5, half - (low_rows - 1 - k) * 0.6);
    a.c.rect(static_cast<int>(std::lround(cx - heap)), y, static_cast<int>(std::lround(cx + heap)) - 1, y, g[k == low_rows - 1 ? 3 : 1]);
  }
  // The stream needs sand above and room below, so the full and the empty glass have none. It ends
  // on the row just above the sand in the lower bulb.
  if (top_rows > 0 && low_rows < rows) a.c.rect(static_cast<int>(cx) - 1, mid, static_cast<int>(cx) - 1, B - 2 - low_rows, g[2]);
  a.c.set(L + 2, T + 3, glint);
  a.c.set(L + 2, T + 4, glint);
  // Wooden caps and posts.
  a.c.rect(L, T, R, T + 1, w[2]);
  a.c.rect(L, T, R, T, w[3]);
  a.c.rect(L, B - 1, R, B, w[1]);
  a.c.rect(L, B - 1, R, B - 1, w[2]);
  a.c.rect(L, T + 2, L, B - 2, w[1]);
  a.c.rect(R, T + 2, R, B - 2, w[1]);
  a.c.outline(kInk);
}

void label(Art& a) {
  const std::string t = frame_text(a);
  const int s = fit_scale(t, a.W() - 4, a.H() - 4);
  Ramp r = a.pal("gold");
  const std::string anim = a.e.str("anim");
  if (anim == "flicker" && a.f % 2) r = ramp("yellow");
  // The blink's other frame is gold, not white: white would vanish into a pale sky.
  if (anim == "blink" && a.f == 1) r = ramp("gold");
  shaded_text(a.c, t, a.cx(), a.cy(), r, s);
}

// A ribbon banner with its text, cut into `pieces` frames side by side (frame 0 the left end):
// drawn side by side at their own origins they read as one banner. Forked tails at both ends.
void banner(Art& a) {
  // Every frame draws the complete banner, as wide as all pieces together, and keeps its own
  // slice. Text and ribbon can therefore run across the cuts.
  const int pieces = std::max(1, a.e.num("pieces", 1));
  Image big(a.W() * pieces, a.H());
  const Ramp rib = ramp(a.e.str("ribbon", "red")), dark = ramp("dark");
  const int W = big.w(), H = big.h(), top = H / 6, bottom = H - 1 - H / 6, tail = H / 2;
  // The tails lie behind the ends, lower, with a notch.
  for (int side = 0; side < 2; ++side) {
    // x0 is the tail's outer edge, x1 its inner one, and dir points inwards. The last corner of
    // the polygon lies tail / 2 inside the outer edge and cuts the fork.
    const double x0 = side == 0 ? 1 : W - 2, x1 = side == 0 ? tail + 2 : W - 3 - tail, dir = side == 0 ? 1 : -1;
    big.polygon({{x0, top + 3.0}, {x1, top + 3.0}, {x1, bottom + 2.0}, {x0, bottom + 2.0},
                 {x0 + dir * (tail / 2.0), (top + bottom) / 2.0 + 2.5}},
                rib[0]);
  }
  // The body is drawn after the tails and hides their inner ends.
  big.panel(tail / 2 + 2, top, W - 3 - tail / 2, bottom, rib, 2);
  // Folds where the body meets the tails.
  for (int x : {tail / 2 + 2, W - 3 - tail / 2}) big.rect(x, bottom - 1, x, bottom + 1, dark[1]);
  // The outline is drawn before the slices are cut, so no ink line appears where two pieces meet.
  // The text comes later and brings its own rim.
  big.outline(kInk);
  std::string t = a.e.str("text");
  std::replace(t.begin(), t.end(), '_', ' ');
  const int scale = fit_scale(t, W - tail - 4, bottom - top - 3);
  shaded_text(big, t, W / 2.0, (top + bottom + 1) / 2.0, a.pal("gold"), scale);
  // Frame f copies the columns from f * W on.
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) a.c.set(x, y, big.get(a.f * a.W() + x, y));
}

void icon(Art& a) {
  // The 2 pixels taken off leave one on each side for the outline.
  draw_icon(a.c, a.e.str("icon"), a.cx(), a.cy(), std::min(a.W(), a.H()) - 2);
  a.c.outline(kInk);
}

void fly(Art& a) {
  // The two wings move in opposite directions: one gets flap, the other minus flap, and the sign
  // changes from frame to frame.
  const double flap = a.f % 2 ? -1.5 : 0.5;
  a.c.ellipse(a.cx() - 2, a.cy() - 2 + flap, 2.5, 1.5, colour(Pal::white, 0.8));
  a.c.ellipse(a.cx() + 1, a.cy() - 2 - flap, 2.5, 1.5, colour(Pal::white, 0.8));
  a.c.shaded_ellipse(a.cx(), a.cy() + 1, 3, 2.2, ramp("dark"));
  a.c.set(static_cast<int>(a.cx()) + 2, static_cast<int>(a.cy()), colour(Pal::red));
  a.c.outline(kInk);
}

void fly_particle(Art& a) {
  if (a.f == 0) a.c.ellipse(3, 3, 2, 1.2, colour(Pal::white, 0.8));
  else a.c.rect(2, 2, 3, 3 + (a.f == 2 ? 1 : 0), colour(Pal::grey_dark));
  a.c.outline(kInk);
}

// ---- Belt ----

void slot_box(Art& a) {
  const Ramp r = a.pal("wood");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, r, 1);
  const std::string st = a.style();
  for (int x = 4; x < a.W() - 2; x += st == "block" ? 4 : 9)
    a.c.rect(x, 2, x, a.H() - 3, r[1]);
  if (st == "wave")
    for (int x = 1; x < a.W() - 1; ++x) a.c.set(x, 3 + static_cast<int>(std::lround(std::sin(x * 0.8))), r[3]);
  if (st == "brick")
    for (int y = 4; y < a.H() - 1; y += 4) a.c.rect(1, y, a.W() - 2, y, r[1]);
  // The dark foot is drawn last and covers the lower ends of the seams and patterns.
  a.c.rect(1, a.H() - 3, a.W() - 2, a.H() - 2, r[0]);
}

void slot_lid(Art& a) {
  const Ramp r = a.pal("wood");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, r, 2);
  a.c.rect(2, 2, a.W() - 3, a.H() - 4, r[1]);  // the open box seen from above
  a.c.rect(3, 3, a.W() - 4, a.H() - 5, colour(Pal::ink, 0.6));
  // Frame 1 lights up the front edge in gold; the other frames show the plain crate.
  if (a.f == 1) a.c.rect(2, a.H() - 3, a.W() - 3, a.H() - 2, colour(Pal::gold));
}

// ---- Lose menu ----

// A column of the wall behind the game-over belt: dark bricks in offset courses, so that the
// columns join into one quiet wall and the crates and their letters stand out in front.
void slot_wall(Art& a) {
  const Ramp r = a.pal("purple");
  const Rgba mortar = colour(Pal::ink), brick = colour(Pal::plum), lit = r[0];
  a.c.rect(0, 0, a.W() - 1, a.H() - 1, mortar);
  constexpr int kCourse = 5, kBrick = 13;
  for (int y = 0, row = 0; y < a.H(); y += kCourse, ++row) {
    const int shift = row % 2 ? kBrick / 2 : 0;
    for (int x = -kBrick + shift; x < a.W(); x += kBrick) {
      a.c.rect(x + 1, y + 1, x + kBrick - 1, y + kCourse - 1, brick);
      a.c.rect(x + 1, y + 1, x + kBrick - 1, y + 1, lit);
    }
  }
}

// The open top of a game-over crate seen from above: a lit rim round a dark inside whose far
// wall catches a little light.
void gameover_lid(Art& a) {
  const Ramp r = a.pal("purple");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, r, 2);
  a.c.rect(2, 1, a.W() - 3, 1, r[3]);
  a.c.rect(2, 3, a.W() - 3, a.H() - 3, colour(Pal::ink));
  a.c.rect(3, 3, a.W() - 4, 4, r[0]);
  a.c.outline(kInk);
}

// The crate's front: planks with a lit top edge, a dark foot and a gold plate in the middle.
void gameover_box(Art& a) {
  const Ramp r = a.pal("purple");
  const Ramp g = ramp("gold");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, r, 1);
  a.c.rect(1, 1, a.W() - 2, 1, r[3]);
  for (int x = 6; x < a.W() - 3; x += 7) a.c.rect(x, 3, x, a.H() - 4, r[0]);
  a.c.rect(1, a.H() - 3, a.W() - 2, a.H() - 2, r[0]);
  // The plate is 6 columns wide, from W / 2 - 3 to W / 2 + 2, which centres it on an even width.
  const int px = a.W() / 2 - 3;
  a.c.panel(px, 4, px + 5, 8, g, 1);
  a.c.outline(kInk);
}

void shine_sweep(Art& a) {
  // Frame 0 and the last frame are empty; in between a slanted band crosses the frame.
  if (a.f == 0 || a.f == a.n - 1) return;
  // A single frame has already returned above, so n - 1 is not 0 here.
  const double t = static_cast<double>(a.f) / (a.n - 1);
  // The band travels from H left of the canvas to H right of it, so it comes in and goes out
  // completely. With W = 20, H = 10 and 5 frames, frame 2 has t = 0.5 and pos = 10; the bottom
  // row's centre is then 10.6, and each row higher lies 0.6 further right.
  const double pos = -a.H() + t * (a.W() + 2 * a.H());
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double d = std::abs(x - pos - (a.H() - y) * 0.6);
      if (d < 2) a.c.set(x, y, colour(Pal::pure_white, d < 1 ? 0.8 : 0.4));
    }
}

// ---- Weapons ----

void draw_bomb(Image& c, double cx, double cy, double s, bool lit, int spark) {
  const Ramp r = ramp("dark");
  // Charcoal with a white glint: it reads on the blue water belt as well as on wood.
  c.shaded_ellipse(cx, cy + 1 * s, 6 * s, 6 * s, ramp("dark"));
  c.set(static_cast<int>(cx - 3 * s), static_cast<int>(cy - 2 * s), colour(Pal::pure_white));
  c.rect(static_cast<int>(cx - 1.5 * s), static_cast<int>(cy - 6 * s), static_cast<int>(cx + 1.5 * s), static_cast<int>(cy - 4.5 * s), r[3]);
  c.line(static_cast<int>(cx), static_cast<int>(cy - 6 * s), static_cast<int>(cx + 2 * s), static_cast<int>(cy - 8 * s), colour(Pal::tan));
  const Rgba sp = colour(spark % 2 ? Pal::yellow : Pal::orange);
  c.set(static_cast<int>(cx + 2.5 * s), static_cast<int>(cy - 8.5 * s), sp);
  if (lit) {
    c.set(static_cast<int>(cx + 3.5 * s), static_cast<int>(cy - 9 * s), sp);
    c.set(static_cast<int>(cx + 1.5 * s), static_cast<int>(cy - 9.5 * s), colour(Pal::pure_white));
  }
}

void bomb(Art& a) {
  draw_bomb(a.c, a.cx(), a.cy() + 1, 1, a.e.num("lit") != 0, a.f);
  a.c.outline(kInk);
}

void ring(Art& a) {
  const Rgba col = colour_named(a.e.str("color", "white"));
  // The radius comes from the width and leaves 2 pixels at the sides; the ring itself is 2 pixels
  // thick and lies inside this radius.
  const double rad = a.cx() - 2;
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double d = std::hypot(x + 0.5 - a.cx(), y + 0.5 - a.cy());
      if (d <= rad && d > rad - 2) a.c.set(x, y, col);
    }
  // Four ticks point at the centre.
  for (int k = 0; k < 4; ++k) {
    const double ang = k * M_PI / 2;
    // Each tick starts at the ring's inner edge and runs 4 pixels towards the centre.
    a.c.thick_line(a.cx() + std::cos(ang) * (rad - 2), a.cy() + std::sin(ang) * (rad - 2),
                   a.cx() + std::cos(ang) * (rad - 6), a.cy() + std::sin(ang) * (rad - 6), 2, col);
  }
}

void blast(Art& a) {
  // 0-3 a white flash swelling, 4-9 a fireball with billows, 10-15 smoke breaking up.
  const Ramp fr = ramp(a.e.str("pal", "fire")), sm = ramp("stone");
  const double size = a.e.real("size", 1) * a.cx();
  const double t = static_cast<double>(a.f) / (a.n - 1);
  Rng rng(hash_text(a.e.name));
  const int billows = 9;
  for (int k = 0; k < billows; ++k) {
    const double ang = rng.range(0, 2 * M_PI), dist = rng.range(0.2, 0.6), rad = rng.range(0.25, 0.4);
    const double reach = std::min(1.0, t * 3) * size;
    const double x = a.cx() + std::cos(ang) * dist * reach, y = a.cy() + std::sin(ang) * dist * reach - t * size * 0.3;
    const double r = rad * size * (t < 0.66 ? std::min(1.0, 0.4 + t * 2) : (1 - t) * 3);
    if (r < 0.6) continue;
    // Young billows burn yellow round the hot core, then orange, then turn to smoke.
    a.c.shaded_ellipse(x, y, r, r, t < 0.3 ? ramp("yellow") : t < 0.62 ? fr : sm);
  }
  if (t < 0.45) {
    const double core = size * (0.3 + t);
    a.c.shaded_ellipse(a.cx(), a.cy(), core, core, t < 0.2 ? ramp("yellow") : fr);
    // A white-hot heart only in the first frames, inside the fire rather than instead of it.
    if (t < 0.2) a.c.shaded_ellipse(a.cx() - core * 0.15, a.cy() - core * 0.15, core * 0.45, core * 0.45, ramp("white"));
  }
  a.c.outline(t < 0.62 ? fr[0] : sm[0]);
}

void puff(Art& a) {
  const double t = static_cast<double>(a.f) / std::max(1, a.n - 1);
  const Ramp r = ramp("stone");
  // The puff swells from 0.4 to its full radius by t = 0.3 and then shrinks to 0.3 of it in the
  // last frame.
  const double rad = (a.cx() - 1) * (t < 0.3 ? 0.4 + t * 2 : 1 - (t - 0.3));
  if (a.style() == "block") {
    const int h = std::max(1, static_cast<int>(std::lround(rad * 0.7)));
    a.c.rect(static_cast<int>(a.cx()) - h, static_cast<int>(a.cy()) - h, static_cast<int>(a.cx()) + h - 1, static_cast<int>(a.cy()) + h - 1, r[t < 0.5 ? 2 : 1]);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    const double ang = k * 2.1 + t * 2;
    a.c.shaded_ellipse(a.cx() + std::cos(ang) * rad * 0.4, a.cy() + std::sin(ang) * rad * 0.4, rad * 0.6, rad * 0.6, r);
  }
  // Clears every third diagonal, shifted with the frame, so that the cloud falls apart. This has
  // to come before the outline, which borders what is left.
  if (t > 0.75)  // breaking up
    for (int y = 0; y < a.H(); ++y)
      for (int x = 0; x < a.W(); ++x)
        if ((x + y + a.f) % 3 == 0) a.c.set(x, y, kNone);
  a.c.outline(colour(Pal::grey_dark));
}

void rock(Art& a) {
  // The rock is drawn and outlined on its own canvas, so that frame 2 can show the finished
  // picture tipped by 20 degrees. The other frames are the upright one.
  Image r(a.W(), a.H());
  const Ramp s = ramp("stone");
  r.polygon({{1.5, 6}, {3, 2}, {7, 1}, {10.5, 4}, {10, 8.5}, {6, 10}, {2, 9}}, s[1]);
  r.polygon({{3, 2.5}, {7, 1.5}, {8, 4}, {4, 5}}, s[2]);
  r.set(4, 3, s[3]);
  r.set(7, 7, s[0]);
  r.set(8, 6, s[0]);
  r.outline(kInk);
  if (a.f == 2) a.c.rotate_into(r, 20);
  else a.c.paste(r, 0, 0);
}

void smack(Art& a) {
  const double t = static_cast<double>(a.f) / (a.n - 1);
  // The star grows from half to full radius while its inner corners move outwards, from 0.3 to 0.5
  // of the outer radius, which makes the points blunter.
  const double outer = (a.cx() - 1) * (0.5 + t * 0.5), inner = outer * (0.3 + 0.2 * t);
  // t also serves as the rotation, so the star turns by one radian over the strip. The yellow star
  // inside uses the same angle and its points stay in line.
  a.c.polygon(star_points(a.cx(), a.cy(), outer, inner, 7, t), colour(t < 0.6 ? Pal::pure_white : Pal::grey_light));
  if (t < 0.8) a.c.polygon(star_points(a.cx(), a.cy(), outer * 0.55, inner * 0.6, 7, t), colour(Pal::yellow));
  // The last frames lose every second pixel in a chessboard pattern before the outline is drawn.
  if (t >= 0.8)
    for (int y = 0; y < a.H(); ++y)
      for (int x = 0; x < a.W(); ++x)
        if ((x + y) % 2) a.c.set(x, y, kNone);
  a.c.outline(kInk);
}

void tomato(Art& a) {
  const Ramp r = ramp("red");
  a.c.shaded_ellipse(a.cx(), a.cy() + 0.5, 5, 4.6, r);
  // The fruit itself stays still. The leaves turn by 0.6 radians a frame and swing a pixel to
  // either side, which suggests the tumbling.
  const double rot = a.f * 0.6;
  a.c.polygon(star_points(a.cx() + std::sin(rot), a.cy() - 4, 2.5, 1, 5, rot), ramp("green")[2]);
  a.c.outline(kInk);
}

void drop(Art& a) {
  const Ramp r = a.pal("red");
  const double rad = 1.2 + a.f * 0.5;
  if (a.style() == "block") a.c.rect(1, 1, 1 + a.f % 2, 1 + a.f % 2 + 1, r[2]);
  else {
    a.c.polygon({{a.cx(), a.cy() - rad * 2}, {a.cx() + rad, a.cy()}, {a.cx() - rad, a.cy()}}, r[2]);
    a.c.ellipse(a.cx(), a.cy(), rad, rad, r[2]);
    a.c.set(static_cast<int>(a.cx()) - 1, static_cast<int>(a.cy()) - 1, r[3]);
    a.c.outline(r[0]);
  }
}

void arrow(Art& a) {
  const Ramp r = a.pal("gold");
  // In odd frames the arrowhead's two side corners move out by half a pixel; the shaft and the tip
  // stay.
  const double pulse = a.f % 2 ? 0.5 : 0;
  a.c.polygon({{1, a.cy() - 2}, {a.W() * 0.5, a.cy() - 2}, {a.W() * 0.5, 1 - pulse}, {a.W() - 1.5, a.cy()},
               {a.W() * 0.5, a.H() - 1 + pulse}, {a.W() * 0.5, a.cy() + 2}, {1, a.cy() + 2}}, r[2]);
  a.c.outline(kInk);
}

void pea(Art& a) {
  // Frame 0 is nearest; the pea shrinks as it flies into the screen.
  const double rad = 7.0 * std::pow(0.84, a.f);
  a.c.shaded_ellipse(a.cx(), a.cy(), rad, rad, ramp("green"));
  if (rad > 1.5) a.c.outline(kInk);
}

void vase(Art& a) {
  const Ramp r = ramp("orange");
  a.c.shaded_ellipse(a.cx(), a.cy() + 2, 6, 5.5, r);
  a.c.rect(static_cast<int>(a.cx()) - 2, 2, static_cast<int>(a.cx()) + 1, 5, r[1]);
  a.c.rect(static_cast<int>(a.cx()) - 3, 1, static_cast<int>(a.cx()) + 2, 2, r[2]);
  for (int x = 3; x < a.W() - 3; x += 2) a.c.set(x, static_cast<int>(a.cy()) + 2, colour(Pal::brown_dark));
  a.c.outline(kInk);
}

void water_splash(Art& a) {
  // A column of water rises (0-5) and falls back (6-10); origin at its foot.
  const double t = static_cast<double>(a.f) / (a.n - 1);
  // Half a sine wave: no height in the first and last frames, the most in the middle.
  const double hgt = (a.H() - 2) * std::sin(t * M_PI);
  const Ramp w = ramp("cyan");
  for (int k = -2; k <= 2; ++k) {
    const double x = a.cx() + k * 3.5 * (0.5 + t);
    // The outer jets stay lower: 3/4 of the height for the pair beside the middle one, half for
    // the outermost pair. All of them drift apart as t grows.
    const double top = a.H() - hgt * (1 - std::abs(k) * 0.25);
    a.c.thick_line(x, a.H() - 1, x + k * t * 2, top, 2.5, w[std::abs(k) == 2 ? 1 : 2]);
    a.c.ellipse(x + k * t * 2, top, 1.5, 1.5, w[3]);
  }
  a.c.outline(colour(Pal::blue));
}

// ---- Block world ----

void block(Art& a) {
  const std::string st = a.style();
  const Ramp r = a.pal("stone");
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 23);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      int s = 1 + rng.below(2);
      if (st == "gravel" && rng.below(5) == 0) s = rng.below(2) ? 0 : 3;
      // The turf is 5, 6 or 7 rows deep in turn from column to column, which gives its lower edge
      // teeth.
      if (st == "field" && y < 5 + (x * 7 % 3)) {
        a.c.set(x, y, ramp("grass")[1 + rng.below(2)]);
        continue;
      }
      if (st == "field") {
        a.c.set(x, y, ramp("brown")[1 + rng.below(2)]);
        continue;
      }
      a.c.set(x, y, r[s]);
    }
  if (st == "tnt") {
    a.c.rect(0, a.H() / 2 - 3, a.W() - 1, a.H() / 2 + 3, colour(Pal::white));
    a.c.text(1, a.H() / 2 - 3, "TN", kInk);
  }
  if (st != "tnt") {
    // Frames 1 and 2 are cracked.
    for (int k = 0; k < a.f * 3; ++k) a.c.set(rng.below(a.W()), rng.below(a.H()), colour(Pal::ink));
  }
  a.c.frame(0, 0, a.W() - 1, a.H() - 1, r[0]);
}

void block_particle(Art& a) {
  static const char* kinds[5] = {"grass", "stone", "stone", "white", "sand"};
  // Two frames in a row share a material and differ in shade, so ten frames go through the list
  // once.
  const Ramp r = ramp(kinds[a.f / 2 % 5]);
  a.c.rect(0, 0, a.W() - 1, a.H() - 1, r[1 + a.f % 2]);
  a.c.set(0, 0, r[3]);
}

// A blocky snowball: a rounded square of packed snow, lit from the top left, with a blue
// shadow side, a few darker clumps and a bright glint.
void snowball(Art& a) {
  const Ramp r = ramp("white");
  const Rgba shadow = colour(Pal::sky), deep = colour(Pal::blue);
  const int W = a.W(), H = a.H();
  a.c.rect(2, 1, W - 3, H - 2, r[1]);
  a.c.rect(1, 2, W - 2, H - 3, r[1]);
  a.c.rect(W / 2, H / 2, W - 2, H - 3, shadow);  // the side away from the light
  a.c.rect(2, H - 2, W - 3, H - 2, shadow);
  a.c.rect(W - 2, H / 2 + 1, W - 2, H - 3, deep);
  a.c.rect(2, 2, 4, 3, r[2]);
  a.c.set(2, 2, colour(Pal::pure_white));
  for (const auto& [x, y] : {std::pair{5, 3}, std::pair{3, 6}, std::pair{6, 6}})
    a.c.set(x, y, colour(Pal::grey_light));
  a.c.outline(kInk);
}

// A blocky egg: cream with a warm shade down one side and brown speckles.
void egg(Art& a) {
  const Ramp r = ramp("sand");
  const int W = a.W(), H = a.H();
  a.c.rect(3, 1, W - 4, H - 2, r[2]);
  a.c.rect(2, 3, W - 3, H - 3, r[2]);
  a.c.rect(W / 2 + 1, 4, W - 3, H - 3, r[1]);  // the shaded side
  a.c.rect(3, H - 2, W - 4, H - 2, r[1]);
  a.c.rect(3, 3, 4, 5, r[3]);
  for (const auto& [x, y] : {std::pair{5, 3}, std::pair{4, 8}, std::pair{6, 6}, std::pair{7, 9}})
    a.c.set(x, y, colour(Pal::brown));
  a.c.outline(kInk);
}

void block_hand(Art& a) {
  const Ramp skin = ramp("sand");
  // The frame number is the length the fingers reach above row 8: in frame 3 they start at row 5.
  const int grip = a.f;  // fingers close round the bomb
  a.c.rect(4, 8, 15, 17, skin[2]);
  a.c.rect(4, 8 - grip, 7, 8, skin[1]);
  a.c.rect(12, 8 - grip, 15, 8, skin[1]);
  a.c.rect(7, 2, 12, 8, ramp("red")[1]);
  a.c.outline(kInk);
}

// ---- Ground, sky and scenery ----

// A height profile that repeats over `period` pixels, so strips tile and panoramas join.
double profile(double x, double period, uint64_t seed, double amp) {
  // Three sine waves with 1, 2 and 3 whole cycles in the period are added, so x and x + period
  // give the same value. Their strengths are amp, amp / 2 and amp / 3, which limits the sum to
  // about 1.83 amp either way. The seed fixes the phases: the same seed gives the same hills.
  Rng r(seed);
  double v = 0;
  for (int k = 1; k <= 3; ++k) v += std::sin(2 * M_PI * k * x / period + r.range(0, 2 * M_PI)) * amp / k;
  return v;
}

void ground(Art& a) {
  const Ramp r = a.pal("grass");
  const std::string st = a.style();
  const int layer = a.e.num("layer", 1);
  // The terrain repeats after the whole panorama and not after each frame, so the last frame joins
  // the first.
  const double period = a.W() * a.n;  // frames of a panorama join into one long strip
  // The frame must stay out of this seed: each frame would otherwise get hills of its own and the
  // edges would not meet.
  const uint64_t seed = hash_text(a.e.name);
  const bool hilly = st == "hills" || st == "dunes" || st == "range";
  const double style_amp = st == "dunes"   ? a.H() * 0.18
                           : hilly         ? a.H() * 0.2
                           : st == "waves" ? 2
                                           : 1.5;
  // `edge` (the surface's mean row) and `amp` (its swing in rows) override the style's.
  const double amp = a.e.real("amp", style_amp);
  const Ramp soil = ramp(st == "dunes" ? "sand" : st == "waves" ? "navy" : st == "cobble" || st == "wall" || st == "gravel" ? "stone" : "brown");
  const int base = a.e.num("edge", hilly ? static_cast<int>(a.H() * 0.35) : 4);
  for (int x = 0; x < a.W(); ++x) {
    // The column within the whole panorama: frame 2 of a strip 100 wide starts at 200.
    const double gx = a.f * a.W() + x;
    // The profile swings round zero, and adding amp moves it down so that the surface's middle
    // lies at base + amp. The clamp flattens crests that would leave the canvas.
    const int top = std::max(0, base + static_cast<int>(std::lround(profile(gx, period, seed, amp) + amp)));
    for (int y = top; y < a.H(); ++y) {
      // The shade depends on the depth below the surface: two light rows, three middle ones, then
      // the darker body.
      int s = y - top < 2 ? 3 : y - top < 5 ? 2 : 1;
      if (layer >= 3) s = std::max(0, s - 1);  // farther layers are darker and flatter
      Rgba c = r[s];
      // The style tests run from top to bottom and a later match replaces the colour of an earlier
      // one. Their patterns count from the frame's own column x, whereas the surface uses gx.
      if (st == "wheat" && y - top < 10) c = r[((x + y) % 3 == 0) ? 3 : 2];
      if (st == "cobble" && (y % 5 == 0 || (x + (y / 5) * 3) % 7 == 0)) c = r[0];
      if (st == "wall") c = ((y % 6 == 5) || ((x + (y / 6) * 4) % 10 == 0)) ? r[0] : r[1 + (y / 6) % 2];
      if (st == "fence" && y - top < 14 && x % 8 < 2) c = ramp("wood")[2];
      if (st == "hedge" && y - top < 10) c = r[((x * 3 + y * 5) % 4 == 0) ? 1 : 2];
      if (st == "rocks" && ((x * 7 + y * 3) % 11 == 0)) c = r[0];
      if (st == "waves" && (y - top) % 6 == 3 && (x + y) % 5 < 3) c = r[3];
      // From the ninth row below the surface on, the two nearest layers turn to soil. The styles
      // excluded here keep their own pattern all the way down.
      if (y - top > 8 && st != "wall" && st != "waves" && st != "wheat" && st != "hedge" && layer <= 2)
        c = soil[1 + ((x * 5 + y * 3) % 7 == 0 ? 1 : 0)];
      if (st == "house" && y - top > 3 && y - top < 40 && x % 60 > 10 && x % 60 < 40)
        c = (y - top) < 14 ? ramp("red")[1] : ramp("sand")[2];
      // The game stretches a front strip's last row down to the screen's edge: keep it plain.
      if (layer == 1 && y == a.H() - 1) c = soil[1];
      a.c.set(x, y, c);
    }
    // A dark line along the surface sets the layer off from what lies behind. set ignores a
    // surface below the canvas.
    a.c.set(x, top, r[0]);
  }
}

void sand_drift(Art& a) {
  Rng r(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 3);
  // Later frames are denser: 40 streaks in frame 0, 70 in frame 1, 100 in frame 2, each frame with
  // a seed of its own.
  for (int k = 0; k < 40 + a.f * 30; ++k) {
    const int x = r.below(a.W()), y = r.below(a.H()), len = 3 + r.below(8);
    a.c.rect(x, y, std::min(a.W() - 1, x + len), y, colour(Pal::sand, 0.5));
  }
}

// ---- Menus ----

void logo(Art& a) {
  // A drop shadow keeps the title readable over any sky. The lines sit low in the frame, so
  // that the star counter across the top of the title screen leaves them clear.
  const Ramp shadow{{kInk, kInk, kInk, kInk}};
  // Both words are drawn twice, first in ink one row lower and then in colour, so the list order
  // in the loops matters. They are moved 10 columns right to leave room for the bird on the left.
  constexpr double kTopLine = 0.36, kBottomLine = 0.78;  // of the frame's height
  for (const auto& [dy, r] : {std::pair{1, shadow}, std::pair{0, ramp("gold")}})
    shaded_text(a.c, "POBBIN", a.cx() + 10, a.H() * kTopLine + dy, r, 3);
  for (const auto& [dy, r] : {std::pair{1, shadow}, std::pair{0, ramp("red")}})
    shaded_text(a.c, "PUMMEL", a.cx() + 10, a.H() * kBottomLine + dy, r, 3);
  draw_bird(a.c, 14, a.H() * (kTopLine + kBottomLine) / 2, 1.1, ramp("yellow"), 0, 1, 2);
}

// The start button is one composition twice a frame wide: the pill in the middle with arrows
// pointing at it from both sides. Frames 0 and 1 are its left half (normal, pressed), 2 and 3
// its right half; both halves have their origin on the seam.
constexpr int kStartPillLeft = 36, kStartPillRight = 123;  // in the whole composition

void draw_start_composition(Image& c, bool pressed) {
  Ramp r = ramp("green");
  // Pressing shifts the material one shade darker: each step takes the colour below it and the
  // darkest is used twice.
  if (pressed) r.c = {r.c[0], r.c[0], r.c[1], r.c[2]};
  const int dy = pressed ? 2 : 0;
  // A pressed pill sits 2 rows lower and covers the place where the edge was, so it seems to sink
  // into it.
  const int top = 2 + dy, bottom = c.h() - 5 + dy;
  if (!pressed) {  // the button's edge below it
    const Rgba edge = colour(Pal::green_dark);
    c.panel(kStartPillLeft, top + 3, kStartPillRight, c.h() - 2, Ramp{{edge, edge, edge, edge}}, 5);
  }
  c.panel(kStartPillLeft, top, kStartPillRight, bottom, r, 5);
  const Ramp white = ramp("white");
  // The pill's columns are fixed and their middle is (36 + 123 + 1) / 2 = 80. The composition has
  // to be 160 wide, two frames of 80, for the pill to sit on the seam.
  shaded_text(c, "START", (kStartPillLeft + kStartPillRight + 1) / 2.0, (top + bottom + 1) / 2.0, white, 2);
  const Rgba gold = colour(Pal::gold), gold_dark = colour(Pal::gold_dark);
  const double mid = c.h() / 2.0 - 1;
  for (int k = 0; k < 2; ++k) {
    // The arrows stand at columns 8 and 20 and are mirrored from the right edge. The pair nearer
    // the pill is the brighter one.
    const double x = 8 + 12 * k;
    c.polygon({{x, mid - 6}, {x + 8, mid}, {x, mid + 6}}, k ? gold : gold_dark);
    const double xr = c.w() - x;
    c.polygon({{xr, mid - 6}, {xr - 8, mid}, {xr, mid + 6}}, k ? gold : gold_dark);
  }
  c.outline(kInk);
}

void start_button(Art& a) {
  Image whole(a.W() * 2, a.H());
  // The whole button is drawn and outlined before it is halved, so the seam gets no ink line.
  draw_start_composition(whole, a.f % 2 == 1);
  // For the right half the picture is moved left by one frame, which leaves its left part outside
  // the canvas.
  a.c.paste(whole, a.f >= 2 ? -a.W() : 0, 0);
}

// A light band sweeping across the start button's pill, clipped to it.
void start_flash(Art& a) {
  if (a.f == 0 || a.f == a.n - 1) return;
  Image pill(a.W(), a.H());
  // The pill is only a mask: its own colour is not used, but the band shows nowhere outside it.
  pill.panel(2, 4, a.W() - 3, a.H() - 7, ramp("white"), 4);
  const double t = static_cast<double>(a.f) / (a.n - 1);
  // Same path as in shine_sweep, from beyond the left edge to beyond the right one, with a band
  // twice as wide.
  const double pos = -a.H() + t * (a.W() + 2 * a.H());
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      if (!pill.get(x, y).a) continue;
      const double d = std::abs(x - pos - (a.H() - y) * 0.6);
      if (d < 4) a.c.set(x, y, colour(Pal::pure_white, d < 2 ? 0.7 : 0.35));
    }
}

// The level plate hangs from the top edge of the view: wood, "LEVEL", and an inset where the
// game writes the number.
void level_plate(Art& a) {
  const Ramp wood = ramp("wood");
  // The panel starts 6 rows above the canvas, so its upper rounded corners are cut off and the
  // plate meets the view's edge squarely.
  a.c.panel(0, -6, a.W() - 1, a.H() - 1, wood, 5);
  a.c.frame(2, 0, a.W() - 3, a.H() - 3, wood[1]);
  for (int x : {5, a.W() - 6}) a.c.rect(x, 4, x, 4, colour(Pal::grey_light));  // nails
  // Centred on 8.5, the 7-row word takes rows 5 to 11 and ends clear of the inset at row 14.
  shaded_text(a.c, frame_text(a), a.cx(), 8.5, ramp("white"), 1);
  a.c.panel(12, 14, a.W() - 13, a.H() - 5, ramp("dark"), 3);
  a.c.rect(14, 15, a.W() - 15, 15, colour(Pal::ink, 0.6));  // the inset's shadow
  a.c.outline(kInk);
}

void panel_recipe(Art& a) {
  const Ramp r = a.pal("wood");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, r, 3);
  a.c.frame(2, 2, a.W() - 3, a.H() - 3, r[1]);
  if (a.e.str("pal", "wood") == "wood") {
    // A wooden board: planks with broken grain lines and a nail in each corner.
    Rng grain(hash_text(a.e.name) + static_cast<uint64_t>(a.f));
    for (int y = 6; y < a.H() - 5; y += 5)
      for (int x = 4; x < a.W() - 5;) {
        const int len = 3 + grain.below(8);
        a.c.rect(x, y, std::min(a.W() - 5, x + len), y, r[1]);
        x += len + 2 + grain.below(5);
      }
    // nails=top: a board whose lower corners carry text keeps its nails to the top ones.
    const bool top_only = a.e.str("nails") == "top";
    for (const int nx : {4, a.W() - 5})
      for (const int ny : {4, a.H() - 5}) {
        if (top_only && ny != 4) continue;
        a.c.set(nx, ny, ramp("steel")[1]);
        a.c.set(nx, ny - 1, ramp("steel")[3]);
      }
  }
  const std::string t = frame_text(a);
  if (t.empty() || t == "/") return;
  const std::string pos = a.e.str("textpos", "centre");
  if (pos == "split") {
    auto parts = split(a.e.str("text"), '|');
    shaded_text(a.c, parts[0], a.cx(), 9, ramp("white"), 1);
    if (parts.size() > 1) shaded_text(a.c, parts[1], a.cx(), a.H() - 11, ramp("white"), 1);
    return;
  }
  const int s = fit_scale(t, a.W() - 8, pos == "top" || pos == "bottom" ? 9 : a.H() - 6);
  const double y = pos == "top" ? 4 + 3.5 * s : pos == "bottom" ? a.H() - 4 - 3.5 * s : a.cy();
  shaded_text(a.c, t, a.cx(), y, ramp("white"), s);
}

void button(Art& a) {
  const bool pressed = a.f % 2 == 1;
  Ramp r = a.pal("green");
  // One shade darker all through, as for the pressed start button.
  if (pressed) r.c = {r.c[0], r.c[0], r.c[1], r.c[2]};
  const int dy = pressed ? 1 : 0;
  // The face is H - 1 rows high in both states: rows 0 to H - 2 when up, 1 to H - 1 when pressed.
  // The row left free when up holds the dark edge.
  a.c.panel(0, dy, a.W() - 1, a.H() - 1 - (pressed ? 0 : 1), r, std::min(4, a.H() / 4));
  if (!pressed) a.c.rect(2, a.H() - 1, a.W() - 3, a.H() - 1, r[0]);  // the button's edge below
  if (a.e.has("icon")) {
    draw_icon(a.c, a.e.str("icon"), a.cx(), a.cy() + dy - 0.5, std::min(a.W(), a.H()) - 6);
  } else {
    // The text is chosen by frame, and the frames alternate between up and pressed. One text
    // serves both, while a list needs each text twice.
    const std::string t = frame_text(a);
    shaded_text(a.c, t, a.cx(), a.cy() + dy - 0.5, ramp("white"), fit_scale(t, a.W() - 8, a.H() - 8));
  }
  a.c.outline(kInk);
}

void title_plate(Art& a) {
  static const char* titles[4] = {"LEVEL", "BONUS", "FIRST", "FINAL"};
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, ramp(a.f == 1 ? "gold" : a.f == 3 ? "red" : "wood"), 4);
  if (a.f == 1) {
    shaded_text(a.c, titles[1], a.cx(), 7, ramp("white"), 1);
    return;
  }
  // The game writes the level's number in the middle: the word and a star keep to the sides.
  shaded_text(a.c, titles[a.f % 4], 22, 8, ramp("white"), 1);
  a.c.polygon(star_points(a.W() - 20, a.cy() + 1, 6, 2.7), ramp("gold")[2]);
}

void badge(Art& a) {
  // A red tag round its word, the word whole inside it with a pixel of red all round.
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, ramp("red"), 2);
  shaded_text(a.c, frame_text(a), a.cx(), a.cy(), ramp("white"), 1);
  a.c.outline(kInk);
}

void star(Art& a) {
  const std::string st = a.style();
  const Pts p = star_points(a.cx(), a.cy() + 1, a.cx() - 1, a.cx() * 0.45);
  // The empty slot is half clear: a darker line on the pixels of the star that have a clear
  // neighbour, a faint fill inside. The line lies within the shape, so the star does not grow as
  // it does with outline().
  if (st == "outline") {
    Image s(a.W(), a.H());
    s.polygon(p, kWhite);
    for (int y = 0; y < a.H(); ++y)
      for (int x = 0; x < a.W(); ++x)
        if (s.get(x, y).a && (!s.get(x - 1, y).a || !s.get(x + 1, y).a || !s.get(x, y - 1).a || !s.get(x, y + 1).a))
          a.c.set(x, y, colour(Pal::ink, 0.7));
        else if (s.get(x, y).a) a.c.set(x, y, colour(Pal::ink, 0.25));
    return;
  }
  a.c.polygon(p, st == "white" ? kWhite : ramp("gold")[2]);
  if (st != "white") {
    a.c.polygon(star_points(a.cx() - 1, a.cy(), a.cx() * 0.5, a.cx() * 0.22), ramp("gold")[3]);
    a.c.outline(kInk);
  } else {
    // For the white star the outline is white as well, which makes it a pixel larger all round.
    a.c.outline(kWhite);
  }
}

void bigstar(Art& a) {
  // The outline the fill's shine follows: 103 rows, 57 either side of the centre.
  const double c = 57;
  const Pts p = {{c, 0},       {c + 16, 35}, {c + 53, 41}, {c + 27, 68}, {c + 33, 103},
                 {c, 87},      {c - 33, 103}, {c - 27, 68}, {c - 53, 41}, {c - 16, 35}};
  const bool full = a.style() == "full";
  a.c.polygon(p, full ? ramp("gold")[2] : colour(Pal::ink, 0.55));
  // A smaller, lighter star inside the full one looks like a raised face.
  if (full) {
    const Pts inner = {{c, 14}, {c + 10, 40}, {c + 36, 44}, {c + 18, 64}, {c + 22, 88}, {c, 76},
                       {c - 22, 88}, {c - 18, 64}, {c - 36, 44}, {c - 10, 40}};
    a.c.polygon(inner, ramp("gold")[3]);
  }
  // Edge pixels inside the shape, so the art keeps its 103 rows and 114 columns.
  Image edge = a.c;
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x)
      if (edge.get(x, y).a && (!edge.get(x - 1, y).a || !edge.get(x + 1, y).a || !edge.get(x, y - 1).a || !edge.get(x, y + 1).a))
        a.c.set(x, y, full ? ramp("gold")[0] : colour(Pal::ink, 0.9));
}

void shine_line(Art& a) {
  for (int x = 0; x < a.W(); ++x) {
    // The strength follows half a sine wave, almost 0 at both ends and 1 in the middle. Rows 2 and
    // 3 are the core, rows 1 and 4 a weaker rim, so the canvas needs at least 5 rows.
    const double t = std::sin(M_PI * (x + 0.5) / a.W());
    a.c.set(x, 2, colour(Pal::pure_white, t));
    a.c.set(x, 3, colour(Pal::pure_white, t));
    a.c.set(x, 1, colour(Pal::pure_white, t * 0.4));
    a.c.set(x, 4, colour(Pal::pure_white, t * 0.4));
  }
}

void lock(Art& a) {
  const Ramp g = ramp(a.f == 1 ? "gold" : "stone"), b = ramp("gold");
  const int lift = a.f == 2 ? 4 : 0;  // open: the shackle rises
  for (int y = 2 - lift; y < 13 - lift; ++y)
    for (int x = 5; x < a.W() - 5; ++x) {
      // Above row 9 - lift this is the distance from a point, which bends the shackle into an arc.
      // From that row down the vertical part is 0, so the same test gives two straight legs.
      const double d = std::hypot(x + 0.5 - a.cx(), std::max(0.0, 9.0 - lift - y) * 1.0);
      if (d > 5 && d < 8) a.c.set(x, y, g[2]);
    }
  // The body is drawn over the lower ends of the legs.
  a.c.panel(3, 12, a.W() - 4, a.H() - 2, b, 2);
  a.c.ellipse(a.cx(), 18, 1.5, 1.5, kInk);
  a.c.rect(static_cast<int>(a.cx()) - 1, 18, static_cast<int>(a.cx()), 22, kInk);
  a.c.outline(kInk);
}

void lock_piece(Art& a) {
  const Ramp g = ramp("gold");
  if (a.f == 0) {
    for (int x = 1; x < a.W() - 1; ++x) {
      // t runs from 0 at column 1 to 1 at column W - 2. The squared term puts the ends at row 8
      // and the middle at row 2, the bow of the broken shackle. The other frames are slanted bits
      // of the body.
      const double t = (x - 1.0) / (a.W() - 3);
      a.c.set(x, static_cast<int>(2 + 6 * std::pow(2 * t - 1, 2)), ramp("stone")[2]);
    }
  } else {
    a.c.polygon({{1, 1}, {a.W() - 2.0, 2.0 + a.f}, {a.W() - 3.0, a.H() - 2.0}, {2.0, a.H() - 3.0 - a.f}}, g[1 + a.f % 2]);
  }
  a.c.outline(kInk);
}

void arrow_button(Art& a) {
  const bool pressed = a.f == 1;
  const Ramp r = ramp(pressed ? "gold" : "white");
  a.c.polygon({{a.W() - 3.0, 2}, {3, a.cy()}, {a.W() - 3.0, a.H() - 2.0}, {a.W() - 8.0, a.cy()}}, r[2]);
  a.c.outline(kInk);
}

void star_badge(Art& a) {
  a.c.panel(8, 2, a.W() - 2, a.H() - 3, ramp("dark"), 4);
  a.c.polygon(star_points(8, a.cy(), 7.5, 3.5), ramp("gold")[2]);
  a.c.outline(kInk);
}

void star_fall(Art& a) {
  Rng r(hash_text(a.e.name));
  for (int k = 0; k < 6; ++k) {
    // Five pixels across: too small for a drawn outline, so laid out pixel by pixel.
    static constexpr const char* kStar[] = {"..#..", "..#..", "#####", ".###.", ".#.#."};
    const int x = static_cast<int>(r.range(3, a.W() - 3)) - 2, y = static_cast<int>(r.range(3, a.H() - 3)) - 2;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 5; ++col)
        if (kStar[row][col] == '#') a.c.set(x + col, y + row, colour(Pal::gold, 0.8));
  }
}

void map_piece(Art& a) {
  // The piece is one picture cut into a 2 by 2 block: frame 0 up-left ... 3 down-right.
  Image big(a.W() * 2, a.H() * 2);
  const std::string theme = a.e.str("theme");
  const double cx = big.w() / 2.0, cy = big.h() / 2.0;
  if (theme == "pipes") {
    // Two pipes of a gate standing on the ground, the nearer one shorter.
    for (int k = 0; k < 2; ++k) {
      const int top = k ? 18 : 8;
      Image p(10, big.h() - 1 - top);
      for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) p.set(x, y, ramp("green")[pipe_column_shade((x + 0.5) / p.w())]);
      Image lip(14, 4);
      for (int y = 0; y < lip.h(); ++y)
        for (int x = 0; x < lip.w(); ++x) lip.set(x, y, ramp("green")[pipe_column_shade((x + 0.5) / lip.w())]);
      big.paste(p, 10 + k * 18, top);
      big.paste(lip, 8 + k * 18, top);
    }
  } else if (theme == "tree") {
    // A trunk with a fork and roots, under a crown of three leafy clumps with dark hollows.
    const Ramp wood = ramp("wood"), leaf = ramp("green");
    big.rect(static_cast<int>(cx) - 3, static_cast<int>(cy), static_cast<int>(cx) + 2, big.h() - 2, wood[1]);
    big.rect(static_cast<int>(cx) - 3, static_cast<int>(cy), static_cast<int>(cx) - 2, big.h() - 2, wood[0]);
    big.rect(static_cast<int>(cx) - 6, big.h() - 3, static_cast<int>(cx) + 5, big.h() - 2, wood[0]);
    big.thick_line(cx, cy + 4, cx + 7, cy - 3, 2, wood[1]);
    big.shaded_ellipse(cx - 9, cy - 3, 10, 9, leaf);
    big.shaded_ellipse(cx + 9, cy - 5, 10, 9, leaf);
    big.shaded_ellipse(cx, cy - 13, 12, 10, leaf);
    for (const auto& [x, y] : {std::pair{-12, 1}, std::pair{4, -1}, std::pair{-3, -8}, std::pair{11, -9}})
      big.rect(static_cast<int>(cx) + x, static_cast<int>(cy) + y, static_cast<int>(cx) + x + 2,
               static_cast<int>(cy) + y + 1, leaf[0]);
    for (const auto& [x, y] : {std::pair{-6, -18}, std::pair{-14, -6}, std::pair{6, -10}})
      big.set(static_cast<int>(cx) + x, static_cast<int>(cy) + y, leaf[3]);
  } else if (theme == "slingshot") {
    big.thick_line(cx, big.h() - 2, cx, cy, 4, ramp("wood")[1]);
    big.thick_line(cx, cy, cx - 10, cy - 14, 3, ramp("wood")[2]);
    big.thick_line(cx, cy, cx + 10, cy - 14, 3, ramp("wood")[2]);
    draw_abird(big, cx, cy - 16, 0.9, false, 0);
  } else if (theme == "boat") {
    // A sailing boat: a planked hull with a red stripe, a mast with a pennant, a main sail
    // with a shaded belly and a small jib.
    const Ramp wood = ramp("wood"), sail = ramp("white");
    const int top = static_cast<int>(cy) + 6, keel = static_cast<int>(cy) + 16;
    big.polygon({{3, cy + 6}, {big.w() - 3.0, cy + 6}, {big.w() - 11.0, cy + 16}, {11, cy + 16}}, wood[2]);
    for (int y = top + 3; y < keel; y += 3) big.rect(8, y, big.w() - 9, y, wood[1]);
    big.rect(5, top, big.w() - 6, top + 1, ramp("red")[1]);
    big.rect(12, keel - 1, big.w() - 13, keel, wood[0]);
    big.rect(static_cast<int>(cx), 4, static_cast<int>(cx) + 1, top, wood[0]);
    big.polygon({{cx + 3, 6}, {cx + 18, cy + 3}, {cx + 3, cy + 3}}, sail[1]);
    big.polygon({{cx + 3, 12}, {cx + 10, cy + 3}, {cx + 3, cy + 3}}, sail[2]);
    big.polygon({{cx - 2, 9}, {cx - 2, cy + 3}, {cx - 13, cy + 3}}, sail[0]);
    big.polygon({{cx + 2, 3}, {cx + 9, 5}, {cx + 2, 7}}, ramp("red")[2]);
  } else if (theme == "plant") {
    Image p(18, 18);
    Entry e = a.e;
    e.keys["part"] = "head";
    Art pa{p, 0, 1, e, Rng(1)};
    recipe_table().at("plant")(pa);  // the plant shooter's head (art/plant.cpp)
    // The head on a stem with two leaves, rooted at the bottom.
    big.thick_line(cx, cy, cx, big.h() - 1.0, 3, ramp("green")[1]);
    big.shaded_ellipse(cx - 8, cy + 12, 7, 3, ramp("green"));
    big.shaded_ellipse(cx + 8, cy + 16, 7, 3, ramp("green"));
    big.paste(p.scaled(2), static_cast<int>(cx) - 18, 0);
  } else if (theme == "castle") {
    big.rect(8, 14, big.w() - 9, big.h() - 2, ramp("stone")[2]);
    for (int x = 8; x < big.w() - 8; x += 6) big.rect(x, 10, x + 2, 14, ramp("stone")[2]);
    big.rect(static_cast<int>(cx) - 4, big.h() - 14, static_cast<int>(cx) + 3, big.h() - 2, ramp("wood")[0]);
  } else if (theme == "fruit") {
    big.shaded_ellipse(cx - 8, cy + 4, 9, 9, ramp("red"));
    big.shaded_ellipse(cx + 9, cy + 6, 8, 7, ramp("orange"));
    big.shaded_ellipse(cx, cy - 8, 8, 7, ramp("green"));
  } else if (theme == "cow") {
    Image p(24, 16);
    Art pa{p, 0, 1, a.e, Rng(1)};
    recipe_table().at("cow")(pa);  // the wheat field's cow (art/sky.cpp)
    big.paste(p.scaled(2), 0, static_cast<int>(cy) - 12);
  } else if (theme == "block") {
    for (int k = 0; k < 4; ++k) big.rect(4 + (k % 2) * 20, 6 + (k / 2) * 20, 21 + (k % 2) * 20, 23 + (k / 2) * 20, ramp(k == 1 ? "grass" : "stone")[1 + k % 2]);
  } else if (theme == "rocks") {
    big.polygon({{4, big.h() - 2.0}, {cx - 6, 8}, {cx + 4, 16}, {big.w() - 4.0, big.h() - 2.0}}, ramp("purple")[1]);
    big.polygon({{cx - 6, 8}, {cx - 2, 12}, {cx - 10, 16}}, ramp("purple")[3]);
  } else if (theme == "pyramid") {
    big.polygon({{2, big.h() - 2.0}, {cx, 6}, {big.w() - 2.0, big.h() - 2.0}}, ramp("sand")[2]);
    big.polygon({{cx, 6}, {big.w() - 2.0, big.h() - 2.0}, {cx + 6, big.h() - 2.0}}, ramp("sand")[1]);
  }
  big.outline(kInk);
  const int fx = (a.f % 2) * a.W(), fy = (a.f / 2) * a.H();
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) a.c.set(x, y, big.get(fx + x, fy + y));
}

// One solid white letter with a dark rim: it reads over the crate behind it.
void letters(Art& a) {
  const std::string t = a.e.str("text");
  const std::string ch(1, t[static_cast<size_t>(a.f) % t.size()]);
  const int x = static_cast<int>(std::lround(a.cx() - Image::text_width(ch, 2) / 2.0));
  const int y = static_cast<int>(std::lround(a.cy() - 7.0));
  a.c.text(x, y, ch, kWhite, 2);
  a.c.outline(kInk);
}

// A headline on a dark plate: solid letters in the palette's light shade, with a rim.
void sign(Art& a) {
  const std::string t = frame_text(a);
  const Ramp r = a.pal("red");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, ramp("dark"), 3);
  a.c.rect(3, 1, a.W() - 4, 1, r[1]);
  const int s = fit_scale(t, a.W() - 8, a.H() - 6);
  shaded_text(a.c, t, a.cx(), a.cy(), ramp(a.e.str("pal", "red") == "red" ? "fire" : "white"), s);
  a.c.outline(kInk);
}

// ---- Bonus level ----

// Reel windows in the machine's art: three of 29 x 46 (the game's offsets / 4).
constexpr int kReelLeft[3] = {13, 46, 79};

void machine(Art& a) {
  const Ramp r = ramp("red"), g = ramp("gold");
  a.c.panel(0, 8, a.W() - 1, a.H() - 1, r, 6);
  a.c.panel(20, 0, a.W() - 21, 14, g, 4);
  shaded_text(a.c, "BONUS", a.cx(), 7, ramp("white"), 1);
  // Each opening is one pixel larger than its 29 x 46 window on every side, which leaves an ink
  // line round the reel.
  for (int k = 0; k < 3; ++k) a.c.rect(kReelLeft[k] - 1, 26, kReelLeft[k] + 29, 73, kInk);
  // The lamps alternate between the two lightest shades of gold.
  for (int x = 8; x < a.W() - 8; x += 8) a.c.ellipse(x, a.H() - 8, 1.5, 1.5, g[3 - (x / 8) % 2]);
  a.c.outline(kInk);
}

void machine_frame(Art& a) {
  // The glass and chrome over the reels, drawn 3 art pixels above the machine's centre.
  const Ramp g = ramp("gold");
  for (int k = 0; k < 3; ++k) {
    const int x0 = kReelLeft[k] - 2, y0 = 14, x1 = kReelLeft[k] + 30, y1 = 62;
    a.c.frame(x0, y0, x1, y1, g[2]);
    a.c.frame(x0 - 1, y0 - 1, x1 + 1, y1 + 1, g[0]);
    for (int y = y0 + 2; y < y1 - 10; y += 3) a.c.set(x0 + 3, y, colour(Pal::pure_white, 0.5));
    // The dark bands at the top and bottom of each window make the flat reel look like a drum
    // turning away.
    a.c.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 6, colour(Pal::ink, 0.35));
    a.c.rect(x0 + 1, y1 - 6, x1 - 1, y1 - 1, colour(Pal::ink, 0.35));
  }
}

void hand(Art& a) {
  // A pointing hand, fingertip at the top (the origin): the index finger with its nail and
  // crease, the other fingers curled into the palm, the thumb across them, a cuff below.
  const Ramp s = ramp("sand");
  a.c.rect(7, 1, 8, 1, s[2]);                                  // the rounded tip
  a.c.rect(6, 2, 9, 10, s[2]);                                 // the index finger
  a.c.rect(9, 2, 9, 10, s[1]);                                 // its shaded side
  a.c.rect(7, 2, 8, 3, s[3]);                                  // the nail
  a.c.rect(6, 6, 8, 6, s[1]);                                  // the crease
  a.c.panel(4, 9, 13, 16, s, 2);                               // the curled fingers
  for (int y : {11, 13}) a.c.rect(10, y, 13, y, s[1]);        // between them
  a.c.rect(2, 10, 6, 12, s[2]);                                // the thumb
  a.c.rect(2, 12, 6, 12, s[1]);
  a.c.rect(4, 17, 12, 17, ramp("white")[1]);                   // the cuff
  a.c.rect(4, 18, 12, 18, ramp("blue")[1]);                    // the sleeve
  a.c.outline(kInk);
}

void reel(Art& a) {
  static const char* symbols[6] = {"star", "bomb", "fruit", "plant", "tnt", "abird"};
  Image sym(a.W(), a.H());
  sym.rect(0, 0, a.W() - 1, a.H() - 1, colour(Pal::cream));
  sym.rect(0, 0, a.W() - 1, 1, colour(Pal::sand));
  sym.rect(0, a.H() - 2, a.W() - 1, a.H() - 1, colour(Pal::sand));
  Image icon_layer(a.W(), a.H());
  draw_icon(icon_layer, symbols[a.f % 6], a.cx(), a.cy(), 24);
  icon_layer.outline(kInk);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) sym.blend(x, y, icon_layer.get(x, y));
  if (!a.e.num("blur")) {
    a.c.paste(sym, 0, 0);
    return;
  }
  // Motion blur along the reel: a few rows averaged, wrapping within the symbol, then each
  // pixel put back to the nearest of the symbol's own colours, so the smear stays pixel art.
  std::vector<Rgba> inks;
  for (const Rgba& p : sym.pixels())
    if (std::find(inks.begin(), inks.end(), p) == inks.end()) inks.push_back(p);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int k = -3; k <= 3; ++k) {
        const Rgba p = sym.get(x, (y + k * 2 + a.H()) % a.H());
        r += p.r, g += p.g, b += p.b;
      }
      r /= 7, g /= 7, b /= 7;
      const auto distance = [&](const Rgba& p) {
        return (p.r - r) * (p.r - r) + (p.g - g) * (p.g - g) + (p.b - b) * (p.b - b);
      };
      Rgba best = inks.front();
      for (const Rgba& p : inks)
        if (distance(p) < distance(best)) best = p;
      best.a = 255;
      a.c.set(x, y, best);
    }
}

// ---- Options, achievements, splash, tutorials ----

void option(Art& a) {
  // Image 0 off, 1 on, 2 disabled.
  const Ramp r = ramp(a.f == 2 ? "stone" : "blue");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, r, 4);
  draw_icon(a.c, a.e.str("icon"), 12, a.cy(), 18);
  shaded_text(a.c, frame_text(a), a.cx() + 2, a.cy(), ramp("white"), 1);
  // Off and disabled share the cross and differ in colour alone; the tick belongs to image 1.
  const Rgba mark = a.f == 1 ? ramp("green")[2] : a.f == 0 ? ramp("red")[2] : ramp("stone")[1];
  a.c.ellipse(a.W() - 12, a.cy(), 7, 7, mark);
  if (a.f == 1) {
    a.c.thick_line(a.W() - 16, a.cy(), a.W() - 13, a.cy() + 3, 1.5, kWhite);
    a.c.thick_line(a.W() - 13, a.cy() + 3, a.W() - 8, a.cy() - 3, 1.5, kWhite);
  } else {
    a.c.thick_line(a.W() - 15, a.cy() - 3, a.W() - 9, a.cy() + 3, 1.5, kWhite);
    a.c.thick_line(a.W() - 15, a.cy() + 3, a.W() - 9, a.cy() - 3, 1.5, kWhite);
  }
  a.c.outline(kInk);
}

void achievement(Art& a) {
  // Three frames side by side make one banner.
  // The two lines of text keep a row of red above, between and below their outlines.
  Image big(a.W() * 3, a.H());
  big.panel(1, 1, big.w() - 2, big.h() - 2, ramp("gold"), 5);
  big.panel(4, 4, big.w() - 5, big.h() - 5, ramp("red"), 3);
  draw_icon(big, a.e.str("icon"), 12, big.h() / 2.0, 16);
  const double middle = big.h() / 2.0;
  shaded_text(big, "NEW WEAPON", big.w() / 2.0 + 6, middle - 4.5, ramp("yellow"), 1);
  shaded_text(big, a.e.str("text"), big.w() / 2.0 + 6, middle + 4.5, ramp("white"), 1);
  big.outline(kInk);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) a.c.set(x, y, big.get(a.f * a.W() + x, y));
}

void card(Art& a) {
  const Ramp paper = ramp("sand");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, paper, 4);
  a.c.frame(2, 2, a.W() - 3, a.H() - 3, paper[1]);
  auto lines = split(a.e.str("text"), '|');
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string t = lines[i];
    std::replace(t.begin(), t.end(), '_', ' ');
    // One line sits in the middle and two lie 5 rows above and below it. A third would follow at
    // 15 below, so the layout is meant for two.
    const double y = lines.size() == 1 ? a.cy() : a.cy() + (static_cast<double>(i) - 0.5) * 10;
    shaded_text(a.c, t, a.cx(), y, ramp("dark"), 1, false);
  }
  a.c.outline(kInk);
}

void target(Art& a) {
  const Rgba c = colour(Pal::pure_white);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double d = std::hypot(x + 0.5 - a.cx(), y + 0.5 - a.cy());
      // The radii are fixed numbers: a ring about 2 pixels thick at 10 and a dot of 3 in the
      // middle.
      if ((d > 9 && d < 11) || d < 3) a.c.set(x, y, c);
    }
  a.c.outline(kInk);
}

// A hand reaching down from above, its index finger's tip at row tip: a sleeve that fades in
// from above, a white cuff, the back of the hand and the pointing finger. Its shapes are laid
// out on a hand of 12 across and s times that in art pixels, each edge on a whole pixel.
void draw_pointing_hand(Image& c, double cx, int tip, double s) {
  const Ramp skin = ramp("sand");
  const Ramp sleeve = ramp("blue");
  const int x = static_cast<int>(cx);
  // An edge o from the middle (or the tip) of the drawing at scale 1; a span's far edge is
  // the next one's near edge less a pixel, so spans that meet still meet.
  const auto at = [s](double o) { return static_cast<int>(std::floor(o * s + 0.5)); };
  const auto fill = [&](int x0, int y0, int x1, int y1, Rgba col) {
    c.rect(x + at(x0), tip + at(y0), x + at(x1 + 1) - 1, tip + at(y1 + 1) - 1, col);
  };
  const auto box = [&](int x0, int y0, int x1, int y1, const Ramp& r, int radius) {
    c.panel(x + at(x0), tip + at(y0), x + at(x1 + 1) - 1, tip + at(y1 + 1) - 1, r, radius);
  };
  const auto faded = [](const Rgba& col, double f) {
    return Rgba{col.r, col.g, col.b, static_cast<uint8_t>(255 * f)};
  };
  const int top = tip + at(-44), bottom = tip + at(-16);
  for (int y = top; y < bottom; ++y) {
    // The sleeve's fade in four flat steps, as the rest of the art's light comes.
    const double fade = std::ceil(std::clamp((y - top) / (14.0 * s), 0.0, 1.0) * 4) / 4;
    if (fade <= 0) continue;
    c.rect(x + at(-5), y, x + at(5) - 1, y, colour(Pal::ink, fade));
    c.rect(x + at(-4), y, x + at(4) - 1, y, faded(sleeve[1], fade));
    c.rect(x + at(-2), y, x + at(0) - 1, y, faded(sleeve[2], fade));
  }
  box(-6, -18, 5, -15, ramp("white"), 1);  // cuff
  box(-6, -15, 5, -6, skin, 2);            // back of the hand
  fill(-7, -12, -6, -8, skin[2]);          // thumb
  box(-1, -8, 2, 0, skin, 1);              // the pointing finger
  fill(0, -1, 1, -1, skin[3]);             // its nail
}

void item_halo(Art& a) {
  // The pulse around a tutorial's item: a warm glow inside a bright ring, and four sparkles.
  const Ramp gold = ramp("yellow");
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double d = std::hypot(x + 0.5 - a.cx(), y + 0.5 - a.cy()) / a.cx();
      if (d > 0.72 && d < 0.86) a.c.set(x, y, d < 0.79 ? gold[3] : gold[2]);
      else if (d <= 0.72) a.c.set(x, y, colour(Pal::yellow, std::round((0.15 + 0.35 * d) * 16) / 16));
    }
  for (int k = 0; k < 4; ++k) {
    const double ang = M_PI / 4 + k * M_PI / 2;
    const int sx = static_cast<int>(std::lround(a.cx() + std::cos(ang) * a.cx() * 0.93));
    const int sy = static_cast<int>(std::lround(a.cy() + std::sin(ang) * a.cy() * 0.93));
    a.c.set(sx, sy, colour(Pal::pure_white));
    a.c.set(sx - 1, sy, gold[3]), a.c.set(sx + 1, sy, gold[3]);
    a.c.set(sx, sy - 1, gold[3]), a.c.set(sx, sy + 1, gold[3]);
  }
}

void hand_demo(Art& a) {
  // The hand at the art's 4 pixels, a quarter larger than its plan so that it stands as large
  // as when it was drawn at 5: its tip (touching the item) is 100 rows below the reference
  // point.
  constexpr double kGrow = 1.25;
  const auto at = [](double o) { return static_cast<int>(std::floor(o * kGrow + 0.5)); };
  const std::string item = a.e.str("item");
  const Ramp s = ramp("sand");
  const double t = static_cast<double>(a.f) / std::max(1, a.n - 1);
  if (item == "swipe") {
    // A finger sweeping left to right across the frame, a blade trail behind it.
    const int x = at(6 + t * (a.W() / kGrow - 12));
    for (int k = 1; k < 6; ++k)
      a.c.rect(x - at(k * 3), at(20 - k / 2), x - at(k * 3 - 3) - 1, at(22 - k / 2) - 1,
               colour(Pal::pure_white, std::round((1.0 - k * 0.15) * 4) / 4));
    a.c.rect(x - at(2), at(14), x + at(2) - 1, at(25) - 1, s[2]);
    a.c.panel(x - at(5), at(22), x + at(6) - 1, at(35) - 1, s, 2);
    a.c.outline(kInk);
    return;
  }
  const int tip = 112;
  if (item == "flick") {
    // The flick: the finger comes down onto the rock (or tomato), presses it, then sweeps up
    // and lets it fly on ahead of it with a whoosh behind. The game draws the load where
    // flick_load_rise puts it (88 rows up by the end, from 4 rows below the tip).
    double lift = 0, rock_up = 0;
    if (t < 0.25) lift = (0.25 - t) / 0.25 * 14;
    else if (t > 0.45) lift = -std::min(1.0, (t - 0.45) / 0.3) * 34, rock_up = (t - 0.45) / 0.55 * 88;
    const int hand_tip = tip - at(std::abs(lift));
    const int rock_y = tip + 4 - static_cast<int>(std::lround(rock_up));
    // The rock flies on over the sleeve, so the hand comes first.
    draw_pointing_hand(a.c, a.cx(), hand_tip, kGrow);
    const int cx = static_cast<int>(a.cx());
    if (t > 0.45)
      for (int k = 1; k <= 4; ++k)
        a.c.rect(cx - 2 + (k % 2) * 2, rock_y + 6 + k * 5, cx - 1 + (k % 2) * 2, rock_y + 8 + k * 5,
                 colour(Pal::pure_white, std::round((0.9 - k * 0.18) * 4) / 4));
  } else if (item == "bomb") {
    // Carrying a bomb pinched under the finger; the game moves the whole picture. Before frame
    // `from` the hand is still on its way to the bomb the game holds on the belt; from frame
    // `to` on the bomb has gone off.
    if (a.f >= a.e.num("from", 0) && a.f < a.e.num("to", a.n))
      draw_bomb(a.c, a.cx(), tip + 4, 1, true, a.f);
    draw_pointing_hand(a.c, a.cx(), tip, kGrow);
  } else {
    // The bare hand: the game draws what it carries under its tip.
    draw_pointing_hand(a.c, a.cx(), tip, kGrow);
  }
  a.c.outline(kInk);
}

// ---- Fonts ----

void font(Art& a) {
  // Glyph f of the strip: the character `first + f`, white, bottom-aligned. Optional keys:
  // base (pixels below the glyph, the same for the fonts of one text drawn in layers), grow
  // (a white rim that many pixels wide: the outline layer), shade (the lower rows a shade
  // darker, so a tint gets depth) and outline (an ink rim that many pixels wide).
  const int first = a.e.num("first", 48);
  const char ch = static_cast<char>(first + a.f);
  const uint8_t* g = glyph(ch);
  // A character without a glyph leaves its frame clear, which still keeps its place in the strip.
  if (!g) return;
  const int s = a.e.num("scale", 1), grow = a.e.num("grow", 0), rim = a.e.num("outline", 0);
  // Unless given, the space below is as deep as the white rim, one more from scale 3 on, and at
  // least 1. Scale 3 without a rim gives 1, with `grow=2` it gives 3.
  const int base = a.e.num("base", std::max(1, grow + (s >= 3 ? 1 : 0)));
  const bool shade = a.e.num("shade", 0) != 0;
  // Centres the 5 columns of the glyph and sets its 7 rows on the base. At scale 3 in a cell 20
  // wide it starts at (20 - 15) / 2 = column 2.
  const int x0 = (a.W() - 5 * s) / 2, y0 = a.H() - 7 * s - base;
  Image layer(a.W(), a.H());
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col)
      if (g[row] & (0x10 >> col)) {
        const Rgba c = shade && row >= 5 ? colour(Pal::white) : kWhite;
        layer.rect(x0 + col * s, y0 + row * s, x0 + col * s + s - 1, y0 + row * s + s - 1, c);
      }
  // Each pass widens the shape by one pixel. The white passes come first, so that the ink goes
  // round the widened glyph.
  for (int k = 0; k < grow; ++k) layer.outline(kWhite);
  for (int k = 0; k < rim; ++k) layer.outline(kInk);
  a.c.paste(layer, 0, 0);
}

const RecipeList kGeneralRecipes{
    {"bird_body", bird_body},
    {"bird_face", bird_face},
    {"bird_wing", bird_wing},
    {"bird_spin", bird_spin},
    {"bird_pose", bird_pose},
    {"fire", fire},
    {"shield", shield},
    {"feather", feather},
    {"shard", shard},
    {"smoke", smoke},
    {"splat", splat},
    {"face_splat", face_splat},
    {"stat_birds", stat_birds},
    {"pipe_body", pipe_body},
    {"pipe_head", pipe_head},
    {"pipe_crack", pipe_crack},
    {"debris", debris},
    {"ruin", ruin},
    {"gate", gate},
    {"bar_fill", bar_fill},
    {"bar_fill_end", bar_fill_end},
    {"bar_frame_end", bar_frame_end},
    {"bar_frame_body", bar_frame_body},
    {"shine", shine},
    {"solid", solid},
    {"shade", shade},
    {"glow", glow},
    {"ray", ray},
    {"burst", burst},
    {"colon", colon},
    {"sandglass", sandglass},
    {"label", label},
    {"banner", banner},
    {"icon", icon},
    {"fly", fly},
    {"fly_particle", fly_particle},
    {"slot_box", slot_box},
    {"slot_lid", slot_lid},
    {"slot_wall", slot_wall},
    {"gameover_lid", gameover_lid},
    {"gameover_box", gameover_box},
    {"shine_sweep", shine_sweep},
    {"bomb", bomb},
    {"ring", ring},
    {"blast", blast},
    {"puff", puff},
    {"rock", rock},
    {"smack", smack},
    {"tomato", tomato},
    {"drop", drop},
    {"arrow", arrow},
    {"pea", pea},
    {"vase", vase},
    {"water_splash", water_splash},
    {"block", block},
    {"block_particle", block_particle},
    {"snowball", snowball},
    {"egg", egg},
    {"block_hand", block_hand},
    {"ground", ground},
    {"sand_drift", sand_drift},
    {"logo", logo},
    {"start_button", start_button},
    {"start_flash", start_flash},
    {"level_plate", level_plate},
    {"panel", panel_recipe},
    {"button", button},
    {"title_plate", title_plate},
    {"badge", badge},
    {"star", star},
    {"bigstar", bigstar},
    {"shine_line", shine_line},
    {"lock", lock},
    {"lock_piece", lock_piece},
    {"arrow_button", arrow_button},
    {"star_badge", star_badge},
    {"star_fall", star_fall},
    {"map_piece", map_piece},
    {"letters", letters},
    {"sign", sign},
    {"machine", machine},
    {"machine_frame", machine_frame},
    {"hand", hand},
    {"reel", reel},
    {"option", option},
    {"achievement", achievement},
    {"card", card},
    {"target", target},
    {"hand_demo", hand_demo},
    {"item_halo", item_halo},
    {"font", font},
};

// Fills `strip` with all frames side by side, each w by h, and returns false with a message in
// `error` when the entry cannot be drawn. After a failure `strip` may already hold pictures, so
// callers go by the result.
bool draw_strip(const Entry& e, Image& strip, std::string& error) {
  const bool is_font = e.type == "font";
  // The defaults differ: a sprite without `frames` has one, but a font without `count` gets 0 and
  // is turned down below.
  const int frames = is_font ? e.num("count", 0) : e.num("frames", 1);
  const int w = e.num("w", 0), h = e.num("h", 0);
  // px is the size of one art pixel in the output. With w = 48 and px = 4 the recipe draws on 12
  // columns, which scaled then enlarges; the remainder test ensures that the frame comes out
  // exactly w by h.
  const int px = std::max(1, e.num("px", 1));
  if (frames < 1 || w < 1 || h < 1) {
    error = "needs frames (or count), w and h above 0";
    return false;
  }
  if (w % px || h % px) {
    error = "w and h must be multiples of px=" + std::to_string(px);
    return false;
  }
  auto it = recipe_table().find(e.str("gen"));
  if (it == recipe_table().end()) {
    error = "unknown gen '" + e.str("gen") + "'";
    return false;
  }
  strip = Image(w * frames, h);
  // A worker thread draws many assets one after another and the variable belongs to the thread, so
  // a text left from an earlier asset would otherwise be blamed on this one.
  text_overflow.clear();
  for (int f = 0; f < frames; ++f) {
    // Canvas and random generator are made anew for every frame. Nothing carries over, and each
    // frame begins with the same random sequence.
    Image canvas(w / px, h / px);
    Art art{canvas, f, frames, e, Rng(hash_text(e.name))};
    it->second(art);
    strip.paste(canvas.scaled(px), f * w, 0);
  }
  // Checked after all frames are drawn. If several texts are too large, the last one is named.
  if (!text_overflow.empty()) {
    error = "the text '" + text_overflow + "' does not fit " + std::to_string(w / px) + "x" + std::to_string(h / px);
    return false;
  }
  return true;
}

}  // namespace assetgen
