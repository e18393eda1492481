/*
 * Stands in for a renderer by tracking only what the checks need: the sizes of live targets, the
 * one currently set, the frame size and a running call number. Each drawing or state call first
 * raises that number, then passes its arguments to the check helpers, which send problems to
 * report() and answer false. A problem never stops the run: the method either returns early or
 * carries on with a usable value. load() has to come before sprites or fonts are drawn, since
 * their ids and frame counts are looked up in the assets.
 */
#include "platform/headless/gfx_null.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets.h"

namespace pp {

namespace {
// Render targets larger than this on a side fail on common hardware.
constexpr int kTargetMax = 16384;

std::string size_text(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
}  // namespace

// ---- Reporting ----

void NullGraphics::report(const char* call, const std::string& what) {
  // Counted even once the list is full, so that errors() can tell how many were dropped. calls_
  // already includes the current call, because the reporting methods run count() first.
  ++error_count_;
  if (errors_.size() < kKeptErrors)
    errors_.push_back("call " + std::to_string(calls_) + ", " + call + ": " + what);
}

std::vector<std::string> NullGraphics::errors() const {
  std::vector<std::string> out = errors_;
  // With 23 problems, 20 are kept and the last line reads "and 3 more".
  const int64_t more = error_count_ - static_cast<int64_t>(errors_.size());
  if (more > 0) out.push_back("and " + std::to_string(more) + " more");
  return out;
}

bool NullGraphics::check_finite(const char* call, std::initializer_list<double> values) {
  if (std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) return true;
  report(call, "a number is not finite");
  return false;
}

bool NullGraphics::check_target(const char* call, TargetId t) {
  if (targets_.count(t)) return true;
  // Ids are handed out in rising order and not reused, so one below next_target_ that is absent
  // from the map must have been freed. kFrameTarget is never in the map and is reported as unknown
  // here.
  const bool freed = t > kFrameTarget && t < next_target_;
  report(call, (freed ? "freed target " : "unknown target ") + std::to_string(t));
  return false;
}

bool NullGraphics::check_image(const char* call, const ImageRef& image) {
  if (image.kind == ImageKind::target) return check_target(call, image.id);
  const bool sprite = image.kind == ImageKind::sprite;
  const char* what = sprite ? "sprite" : "font";
  // Before load() nothing is known, so any sprite or font id is reported and the lookups below are
  // not reached.
  const int known = !assets_ ? 0 : sprite ? assets_->sprite_count() : assets_->font_count();
  if (image.id < 0 || image.id >= known) {
    report(call, std::string("unknown ") + what + " " + std::to_string(image.id));
    return false;
  }
  const std::string& name = sprite ? assets_->sprite_info(image.id).name : assets_->font_info(image.id).name;
  const int frames = sprite ? assets_->sprite_info(image.id).frames : assets_->font_info(image.id).count;
  // Tested ahead of the range check, which would otherwise report -1 as an ordinary missing frame.
  if (image.frame == -1) {
    report(call, name + ": the frame is not a finite number");
    return false;
  }
  if (image.frame < 0 || image.frame >= frames) {
    report(call, name + " has " + std::to_string(frames) + " frames, not frame " + std::to_string(image.frame));
    return false;
  }
  return true;
}

// ---- Calls ----

bool NullGraphics::load(const Assets& assets, std::string&) {
  // Only the address is kept, so the assets must outlive their use by check_image().
  assets_ = &assets;
  return true;
}

void NullGraphics::begin_frame(int w, int h) {
  count();
  if (w < 1 || h < 1) report("begin_frame", "a frame of " + size_text(w, h));
  if (current_ != kNoTarget) report("begin_frame", "target " + std::to_string(current_) + " is still set");
  // At least 1x1, so a width of 0 in frame_ can mean that no frame has begun, as copy_frame()
  // tests.
  frame_ = {std::max(1, w), std::max(1, h)};
  current_ = kNoTarget;
}

void NullGraphics::end_frame() {
  count();
  if (current_ != kNoTarget)
    report("end_frame", "the frame ended with target " + std::to_string(current_) + " still set");
}

void NullGraphics::image(const ImageDraw& d) {
  count();
  if (!check_image("image", d.image)) return;
  check_finite("image", {d.part.x, d.part.y, d.part.w, d.part.h, d.pivot_x, d.pivot_y, d.x, d.y,
                         d.xscale, d.yscale, d.angle, d.alpha});
}

void NullGraphics::triangles(std::span<const GeoVertex> vertices, const ImageRef* texture) {
  count();
  if (vertices.size() % 3 != 0)
    report("triangles", std::to_string(vertices.size()) + " vertices do not make whole triangles");
  if (texture && !check_image("triangles", *texture)) return;
  // Stops at the first bad vertex, so one call adds at most one such report.
  for (const GeoVertex& v : vertices)
    if (!check_finite("triangles", {v.x, v.y, v.alpha, v.u, v.v})) return;
}

void NullGraphics::clear(Color, double alpha) {
  count();
  check_finite("clear", {alpha});
}

TargetId NullGraphics::create_target(int w, int h) {
  count();
  if (w < 1 || h < 1 || w > kTargetMax || h > kTargetMax)
    report("create_target", "a target of " + size_text(w, h));
  // A bad size still yields a live target, so later calls with its id are not reported as well:
  // 20000x0 becomes 16384x1.
  targets_[next_target_] = {std::clamp(w, 1, kTargetMax), std::clamp(h, 1, kTargetMax)};
  return next_target_++;
}

void NullGraphics::free_target(TargetId t) {
  count();
  if (!check_target("free_target", t)) return;
  if (current_ == t) {
    report("free_target", "target " + std::to_string(t) + " is freed while it is set");
    current_ = kNoTarget;
  }
  targets_.erase(t);
}

bool NullGraphics::target_exists(TargetId t) const { return targets_.count(t) > 0; }

TargetSize NullGraphics::target_size(TargetId t) const {
  if (t == kFrameTarget) return frame_;
  const auto it = targets_.find(t);
  return it == targets_.end() ? TargetSize{} : it->second;
}

void NullGraphics::set_target(TargetId t) {
  count();
  if (!check_target("set_target", t)) return;
  if (current_ != kNoTarget)
    report("set_target", "target " + std::to_string(current_) + " is still set; reset_target() first");
  // The new target replaces the old one; nothing is stacked, so a single reset_target() clears it.
  current_ = t;
}

void NullGraphics::reset_target() {
  count();
  if (current_ == kNoTarget) report("reset_target", "no target is set");
  current_ = kNoTarget;
}

void NullGraphics::copy_frame(TargetId dst) {
  count();
  if (!check_target("copy_frame", dst)) return;
  if (frame_.w == 0) {
    report("copy_frame", "there is no frame yet");
    return;
  }
  // The target takes on the frame's size, which target_size() then returns.
  targets_[dst] = frame_;
}

void NullGraphics::blur(TargetId src, TargetId dst, double du, double dv, const ShaderInfo&) {
  count();
  if (!check_target("blur", src) || !check_target("blur", dst)) return;
  if (src == dst) report("blur", "source and destination are both target " + std::to_string(src));
  check_finite("blur", {du, dv});
}

// Counted though nothing is checked, so that the call numbers in reports include these calls.
void NullGraphics::set_smooth(bool) { count(); }
void NullGraphics::set_blend(bool) { count(); }
void NullGraphics::release_unused_textures() { count(); }

bool NullGraphics::read_pixels(TargetId, Pixels&) {
  count();
  return false;  // nothing is drawn, so there is nothing to read
}

}  // namespace pp
