/*
 * Turns calls for sprites, shapes, text and targets into image and triangle calls on the backend,
 * in pixels of the current target. begin_world and begin_screen choose the mapping; a target
 * chosen with set_target overrides both until it is reset or freed, or the frame ends. Images pass
 * through place and shapes through fill, which map them, apply the silhouette colour and, between
 * begin_extent and end_extent, record the pixels covered. clip_hint can then give the backend the
 * measured box with the pieces that make it up.
 */
#include "platform/engine/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/assets.h"
#include "platform/engine/view.h"

namespace pp {

namespace {

double clamp01(double a) { return std::clamp(a, 0.0, 1.0); }  // NaN passes on, for the checker

// floor(frame) modulo count, wrapping negative frames upwards; -1 when frame is not a number.
int wrap_frame(double frame, int count) {
  // A count of 0 also ends here, before fmod could divide by it.
  if (!std::isfinite(frame) || count <= 0) return -1;
  double f = std::fmod(std::floor(frame), count);
  // fmod keeps the sign of its first argument: frame -1 of 4 stays -1 and becomes 3 here.
  if (f < 0) f += count;
  return static_cast<int>(f);
}

// Reads one UTF-8 character at text[i] and moves i past it; a stray byte reads as itself.
char32_t next_char(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up start no character, so they get no
  // extra bytes.
  const size_t extra = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra > 0 && i + extra < text.size()) {
    char32_t cp = lead & (0x3Fu >> extra);
    size_t k = 1;
    for (; k <= extra && (byte(i + k) & 0xC0) == 0x80; ++k) cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    // k passes extra only when every following byte was a continuation byte: C3 A9 gives 0xE9 and
    // moves i by 2. A broken or cut-off sequence falls through and uses up one byte.
    if (k > extra) {
      i += extra + 1;
      return cp;
    }
  }
  ++i;
  return lead;
}

// Counts with the decoder that text() uses, so measured and drawn widths agree even on stray
// bytes.
size_t char_count(std::string_view line) {
  size_t n = 0;
  for (size_t i = 0; i < line.size(); ++n) next_char(line, i);
  return n;
}

// There is no spacing after the last glyph: three glyphs 8 wide with spacing 1 take 3 * 9 - 1 =
// 26. An empty line is 0 wide, not minus one spacing.
double line_width(const FontInfo& f, std::string_view line) {
  const size_t n = char_count(line);
  return n == 0 ? 0 : static_cast<double>(n) * (f.glyph_w + f.spacing) - f.spacing;
}

// Calls fn(line) for each '\n'-separated line of text.
template <class F>
void each_line(std::string_view text, F&& fn) {
  // Empty text still gives one empty line, and a trailing newline gives an empty last line, which
  // counts towards the height of the block.
  for (;;) {
    const size_t end = text.find('\n');
    fn(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

Draw::Draw(GraphicsBackend& b, const Assets& a, const View& v) : backend_(b), assets_(a), view_(v) {}

// ---- Phases ----

void Draw::begin_world() {
  world_phase_ = true;
  screen_phase_ = false;
  offset_x_ = offset_y_ = 0;
}

void Draw::begin_screen() {
  world_phase_ = false;
  screen_phase_ = true;
  offset_x_ = offset_y_ = 0;
}

void Draw::end_frame() {
  backend_.end_frame();
  // The program's notices after the frame must land in the frame, not in a forgotten target.
  if (own_target_ != kNoTarget) reset_target();
  // Leaves the screen mapping on for whatever is drawn before the next begin call.
  begin_screen();
}

// ---- Mapping from the current space into the current target ----

Vec2 Draw::map(double x, double y) const {
  // Inside a target of its own, coordinates are already that target's pixels, so neither the view
  // nor the offset applies.
  if (own_target_ != kNoTarget) return {x, y};
  if (world_phase_) return view_.world_to_frame(x + offset_x_, y + offset_y_);
  return view_.screen_to_frame(x, y);
}

// Only the world phase turns angles; screen drawing and own targets keep them as given.
double Draw::map_angle(double a) const {
  return own_target_ == kNoTarget && world_phase_ ? view_.frame_angle(a) : a;
}

double Draw::map_scale() const { return own_target_ != kNoTarget ? 1.0 : view_.frame_scale(); }

// The common way out for images. The caller sets image, part and pivot; position, scale, angle and
// colour are filled in here.
void Draw::place(ImageDraw d, double x, double y, double xscale, double yscale, double angle,
                 Color c, double alpha) {
  const Vec2 p = map(x, y);
  const double scale = map_scale();
  d.x = p.x;
  d.y = p.y;
  d.xscale = xscale * scale;
  d.yscale = yscale * scale;
  d.angle = map_angle(angle);
  d.color = silhouette_ ? kBlack : c;
  d.alpha = clamp01(alpha);
  // Corners are taken after mapping, so the extent is in target pixels and includes scale and
  // rotation. Each image closes a piece of its own.
  if (gathering_) {
    for (const Vec2& corner : image_corners(d)) extend(corner.x, corner.y);
    close_piece();
  }
  backend_.image(d);
}

// ---- Extents ----

namespace {

// Whole pixels round [x0, x1] x [y0, y1], one more on each side, so that a pixel an edge only
// grazes is inside.
PixelBox whole_pixels(double x0, double y0, double x1, double y1) {
  // Clamped before the cast, because casting a double beyond the range of int is undefined; the
  // limit also keeps r - l from overflowing.
  auto whole = [](double v) {
    constexpr double kLimit = 1 << 24;  // pixels; far beyond any target
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
  };
  // For x from 10.2 to 20.5, l is 9 and r is 22, a width of 13.
  const int l = whole(std::floor(x0) - 1), t = whole(std::floor(y0) - 1);
  const int r = whole(std::ceil(x1) + 1), b = whole(std::ceil(y1) + 1);
  return {l, t, r - l, b - t};
}

}  // namespace

// Stores the box of one drawing and starts the next. A drawing without a finite corner leaves no
// piece.
void Draw::close_piece() {
  if (piece_empty_) return;
  pieces_.push_back(whole_pixels(piece_x0_, piece_y0_, piece_x1_, piece_y1_));
  piece_empty_ = true;
}

void Draw::extend(double x, double y) {
  // One infinite or NaN corner would spoil the whole box, so it is left out.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (piece_empty_) {
    piece_x0_ = piece_x1_ = x;
    piece_y0_ = piece_y1_ = y;
    piece_empty_ = false;
  } else {
    piece_x0_ = std::min(piece_x0_, x);
    piece_y0_ = std::min(piece_y0_, y);
    piece_x1_ = std::max(piece_x1_, x);
    piece_y1_ = std::max(piece_y1_, y);
  }
  // The overall extent grows beside the piece but is not restarted by close_piece.
  if (extent_empty_) {
    extent_x0_ = extent_x1_ = x;
    extent_y0_ = extent_y1_ = y;
    extent_empty_ = false;
    return;
  }
  extent_x0_ = std::min(extent_x0_, x);
  extent_y0_ = std::min(extent_y0_, y);
  extent_x1_ = std::max(extent_x1_, x);
  extent_y1_ = std::max(extent_y1_, y);
}

// Forgets the last box along with its pieces, so clip_hint cannot pair an old box with new pieces.
// Keep to one target until end_extent, as the pixels of different targets would be joined in one
// box.
void Draw::begin_extent() {
  gathering_ = true;
  extent_empty_ = true;
  piece_empty_ = true;
  pieces_.clear();
  last_extent_.reset();
}

// With nothing drawn the box is a default PixelBox. The pieces stay for clip_hint until the next
// begin_extent.
PixelBox Draw::end_extent() {
  gathering_ = false;
  close_piece();
  const PixelBox box =
      extent_empty_ ? PixelBox{} : whole_pixels(extent_x0_, extent_y0_, extent_x1_, extent_y1_);
  last_extent_ = box;
  return box;
}

void Draw::clip_hint(const PixelBox& box) {
  // The pieces describe only the box measured last; any other box goes to the backend without
  // them.
  const bool last = last_extent_ && last_extent_->x == box.x && last_extent_->y == box.y &&
                    last_extent_->w == box.w && last_extent_->h == box.h;
  backend_.set_clip_hint(&box,
                         last ? std::span<const PixelBox>(pieces_) : std::span<const PixelBox>{});
}
void Draw::clear_clip_hint() { backend_.set_clip_hint(nullptr); }

// ---- Sprites ----

const SpriteInfo* Draw::sprite_at(SpriteId s) const {
  return s >= 0 && s < assets_.sprite_count() ? &assets_.sprite_info(s) : nullptr;
}

void Draw::sprite(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                  double angle, Color c, double alpha) {
  ImageDraw d;
  d.image = {ImageKind::sprite, s, 0};
  // An unknown sprite skips this block but is still passed to the backend through place.
  if (const SpriteInfo* info = sprite_at(s)) {
    d.image.frame = wrap_frame(frame, info->frames);
    d.part = {0, 0, static_cast<double>(info->w), static_cast<double>(info->h)};
    d.pivot_x = info->origin_x;
    d.pivot_y = info->origin_y;
  }
  place(d, x, y, xscale, yscale, angle, c, alpha);
}

void Draw::sprite_part(SpriteId s, double frame, double left, double top, double w, double h,
                       double x, double y, double xscale, double yscale, double angle, Color c,
                       double alpha) {
  ImageDraw d;
  d.image = {ImageKind::sprite, s, 0};
  d.part = {left, top, w, h};
  d.pivot_x = left;
  d.pivot_y = top;
  const SpriteInfo* info = sprite_at(s);
  // A part that is not finite cannot be clipped and goes on to the backend as requested.
  const bool finite = std::isfinite(left) && std::isfinite(top) && std::isfinite(w) && std::isfinite(h);
  if (info && finite) {
    d.image.frame = wrap_frame(frame, info->frames);
    // Clipped to the frame, so the backend never samples a neighbour in the atlas; the pivot
    // stays at the requested corner.
    const double x1 = std::max(left, 0.0), y1 = std::max(top, 0.0);
    // With left -4 and w 10 on a frame 16 wide, the part runs from 0 to 6. The pivot stays at -4,
    // so the visible pixels keep their place 4 to the right of x.
    const double x2 = std::min(left + w, static_cast<double>(info->w));
    const double y2 = std::min(top + h, static_cast<double>(info->h));
    // Nothing of the part lies inside the frame; a negative w or h ends here too.
    if (x2 <= x1 || y2 <= y1) return;
    d.part = {x1, y1, x2 - x1, y2 - y1};
  }
  place(d, x, y, xscale, yscale, angle, c, alpha);
}

void Draw::sprite_stretched(SpriteId s, double frame, double x, double y, double w, double h,
                            Color c, double alpha) {
  ImageDraw d;
  d.image = {ImageKind::sprite, s, 0};
  double xscale = 1, yscale = 1;
  if (const SpriteInfo* info = sprite_at(s)) {
    d.image.frame = wrap_frame(frame, info->frames);
    d.part = {0, 0, static_cast<double>(info->w), static_cast<double>(info->h)};
    // A width of 32 from a frame 16 wide gives scale 2. The sprite's origin is not used here,
    // unlike in sprite().
    xscale = w / info->w;
    yscale = h / info->h;
  }
  place(d, x, y, xscale, yscale, 0, c, alpha);
}

// ---- Shapes ----

void Draw::fill(std::span<const Vertex> corners) {
  // Room for two triangles, so fill takes at most four corners.
  std::array<GeoVertex, 6> out;
  size_t n = 0;
  auto put = [&](const Vertex& v) {
    const Vec2 p = map(v.x, v.y);
    if (gathering_) extend(p.x, p.y);
    out[n++] = {p.x, p.y, silhouette_ ? kBlack : v.color, clamp01(v.alpha), 0, 0};
  };
  // A fan from the first corner: a quad becomes 0, 1, 2 and 0, 2, 3. Corners must therefore come
  // in order round the shape.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    put(corners[0]);
    put(corners[i]);
    put(corners[i + 1]);
  }
  // One piece for each shape, so an outlined rect leaves four thin pieces and not one that covers
  // its empty middle.
  if (gathering_) close_piece();
  backend_.triangles(std::span<const GeoVertex>(out.data(), n), nullptr);
}

void Draw::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const std::array<Vertex, 3> v{a, b, c};
  fill(v);
}

void Draw::quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const std::array<Vertex, 4> v{a, b, c, d};
  fill(v);
}

