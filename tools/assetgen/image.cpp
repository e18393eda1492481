/*
 * Draws into an RGBA pixel buffer in memory and moves it to and from PNG files. Colours start as
 * palette entries: a name or Pal value becomes an Rgba through colour, and ramp groups four of
 * them from shadow to highlight for the shaded shapes. The drawing methods reach the buffer
 * through blend, which mixes translucent colour with what is there, or through set, which skips
 * the mixing. Unknown colour and ramp names fall back to defaults instead of failing, so a
 * misspelt name shows up only in the picture.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace assetgen {

// ---- Palette ----

namespace {
// Indexed by the numeric value of Pal, so the order here must follow the enum. A missing entry
// would still compile and read as black, while an extra one would not compile.
constexpr uint32_t kPalette[static_cast<int>(Pal::count)] = {
    0x1a1c2c, 0x5d275d, 0xb13e53, 0xef7d57, 0xffcd75, 0xa7f070, 0x38b764, 0x257179,
    0x29366f, 0x3b5dc9, 0x41a6f6, 0x73eff7, 0xf4f4f4, 0x94b0c2, 0x566c86, 0x333c57,
    0x000000, 0xffffff, 0x4a2c18, 0x8a5430, 0xc08048, 0xf0d8a0, 0xa86a10, 0xf0b420,
    0x6e1e2c, 0xff8fb8, 0x8a4cb0, 0xc8a0f0, 0x1e5a3a, 0x7a8a28, 0xfff3c0, 0xe84a18,
};

const std::map<std::string, Pal>& colour_names() {
  static const std::map<std::string, Pal> names = {
      {"ink", Pal::ink},     {"plum", Pal::plum},       {"red", Pal::red},
      {"orange", Pal::orange}, {"yellow", Pal::yellow}, {"lime", Pal::lime},
      {"green", Pal::green}, {"teal", Pal::teal},       {"navy", Pal::navy},
      {"blue", Pal::blue},   {"sky", Pal::sky},         {"cyan", Pal::cyan},
      {"white", Pal::white}, {"grey_light", Pal::grey_light}, {"grey", Pal::grey},
      {"grey_dark", Pal::grey_dark}, {"black", Pal::black}, {"pure_white", Pal::pure_white},
      {"brown_dark", Pal::brown_dark}, {"brown", Pal::brown}, {"tan", Pal::tan},
      {"sand", Pal::sand},   {"gold_dark", Pal::gold_dark}, {"gold", Pal::gold},
      {"red_dark", Pal::red_dark}, {"pink", Pal::pink}, {"purple", Pal::purple},
      {"lavender", Pal::lavender}, {"green_dark", Pal::green_dark}, {"olive", Pal::olive},
      {"cream", Pal::cream}, {"fire", Pal::fire},
  };
  return names;
}
}  // namespace

// Each cast keeps the low byte of the shifted 0xRRGGBB value, so 0x1a1c2c gives 26, 28, 44. Alpha
// is clamped first because a value outside 0 to 1 would not fit the byte; 0.5 rounds to 128.
Rgba colour(Pal p, double alpha) {
  const uint32_t v = kPalette[static_cast<int>(p)];
  const double a = std::clamp(alpha, 0.0, 1.0);
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
          static_cast<uint8_t>(std::lround(a * 255))};
}

Rgba colour_named(const std::string& name, double alpha) {
  // A Pal value left out of the name table also ends up as ink here.
  auto it = colour_names().find(name);
  return colour(it == colour_names().end() ? Pal::ink : it->second, alpha);
}

Ramp ramp(const std::string& name) {
  using P = Pal;
  // Index 0 is the shadow and 3 the highlight; shaded_ellipse and panel pick shades by these
  // positions.
  static const std::map<std::string, std::array<P, 4>> ramps = {
      {"yellow", {P::gold_dark, P::gold, P::yellow, P::cream}},
      {"gold", {P::brown, P::gold_dark, P::gold, P::yellow}},
      {"red", {P::red_dark, P::red, P::orange, P::cream}},
      {"orange", {P::brown, P::fire, P::orange, P::yellow}},
      {"green", {P::green_dark, P::green, P::lime, P::cream}},
      {"lime", {P::teal, P::green, P::lime, P::cream}},
      {"teal", {P::navy, P::teal, P::green, P::cyan}},
      {"blue", {P::navy, P::blue, P::sky, P::cyan}},
      {"cyan", {P::blue, P::sky, P::cyan, P::pure_white}},
      {"navy", {P::ink, P::navy, P::blue, P::sky}},
      {"purple", {P::plum, P::purple, P::lavender, P::pure_white}},
      {"pink", {P::plum, P::red, P::pink, P::cream}},
      {"brown", {P::brown_dark, P::brown, P::tan, P::sand}},
      {"wood", {P::brown_dark, P::brown, P::tan, P::sand}},
      {"sand", {P::brown, P::tan, P::sand, P::cream}},
      {"wheat", {P::gold_dark, P::gold, P::yellow, P::cream}},
      {"stone", {P::grey_dark, P::grey, P::grey_light, P::white}},
      {"steel", {P::grey_dark, P::grey, P::grey_light, P::pure_white}},
      {"dark", {P::black, P::ink, P::grey_dark, P::grey}},
      {"white", {P::grey_light, P::white, P::pure_white, P::pure_white}},
      {"grass", {P::green_dark, P::green, P::lime, P::cream}},
      {"fire", {P::red_dark, P::fire, P::orange, P::yellow}},
      {"sky", {P::blue, P::sky, P::cyan, P::white}},
      {"dusk", {P::plum, P::red, P::orange, P::yellow}},
      {"night", {P::ink, P::navy, P::blue, P::sky}},
      {"olive", {P::green_dark, P::olive, P::lime, P::cream}},
  };
  auto it = ramps.find(name);
  // The stone entry must stay in the table, since at throws when the fallback itself is missing.
  const auto& idx = it == ramps.end() ? ramps.at("stone") : it->second;
  Ramp r;
  for (size_t i = 0; i < 4; ++i) r.c[i] = colour(idx[i]);
  return r;
}

// ---- Random numbers ----

uint64_t Rng::next() {
  // SplitMix64: the state advances by a fixed step and the shifts and multiplications scramble a
  // copy of it. Equal starting states give equal sequences, so changing a constant changes
  // everything drawn from them.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result can
// be 0 but never reaches 1.
double Rng::real() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
// A range of zero or less returns 0 without advancing the generator; otherwise the result is 0 to
// n - 1.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

uint64_t hash_text(const std::string& s) {
  uint64_t h = 1469598103934665603ULL;
  // Reading bytes as unsigned char keeps the hash of non-ASCII text the same whether plain char is
  // signed or not.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}

// ---- Pixels ----

void Image::blend(int x, int y, Rgba c) {
  if (!inside(x, y) || c.a == 0) return;
  Rgba& d = px_[idx(x, y)];
  // An empty destination takes the source whole, alpha included, so its leftover colour cannot
  // tint the result.
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Source-over mixing with unpremultiplied colours, hence the division by the combined alpha oa.
  // A red of 200 at alpha 128 over an opaque red of 100 gives about 150, and the pixel stays
  // opaque.
  const double sa = c.a / 255.0, da = d.a / 255.0;
  const double oa = sa + da * (1 - sa);
  auto mix = [&](uint8_t s, uint8_t t) {
    return static_cast<uint8_t>(std::lround((s * sa + t * da * (1 - sa)) / oa));
  };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

// Both corners are included and may come in either order; equal corners fill one pixel.
void Image::rect(int x0, int y0, int x1, int y1, Rgba c) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) blend(x, y, c);
}

void Image::frame(int x0, int y0, int x1, int y1, Rgba c) {
  // The corners are visited twice, which would darken a translucent colour if this blended. Unlike
  // rect, the corners are not reordered.
  for (int x = x0; x <= x1; ++x) set(x, y0, c), set(x, y1, c);
  for (int y = y0; y <= y1; ++y) set(x0, y, c), set(x1, y, c);
}

void Image::line(int x0, int y0, int x1, int y1, Rgba c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    blend(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Bresenham's error term. Both tests use the value saved before either step, so one pass can
    // move in x and y together and give a diagonal step.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void Image::thick_line(double x0, double y0, double x1, double y1, double width, Rgba c) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // Stamps discs about half a pixel apart, so a length of 10 gives 21 of them. The minimum of one
  // step keeps the division below valid when both ends coincide.
  const int steps = std::max(1, static_cast<int>(len * 2));
  const double r = width / 2;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
    for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
      for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x)
        if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r + 0.01) set(x, y, c);
  }
}

void Image::ellipse(double cx, double cy, double rx, double ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      // Tests pixel centres: with cx and rx both 8, columns 0 to 15 can be filled, and column 16
      // falls outside at 1.06.
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) blend(x, y, c);
    }
}

void Image::shaded_ellipse(double cx, double cy, double rx, double ry, const Ramp& r) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      const double d2 = nx * nx + ny * ny;
      if (d2 > 1.0) continue;
      // Light from the top left: distance from the lit spot picks the shade.
      const double lit = std::hypot(nx + 0.35, ny + 0.4);
      // The centre of the ellipse is about 0.53 from the lit spot and gets shade 2. Shade 0 needs
      // both the rim and the lower right: nx and ny of 0.65 qualify, but -0.65 and 0.65 sum to 0
      // and stay at shade 1.
      const int shade = lit < 0.3 ? 3 : lit < 0.85 ? 2 : (d2 > 0.72 && nx + ny > 0.2) ? 0 : 1;
      set(x, y, r[shade]);
    }
}

void Image::polygon(const std::vector<std::array<double, 2>>& pts, Rgba c) {
  if (pts.size() < 3) return;
  double ymin = pts[0][1], ymax = pts[0][1];
  for (auto& p : pts) ymin = std::min(ymin, p[1]), ymax = std::max(ymax, p[1]);
  for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y) {
    const double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      const auto& a = pts[i];
      const auto& b = pts[(i + 1) % pts.size()];
      // The half-open test counts a vertex lying on the scan line once where the outline passes
      // through it, which keeps crossings paired. It also skips horizontal edges, whose height
      // would make the division below fail.
      if ((a[1] <= sy && b[1] > sy) || (b[1] <= sy && a[1] > sy))
        xs.push_back(a[0] + (sy - a[1]) / (b[1] - a[1]) * (b[0] - a[0]));
    }
    std::sort(xs.begin(), xs.end());
    // Even-odd fill between pairs of crossings: 2.0 and 5.0 fill pixels 2 to 4, whose centres lie
    // between them.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
        blend(x, y, c);
  }
}

void Image::panel(int x0, int y0, int x1, int y1, const Ramp& r, int radius) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Distance into the corner square, zero along the straight sides. With radius 3, the pixel
      // at offset (0,0) gives 18 against 9 and is cut, while (1,1) gives 8 and stays.
      const int dx = std::max({x0 + radius - x, x - (x1 - radius), 0});
      const int dy = std::max({y0 + radius - y, y - (y1 - radius), 0});
      if (dx * dx + dy * dy > radius * radius) continue;
      const int edge = std::min({x - x0, x1 - x, y - y0, y1 - y});
      // Later tests win, so the border covers the outermost row and only the second row from the
      // top shows the highlight, as the second from the bottom shows shade 1.
      int shade = 2;
      if (y - y0 < 2) shade = 3;
      if (y1 - y < 2) shade = 1;
      if (edge == 0) shade = 0;
      set(x, y, r[shade]);
    }
}

int Image::text(int x, int y, const std::string& s, Rgba c, int scale) {
  int cx = x;
  for (char ch : s) {
    const uint8_t* g = glyph(ch);
    if (g)
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g[row] & (0x10 >> col)) rect(cx + col * scale, y + row * scale, cx + col * scale + scale - 1, y + row * scale + scale - 1, c);
    // Advances even when there is no glyph, leaving a gap and keeping the width in step with
    // text_width.
    cx += 6 * scale;
  }
  // Drops the gap after the last character: two characters at scale 1 measure 11, not 12.
  return cx - x - scale;
}

int Image::text_width(const std::string& s, int scale) {
  return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
}

void Image::outline(Rgba c) {
  // Neighbours are read from the untouched pixels and results go to the copy; writing in place
  // would let new outline pixels spread further.
  std::vector<Rgba> out = px_;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (get(x, y).a != 0) continue;
      const bool near = get(x - 1, y).a > 128 || get(x + 1, y).a > 128 || get(x, y - 1).a > 128 ||
                        get(x, y + 1).a > 128;
      if (near) out[idx(x, y)] = c;
    }
  px_ = std::move(out);
}

// Walks the destination and looks up the source pixel for each position, so rotation leaves no
// holes. Transparent source pixels leave the destination as it was.
void Image::rotate_into(const Image& src, double degrees) {
  const double a = degrees * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
  const double cx = w_ / 2.0, cy = h_ / 2.0, scx = src.w() / 2.0, scy = src.h() / 2.0;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Counter-clockwise on screen (y down).
      const double sx = dx * ca - dy * sa + scx, sy = dx * sa + dy * ca + scy;
      // floor, not a plain cast, because truncation would turn -0.3 into 0 and repeat the edge
      // column outside the source.
      const Rgba c = src.get(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)));
      if (c.a) set(x, y, c);
    }
}

Image Image::scaled(int factor) const {
  if (factor <= 1) return *this;
  Image out(w_ * factor, h_ * factor);
  for (int y = 0; y < out.h(); ++y)
    for (int x = 0; x < out.w(); ++x) out.set(x, y, get(x / factor, y / factor));
  return out;
}

// Copies transparent pixels too, unlike rotate_into, so the whole source rectangle replaces what
// was under it.
void Image::paste(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.h(); ++sy)
    for (int sx = 0; sx < src.w(); ++sx) set(x + sx, y + sy, src.get(sx, sy));
}

// ---- PNG ----

bool write_png(const std::string& path, const Image& img) {
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  pi.width = static_cast<png_uint_32>(img.w());
  pi.height = static_cast<png_uint_32>(img.h());
  pi.format = PNG_FORMAT_RGBA;
  // A row stride of 0 means tightly packed rows, which relies on Rgba being four bytes in red,
  // green, blue, alpha order.
  const bool ok = png_image_write_to_file(&pi, path.c_str(), 0, img.pixels().data(), 0, nullptr) != 0;
  png_image_free(&pi);
  return ok;
}

bool read_png(const std::string& path, Image& img) {
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, path.c_str())) return false;
  // Set after the header is read, because that call stores the file's own format here; libpng then
  // converts to RGBA while decoding.
  pi.format = PNG_FORMAT_RGBA;
  Image out(static_cast<int>(pi.width), static_cast<int>(pi.height));
  const bool ok = png_image_finish_read(&pi, nullptr, out.pixels().data(), 0, nullptr) != 0;
  png_image_free(&pi);
  // The caller's image is replaced only after a full decode, so a failed read leaves it unchanged.
  if (ok) img = std::move(out);
  return ok;
}

}  // namespace assetgen
