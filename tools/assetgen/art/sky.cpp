// The sky, the cloud bands and the theme scenery: skies per theme, clouds, the pyramid, the
// Egypt box on its rope, castle houses, cows, the slingshot prop, the easter-egg fellow.
#include <algorithm>
#include <cmath>

#include "../art.h"

namespace assetgen {

namespace {

// Four shades, dark to light: `shades=a,b,c,d` names them, else the entry's ramp.
Ramp shades_of(const Art& a, const std::string& fallback) {
  const std::vector<std::string> names = split(a.e.str("shades"), ',');
  if (names.size() != 4) return a.pal(fallback);
  Ramp r;
  for (size_t i = 0; i < 4; ++i) r.c[i] = colour_named(names[i]);
  return r;
}

// Paints the cloud a mask's opaque pixels make: lit along its upper edge, shaded along its
// underside, in between the base colour.
void paint_cloud(Image& c, const Image& mask, Rgba light, Rgba base, Rgba shade) {
  const auto in = [&](int x, int y) { return mask.get(x, y).a != 0; };
  for (int y = 0; y < mask.h(); ++y)
    for (int x = 0; x < mask.w(); ++x) {
      if (!in(x, y)) continue;
      const bool lit = !in(x, y - 1) || !in(x, y - 2);
      const bool under = y + 2 < mask.h() && (!in(x, y + 1) || !in(x, y + 2));
      c.set(x, y, under ? shade : lit ? light : base);
    }
}

// A cloud of puffs along a flat bottom at `bottom`, tallest in the middle, into a mask. It
// wraps across the tile's sides so that a row of tiles shows no seam.
void cloud_bank(Image& mask, double cx, double bottom, double w, double h, Rng& rng) {
  const int puffs = std::max(3, static_cast<int>(w / (h * 0.6)));
  for (int k = 0; k < puffs; ++k) {
    const double t = (k + 0.5) / puffs;
    const double rise = std::sin(t * M_PI);
    const double rx = h * rng.range(0.45, 0.65), ry = h * (0.3 + 0.5 * rise) * rng.range(0.85, 1.1);
    for (int wrap = -1; wrap <= 1; ++wrap)
      mask.ellipse(cx + wrap * mask.w() - w / 2 + t * w, bottom - ry * 0.7, rx, ry, kWhite);
  }
  for (int wrap = -1; wrap <= 1; ++wrap) {
    const double x0 = cx + wrap * mask.w() - w / 2;
    mask.rect(static_cast<int>(x0), static_cast<int>(bottom - h * 0.2), static_cast<int>(x0 + w),
              static_cast<int>(bottom), kWhite);
  }
}

// ---- Sky ----

void sky(Art& a) {
  // Ordered dithering between the four shades: dark at the top, light at the horizon. The
  // horizon (where the ground begins) lies at about 0.55 of the tile's height.
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const Ramp r = shades_of(a, "sky");
  const int horizon = static_cast<int>(a.H() * 0.55);
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      const double v = std::min(1.0, static_cast<double>(y) / horizon) * 3;
      const int band = static_cast<int>(v);
      const bool up = (v - band) * 16 > bayer[y % 4][x % 4] + 0.5;
      a.c.set(x, y, r[std::min(3, band + (up ? 1 : 0))]);
    }
  const std::string style = a.style();
  if (style == "stars") {
    for (int k = 0; k < a.W() * a.H() / 160; ++k) {
      const int x = a.rng.below(a.W()), y = a.rng.below(horizon * 2 / 3);
      const Rgba star = a.rng.below(4) == 0 ? colour(Pal::yellow) : colour(Pal::white);
      a.c.set(x, y, star);
      if (a.rng.below(10) == 0) {  // a bright one, a small cross
        a.c.set((x + 1) % a.W(), y, star), a.c.set((x + a.W() - 1) % a.W(), y, star);
        a.c.set(x, y - 1, star), a.c.set(x, y + 1, star);
      }
    }
  } else if (style == "wisps" || style == "cumulus") {
    // Far clouds in the sky's lightest shades, low over the horizon or as thin wisps.
    const bool heavy = style == "cumulus";
    const int count = 3;
    Image mask(a.W(), a.H());
    for (int k = 0; k < count; ++k) {
      const double cx = (k + a.rng.range(0.1, 0.9)) * a.W() / count;
      if (heavy) {
        cloud_bank(mask, cx, horizon * a.rng.range(0.9, 1.0), a.rng.range(30, 48),
                   a.rng.range(12, 18), a.rng);
      } else {
        const int y = static_cast<int>(horizon * a.rng.range(0.25, 0.75));
        const int len = 14 + a.rng.below(24);
        for (int wrap = -1; wrap <= 1; ++wrap) {
          const int x0 = static_cast<int>(cx) + wrap * a.W();
          a.c.rect(x0, y, x0 + len, y, r[3]);
          a.c.rect(x0 + 4, y - 1, x0 + len - 6, y - 1, r[3]);
          a.c.rect(x0 + len / 3, y + 1, x0 + len + 5, y + 1, r[2]);
        }
      }
    }
    if (heavy) paint_cloud(a.c, mask, colour(Pal::pure_white), r[3], r[2]);
  } else if (style == "heat") {
    // Shimmering bands over the desert's horizon.
    for (int y = horizon - 22; y < horizon; y += 5)
      for (int x = 0; x < a.W(); ++x)
        if ((x + y * 3) % 9 < 4) a.c.set(x, y, r[3]);
  }
}

// ---- Cloud bands ----

void cloud_band(Art& a) {
  const int layer = a.e.num("layer", 1);
  Rng rng(hash_text(a.e.name));
  Image mask(a.W(), a.H());
  if (layer == 3) {
    // Low band: a bank of clouds along the horizon, standing on the tile's bottom.
    for (int k = 0; k < 4; ++k)
      cloud_bank(mask, (k + rng.range(0.2, 0.8)) * a.W() / 4, a.H() - 1, rng.range(40, 60),
                 rng.range(14, 22), rng);
    paint_cloud(a.c, mask, colour(Pal::pure_white), colour(Pal::white), colour(Pal::grey_light));
    return;
  }
  // Top bands: a ceiling of cloud whose bumpy lower edge hangs into view; the rear one deeper
  // and greyer, behind the pipes. The top rows stay solid, so that the tilt never opens a gap
  // above the band.
  const bool rear = layer == 2;
  // The upper band hangs at -117: only its lowest quarter shows, in front of the pipes.
  const int edge = rear ? a.H() * 3 / 5 : a.H() * 3 / 4 - 2;
  mask.rect(0, 0, a.W() - 1, edge, kWhite);
  const int bumps = rear ? 7 : 10;
  for (int k = 0; k < bumps; ++k) {
    const double cx = (k + rng.range(0.3, 0.7)) * a.W() / bumps;
    const double rx = rng.range(8, 13), ry = rng.range(4, rear ? 12 : 8);
    for (int wrap = -1; wrap <= 1; ++wrap) mask.ellipse(cx + wrap * a.W(), edge, rx, ry, kWhite);
  }
  if (rear)
    paint_cloud(a.c, mask, colour(Pal::white), colour(Pal::grey_light), colour(Pal::grey));
  else
    paint_cloud(a.c, mask, colour(Pal::pure_white), colour(Pal::white), colour(Pal::grey_light));
}

void cloud(Art& a) {
  const Ramp r = ramp("white");
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f));
  const double w = a.W() * (0.6 + a.f * 0.12), h = a.H() * 0.55;
  Image one(a.W(), a.H());
  for (int k = 0; k < 4; ++k) {
    const double t = (k + 0.5) / 4;
    one.shaded_ellipse(a.cx() - w / 2 + t * w, a.H() - 3 - h * 0.4 * (0.6 + std::sin(t * M_PI)),
                       h * 0.55, h * (0.35 + 0.4 * std::sin(t * M_PI)), r);
  }
  one.rect(static_cast<int>(a.cx() - w / 2), a.H() - 5, static_cast<int>(a.cx() + w / 2), a.H() - 3,
           r[1]);
  one.outline(colour(Pal::grey_light));
  a.c.paste(one, 0, 0);
}

