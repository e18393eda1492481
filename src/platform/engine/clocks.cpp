/*
 * Gives elapsed microseconds and a date-time from two sources. SystemClock reads the steady clock
 * for the first, so changes to the system time do not disturb it, and the local calendar for the
 * second. VirtualClock moves only when advance_frame adds a frame or a span of microseconds, and
 * both of its readings sum the two.
 */
#include "platform/engine/clocks.h"

#include <cmath>
#include <ctime>

namespace pp {

namespace {
constexpr int64_t kMicrosPerSecond = 1000000;
constexpr double kSecondsPerDay = 86400;
}  // namespace

// ---- System clock ----

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

int64_t SystemClock::micros() const {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
}

double SystemClock::now() const {
  const auto t = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(t);
  // std::tm holds whole seconds, so the rest is kept here and added back below.
  const auto fraction = t - std::chrono::system_clock::from_time_t(whole);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &whole);
#else
  localtime_r(&whole, &local);
#endif
  const double second = local.tm_sec + std::chrono::duration<double>(fraction).count();
  return datetime::from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                              local.tm_min, second);
}

// ---- Virtual clock ----

// Frames at 30 per second are counted whole, so that a run at that rate keeps exact times.
void VirtualClock::advance_frame(double fps) {
  if (fps == kFramesPerSecond) {
    ++frames_;
  } else {
    // At 15 frames per second each call adds about 66666.67.
    other_micros_ += static_cast<double>(kMicrosPerSecond) / fps;
  }
}

int64_t VirtualClock::micros() const {
  // Whole-number rounding, half up: (n * 10^6 + 15) / 30.
  return (frames_ * kMicrosPerSecond + kFramesPerSecond / 2) / kFramesPerSecond +
         std::llround(other_micros_);
}

// Worked out from the totals, so rounding does not build up over the whole frames.
double VirtualClock::now() const {
  return start_ + static_cast<double>(frames_) / (kFramesPerSecond * kSecondsPerDay) +
         other_micros_ / (static_cast<double>(kMicrosPerSecond) * kSecondsPerDay);
}

}  // namespace pp
