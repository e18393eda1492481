#pragma once
// A small RGBA canvas with the pixel-art primitives the sprite recipes use, the palette, and
// PNG reading and writing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// The one palette every sprite is drawn from (32 colours).
enum class Pal : uint8_t {
  ink, plum, red, orange, yellow, lime, green, teal, navy, blue, sky, cyan, white, grey_light,
  grey, grey_dark, black, pure_white, brown_dark, brown, tan, sand, gold_dark, gold, red_dark,
  pink, purple, lavender, green_dark, olive, cream, fire, count
};
Rgba colour(Pal p, double alpha = 1);
// A named colour of the palette ("ink", "white", "gold"...); ink for unknown names.
Rgba colour_named(const std::string& name, double alpha = 1);

// Four shades of one material, dark to light.
struct Ramp {
  std::array<Rgba, 4> c;
  Rgba operator[](int i) const { return c[static_cast<size_t>(i < 0 ? 0 : i > 3 ? 3 : i)]; }
};
// Ramps by material name (yellow, gold, red, green, stone, steel, wood...); stone if unknown.
Ramp ramp(const std::string& name);

// Deterministic random numbers for the recipes (splitmix64).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next();
  double real();                   // [0, 1)
  int below(int n);                // 0 .. n-1
  double range(double a, double b) { return a + (b - a) * real(); }

 private:
  uint64_t state_;
};
uint64_t hash_text(const std::string& s);

class Image {
 public:
  Image() = default;
  Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h)) {}
  int w() const { return w_; }
  int h() const { return h_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgba get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : Rgba{}; }
  void set(int x, int y, Rgba c) {
    if (inside(x, y)) px_[idx(x, y)] = c;
  }
  // Alpha-blends c over the pixel.
  void blend(int x, int y, Rgba c);
  const std::vector<Rgba>& pixels() const { return px_; }
  std::vector<Rgba>& pixels() { return px_; }

  // ---- Shapes (inclusive pixel coordinates) ----
  void rect(int x0, int y0, int x1, int y1, Rgba c);
  void frame(int x0, int y0, int x1, int y1, Rgba c);
  void line(int x0, int y0, int x1, int y1, Rgba c);
  void thick_line(double x0, double y0, double x1, double y1, double width, Rgba c);
  void ellipse(double cx, double cy, double rx, double ry, Rgba c);
  // A ball lit from the top left, in the ramp's four shades.
  void shaded_ellipse(double cx, double cy, double rx, double ry, const Ramp& r);
  void polygon(const std::vector<std::array<double, 2>>& pts, Rgba c);
  // Rounded box with a lighter top band and a darker bottom band.
  void panel(int x0, int y0, int x1, int y1, const Ramp& r, int radius = 2);
  // 5x7 pixel text; returns the width it takes. scale multiplies each font pixel.
  int text(int x, int y, const std::string& s, Rgba c, int scale = 1);
  static int text_width(const std::string& s, int scale = 1);
  // Dark outline round every opaque pixel (4-neighbours).
  void outline(Rgba c);
  void rotate_into(const Image& src, double degrees);  // about the centres, nearest pixel
  Image scaled(int factor) const;
  void paste(const Image& src, int x, int y);

 private:
  size_t idx(int x, int y) const { return static_cast<size_t>(y * w_ + x); }
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

// 5x7 glyph rows (bit 4 is the left column) for ASCII 32..126; nullptr otherwise.
const uint8_t* glyph(char c);

bool write_png(const std::string& path, const Image& img);
bool read_png(const std::string& path, Image& img);

}  // namespace assetgen