void balloon(Art& a) {
  const int cx = static_cast<int>(a.cx());
  if (a.f == 0) {
    a.c.shaded_ellipse(a.cx(), 8, 6, 7.5, ramp("red"));
    a.c.rect(cx - 1, 15, cx, 16, colour(Pal::red_dark));
    for (int y = 17; y < a.H(); ++y) a.c.set(cx + ((y / 3) % 2), y, colour(Pal::grey));
  } else {  // popped: shreds
    const Rgba red = colour(Pal::red);
    for (int k = 0; k < 6; ++k)
      a.c.rect(cx - 6 + k * 2, 4 + (k % 3) * 3, cx - 5 + k * 2, 5 + (k % 3) * 3, red);
    for (int y = 12; y < a.H(); ++y) a.c.set(cx + ((y / 3) % 2), y, colour(Pal::grey));
  }
  a.c.outline(kInk);
}

// ---- Egypt ----

void pyramid(Art& a) {
  // Stepped sandstone lit from the left: a lit west face, a shaded east face.
  const Ramp r = ramp("sand");
  const int W = a.W(), H = a.H(), apex = W / 2;
  for (int y = 0; y < H; ++y) {
    const double half = (y + 1) * (W / 2.0 - 1) / H;
    const int step = y % 6;
    for (int x = static_cast<int>(apex - half); x <= static_cast<int>(apex + half); ++x) {
      const bool west = x < apex;
      Rgba c = west ? r[2] : r[1];
      if (step == 5) c = west ? r[1] : r[0];                        // the steps' shadows
      if (west && step == 0 && (x + y / 6 * 3) % 7 == 0) c = r[1];  // block joints
      if (!west && step == 2 && (x + y / 6 * 5) % 9 == 0) c = r[0];
      if (west && y < 10) c = r[3];  // the capstone catches the light
      a.c.set(x, y, c);
    }
  }
  // A doorway at the foot, in the lit face.
  a.c.rect(apex - 9, H - 9, apex - 5, H - 1, colour(Pal::brown_dark));
  a.c.outline(colour(Pal::brown));
}

