/*
 * Converts between calendar date-times, their ISO text and a real number of days. Both directions
 * meet at whole days from 1970: from_civil subtracts kDayZero from what days_from_civil counts,
 * and to_iso adds it back before civil_from_days. parse_iso checks the text and the field ranges,
 * then hands the fields to from_civil. No time zone enters the arithmetic.
 */
#include "platform/engine/clock.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/engine/number_text.h"

namespace pp::datetime {

namespace {
constexpr double kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the end of the previous year, which puts the leap day last in
  // the year.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted to round down: y = -1 gives era
  // -1 and yoe 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of a year that starts on 1 March: 1 March gives 0, 1 January gives 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month, day;
};

// The inverse of days_from_civil, with the same March-based year; January and February go back to
// the next civil year at the end.
Civil civil_from_days(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

// This is -25569, so subtracting it moves a count from 1970 up to one from day zero.
const int64_t kDayZero = days_from_civil(1899, 12, 30);

bool leap_year(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table; parse_iso tests the month first.
int days_in_month(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap_year(y) ? 29 : kDays[m - 1];
}

// Reads exactly `digits` decimal digits at text[pos].
bool read_digits(const std::string& text, size_t pos, size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  for (size_t i = pos; i < pos + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // Only digits get here, so from_chars cannot meet a sign.
  std::from_chars(text.data() + pos, text.data() + pos + digits, out);
  return true;
}
}  // namespace

double from_civil(int year, int month, int day, int hour, int minute, double second) {
  const int64_t days = days_from_civil(year, month, day) - kDayZero;
  return static_cast<double>(days) + (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

bool parse_iso(const std::string& text, double& out) {
  // YYYY-MM-DDTHH:MM, then optionally :SS and a fraction of the second.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The length test comes before any fixed position is indexed.
  if (!read_digits(text, 0, 4, year) || text.size() < 16 || text[4] != '-' ||
      !read_digits(text, 5, 2, month) || text[7] != '-' || !read_digits(text, 8, 2, day) ||
      text[10] != 'T' || !read_digits(text, 11, 2, hour) || text[13] != ':' ||
      !read_digits(text, 14, 2, minute)) {
    return false;
  }
  double fraction = 0;
  size_t pos = 16;
  if (pos < text.size()) {
    if (text[pos] != ':' || !read_digits(text, pos + 1, 2, second)) return false;
    pos += 3;
    if (pos < text.size()) {
      if (text[pos] != '.' || pos + 1 == text.size()) return false;
      for (size_t i = pos + 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
      }
      // The dot is passed along, so .25 is read as a fraction and not as 25.
      double_from_chars(text.data() + pos, text.data() + text.size(), fraction);
    }
  }
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return false;
  }
  out = from_civil(year, month, day, hour, minute, second + fraction);
  return true;
}

std::string to_iso(double dt) {
  if (!std::isfinite(dt) || std::fabs(dt) > kLargestDay) return "";
  // Rounded to the second first, so 23:59:59.7 becomes the next day's 00:00:00.
  const auto total = static_cast<int64_t>(std::llround(dt * kSecondsPerDay));
  const int64_t seconds_per_day = static_cast<int64_t>(kSecondsPerDay);
  int64_t days = total / seconds_per_day;
  int64_t rest = total % seconds_per_day;
  // A time before day zero needs rounding down: -0.25 gives rest -21600, which becomes 64800 on
  // the day before, 18:00.
  if (rest < 0) {
    rest += seconds_per_day;
    --days;
  }
  const Civil c = civil_from_days(days + kDayZero);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(c.year),
                c.month, c.day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                static_cast<int>(rest % 60));
  return buf;
}

}  // namespace pp::datetime
