// The pause menu's statistics board and classic mode's end board: wood boards whose dark wells
// sit where the game draws the icons and the numbers, so nothing the game writes lands on a
// label or an edge.
#include <cmath>
#include <string>

#include "../art.h"

namespace assetgen {

namespace {

// A dark, rounded well sunk into the wood, with its shadow along the top.
void well(Image& c, int x0, int y0, int x1, int y1, const char* material) {
  c.panel(x0, y0, x1, y1, ramp(material), 3);
  c.rect(x0 + 2, y0 + 1, x1 - 2, y0 + 1, colour(Pal::ink, 0.7));
  c.rect(x0 + 2, y1, x1 - 2, y1, colour(Pal::brown, 0.8));  // the lit lip below
}

void board_face(Art& a) {
  const Ramp wood = ramp("wood");
  a.c.panel(0, 0, a.W() - 1, a.H() - 1, wood, 5);
  a.c.frame(2, 2, a.W() - 3, a.H() - 3, wood[1]);
  // Grain: a few long strokes of the darker shade.
  for (int i = 0; i < 6; ++i) {
    const int y = 6 + a.rng.below(a.H() - 12), x = 5 + a.rng.below(a.W() / 2);
    a.c.line(x, y, x + 8 + a.rng.below(a.W() / 3), y, colour(Pal::brown, 0.5));
  }
  for (int x : {5, a.W() - 6})
    for (int y : {5, a.H() - 6}) a.c.rect(x, y, x, y, colour(Pal::grey_light));  // nails
}

// 148 x 128, origin (74, 58): four columns at 17.5 and 53.5 art pixels either side of the
// middle; each well holds an icon over its number, the outer ones as far from the board's
// edges as the wells are apart, so that none covers the frame.
void stat_board(Art& a) {
  board_face(a);
  const double mid = a.cx();
  for (double dx : {-53.5, -17.5, 17.5, 53.5}) {
    const int x0 = static_cast<int>(mid + dx) - 13, x1 = static_cast<int>(mid + dx) + 13;
    well(a.c, x0, 14, x1, 60, "navy");  // light enough for the faint icons of unused weapons
    well(a.c, x0, 70, x1, 119, "navy");
  }
  a.c.outline(kInk);
}

// 80 x 96, origin (40, 44): the score's label and well at the top, the record's below, a
// gold ribbon between them.
void classic_board(Art& a) {
  board_face(a);
  const auto labels = split(a.e.str("text", "SCORE|BEST"), '|');
  shaded_text(a.c, labels[0], a.cx(), 8, ramp("white"), 1);
  well(a.c, 8, 12, a.W() - 9, 37, "dark");
  a.c.panel(6, 43, a.W() - 7, 47, ramp("gold"), 1);
  shaded_text(a.c, labels.size() > 1 ? labels[1] : "BEST", a.cx(), 53, ramp("gold"), 1);
  well(a.c, 8, 57, a.W() - 9, 87, "dark");
  a.c.outline(kInk);
}

// The options rows' side piece in landscape: the rows' blue band with no ends of its own, so
// that stretched from a row's end to the screen's edge it reads as the row going on.
void option_side(Art& a) {
  a.c.panel(-8, 0, a.W() + 7, a.H() - 1, ramp("blue"), 4);
  for (int x = 0; x < a.W(); ++x) {
    a.c.set(x, 0, kInk);
    a.c.set(x, a.H() - 1, kInk);
  }
}

// The level's two corner buttons, 14 x 14 (frame 1 pressed): a blue key with two bold bars
// (pause) or a gear (options), drawn pixel by pixel so the icons stay clear this small.
void corner_button(Art& a) {
  const bool pressed = a.f % 2 == 1;
  Ramp r = ramp("blue");
  if (pressed) r.c = {r.c[0], r.c[0], r.c[1], r.c[2]};
  const int dy = pressed ? 1 : 0;
  a.c.panel(0, dy, a.W() - 1, a.H() - 1 - (pressed ? 0 : 1), r, 4);
  if (!pressed) a.c.rect(2, a.H() - 1, a.W() - 3, a.H() - 1, r[0]);
  const Rgba shade = colour(Pal::navy);
  if (a.e.str("icon") == "pause") {
    for (int x0 : {4, 8}) {
      a.c.rect(x0 + 1, 4 + dy, x0 + 2, 10 + dy, shade);  // the bars' shadow
      a.c.rect(x0, 3 + dy, x0 + 1, 9 + dy, kWhite);
    }
  } else {
    const double cx = 6.5, cy = 6 + dy;
    for (int k = 0; k < 8; ++k) {  // teeth
      const double ang = k * 3.14159265358979 / 4;
      const int tx = static_cast<int>(std::lround(cx + 4 * std::cos(ang)));
      const int ty = static_cast<int>(std::lround(cy + 4 * std::sin(ang)));
      a.c.rect(tx, ty, tx, ty, kWhite);
    }
    a.c.ellipse(cx + 0.5, cy + 1.5, 3, 3, shade);
    a.c.ellipse(cx, cy, 3, 3, kWhite);
    a.c.ellipse(cx, cy, 1.2, 1.2, r[1]);  // the hub's hole
  }
  a.c.outline(kInk);
}

const RecipeList kPauseRecipes{{"corner_button", corner_button},
    {"stat_board", stat_board}, {"classic_board", classic_board}, {"option_side", option_side}};

}  // namespace

}  // namespace assetgen