void crate(Art& a) {
  const Ramp w = ramp("wood");
  const int W = a.W(), H = a.H();
  a.c.panel(0, 4, W - 1, H - 1, w, 1);
  for (int y = 8; y < H - 3; y += 7) a.c.rect(2, y, W - 3, y, w[0]);  // planks
  a.c.frame(2, 6, W - 3, H - 3, w[0]);
  a.c.thick_line(4, 8, W - 5, H - 5, 3, w[3]);
  a.c.thick_line(4, 8, W - 5, H - 5, 1, w[1]);
  // Metal corners and a ring for the rope.
  for (const int cx : {2, W - 5})
    for (const int cy : {6, H - 5}) a.c.rect(cx, cy, cx + 2, cy + 2, colour(Pal::grey_light));
  a.c.rect(W / 2 - 2, 0, W / 2 + 1, 4, colour(Pal::grey));
  a.c.rect(W / 2 - 1, 1, W / 2, 3, kNone);
  a.c.outline(kInk);
}

void rope(Art& a) {
  for (int y = 0; y < a.H(); ++y) {
    const int twist = (y / 2) % 3;
    a.c.rect(2, y, 3, y, colour(twist == 0 ? Pal::brown : Pal::tan));
    if (twist == 1) a.c.set(3, y, colour(Pal::sand));
  }
  a.c.outline(kInk);
}

// ---- Castle ----

