#pragma once
// Time: a microsecond clock for the loop and the current date-time for the game.
//
// A date-time is a real number of days since 1899-12-30 00:00 local time (day zero), the
// time of day as the fraction: 2026-12-23 12:00 is 46379.5.
#include <cstdint>
#include <string>

namespace pp {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t micros() const = 0;
  virtual double now() const = 0;  // date-time
};

namespace datetime {
inline constexpr double kLargestDay = 1e8;  // days from 1970 either way (about 270000 years); to_iso refuses beyond
double from_civil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
// "2026-12-23T10:00:00" (seconds optional); false when it is not such a date-time.
bool parse_iso(const std::string& text, double& out);
std::string to_iso(double dt);
inline double add_days(double dt, double days) { return dt + days; }
inline double add_hours(double dt, double hours) { return dt + hours / 24.0; }
inline double add_minutes(double dt, double minutes) { return dt + minutes / 1440.0; }
inline double add_seconds(double dt, double seconds) { return dt + seconds / 86400.0; }
// Spans from a to b (negative when b is earlier).
inline double hours_span(double a, double b) { return (b - a) * 24.0; }
inline double minutes_span(double a, double b) { return (b - a) * 1440.0; }
inline double seconds_span(double a, double b) { return (b - a) * 86400.0; }
}  // namespace datetime

}  // namespace pp
