/*
 * Pins down date-times held as a double that counts days, and the two clocks that hand them out.
 * Calendar fields become day numbers, and ISO text is turned into a date-time and back, so a fault
 * in either direction shows in the round trip. The frame clock is stepped by hand and needs no
 * real time to pass, while the system clock is compared with the C library's local time.
 */
#include "platform/engine/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/clocks.h"

namespace pp {
namespace {

// ---- Date-times ----

TEST(DateTime, CivilDatesCountDaysFromDayZero) {
  struct Case {
    int year, month, day, hour, minute;
    double second;
    double expected;
  };
  // The whole part counts days and the fraction is the time of day, so 18:00 adds 0.75. Halves and
  // quarters are exact in binary, which lets the test compare with EXPECT_EQ.
  const std::vector<Case> cases = {
      {1899, 12, 30, 0, 0, 0, 0},        {1899, 12, 29, 0, 0, 0, -1},
      {1900, 1, 1, 0, 0, 0, 2},          {2000, 2, 29, 0, 0, 0, 36585},
      {2026, 12, 23, 12, 0, 0, 46379.5}, {2026, 12, 23, 18, 0, 0, 46379.75},
      {2100, 3, 1, 0, 0, 0, 73110},  // 2100 is no leap year
  };
  for (const auto& c : cases) {
    EXPECT_EQ(datetime::from_civil(c.year, c.month, c.day, c.hour, c.minute, c.second), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateTime, IsoTextRoundTripsToTheSecond) {
  // The second text lies before day zero, so its value is negative and rounding towards zero would
  // show there.
  for (const char* text : {"1899-12-30T00:00:00", "1899-12-29T18:00:00", "2000-02-29T23:59:59",
                           "2026-12-23T10:00:00", "2026-12-31T23:59:59", "9999-12-31T12:34:56"}) {
    double dt = 0;
    ASSERT_TRUE(datetime::parse_iso(text, dt)) << text;
    EXPECT_EQ(datetime::to_iso(dt), text);
  }
}

TEST(DateTime, ParseIsoTakesOptionalSecondsAndTheirFraction) {
  double dt = 0;
  ASSERT_TRUE(datetime::parse_iso("2026-12-23T10:00", dt));
  EXPECT_EQ(dt, datetime::from_civil(2026, 12, 23, 10, 0));
  ASSERT_TRUE(datetime::parse_iso("2026-12-23T10:00:30.5", dt));
  EXPECT_EQ(dt, datetime::from_civil(2026, 12, 23, 10, 0, 30.5));
}

TEST(DateTime, ParseIsoRefusesWhatIsNotADateTime) {
  for (const char* bad :
       {"", "2026-12-23", "2026-12-23 10:00", "2026-02-29T10:00", "2026-13-01T10:00",
        "2026-00-10T10:00", "2026-12-32T10:00", "2026-12-23T24:00", "2026-12-23T10:60",
        "2026-12-23T10:00:60", "2026-12-23T10:00:", "2026-12-23T10:00:00Z", "2026-12-23T10:00:00.",
        "26-12-23T10:00", "2026-1-23T10:00", "x026-12-23T10:00"}) {
    // The 123 is a marker: a refused text must leave the caller's value as it was.
    double dt = 123;
    EXPECT_FALSE(datetime::parse_iso(bad, dt)) << bad;
    EXPECT_EQ(dt, 123);
  }
}

TEST(DateTime, ToIsoRoundsToTheNearestSecond) {
  // 59.7 seconds rounds up to 60, and the carry runs through minute, hour, day and month into the
  // year.
  const double almost_midnight = datetime::from_civil(2026, 12, 31, 23, 59, 59.7);
  EXPECT_EQ(datetime::to_iso(almost_midnight), "2027-01-01T00:00:00");
  EXPECT_EQ(datetime::to_iso(datetime::from_civil(2026, 12, 31, 23, 59, 59.4)),
            "2026-12-31T23:59:59");
}

TEST(DateTime, ToIsoOfNoDateTimeIsEmpty) {
  EXPECT_EQ(datetime::to_iso(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(datetime::to_iso(std::numeric_limits<double>::infinity()), "");
  // This value is finite but far beyond any calendar date, so a check for NaN and infinity alone
  // would not be enough.
  EXPECT_EQ(datetime::to_iso(1e300), "");
}

// ---- Clocks ----

TEST(VirtualClock, MicrosAreRoundedThirtiethsOfASecond) {
  VirtualClock clock(46379.5);
  // Each value is rounded from the whole frame count: three frames give 100000, where adding a
  // rounded 33333 three times would give 99999.
  const std::vector<int64_t> expected = {0, 33333, 66667, 100000, 133333, 166667};
  for (int64_t micros : expected) {
    EXPECT_EQ(clock.micros(), micros) << "frame " << clock.frames();
    clock.advance_frame();
  }
}

TEST(VirtualClock, ADayOfFramesIsExactlyOneDay) {
  const double start = datetime::from_civil(2026, 12, 23, 10, 0);
  VirtualClock clock(start);
  for (int i = 0; i < 30; ++i) clock.advance_frame();
  EXPECT_EQ(datetime::to_iso(clock.now()), "2026-12-23T10:00:01");
  // Runs on to 2,592,000 frames. The exact comparison below leaves no room for the drift that
  // adding up a rounded thirtieth of a second would bring.
  for (int i = 30; i < 30 * 86400; ++i) clock.advance_frame();
  EXPECT_EQ(clock.now(), start + 1);
  EXPECT_EQ(clock.micros(), int64_t{86400} * 1000000);
}

TEST(SystemClock, NowIsTheLocalTimeAndMicrosNeverGoBack) {
  SystemClock clock;
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // A std::tm counts years from 1900 and months from 0, hence the two corrections.
  const double expected =
      datetime::from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec);
  // The expected time is cut to whole seconds and taken slightly earlier than now(), so a few
  // seconds of slack are allowed.
  EXPECT_NEAR(datetime::seconds_span(expected, clock.now()), 0, 5);
  const int64_t first = clock.micros();
  EXPECT_GE(first, 0);
  EXPECT_GE(clock.micros(), first);
}

}  // namespace
}  // namespace pp
