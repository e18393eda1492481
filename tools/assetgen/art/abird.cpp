// The slingshot bird: the flying bird with its seven wing beats, the sleeping bird of the belt
// and the held one, and the slingshot of the slingshot range.
#include <cmath>

#include "art.h"

namespace assetgen {

namespace {

// A round red bird facing right, about 16 x 12 art pixels about (cx, cy). wing is the beat's
// height, -1 (up) to 1 (down); eyes 0 shut, 1 open and angry.
void bird_body(Image& c, double cx, double cy, double wing, int eyes) {
  const Ramp red = ramp("red");
  // Tail feathers behind, the body, the pale belly.
  c.polygon({{cx - 5, cy - 1},
             {cx - 8.5, cy - 3.5},
             {cx - 7.5, cy - 0.5},
             {cx - 8.5, cy + 1.5},
             {cx - 5, cy + 1.5}},
            colour(Pal::ink));
  c.polygon({{cx - 5, cy - 0.5}, {cx - 8, cy - 2.5}, {cx - 7, cy}, {cx - 5, cy + 1}}, red[0]);
  c.shaded_ellipse(cx, cy + 0.5, 6, 5, red);
  c.ellipse(cx + 1.5, cy + 3, 3.5, 1.6, colour(Pal::cream));
  // A crest of two feathers.
  c.line(static_cast<int>(cx - 1), static_cast<int>(cy - 4), static_cast<int>(cx - 2),
         static_cast<int>(cy - 6), red[1]);
  c.line(static_cast<int>(cx), static_cast<int>(cy - 4), static_cast<int>(cx),
         static_cast<int>(cy - 6), red[2]);
  // Beak.
  c.polygon({{cx + 4.5, cy}, {cx + 8.5, cy + 1}, {cx + 4.5, cy + 2.2}}, colour(Pal::yellow));
  c.line(static_cast<int>(cx + 5), static_cast<int>(cy + 1), static_cast<int>(cx + 7),
         static_cast<int>(cy + 1), colour(Pal::orange));
  if (eyes == 0) {
    c.line(static_cast<int>(cx + 1), static_cast<int>(cy - 1), static_cast<int>(cx + 3),
           static_cast<int>(cy - 1), kInk);
  } else {
    c.rect(static_cast<int>(cx + 1), static_cast<int>(cy - 2), static_cast<int>(cx + 3),
           static_cast<int>(cy - 1), kWhite);
    c.set(static_cast<int>(cx + 2), static_cast<int>(cy - 1), kInk);
    c.line(static_cast<int>(cx), static_cast<int>(cy - 3), static_cast<int>(cx + 3),
           static_cast<int>(cy - 2), kInk);  // the brow
  }
  // The wing, lifted or lowered about its shoulder.
  const double tip_y = cy + 1 + 3.5 * wing;
  c.polygon({{cx - 3.5, cy}, {cx + 0.5, cy + 0.5}, {cx - 2, tip_y}, {cx - 5, tip_y + 0.5}}, red[1]);
  c.line(static_cast<int>(cx - 4), static_cast<int>(tip_y), static_cast<int>(cx - 2),
         static_cast<int>(tip_y), red[0]);
}

// s_abird_ruvo: one beat of seven frames, down, up and down again.
void abird_flight(Art& a) {
  const double wing = std::cos(2 * M_PI * a.f / 7);
  bird_body(a.c, a.cx(), a.cy() + 0.5, wing, 1);
  a.c.outline(kInk);
}

// s_abird_sleep: 0 asleep on the belt, wings folded, a small "z"; 1 woken in the hand.
void abird_sleeping(Art& a) {
  bird_body(a.c, a.cx() - 0.5, a.cy() + 2, 0.3, a.f == 0 ? 0 : 1);
  if (a.f == 0) {  // a "z" of 4 x 4 with room for its outline: 3 x 3 read as an hourglass
    const int x0 = a.W() - 5, y0 = 1;
    a.c.line(x0, y0, x0 + 3, y0, kWhite);
    a.c.line(x0 + 2, y0 + 1, x0 + 1, y0 + 2, kWhite);
    a.c.line(x0, y0 + 3, x0 + 3, y0 + 3, kWhite);
  }
  a.c.outline(kInk);
}

// s_slingshot: a forked wooden post with its band, origin at the foot.
void slingshot_post(Art& a) {
  const Ramp w = ramp("wood");
  const double mid = a.W() / 2.0;
  a.c.rect(static_cast<int>(mid - 2), 18, static_cast<int>(mid + 1), a.H() - 1, w[1]);
  a.c.line(static_cast<int>(mid - 1), 19, static_cast<int>(mid - 1), a.H() - 1, w[2]);
  a.c.thick_line(mid - 0.5, 19, 4, 3, 3.2, w[1]);
  a.c.thick_line(mid - 0.5, 19, a.W() - 5, 3, 3.2, w[1]);
  a.c.thick_line(mid - 1, 18, 4.5, 3.5, 1, w[2]);
  // The rubber band sags between the prongs, a leather pouch at its lowest point.
  a.c.line(4, 4, static_cast<int>(mid - 2), 8, colour(Pal::brown_dark));
  a.c.line(static_cast<int>(mid + 1), 8, a.W() - 5, 4, colour(Pal::brown_dark));
  a.c.rect(static_cast<int>(mid - 2), 7, static_cast<int>(mid + 1), 9, colour(Pal::brown));
  // A strap of binding where the prongs meet.
  a.c.rect(static_cast<int>(mid - 2), 18, static_cast<int>(mid + 1), 19, colour(Pal::tan));
  a.c.outline(kInk);
}

}  // namespace

const RecipeList kAbirdRecipes{{"abird_flight", abird_flight},
                               {"abird_sleeping", abird_sleeping},
                               {"slingshot", slingshot_post}};

}  // namespace assetgen