void Draw::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  // Corners may come in either order; the size tests and bands below need x1 <= x2 and y1 <= y2.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  auto band = [&](double l, double t, double r, double b) {
    quad({l, t, c, alpha}, {r, t, c, alpha}, {r, b, c, alpha}, {l, b, c, alpha});
  };
  // One view pixel, but never thinner than a frame pixel, or it could vanish at low resolution.
  const double t = 1.0 / map_scale();
  // When the edges would meet or overlap, one filled band replaces them.
  if (!outline || x2 - x1 <= 2 * t || y2 - y1 <= 2 * t) {
    band(x1, y1, x2, y2);
    return;
  }
  band(x1, y1, x2, y1 + t);
  band(x1, y2 - t, x2, y2);
  // The side bands stop short of the top and bottom ones, so a translucent outline does not blend
  // twice at its corners.
  band(x1, y1 + t, x1 + t, y2 - t);
  band(x2 - t, y1 + t, x2, y2 - t);
}

void Draw::line(double x1, double y1, double x2, double y2, double width, Color c, double alpha) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  // A line without length has no direction, and the next step would divide by 0.
  if (len == 0) return;
  // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 4 this is (0,
  // 2), so the quad spans y from -2 to 2.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  quad({x1 + nx, y1 + ny, c, alpha}, {x2 + nx, y2 + ny, c, alpha}, {x2 - nx, y2 - ny, c, alpha},
       {x1 - nx, y1 - ny, c, alpha});
}

