// The desktop computes sin, cos, atan2, asin and hypot as the web page does: arguments where the
// system's C library gives another last bit, with the page's results.
#include <gtest/gtest.h>

#include <cmath>

namespace pp {
namespace {

TEST(PageMath, TheDesktopGivesThePagesLastBits) {
  struct Case {
    const char* what;
    double (*f)(double, double);
    double a, b, page;
  };
  const Case cases[] = {
      {"atan2", [](double a, double b) { return std::atan2(a, b); }, 0x1.86c41a11c65e2p+9, -0x1.b9c4a4697a80ep+6, 0x1.b60ffe6962eaep+0},
      {"hypot", [](double a, double b) { return std::hypot(a, b); }, 0x1.1653f32c08c9fp+8, 0x1.f1f992fd7ba2ep+7, 0x1.7571ed1e8262dp+8},
      {"sin", [](double a, double) { return std::sin(a); }, -0x1.73f5942719c78p-2, 0, -0x1.6bd55b9ab71fap-2},
      {"sin", [](double a, double) { return std::sin(a); }, 0x1.f2940e9f3f7c9p+1, 0, -0x1.5e53b7833272cp-1},
      {"cos", [](double a, double) { return std::cos(a); }, 0x1.199f94b0de5f3p+3, 0, -0x1.9f7f871d1a205p-1},
      {"asin", [](double a, double) { return std::asin(a); }, 0x1.dbf73ff77c752p-2, 0, 0x1.ef05c3c6ec75ap-2},
  };
  for (const Case& c : cases) {
    volatile double a = c.a, b = c.b;  // computed when the program runs, never by the compiler
    EXPECT_EQ(c.f(a, b), c.page) << c.what << "(" << c.a << ", " << c.b << ")";
  }
}

}  // namespace
}  // namespace pp
