#include "platform/engine/view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pp {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;

// Rounded up, so the frame never loses the view's last partial pixel; the small tolerance
// keeps a size that is whole but for rounding noise from gaining a pixel.
int frame_side(double view_side, double scale) {
  return std::max(1, static_cast<int>(std::ceil(view_side * scale - 1e-9)));
}
}  // namespace

double View::frame_scale() const {
  return frame_w_set > 0 && w > 0 ? frame_w_set / w : 1.0 / std::max(1, res_div);
}
double View::frame_scale_y() const {
  return frame_h_set > 0 && h > 0 ? frame_h_set / h : 1.0 / std::max(1, res_div);
}
int View::frame_w() const { return frame_w_set > 0 ? frame_w_set : frame_side(w, frame_scale()); }
int View::frame_h() const { return frame_h_set > 0 ? frame_h_set : frame_side(h, frame_scale_y()); }

Vec2 View::world_to_frame(double wx, double wy) const {
  const double dx = wx - (x + w / 2), dy = wy - (y + h / 2);
  const double c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
  // y grows downwards, so this turns the picture clockwise by `angle`.
  const double rx = dx * c - dy * s, ry = dx * s + dy * c;
  return {(rx + w / 2) * frame_scale(), (ry + h / 2) * frame_scale_y()};
}

Vec2 View::screen_to_frame(double sx, double sy) const {
  return {sx * frame_scale(), sy * frame_scale_y()};
}

Vec2 View::window_to_screen(double px, double py) const {
  // Window to frame pixels, then frame to view pixels: the frame may be a little larger than
  // view / res_div, as its size is rounded up.
  const Letterbox lb = letterbox();
  const double fx = (px - lb.x) * frame_w() / lb.w, fy = (py - lb.y) * frame_h() / lb.h;
  return {fx / frame_scale(), fy / frame_scale_y()};
}

Vec2 View::screen_to_world(double sx, double sy) const {
  const double rx = sx - w / 2, ry = sy - h / 2;
  const double c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
  // The inverse turn of world_to_frame.
  const double dx = rx * c + ry * s, dy = -rx * s + ry * c;
  return {dx + x + w / 2, dy + y + h / 2};
}

Vec2 View::window_to_world(double px, double py) const {
  const Vec2 s = window_to_screen(px, py);
  return screen_to_world(s.x, s.y);
}

Letterbox View::letterbox() const {
  const double fw = frame_w(), fh = frame_h();
  const double scale = std::min(window_w / fw, window_h / fh);
  Letterbox lb;
  lb.w = std::max(1, static_cast<int>(std::lround(fw * scale)));
  lb.h = std::max(1, static_cast<int>(std::lround(fh * scale)));
  lb.x = (window_w - lb.w) / 2;
  lb.y = (window_h - lb.h) / 2;
  return lb;
}

}  // namespace pp
