#pragma once
// The no-draw backend: runs every call without rasterising, but checks it the way a real
// backend would need it to be: known sprites, fonts and frames, finite numbers, live targets,
// set_target() and reset_target() in pairs, nothing left set at the end of a frame. The first
// problems are kept with the number of the call that had them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/graphics_backend.h"

namespace pp {

class NullGraphics final : public GraphicsBackend {
 public:
  static constexpr size_t kKeptErrors = 20;

  bool load(const Assets& assets, std::string& error) override;
  void begin_frame(int w, int h) override;
  void end_frame() override;
  void image(const ImageDraw& d) override;
  void triangles(std::span<const GeoVertex> vertices, const ImageRef* texture) override;
  void clear(Color c, double alpha) override;
  TargetId create_target(int w, int h) override;
  void free_target(TargetId t) override;
  bool target_exists(TargetId t) const override;
  TargetSize target_size(TargetId t) const override;
  void set_target(TargetId t) override;
  void reset_target() override;
  void copy_frame(TargetId dst) override;
  void blur(TargetId src, TargetId dst, double du, double dv, const ShaderInfo& kernel) override;
  void set_smooth(bool on) override;
  void set_blend(bool on) override;
  void release_unused_textures() override;
  bool read_pixels(TargetId t, Pixels& out) override;
  bool keeps_no_pixels() const override { return true; }

  int64_t calls() const { return calls_; }
  // The first problems found ("call 12, image: unknown sprite 40"), and a count of the rest.
  std::vector<std::string> errors() const;

 private:
  void count() { ++calls_; }
  void report(const char* call, const std::string& what);
  // Each reports the problem under `call` and returns false.
  bool check_finite(const char* call, std::initializer_list<double> values);
  bool check_image(const char* call, const ImageRef& image);
  bool check_target(const char* call, TargetId t);

  const Assets* assets_ = nullptr;
  std::unordered_map<TargetId, TargetSize> targets_;
  TargetId next_target_ = kFrameTarget + 1;
  TargetId current_ = kNoTarget;
  TargetSize frame_;
  int64_t calls_ = 0;
  int64_t error_count_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace pp
