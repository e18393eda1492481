#pragma once
// Drawing as the game sees it. During the world phase coordinates are world pixels, turned
// and scaled by the view and shifted by the current parallax offset; during the screen phase
// they are view pixels. While a render target of the game's own is set, coordinates are that
// target's pixels. Angles are degrees counter-clockwise; negative scales mirror.
// Frame numbers are reals: floor(frame) modulo the sprite's frame count is drawn.
#include <string_view>

#include "platform/types.h"

namespace pp {

class GraphicsBackend;
class Assets;
class View;

using TargetId = int;
inline constexpr TargetId kNoTarget = -1;

class Draw {
 public:
  Draw(GraphicsBackend& backend, const Assets& assets, const View& view);

  // ---- Phases (run by the world) ----
  void begin_world();
  void begin_screen();
  void end_frame();
  void set_offset(double dx, double dy) { offset_x_ = dx, offset_y_ = dy; }
  bool in_screen_phase() const { return screen_phase_; }

  // ---- Sprites ----
  void sprite(SpriteId s, double frame, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, Color c = kWhite, double alpha = 1);
  // The part (left, top, w, h) of a frame, in sprite pixels, drawn with its top-left at (x, y)
  // and turned about that corner.
  void sprite_part(SpriteId s, double frame, double left, double top, double w, double h, double x,
                   double y, double xscale = 1, double yscale = 1, double angle = 0,
                   Color c = kWhite, double alpha = 1);
  // The whole frame stretched over the rectangle from (x, y), w by h.
  void sprite_stretched(SpriteId s, double frame, double x, double y, double w, double h,
                        Color c = kWhite, double alpha = 1);

  // ---- Shapes ----
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // Corners in order around the quad.
  void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline = false);
  void line(double x1, double y1, double x2, double y2, double width, Color c, double alpha);

  // ---- Text in sprite fonts ----
  void text(FontId f, double x, double y, std::string_view text, HAlign h = HAlign::left,
            VAlign v = VAlign::top, Color c = kWhite, double alpha = 1, double xscale = 1,
            double yscale = 1, double angle = 0);
  double text_width(FontId f, std::string_view text, double xscale = 1) const;
  double text_height(FontId f, double yscale = 1) const;

  // ---- Render targets ----
  TargetId create_target(int w, int h);
  bool target_exists(TargetId t) const;
  void free_target(TargetId t);
  // Draw into t until reset_target(); t's contents persist across frames.
  void set_target(TargetId t);
  void reset_target();
  void clear(Color c, double alpha = 1);
  void target(TargetId t, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, Color c = kWhite, double alpha = 1);
  // Copies the drawing frame as it stands into t (resized to the frame's size).
  void copy_frame(TargetId t);
  // Draws src blurred along the texel-offset vector into dst (both kept).
  void blur(TargetId src, TargetId dst, double texel_width_offset, double texel_height_offset);

  // ---- State ----
  void set_smooth(bool on);
  void set_blend(bool on);
  void release_unused_textures();

 private:
  Vec2 map(double x, double y) const;
  double map_angle(double a) const;
  double map_scale() const;

  GraphicsBackend& backend_;
  const Assets& assets_;
  const View& view_;
  double offset_x_ = 0, offset_y_ = 0;
  bool screen_phase_ = false;
  TargetId own_target_ = kNoTarget;
};

}  // namespace pp
