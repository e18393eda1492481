/*
 * Checks the text form of doubles in both directions. format_number and parse_number are tested
 * for the form they write, the way back to the same value and the text they refuse.
 * portable_to_chars and portable_from_chars are then held against std::to_chars and
 * std::from_chars, which serve as the reference. Comparisons are exact, with no tolerance, since
 * one wrong last digit already names another double.
 */
#include "platform/engine/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace pp {
namespace {

TEST(FormatNumber, WholeNumbersAsDigitsOthersShortest) {
  struct Case {
    double value;
    const char* text;
  };
  // The shortest text of 1e12 would be 1e+12, yet it is written in digits, while 1e20 keeps its
  // exponent: the digit form ends somewhere between 2^53 - 1 and 1e20.
  const std::vector<Case> cases = {
      {0, "0"},
      {-1, "-1"},
      {1234567890123, "1234567890123"},
      {1e12, "1000000000000"},
      {9007199254740991, "9007199254740991"},  // 2^53 - 1
      {1e20, "1e+20"},
      {0.1, "0.1"},
      {2.5, "2.5"},
      {1e-7, "1e-07"},
      {46379.43101851852, "46379.43101851852"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_number(c.value), c.text);
}

TEST(FormatNumber, EveryFiniteTextParsesBackToTheSameDouble) {
  // 5e-324 is the smallest positive double and 1.7976931348623157e308 the largest.
  for (double v :
       {0.1, 1.0 / 3, 1e-300, 5e-324, 1.7976931348623157e308, -46379.999999, 1e15 + 0.5}) {
    double back = 0;
    ASSERT_TRUE(parse_number(format_number(v), back)) << format_number(v);
    EXPECT_EQ(back, v);
  }
}

TEST(ParseNumber, RefusesTextThatIsNotOneFiniteNumber) {
  // No text below stands for 123, so a write to out by any refused text shows in the check after
  // the loop.
  double out = 123;
  for (const char* bad :
       {"", " ", "12abc", "nan", "inf", "0x10", "1e999", "+", "++1", "1,5", "--1"}) {
    EXPECT_FALSE(parse_number(bad, out)) << bad;
  }
  EXPECT_EQ(out, 123) << "a refused text leaves the output alone";
  ASSERT_TRUE(parse_number(" \t-2.5e3\r\n", out));
  EXPECT_EQ(out, -2500);
}

// The browser build writes and reads doubles with its own code: it must give the standard's
// text exactly, or traces and saves differ between the page and the desktop.
std::string standard_text(double v) {
  // Without a precision, to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters. It adds no closing zero, so the string is cut at r.ptr.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string portable_text(double v) {
  char buf[64];
  const auto r = portable_to_chars(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

TEST(PortableChars, WriteTheStandardsTextForEdgesAndRandomBits) {
  std::vector<double> values = {0.0, -0.0, 1, -1, 0.1, 1.0 / 3, 2.5, 1e-7, 1e-5, 1e-4, 123456.0,
                                1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 5e-324, 2.2250738585072014e-308,
                                1.7976931348623157e308, 9007199254740993.0, 46379.43101851852,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  // A fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bits reach every size of exponent, where a uniform range would hardly ever give a
    // tiny or huge value.
    const double v = std::bit_cast<double>(rng());
    if (!std::isnan(v)) values.push_back(v);
  }
  std::uniform_real_distribution<double> game_range(-5000, 5000);
  for (int i = 0; i < 20000; ++i) values.push_back(game_range(rng));
  // ASSERT stops at the first difference instead of printing thousands; hexfloat shows that value
  // exactly.
  for (double v : values) ASSERT_EQ(portable_text(v), standard_text(v)) << std::hexfloat << v;
}

TEST(PortableChars, ReadWhatTheStandardReadsAndStopWhereItStops) {
  // from_chars skips no blanks and takes no plus sign, so "  5" and "+5" fail at once. It reads as
  // far as it can: "1e" gives 1 and stops at the e, "0x10" gives 0 and stops at the x.
  const std::vector<std::string> texts = {"0", "-0", "1e3", "2.5x", "  5", "+5", "-", "", ".5",
                                          "5.", "1e", "1e+", "0x10", "-0x1p3", "inf", "-infinity",
                                          "nan", "1e-400", "1e400", "4.9e-324", "- 5", "12abc"};
  for (const std::string& t : texts) {
    double expected = 42, got = 42;
    const auto e = std::from_chars(t.data(), t.data() + t.size(), expected);
    const auto g = portable_from_chars(t.data(), t.data() + t.size(), got);
    EXPECT_EQ(g.ec, e.ec) << t;
    EXPECT_EQ(g.ptr - t.data(), e.ptr - t.data()) << t;
    // After an error only the code and the stopping place must agree. Values are compared as bits,
    // because -0 and 0 are equal as doubles but differ in the sign bit.
    if (e.ec == std::errc() && !std::isnan(expected)) {
      EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected)) << t;
    }
  }
}

}  // namespace
}  // namespace pp
