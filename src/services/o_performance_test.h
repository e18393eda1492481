#pragma once
// o_performance_test: the start-up's last step, once per run. It lets the device draw as fast
// as it can for a few seconds to pick the quality level, fixes whether the device may turn to
// landscape (asking the player to hold a weak phone upright), then schedules the
// notifications. o_performance_update: before levels 2 onward, a short re-check that may raise
// the quality again.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// Frames per second over the last block of 20 frames, from the clock's real time.
class FpsMeter {
 public:
  void tick(int64_t micros);  // once per frame
  double rate() const { return rate_; }

 private:
  int frames_ = -1;
  int64_t block_start_ = 0;
  double rate_ = 0;
};

struct o_performance_test final : kind<o_performance_test> {
  static constexpr std::string_view kName = "o_performance_test";
  PP_FIELDS((Count, frame),        // frames since creation
            (Count, performance),  // the level found so far
            (Flag, done),
            (Number, alpha, 1.1),  // the black cover's opacity
            (Number, rotate_alpha),
            (Flag, rotate_picture),         // the player must turn the phone upright
            (Flag, orientation_lock_code),  // the orientation decision is made
            (Flag, lock_action),            // the screen is locked to portrait
            (Count, in_lock_time))          // frames the rotate picture was shown

  void on_create();
  void on_step();
  void on_notification(const std::string& payload);
  void on_draw_screen();

 private:
  void measure_step();
  void finish_frame();
  void check_orientation();
  double measured() const;

  FpsMeter meter_;
  bool finished_once_ = false;
  int orientation_check_in_ = -1;  // frames to the next orientation check; -1 none due
};

struct o_performance_update final : kind<o_performance_update> {
  static constexpr std::string_view kName = "o_performance_update";
  PP_FIELDS((Count, frame),
            (Number, p),      // the frame-rate ramp, 0 to 1
            (Flag, decided))  // the measurement has been taken; the ramp falls

  void on_create();
  void on_step();

 private:
  FpsMeter meter_;
};

}  // namespace pp
