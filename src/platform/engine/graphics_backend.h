#pragma once
// The backend under Draw: it receives calls already mapped to the pixels of the current
// target (the drawing frame or one of the game's render targets) and rasterises them, or,
// in the no-draw backend, only checks them. Draw does every view and phase mapping, so a
// backend never sees world or view coordinates.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace pp {

class Assets;
struct ShaderInfo;

using TargetId = int;
inline constexpr TargetId kNoTarget = -1;
// The drawing frame, as a source for target_size() and read_pixels(); game targets are >= 1.
inline constexpr TargetId kFrameTarget = 0;

// What an image call samples: one frame of a sprite or font strip, or a render target.
enum class ImageKind : uint8_t { sprite, font, target };

struct ImageRef {
  ImageKind kind = ImageKind::sprite;
  int id = kNoAsset;  // SpriteId, FontId or TargetId
  int frame = 0;      // index into the strip, already wrapped; -1 when the caller had no valid frame
};

// A rectangle in the pixels of one frame (or of a target).
struct PixelRect {
  double x = 0, y = 0, w = 0, h = 0;
};

// Whole pixels of the current target, from (x, y), w by h; empty when w or h is not positive.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// A part of an image placed in the current target. The pivot is a point of the frame (in its
// pixels, it may lie outside the part) that lands at (x, y); scale and angle act about it.
struct ImageDraw {
  ImageRef image;
  PixelRect part;
  double pivot_x = 0, pivot_y = 0;
  double x = 0, y = 0;             // target pixels
  double xscale = 1, yscale = 1;   // target pixels per image pixel; negative mirrors
  double angle = 0;                // degrees counter-clockwise
  Color color = kWhite;            // multiplied in
  double alpha = 1;                // 0 to 1
};

// A corner of a filled triangle; u, v are image pixels when the triangles are textured.
struct GeoVertex {
  double x = 0, y = 0;
  Color color = kWhite;
  double alpha = 1;
  double u = 0, v = 0;
};

struct TargetSize {
  int w = 0, h = 0;  // 0 x 0 for a target that does not exist
};

// Pixels read back from a target: w x h, rows top to bottom, 4 bytes (R, G, B, A) each.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::array<uint8_t, 4> at(int px, int py) const;
};

class GraphicsBackend {
 public:
  virtual ~GraphicsBackend() = default;

  // Uploads every sprite and font of the registry; on failure error names the asset and file.
  virtual bool load(const Assets& assets, std::string& error) = 0;

  // ---- The frame ----
  // Makes the drawing frame w x h (kept while the size stays), sets it as the target and
  // clears it to opaque black. Blending is switched back on.
  virtual void begin_frame(int w, int h) = 0;
  // The game's drawing for this frame is done; later calls still go to the frame.
  virtual void end_frame() = 0;

  // ---- Drawing into the current target ----
  virtual void image(const ImageDraw& d) = 0;
  // Filled triangles, three vertices each; sampled from texture when it is given.
  virtual void triangles(std::span<const GeoVertex> vertices, const ImageRef* texture) = 0;
  virtual void clear(Color c, double alpha) = 0;

  // ---- Render targets (ids are never reused) ----
  virtual TargetId create_target(int w, int h) = 0;
  virtual void free_target(TargetId t) = 0;
  virtual bool target_exists(TargetId t) const = 0;
  virtual TargetSize target_size(TargetId t) const = 0;
  virtual void set_target(TargetId t) = 0;
  // Back to the drawing frame.
  virtual void reset_target() = 0;
  // Copies the frame as it stands into dst, resizing dst to the frame's size.
  virtual void copy_frame(TargetId dst) = 0;
  // Draws src, stretched over dst, blurred along the offset (du, dv) between taps, in texture
  // coordinates of src (1 / width is one texel), with the kernel's Gaussian weights. Replaces
  // dst's contents whatever the blend setting. src and dst must differ.
  virtual void blur(TargetId src, TargetId dst, double du, double dv, const ShaderInfo& kernel) = 0;

  // ---- State ----
  virtual void set_smooth(bool on) = 0;
  virtual void set_blend(bool on) = 0;
  virtual void release_unused_textures() = 0;
  // Off by default: a backend may skip pixels that cannot change the picture (transparent
  // texels, blending where the source is opaque). On, it draws every quad whole and blended.
  virtual void set_plain_drawing(bool /*on*/) {}
  // Until called again with nullptr, draws need change only the pixels inside box (none for
  // an empty box): a backend may leave the rest out, when the caller knows the drawing
  // changes nothing there. A hint: drawing everything is always right. pieces, when not
  // empty, are boxes inside box outside which nothing changes either.
  virtual void set_clip_hint(const PixelBox* /*box*/, std::span<const PixelBox> /*pieces*/ = {}) {}
  // True for a backend that only checks its calls and keeps no pixels (--no-draw): drawing
  // that costs work before it calls here may skip it.
  virtual bool keeps_no_pixels() const { return false; }

  // The pixels of a game target or of the frame (kFrameTarget); false when there are none.
  virtual bool read_pixels(TargetId t, Pixels& out) = 0;
};

// ---- Helpers shared by the backends ----

// The four corners of d's part in target pixels, clockwise on screen from the part's top-left.
std::array<Vec2, 4> image_corners(const ImageDraw& d);

// One pass of the blur: the source shifted by `offset` taps, drawn at `opacity` over what the
// earlier passes left. The first pass replaces; together they give the normalised weights.
struct BlurPass {
  double offset = 0;
  double opacity = 1;
};
std::vector<BlurPass> blur_passes(const ShaderInfo& kernel);

}  // namespace pp