void house(Art& a) {
  // Frames: a cottage, a tall town house, a tower, a chapel; windows lit for the night.
  const Ramp s = ramp("stone"), timber = ramp("wood"), roof = ramp(a.f % 2 ? "red" : "navy");
  const int W = a.W(), H = a.H(), cx = W / 2;
  const Rgba lit = colour(Pal::yellow), dark = colour(Pal::navy);
  const int w = a.f == 2 ? 12 : a.f == 1 ? 18 : 22, x0 = cx - w / 2, x1 = x0 + w - 1;
  const int top = a.f == 2 ? 12 : a.f == 1 ? 20 : 30;
  for (int y = top; y < H; ++y)
    for (int x = x0; x <= x1; ++x) {
      Rgba c = s[x < cx ? 2 : 1];
      if ((y - top) % 5 == 4 || (x + ((y - top) / 5) * 3) % 6 == 0) c = s[x < cx ? 1 : 0];
      if (a.f == 1 && y < top + 14)
        c = (x - x0) % 6 == 0 || (y - top) % 7 == 0 ? timber[0] : colour(Pal::cream);
      a.c.set(x, y, c);
    }
  // The roof: gabled, or a cone on the tower, or a steeple on the chapel.
  if (a.f == 2) {
    a.c.rect(x0 - 1, top - 3, x1 + 1, top, s[2]);
    for (int k = x0 - 1; k <= x1 + 1; k += 3) a.c.rect(k, top - 5, k + 1, top - 4, s[2]);
    a.c.polygon({{x0 - 2.0, top - 5.0}, {cx + 0.0, top - 16.0}, {x1 + 3.0, top - 5.0}}, roof[1]);
  } else {
    const double peak = a.f == 3 ? top - 10.0 : top - 9.0;
    a.c.polygon({{x0 - 3.0, top + 1.0}, {cx + 0.0, peak}, {x1 + 4.0, top + 1.0}}, roof[1]);
    a.c.line(cx, static_cast<int>(peak) + 1, x1 + 3, top, roof[0]);
    if (a.f == 3) {  // the steeple and its cross
      a.c.rect(cx - 2, static_cast<int>(peak) - 10, cx + 1, static_cast<int>(peak), s[1]);
      a.c.polygon({{cx - 3.0, peak - 10}, {cx + 0.0, peak - 17}, {cx + 3.0, peak - 10}}, roof[1]);
      a.c.rect(cx - 1, static_cast<int>(peak) - 21, cx, static_cast<int>(peak) - 17, lit);
    } else {
      a.c.rect(x1 - 4, static_cast<int>(peak) + 2, x1 - 2, top - 2, s[0]);  // chimney
    }
  }
  // Windows, some lit, and a door.
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 7);
  for (int y = top + 4; y < H - 10; y += 8)
    for (int x = x0 + 3; x + 2 <= x1 - 2; x += 6)
      a.c.rect(x, y, x + 2, y + 3, rng.below(3) ? lit : dark);
  a.c.rect(cx - 2, H - 8, cx + 1, H - 1, timber[0]);
  a.c.outline(kInk);
}

// ---- Wheat field ----

void cow(Art& a) {
  // Frames: two steps, then the same with the tail flicked.
  const Ramp r = ramp("white");
  const int step = a.f % 2;
  const Rgba patch = colour(Pal::ink), pink = colour(Pal::pink);
  a.c.rect(3, 4, 17, 10, r[1]);  // body
  a.c.rect(3, 4, 17, 5, r[2]);   // lit back
  a.c.rect(5, 5, 8, 8, patch);
  a.c.rect(12, 6, 14, 10, patch);
  a.c.rect(9, 9, 11, 10, patch);
  a.c.rect(17, 2, 22, 8, r[1]);  // head
  a.c.rect(20, 6, 23, 8, pink);  // muzzle
  a.c.set(18, 4, kInk);
  a.c.set(17, 1, colour(Pal::tan)), a.c.set(21, 1, colour(Pal::tan));  // horns
  a.c.rect(8, 11, 10, 11, pink);                                       // udder
  for (int k = 0; k < 4; ++k) {
    const int x = 4 + k * 4, lift = (k % 2 == step) ? 1 : 0;
    a.c.rect(x, 11, x + 1, a.H() - 2 - lift, r[0]);
    a.c.set(x, a.H() - 2 - lift, kInk);
  }
  if (a.f >= 2) {
    a.c.rect(0, 2, 2, 3, r[0]);  // tail up
  } else {
    a.c.rect(2, 5, 2, 9, r[0]);  // tail down
  }
  a.c.outline(kInk);
}

