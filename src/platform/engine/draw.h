#pragma once
// Drawing as the game sees it.
//
// Coordinates depend on the phase the world is in and on the target:
// - World phase (begin_world() to begin_screen()): world pixels plus the current offset (the
//   tilt parallax, set_offset), mapped into the drawing frame by View::world_to_frame. Angles
//   go through View::frame_angle, scales are divided by the view's res_div.
// - Screen phase (from begin_screen(), and still after end_frame(), where the program draws
//   its notices): view pixels, mapped by View::screen_to_frame; scales divided by res_div.
// - While one of the game's own render targets is set: that target's pixels, no view, no
//   offset, scales as given.
//
// Sprites: frame floor(frame) modulo the frame count is drawn (negative frames wrap upwards:
// -1 is the last frame), with the sprite's origin as pivot, x/y scale (negative mirrors),
// angle in degrees counter-clockwise, colour multiplied in and opacity clamped to 0-1.
// Drawing an asset the registry lacks (kNoAsset) draws nothing; the no-draw backend records
// it as an error.
//
// Sprite fonts are strips of fixed-width glyphs from FontInfo::first. Each character advances
// glyph_w + spacing; characters outside the strip advance without drawing; '\n' starts a new
// line glyph_h lower. Text is UTF-8. Horizontal alignment applies to each line, vertical
// alignment to the whole block; scale and angle act about (x, y).
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/graphics_backend.h"
#include "platform/engine/types.h"

namespace pp {

class Assets;
class View;
struct SpriteInfo;
struct FontInfo;

// The manifest's shader entry whose kernel blur() uses (defaults when the manifest lacks it).
inline constexpr std::string_view kBlurShader = "sh_blur";

class Draw {
 public:
  Draw(GraphicsBackend& backend, const Assets& assets, const View& view);

  // ---- Phases (run by the world) ----
  void begin_world();
  void begin_screen();
  // Ends the game's drawing; a render target still set is reset first.
  void end_frame();
  void set_offset(double dx, double dy) { offset_x_ = dx, offset_y_ = dy; }
  double offset_x() const { return offset_x_; }
  double offset_y() const { return offset_y_; }
  bool in_screen_phase() const { return screen_phase_; }
  // Nothing drawn is kept (--no-draw): work done only to draw can be skipped.
  bool keeps_no_pixels() const { return backend_.keeps_no_pixels(); }

  // ---- Sprites ----
  void sprite(SpriteId s, double frame, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, Color c = kWhite, double alpha = 1);
  // The part (left, top, w, h) of a frame, in sprite pixels, drawn with its top-left at (x, y)
  // and scaled and turned about that corner. The part is clipped to the frame.
  void sprite_part(SpriteId s, double frame, double left, double top, double w, double h, double x,
                   double y, double xscale = 1, double yscale = 1, double angle = 0,
                   Color c = kWhite, double alpha = 1);
  // The whole frame stretched over the rectangle from (x, y), w by h.
  void sprite_stretched(SpriteId s, double frame, double x, double y, double w, double h,
                        Color c = kWhite, double alpha = 1);

  // ---- Shapes (through the backend's triangles; under a turned view rects become quads) ----
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // Corners in order around the quad.
  void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // Filled, or outlined by bands one view pixel wide (at least one frame pixel) inside it.
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline = false);
  // A band of the given width centred on the segment; nothing for a zero-length segment.
  void line(double x1, double y1, double x2, double y2, double width, Color c, double alpha);

  // ---- Text in sprite fonts ----
  void text(FontId f, double x, double y, std::string_view text, HAlign h = HAlign::left,
            VAlign v = VAlign::top, Color c = kWhite, double alpha = 1, double xscale = 1,
            double yscale = 1, double angle = 0);
  // Width of the widest line: each character's advance, less the spacing after the last one.
  double text_width(FontId f, std::string_view text, double xscale = 1) const;
  // Height of one line.
  double text_height(FontId f, double yscale = 1) const;

  // ---- Render targets ----
  TargetId create_target(int w, int h);
  bool target_exists(TargetId t) const;
  void free_target(TargetId t);
  // Draw into t until reset_target(); t's contents persist across frames.
  void set_target(TargetId t);
  void reset_target();
  // Clears the current target (the frame when none of the game's is set).
  void clear(Color c, double alpha = 1);
  // Target t drawn with its top-left at (x, y), scaled and turned about that corner.
  void target(TargetId t, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, Color c = kWhite, double alpha = 1);
  // Copies the drawing frame as it stands into t (resized to the frame's size).
  void copy_frame(TargetId t);
  // Draws src blurred along the texel-offset vector into dst (both kept). The offsets are the
  // shader's "texelWidthOffset" and "texelHeightOffset": texture coordinates of src between
  // taps, so 1 / width is one texel. dst is replaced whatever set_blend() says.
  void blur(TargetId src, TargetId dst, double texel_width_offset, double texel_height_offset);

  // ---- Extents and clipping, in the current target's pixels ----
  // From begin_extent() to end_extent(), the whole pixels any drawing touches are gathered;
  // end_extent() gives their bounding box (empty when nothing was drawn).
  void begin_extent();
  PixelBox end_extent();
  // Tells the backend that the drawing until clear_clip_hint() changes nothing outside box;
  // when box is the last extent, nothing outside the pixels its draws touched.
  void clip_hint(const PixelBox& box);
  void clear_clip_hint();

  // ---- State ----
  void set_smooth(bool on);
  void set_blend(bool on);
  // While on, everything is drawn black at its own opacity: a shadow of what is drawn.
  void set_silhouette(bool on) { silhouette_ = on; }
  void release_unused_textures();

 private:
  const SpriteInfo* sprite_at(SpriteId s) const;
  const FontInfo* font_at(FontId f) const;
  // Maps d's position, scale and angle from the current space and hands it to the backend.
  void place(ImageDraw d, double x, double y, double xscale, double yscale, double angle,
             Color c, double alpha);
  void fill(std::span<const Vertex> corners);  // a convex polygon, mapped, as a triangle fan
  void extend(double x, double y);  // grows the extent being gathered
  void close_piece();               // ends the draw whose corners extend() has been given
  Vec2 map(double x, double y) const;
  double map_angle(double a) const;
  double map_scale() const;

  GraphicsBackend& backend_;
  const Assets& assets_;
  const View& view_;
  double offset_x_ = 0, offset_y_ = 0;
  bool world_phase_ = false;
  bool screen_phase_ = false;
  bool silhouette_ = false;
  bool gathering_ = false;
  double extent_x0_ = 0, extent_y0_ = 0, extent_x1_ = 0, extent_y1_ = 0;
  bool extent_empty_ = true;
  // The extent draw by draw: the box of the draw being gathered, and those of the ones before.
  double piece_x0_ = 0, piece_y0_ = 0, piece_x1_ = 0, piece_y1_ = 0;
  bool piece_empty_ = true;
  std::vector<PixelBox> pieces_;
  std::optional<PixelBox> last_extent_;
  TargetId own_target_ = kNoTarget;
};

}  // namespace pp