// ---- Text ----

const FontInfo* Draw::font_at(FontId f) const {
  return f >= 0 && f < assets_.font_count() ? &assets_.font_info(f) : nullptr;
}

void Draw::text(FontId f, double x, double y, std::string_view text, HAlign h, VAlign v, Color c,
                double alpha, double xscale, double yscale, double angle) {
  const FontInfo* font = font_at(f);
  if (!font) {
    // Handed on so that the checking backend reports the unknown font.
    ImageDraw unknown;
    unknown.image = {ImageKind::font, f, 0};
    place(unknown, x, y, xscale, yscale, angle, c, alpha);
    return;
  }
  const double advance = font->glyph_w + font->spacing;
  double lines = 0;
  // Lines are counted before any is drawn, because vertical alignment needs the height of the
  // whole block.
  each_line(text, [&](std::string_view) { ++lines; });
  const double block_h = lines * font->glyph_h;
  // Three lines of height 10 start at 0, -15 or -30 for top, middle and bottom.
  double line_y = v == VAlign::top ? 0 : v == VAlign::middle ? -block_h / 2 : -block_h;

  // At 90 degrees a glyph 10 along the line lands at y - 10.
  const double a = angle * std::numbers::pi / 180.0, ca = std::cos(a), sa = std::sin(a);
  ImageDraw glyph;
  glyph.image.kind = ImageKind::font;
  glyph.image.id = f;
  glyph.part = {0, 0, static_cast<double>(font->glyph_w), static_cast<double>(font->glyph_h)};
  each_line(text, [&](std::string_view line) {
    const double w = line_width(*font, line);
    // Each line is aligned by its own width, so centred lines of different lengths share a middle.
    double line_x = h == HAlign::left ? 0 : h == HAlign::center ? -w / 2 : -w;
    for (size_t i = 0; i < line.size();) {
      const int index = static_cast<int>(next_char(line, i)) - font->first;
      if (index >= 0 && index < font->count) {
        // The glyph's corner, scaled and turned about (x, y) like the whole block.
        const double du = line_x * xscale, dv = line_y * yscale;
        glyph.image.frame = index;
        place(glyph, x + du * ca + dv * sa, y - du * sa + dv * ca, xscale, yscale, angle, c, alpha);
      }
      // Also runs for characters the font lacks: they leave a gap, as line_width counts them too.
      line_x += advance;
    }
    line_y += font->glyph_h;
  });
}

