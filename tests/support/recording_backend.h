#pragma once
// A drawing backend for tests that keeps every image and filled shape handed to it, so that a
// test can ask what was drawn, in order.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/graphics_backend.h"

namespace pp::testing {

// Keeps every image and filled shape handed to it.
class RecordingBackend final : public GraphicsBackend {
 public:
  struct Fill {
    double x1, y1, x2, y2;  // bounding box, frame pixels
    Color color;
    double alpha;
  };

  std::vector<ImageDraw> images;
  std::vector<Fill> fills;

  bool load(const Assets&, std::string&) override { return true; }
  void begin_frame(int, int) override {}
  void end_frame() override {}
  void image(const ImageDraw& d) override { images.push_back(d); }
  void triangles(std::span<const GeoVertex> v, const ImageRef*) override {
    if (v.empty()) return;
    Fill f{v[0].x, v[0].y, v[0].x, v[0].y, v[0].color, v[0].alpha};
    for (const GeoVertex& p : v) {
      f.x1 = std::min(f.x1, p.x), f.y1 = std::min(f.y1, p.y);
      f.x2 = std::max(f.x2, p.x), f.y2 = std::max(f.y2, p.y);
    }
    // A rectangle comes as two triangles; keep it once.
    if (!fills.empty() && fills.back().x1 == f.x1 && fills.back().y1 == f.y1 &&
        fills.back().x2 == f.x2 && fills.back().y2 == f.y2)
      return;
    fills.push_back(f);
  }
  void clear(Color, double) override {}
  TargetId create_target(int, int) override { return 1; }
  void free_target(TargetId) override {}
  bool target_exists(TargetId) const override { return false; }
  TargetSize target_size(TargetId) const override { return {}; }
  void set_target(TargetId) override {}
  void reset_target() override {}
  void copy_frame(TargetId) override {}
  void blur(TargetId, TargetId, double, double, const ShaderInfo&) override {}
  void set_smooth(bool) override {}
  void set_blend(bool) override {}
  void release_unused_textures() override {}
  bool read_pixels(TargetId, Pixels&) override { return false; }

  // The images of one sprite or font, in drawing order.
  std::vector<ImageDraw> of(ImageKind kind, int id) const {
    std::vector<ImageDraw> out;
    for (const ImageDraw& d : images)
      if (d.image.kind == kind && d.image.id == id) out.push_back(d);
    return out;
  }
};

}  // namespace pp::testing
