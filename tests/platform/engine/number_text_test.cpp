/*
 * Checks how doubles are written as text, that finite ones survive the trip there and back, and
 * which texts the parser refuses.
 */
#include "platform/engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace pp {
namespace {

TEST(FormatNumber, WholeNumbersAsDigitsOthersShortest) {
  struct Case {
    double value;
    const char* text;
  };
  // Being whole is not enough to be written as plain digits: 1e20 takes an exponent.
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
  // Includes the smallest and the largest finite double, where too few digits or a careless range
  // check would lose the value.
  for (double v :
       {0.1, 1.0 / 3, 1e-300, 5e-324, 1.7976931348623157e308, -46379.999999, 1e15 + 0.5}) {
    double back = 0;
    ASSERT_TRUE(parse_number(format_number(v), back)) << format_number(v);
    EXPECT_EQ(back, v);
  }
}

TEST(ParseNumber, RefusesTextThatIsNotOneFiniteNumber) {
  double out = 123;
  // "nan" and "inf" are texts format_number can produce, yet they are refused here, so only finite
  // values make the round trip.
  for (const char* bad :
       {"", " ", "12abc", "nan", "inf", "0x10", "1e999", "+", "++1", "1,5", "--1"}) {
    EXPECT_FALSE(parse_number(bad, out)) << bad;
  }
  EXPECT_EQ(out, 123) << "a refused text leaves the output alone";
  // White space around a number is accepted, though white space alone is not.
  ASSERT_TRUE(parse_number(" \t-2.5e3\r\n", out));
  EXPECT_EQ(out, -2500);
}

}  // namespace
}  // namespace pp