double Draw::text_width(FontId f, std::string_view text, double xscale) const {
  const FontInfo* font = font_at(f);
  if (!font) return 0;
  double widest = 0;
  each_line(text, [&](std::string_view line) { widest = std::max(widest, line_width(*font, line)); });
  // A negative scale mirrors the text but does not make its width negative.
  return widest * std::abs(xscale);
}

// The height of a single line; multiply by the number of lines for a block.
double Draw::text_height(FontId f, double yscale) const {
  const FontInfo* font = font_at(f);
  return font ? font->glyph_h * std::abs(yscale) : 0;
}

// ---- Render targets ----

TargetId Draw::create_target(int w, int h) { return backend_.create_target(w, h); }

bool Draw::target_exists(TargetId t) const { return backend_.target_exists(t); }

void Draw::free_target(TargetId t) {
  backend_.free_target(t);
  // Without this, map would go on treating coordinates as pixels of a target that has been freed.
  if (t == own_target_) own_target_ = kNoTarget;
}

void Draw::set_target(TargetId t) {
  backend_.set_target(t);
  // The backend is told in any case, but the mapping changes only for a target that exists.
  if (backend_.target_exists(t)) own_target_ = t;
}

void Draw::reset_target() {
  backend_.reset_target();
  own_target_ = kNoTarget;
}

// Goes straight to the backend, as copy_frame and blur do: it adds nothing to a gathered extent,
// and a silhouette does not blacken its colour.
void Draw::clear(Color c, double alpha) { backend_.clear(c, clamp01(alpha)); }

void Draw::target(TargetId t, double x, double y, double xscale, double yscale, double angle,
                  Color c, double alpha) {
  // The backend knows the size of a target; the assets do not hold it.
  const TargetSize size = backend_.target_size(t);
  ImageDraw d;
  d.image = {ImageKind::target, t, 0};
  d.part = {0, 0, static_cast<double>(size.w), static_cast<double>(size.h)};
  place(d, x, y, xscale, yscale, angle, c, alpha);
}

void Draw::copy_frame(TargetId t) { backend_.copy_frame(t); }

void Draw::blur(TargetId src, TargetId dst, double texel_width_offset, double texel_height_offset) {
  const ShaderInfo* kernel = assets_.shader(kBlurShader);
  // Without the shader asset the backend gets a default ShaderInfo, so the call is still made.
  backend_.blur(src, dst, texel_width_offset, texel_height_offset, kernel ? *kernel : ShaderInfo{});
}

// ---- State ----

void Draw::set_smooth(bool on) { backend_.set_smooth(on); }
void Draw::set_blend(bool on) { backend_.set_blend(on); }
void Draw::release_unused_textures() { backend_.release_unused_textures(); }

}  // namespace pp