// The field's front strip: open above, so that the cows graze in it, then ears of wheat with a
// ragged top over their legs, and the soil at the foot. The last row stays plain soil: the game
// stretches it down to the screen's edge.
void wheat_front(Art& a) {
  const Ramp w = ramp("wheat"), soil = ramp("brown");
  const int H = a.H(), open = H * 2 / 5;
  Rng rng(hash_text(a.e.name));
  for (int x = 0; x < a.W(); ++x) {
    const int top = open + rng.below(5) + ((x * 7) % 11 == 0 ? -3 : 0);
    for (int y = top; y < H; ++y) {
      const int d = y - top;
      Rgba c = d < 2 ? w[3] : (x + y * 2) % 5 == 0 ? w[1] : w[2];
      if (d >= 2 && d < 6 && (x + d) % 3 == 0) c = w[3];       // the ears catch the light
      if (d > 30) c = (x * 5 + y * 3) % 7 == 0 ? w[0] : w[1];  // deeper in, the stalks' shade
      if (y >= H - 6) c = soil[1 + ((x * 5 + y * 3) % 7 == 0 ? 1 : 0)];
      if (y == H - 1) c = soil[1];
      a.c.set(x, y, c);
    }
    a.c.set(x, top, w[1]);
  }
}

// ---- The garden ----

