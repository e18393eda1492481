/*
 * Stateless numeric helpers. Only make_color_hex builds on another of them, reading each channel
 * through hex_to_dec; finomit returns a new list and leaves its input untouched.
 */
#include "shell/math_helpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>

namespace pp {

// ---- Hex colours ----

double hex_to_dec(const std::string& text) {
  constexpr size_t kMaxDigits = 6;
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  if (text.size() > kMaxDigits) return -1;
  double sum = 0, weight = 1;
  // Runs from the last character, so the weight starts at 1: "1F" gives 15 + 16 = 31, while "G1"
  // gives 1 - 16 = -15.
  for (auto it = text.rbegin(); it != text.rend(); ++it, weight *= 16) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*it)));
    const size_t place = kDigits.find(c);
    sum += (place == std::string_view::npos ? -1.0 : static_cast<double>(place)) * weight;
  }
  return sum;
}

Color make_color_hex(const std::string& text) {
  const auto component = [&](size_t first) {
    // substr throws when the start is past the end, so a missing channel becomes "" and then 0:
    // "#ff" gives 255, 0, 0.
    const std::string pair = first < text.size() ? text.substr(first, 2) : std::string();
    return static_cast<uint8_t>(std::clamp(hex_to_dec(pair), 0.0, 255.0));
  };
  return {component(1), component(3), component(5)};
}

// ---- Geometry ----

bool rect_contains_point(double x, double y, double w, double h, double px, double py) {
  return px > x && py > y && px < x + w && py < y + h;
}

double angle_delta(double a, double b) {
  // The inner fmod keeps the sign of a - b; adding 540 makes it positive before the second wrap.
  // For a = 10, b = 350: -340 + 540 = 200, minus 180 is 20.
  return std::fmod(std::fmod(a - b, 360.0) + 540.0, 360.0) - 180.0;
}

// ---- Curves and easing ----

double gorbe(double x) {
  const double c = std::clamp(x, 0.0, 1.0) - 0.5;
  return c * c;
}

double smooth_move2(double x) {
  x = std::clamp(x, 0.0, 1.0);
  const double ease = (1 - std::cos(std::numbers::pi * x)) / 2;
  // The cosine ease blended in from the constant 0, then out into the constant 1.
  if (x < 0.5) return 2 * x * ease;
  // Both branches give 0.5 at x = 0.5, so the curve has no jump there.
  return (2 * x - 1) + (2 - 2 * x) * ease;
}

double move_easeOutElastic(double t) {
  constexpr double kSteps = 100;   // steps per unit of t
  constexpr double kPeriod = 30;   // steps
  constexpr double kPhase = 7.5;   // steps
  // The formula reaches 0 here only up to rounding, as its sine is -1; at t = 1 it gives about
  // 1.0005.
  if (t == 0) return 0;
  return 1 + std::pow(2.0, -10 * t) * std::sin((kSteps * t - kPhase) * 2 * std::numbers::pi / kPeriod);
}

// ---- Polylines ----

std::vector<double> finomit(const std::vector<double>& p) {
  // With no points, 2 * n - 1 would wrap around to a huge size.
  if (p.size() < 2) return p;
  const size_t n = p.size();
  std::vector<double> u(2 * n - 1);
  for (size_t i = 0; i < n; ++i) u[2 * i] = p[i];
  for (size_t i = 0; i + 1 < n; ++i) u[2 * i + 1] = (p[i] + p[i + 1]) / 2;
  // Interior input points move towards their two new midpoints; only odd entries are read.
  for (size_t i = 2; i + 2 < u.size(); i += 2) u[i] = 0.5 * u[i] + 0.25 * u[i - 1] + 0.25 * u[i + 1];
  return u;
}

}  // namespace pp
