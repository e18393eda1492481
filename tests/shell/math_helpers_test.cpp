/*
 * Checks small numeric helpers for colours, geometry, easing curves and point lists by comparing
 * results with worked values. The tests share no state and can run in any order. Much of the
 * weight lies on the borders: texts that are too long, points on an edge, half turns, and curve
 * inputs outside 0 to 1.
 */
#include "shell/math_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace pp {
namespace {

TEST(MathHelpers, HexToDecReadsDigitsAndRefusesLongTexts) {
  struct Case {
    std::string text;
    double expected;
  };
  // Digits accumulate as value * 16 + digit, and a bad one adds -1 at its place: "g0" is -1 * 16 +
  // 0 = -16. So a result of -1 can mean a text over six characters or a lone bad digit.
  const std::vector<Case> cases = {
      {"", 0},
      {"ff", 255},
      {"FF", 255},
      {"FFFFFF", 16777215},
      {"3e799d", 0x3e799d},
      {"FFFFFFF", -1},   // seven characters, valid or not
      {"0000000", -1},
      {"g", -1},         // not a digit: -1 at its place
      {"g0", -16},
      {"#f", -16 + 15},  // the hash sign is not a digit either
  };
  for (const auto& c : cases) EXPECT_EQ(hex_to_dec(c.text), c.expected) << c.text;
}

TEST(MathHelpers, MakeColorHexSplitsTheThreeComponents) {
  EXPECT_EQ(make_color_hex("#00d2ff"), (Color{0, 210, 255}));
  EXPECT_EQ(make_color_hex("#3e799d"), (Color{0x3e, 0x79, 0x9d}));
  // A bad digit can make a component negative; it stays a colour.
  EXPECT_EQ(make_color_hex("#zz0000"), (Color{0, 0, 0}));
  // Missing pairs count as 0, in line with the empty text in hex_to_dec.
  EXPECT_EQ(make_color_hex("#ff"), (Color{255, 0, 0}));
}

TEST(MathHelpers, RectContainsPointIsStrict) {
  struct Case {
    double x, y, w, h, px, py;
    bool inside;
  };
  // Points on an edge are outside, so a rectangle of zero or negative width contains nothing.
  const std::vector<Case> cases = {
      {0, 0, 10, 10, 5, 5, true},   {0, 0, 10, 10, 0, 5, false},  {0, 0, 10, 10, 10, 5, false},
      {0, 0, 10, 10, 5, 0, false},  {0, 0, 10, 10, 5, 10, false}, {0, 0, 0, 10, 0, 5, false},
      {0, 0, -10, 10, -5, 5, false}, {-4, -4, 2, 2, -3, -3, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rect_contains_point(c.x, c.y, c.w, c.h, c.px, c.py), c.inside) << c.px << "," << c.py;
}

TEST(MathHelpers, AngleDeltaIsTheShortestTurnInHalfOpenRange) {
  struct Case {
    double a, b, expected;
  };
  // The result is a - b brought into -180 up to but not including 180: 10 - 350 = -340 becomes 20.
  // A half turn is therefore -180 in either direction.
  const std::vector<Case> cases = {
      {10, 350, 20}, {350, 10, -20}, {180, 0, -180}, {0, 180, -180}, {-180, 0, -180},
      {720, 0, 0},   {90, -630, 0},  {179, 0, 179},  {181, 0, -179}, {-90, 90, -180},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(angle_delta(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(MathHelpers, ShapingCurvesClampTheirInput) {
  // The input is first held to 0..1, then squared around the middle: -3 counts as 0 and gives 0.5
  // * 0.5 = 0.25.
  EXPECT_DOUBLE_EQ(gorbe(-3), 0.25);
  EXPECT_DOUBLE_EQ(gorbe(1), 0.25);
  EXPECT_DOUBLE_EQ(gorbe(0.5), 0);
  EXPECT_DOUBLE_EQ(gorbe(0.25), 0.0625);

  EXPECT_DOUBLE_EQ(smooth_move2(0), 0);
  EXPECT_DOUBLE_EQ(smooth_move2(0.5), 0.5);
  EXPECT_DOUBLE_EQ(smooth_move2(1), 1);
  EXPECT_DOUBLE_EQ(smooth_move2(2), 1);
  EXPECT_DOUBLE_EQ(smooth_move2(-1), 0);
  EXPECT_NEAR(smooth_move2(0.25), 0.5 * (1 - std::cos(std::numbers::pi / 4)) / 2, 1e-12);
  // Rises everywhere, with no jump where the two halves meet.
  double last = 0;
  for (int i = 1; i <= 100; ++i) {
    const double v = smooth_move2(i / 100.0);
    // Strictly greater, so a flat stretch fails as well as a drop.
    EXPECT_GT(v, last) << i;
    last = v;
  }
}

TEST(MathHelpers, ElasticEaseOvershootsThenSettlesWithoutClamping) {
  EXPECT_EQ(move_easeOutElastic(0), 0);
  EXPECT_NEAR(move_easeOutElastic(0.075), 1, 1e-15);
  // The curve is 1 plus a sine that fades as 2^(-10t): at 0.1 that is 1 + 0.5 * 0.5 = 1.25. At 1 a
  // remainder of 2^-11 is still left, so the end is not exactly 1.
  EXPECT_NEAR(move_easeOutElastic(0.1), 1.25, 1e-12);
  EXPECT_NEAR(move_easeOutElastic(0.135), 1.373, 1e-3);
  EXPECT_NEAR(move_easeOutElastic(0.285), 0.868, 1e-3);
  EXPECT_NEAR(move_easeOutElastic(1), 1 + std::pow(2, -11), 1e-12);
  EXPECT_NEAR(move_easeOutElastic(3), 1, 1e-9);
  EXPECT_NEAR(move_easeOutElastic(3.5), 1, 1e-10);
}

TEST(MathHelpers, FinomitSubdividesAndSmoothsInteriorPoints) {
  struct Case {
    std::vector<double> in, out;
  };
  // Midpoints go between neighbours, then each interior input point moves halfway towards the mean
  // of the two beside it: the 4 in 0, 4, 0 sits between 2 and 2 and becomes 3. The end points
  // stay, so n points give 2n - 1.
  const std::vector<Case> cases = {
      {{7}, {7}},
      {{0, 4}, {0, 2, 4}},
      {{0, 4, 0}, {0, 2, 3, 2, 0}},
      {{0, 4, 8, 4}, {0, 2, 4, 6, 7, 6, 4}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(finomit(c.in), c.out) << c.in.size();
}

}  // namespace
}  // namespace pp