// The garden's four strips, front to far (`layer=1..4`): a striped lawn whose edge lies at the
// ground line, a hedge, a picket fence above the hedge, and a row of houses over the fence.
// Each strip repeats every tile, so every pattern's period divides the width.
void garden_strip(Art& a) {
  Image& c = a.c;
  const int layer = a.e.num("layer", 1), W = a.W(), H = a.H();
  const Ramp grass = ramp("grass"), soil = ramp("brown"), wood = ramp("wood");
  Rng rng(hash_text(a.e.name));
  if (layer == 1) {
    // The lawn's edge is `edge` rows down: the strip is drawn well above the ground line.
    const int edge = a.e.num("edge", H * 3 / 5);
    for (int x = 0; x < W; ++x) {
      const int top = edge - (x % 9 == 4 || x % 13 == 7 ? 1 + (x % 2) : 0);  // tufts
      for (int y = top; y < H; ++y) {
        const bool light_row = (x / 20 + (y - edge) / 12) % 2 == 0;
        Rgba px = light_row ? grass[2] : grass[1];
        if (y <= edge + 1) px = grass[3];
        if (y >= H - 8) px = soil[y >= H - 7 ? 1 : 0];
        if (y == H - 1) px = soil[1];  // stretched down to the screen's edge: keep it plain
        c.set(x, y, px);
      }
    }
    return;
  }
  if (layer == 2) {
    // Round bushes side by side, 20 wide, lit on top, with leaf flecks.
    for (int x = 0; x < W; ++x) {
      const double u = (x % 20 - 9.5) / 10.0;
      const int top = 2 + static_cast<int>(std::lround(5 * (1 - std::sqrt(1 - u * u * 0.9))));
      for (int y = top; y < H; ++y) {
        const int d = y - top, roll = rng.below(7);
        Rgba px = d < 2 ? grass[2] : roll == 0 ? grass[2] : roll < 3 ? grass[0] : grass[1];
        if (d > 12) px = roll == 0 ? grass[1] : grass[0];
        c.set(x, y, px);
      }
      c.set(x, top, grass[0]);
    }
    return;
  }
  if (layer == 3) {
    // White pickets on two rails; the ground behind the hedge below them.
    const Ramp paint = ramp("white");
    for (int x = 0; x < W; ++x) {
      const int k = x % 8;
      for (int y = 0; y < H; ++y) {
        Rgba px = kNone;
        const bool picket = k >= 1 && k <= 5 && y >= 1 + std::abs(k - 3);
        if (picket) px = k == 1 ? paint[2] : k == 5 ? paint[0] : paint[1];
        if ((y >= 7 && y <= 8) || (y >= 19 && y <= 20)) px = y == 7 || y == 19 ? wood[3] : wood[2];
        if (y > 26) px = grass[0];
        if (px.a) c.set(x, y, px);
      }
    }
    c.outline(kInk);
    return;
  }
  // Houses over the fence: two per tile, each a wall with a window row, a door and a roof, and
  // a round tree between them; the lawn across the street below.
  const Ramp roofs[2] = {ramp("red"), ramp("navy")};
  const Ramp walls[2] = {ramp("sand"), ramp("stone")};
  const int base = H - 40;  // the street's lawn begins here
  for (int h = 0; h < 2; ++h) {
    const int x0 = 6 + h * 80, x1 = x0 + 50, wall_top = base - 30 - h * 6;
    const Ramp& roof = roofs[h];
    const Ramp& wall = walls[h];
    c.rect(x0, wall_top, x1, base, wall[2]);
    c.rect(x0, wall_top, x0 + 1, base, wall[3]);
    c.rect(x1 - 1, wall_top, x1, base, wall[1]);
    for (int wx = x0 + 5; wx + 7 < x1; wx += 12) {
      if (wx + 3 >= (x0 + x1) / 2 - 4 && wx <= (x0 + x1) / 2 + 4) continue;  // the door's place
      c.rect(wx, wall_top + 6, wx + 6, wall_top + 13, colour(Pal::cream));
      c.rect(wx + 1, wall_top + 7, wx + 5, wall_top + 12, colour(Pal::sky));
      c.rect(wx + 3, wall_top + 7, wx + 3, wall_top + 12, colour(Pal::cream));
    }
    const int door = (x0 + x1) / 2;
    c.rect(door - 4, base - 16, door + 4, base, wood[1]);
    c.rect(door - 3, base - 15, door - 2, base, wood[2]);
    c.set(door + 2, base - 8, colour(Pal::gold));
    // The roof: a gable over the wall's width with eaves, and a chimney.
    const double peak = wall_top - 20;
    c.rect(x1 - 14, static_cast<int>(peak) + 4, x1 - 9, wall_top - 6, ramp("stone")[1]);
    c.polygon({{x0 - 4.0, wall_top + 1.0}, {(x0 + x1) / 2.0, peak}, {x1 + 5.0, wall_top + 1.0}},
              roof[1]);
    c.polygon(
        {{x0 - 4.0, wall_top + 1.0}, {(x0 + x1) / 2.0, peak}, {(x0 + x1) / 2.0, wall_top + 1.0}},
        roof[2]);
    for (int x = x0 - 4; x <= x1 + 5; ++x) c.set(x, wall_top + 1, roof[0]);
  }
  for (int t = 0; t < 2; ++t) {
    const double tx = 66 + t * 80, ty = base - 18;
    c.rect(static_cast<int>(tx) - 1, static_cast<int>(ty), static_cast<int>(tx) + 1, base, wood[0]);
    c.shaded_ellipse(tx, ty - 6, 8, 10, ramp("green"));
  }
  for (int x = 0; x < W; ++x)
    for (int y = base + 1; y < H; ++y) c.set(x, y, y < base + 3 ? grass[2] : grass[1]);
  c.outline(kInk);
}

