#pragma once
// The two clocks: the system's for live runs, a virtual one that headless runs advance by
// exactly one frame at a time, so that a run gives the same times on every machine.
#include <chrono>
#include <cstdint>

#include "platform/engine/clock.h"

namespace pp {

// micros(): a steady clock from construction. now(): the system's local date-time.
class SystemClock final : public Clock {
 public:
  SystemClock();
  int64_t micros() const override;
  double now() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

// Starts at a given date-time and moves only by advance_frame().
class VirtualClock final : public Clock {
 public:
  static constexpr int kFramesPerSecond = 30;

  explicit VirtualClock(double start) : start_(start) {}
  // One frame at the loop's rate; a device slower than that draws at its own.
  void advance_frame(double fps = kFramesPerSecond);
  int64_t frames() const { return frames_; }
  // round(frames x 1000000 / 30): frame 1 is 33333, frame 2 is 66667.
  int64_t micros() const override;
  double now() const override;

 private:
  double start_;
  int64_t frames_ = 0;       // frames at 30 per second
  double other_micros_ = 0;  // time of the frames at another rate
};

}  // namespace pp
