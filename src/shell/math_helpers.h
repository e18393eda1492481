#pragma once
// Small pure helpers shared across the game: hex colours, the strict point-in-rectangle test
// of buttons, degrees to radians, trigonometry in degrees, angle differences, shaping and
// easing curves, and polyline smoothing.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace pp {

// Hexadecimal text to its value, case-insensitive; -1 for a text longer than 6 characters.
// A character that is not a hex digit counts as the digit -1 at its place; "" gives 0.
double hex_to_dec(const std::string& text);
// "#rrggbb" to a colour; each component is clamped to 0-255 (bad digits can go below 0).
Color make_color_hex(const std::string& text);
// Strictly inside: a point on the border is outside, an empty rectangle holds nothing.
bool rect_contains_point(double x, double y, double w, double h, double px, double py);
// Degrees to radians: multiply by it.
inline constexpr double kRadPerDeg = std::numbers::pi / 180;
// Sine and cosine of an angle in degrees. Computed as deg * pi / 180, not deg * kRadPerDeg:
// the two round differently, and replays depend on the last bit.
inline double degrees_sin(double deg) {
  return std::sin(deg * std::numbers::pi / 180);
}
inline double degrees_cos(double deg) {
  return std::cos(deg * std::numbers::pi / 180);
}
// Twice the angle whose sine is v, in degrees: how the tilt parallax reads a tilt.
inline double tilt_angle(double v) {
  return std::asin(v) * 360 / std::numbers::pi;
}
// The shortest turn from b to a in degrees, in [-180, 180); counter-clockwise is positive.
double angle_delta(double a, double b);
// A shallow bowl over x in [0, 1] (clamped): 0.25 at the ends, 0 in the middle.
double gorbe(double x);
// 0 to 1 over x in [0, 1] (clamped), with a slow start and a slow end.
double smooth_move2(double x);
// Elastic ease-out: 0 at t = 0, overshoots, then settles on 1; not clamped past t = 1.
double move_easeOutElastic(double t);
// The smoothing of a value that moves 1/k of the way to its target each frame.
constexpr double ease(double v, double target, double k) {
  return v + (target - v) / k;
}
// One pass of subdivision and smoothing: n points become 2n - 1, the ends stay put.
std::vector<double> finomit(const std::vector<double>& p);

}  // namespace pp