// ---- Level 11's rocky moor ----

// A height that repeats over `period` pixels: a few whole sine waves, so panoramas join.
double moor_height(double gx, double period, uint64_t seed, double amp) {
  Rng r(seed);
  double v = 0;
  for (int k = 1; k <= 3; ++k)
    v += std::sin(2 * M_PI * k * gx / period + r.real() * 2 * M_PI) * amp / k;
  return v;
}

// A leafless tree, its foot at (x, y).
void dead_tree(Image& c, double x, double y, double s, Rgba bark) {
  c.thick_line(x, y, x, y - 12 * s, 2 * s, bark);
  c.thick_line(x, y - 7 * s, x - 5 * s, y - 12 * s, 1, bark);
  c.thick_line(x, y - 9 * s, x + 4 * s, y - 15 * s, 1, bark);
  c.thick_line(x - 3 * s, y - 10 * s, x - 4 * s, y - 15 * s, 1, bark);
}

// Level 11's four strips, front to far (`layer=1..4`): a moor of purple heather over dark
// soil with boulders on it, its edge `edge` rows down; rolling hills with dead trees; and two
// ranges of darker hills behind. The front and middle strips are panoramas over their frames.
void moor_strip(Art& a) {
  Image& c = a.c;
  const int layer = a.e.num("layer", 1), W = a.W(), H = a.H();
  const double period = static_cast<double>(W) * a.n;
  const uint64_t seed = hash_text(a.e.name);
  const Ramp heather = ramp("purple");
  const Rgba plum = colour(Pal::plum), ink = colour(Pal::ink), navy = colour(Pal::navy);
  Rng rng(seed + static_cast<uint64_t>(a.f) * 17);
  // Layers further back stand higher and darker.
  const int base = layer == 1 ? a.e.num("edge", 22) : layer == 2 ? 10 : layer == 3 ? 4 : 2;
  const double amp = layer == 1 ? 1.5 : layer == 2 ? 9 : layer == 3 ? 7 : 5;
  const Rgba top_lit = layer <= 2 ? heather[2] : heather[1];
  const Rgba body = layer == 1 ? heather[1] : layer == 2 ? plum : layer == 3 ? navy : ink;
  for (int x = 0; x < W; ++x) {
    const double gx = a.f * W + x;
    const int top = base + static_cast<int>(std::lround(moor_height(gx, period, seed, amp)));
    for (int y = std::max(0, top); y < H; ++y) {
      const int d = y - top;
      Rgba px = d == 0 ? top_lit : body;
      if (layer == 1) {
        if (d > 0 && d < 4) px = rng.below(4) == 0 ? heather[2] : heather[1];
        if (d >= 4) {  // dark soil, flecked
          const int roll = rng.below(13);
          px = roll < 2 ? ink : roll == 2 ? heather[1] : plum;
        }
      } else if (layer == 2 && d > 0 && d < 3) {
        px = heather[1];
      }
      if (y == H - 1 && layer == 1) px = plum;  // stretched down to the screen's edge
      c.set(x, y, px);
    }
  }
  if (layer == 1 || layer == 2) {
    // Props placed along the whole panorama; each frame draws the ones over its part.
    Rng place(seed * 3 + 1);
    const int count = layer == 1 ? 6 : 5;
    for (int k = 0; k < count; ++k) {
      const double gx = (k + 0.2 + place.real() * 0.6) * period / count;
      const double x = gx - a.f * W;
      const double foot = base + moor_height(gx, period, seed, amp) + 1;
      for (const double shift : {-period, 0.0, period}) {
        const double px = x + shift;
        if (px < -20 || px > W + 20) continue;
        if (layer == 1) {
          const double r = 3 + place.real() * 3;
          c.shaded_ellipse(px, foot - r * 0.6, r * 1.3, r, ramp("dark"));
        } else {
          dead_tree(c, px, foot, 1.6 + place.real() * 0.6, ink);
        }
      }
    }
  }
}

// ---- The slingshot level ----

void slingshot(Art& a) {
  // A big forked stick with its band pulled slack between the prongs.
  const Ramp w = ramp("wood");
  const int W = a.W(), H = a.H(), cx = W / 2;
  const int fork = H * 2 / 5;
  a.c.rect(cx - 3, fork, cx + 2, H - 1, w[1]);
  a.c.rect(cx - 3, fork, cx - 2, H - 1, w[2]);
  a.c.thick_line(cx, fork + 1, 5, 4, 5, w[1]);
  a.c.thick_line(cx, fork + 1, W - 6, 4, 5, w[1]);
  a.c.thick_line(cx - 1, fork, 4, 3, 2, w[2]);
  a.c.thick_line(cx - 1, fork, W - 7, 3, 2, w[2]);
  // Bindings and the band.
  for (const int x : {4, W - 6}) a.c.rect(x - 1, 6, x + 2, 9, w[0]);
  const Rgba band = colour(Pal::brown_dark);
  for (int x = 5; x < W - 5; ++x) {
    const double sag = 6 * std::sin((x - 5.0) / (W - 10.0) * M_PI);
    a.c.rect(x, static_cast<int>(7 + sag), x, static_cast<int>(8 + sag), band);
  }
  a.c.rect(cx - 3, 12, cx + 2, 15, colour(Pal::brown));  // the pouch
  a.c.outline(kInk);
}

// ---- The easter egg ----

void easter_dude(Art& a) {
  // A little fellow with his arms up, tumbling: each frame turns him a third of the way round
  // on a square canvas.
  const Ramp skin = ramp("sand"), shirt = ramp("blue"), legs = ramp("navy");
  const int step = a.f % 2;
  const int x0 = (a.W() - 16) / 2, y0 = (a.H() - 24) / 2;
  Image dude(a.W(), a.H());
  dude.shaded_ellipse(x0 + 8, y0 + 5, 3.5, 3.5, skin);
  dude.rect(x0 + 5, y0 + 1, x0 + 11, y0 + 2, colour(Pal::brown_dark));  // hair
  dude.set(x0 + 7, y0 + 5, kInk), dude.set(x0 + 10, y0 + 5, kInk);
  dude.rect(x0 + 8, y0 + 7, x0 + 9, y0 + 7, colour(Pal::red_dark));  // the scream
  dude.rect(x0 + 5, y0 + 9, x0 + 11, y0 + 15, shirt[1]);
  dude.rect(x0 + 5, y0 + 9, x0 + 7, y0 + 15, shirt[2]);
  dude.thick_line(x0 + 5, y0 + 10, x0 + 1, y0 + 3 + step * 2, 1.5, skin[2]);
  dude.thick_line(x0 + 11, y0 + 10, x0 + 15, y0 + 3 + (1 - step) * 2, 1.5, skin[2]);
  dude.rect(x0 + 5, y0 + 16, x0 + 7, y0 + 21, legs[1]);
  dude.rect(x0 + 9, y0 + 16, x0 + 11, y0 + 21, legs[1]);
  dude.rect(x0 + 4, y0 + 22, x0 + 7, y0 + 23, kInk),
      dude.rect(x0 + 9, y0 + 22, x0 + 12, y0 + 23, kInk);
  dude.outline(kInk);
  a.c.rotate_into(dude, a.f * 120.0);
}

}  // namespace

const RecipeList kSkyRecipes{
    {"sky", sky},
    {"cloud_band", cloud_band},
    {"cloud", cloud},
    {"balloon", balloon},
    {"pyramid", pyramid},
    {"crate", crate},
    {"rope", rope},
    {"house", house},
    {"cow", cow},
    {"slingshot", slingshot},
    {"easter_dude", easter_dude},
    {"wheat_front", wheat_front},
    {"garden_strip", garden_strip},
    {"moor_strip", moor_strip},
};

}  // namespace assetgen
