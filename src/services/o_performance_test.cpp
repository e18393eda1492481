/*
 * Picks the quality level from measured frame rates. o_performance_test runs uncapped and lowers
 * the quality step by step until the device is fast enough; finish_frame then restores the normal
 * rate, settles the orientation, fades the cover, stores the level, schedules the notifications
 * and destroys the object. o_performance_update raises the target rate for a moment and may take
 * the level back by one. Both feed an FpsMeter once per frame, before counting the frame, and the
 * frames at which they decide rely on that order.
 */
#include "services/o_performance_test.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/clock.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "services/notifications.h"
#include "services/tuning.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/screen.h"

namespace pp {

namespace {

constexpr SpriteName s_orientation_rotate{"s_orientation_rotate"};
constexpr double kMicrosPerSecond = 1e6;

// Level 1 and above: no shading, and the parallax option is held off.
void apply_shading_flags(GameState& g) {
  g.no_shade = true;
  g.parallax = false;
}

}  // namespace

// ---- Measuring ----

void FpsMeter::tick(int64_t micros) {
  // The first tick only opens a block. Ticks 21, 41, 61 and so on each close one and open the next
  // with the same time, so no time is lost between blocks: 20 frames in 0.5 seconds give a rate of
  // 40.
  if (frames_ < 0 || frames_ == tuning::kFpsBlockFrames) {
    // If the clock has not moved forward, the previous rate stays and nothing is divided by zero.
    if (frames_ > 0 && micros > block_start_) {
      const double seconds = static_cast<double>(micros - block_start_) / kMicrosPerSecond;
      rate_ = std::round(tuning::kFpsBlockFrames / seconds);
    }
    frames_ = 0;
    block_start_ = micros;
  }
  ++frames_;
}

// ---- The start-up test ----

void o_performance_test::on_create() {
  depth = -1e9;  // over everything
  performance = 0;
  ctx().loop->target_fps = tuning::kUncappedFps;
}

void o_performance_test::on_notification(const std::string& payload) {
  notifications_event(ctx(), payload);
}

// With the allowance of 3, a measured 27 already meets the needed 30.
double o_performance_test::measured() const {
  return meter_.rate() + tuning::kFpsAllowance;
}

// Decides at frames 41, 81 and 121, each just after a block has closed. A change made at frame 41
// is judged at 81 by the block from 61 to 81, so the block right after the change does not count.
// A device fast enough at 81 keeps level 1; one that fails all three ends at level 3.
void o_performance_test::measure_step() {
  const auto* step =
      std::find(std::begin(tuning::kPerfStepFrames), std::end(tuning::kPerfStepFrames), frame);
  if (step == std::end(tuning::kPerfStepFrames)) return;
  const auto index = step - std::begin(tuning::kPerfStepFrames);
  if (measured() >= tuning::kFpsNeeded) {
    done = true;
    return;
  }
  GameState& s = g();
  performance = index + 1;
  if (index == 0) apply_shading_flags(s);
  if (index == 1) {
    s.low_res = true;
    s.performance = performance;  // the drawing frame halves at once
    resize(ctx());
  }
  if (index == 2) {
    s.extra_low_res = true;
    done = true;
  }
}

void o_performance_test::on_step() {
  meter_.tick(ctx().clock->micros());
  ++frame;
  if (!done) measure_step();
  if (done) finish_frame();
}

void o_performance_test::finish_frame() {
  GameState& s = g();
  // Counted down before the block below sets it to 1, which puts the first check one frame later.
  // At 0 or -1 nothing is due until check_orientation sets it again.
  if (orientation_check_in_ > 0 && --orientation_check_in_ == 0) check_orientation();
  if (!finished_once_) {
    finished_once_ = true;
    ctx().loop->target_fps = tuning::kNormalFps;
    // A desktop's window cannot be turned upright: it would wait behind the cover for ever.
    if (performance > 0 && mobile_system(ctx().device->facts())) s.landscape_enable = false;
    s.CALSSIC_ROTATE = !s.landscape_enable;
    orientation_check_in_ = 1;  // the orientation check runs in the next frame
  }
  // Looked at in each frame once measuring is done, so a notification that arrives during the wait
  // for the phone still opens the map. Clearing the flag keeps it from opening again.
  if (s.go_to_lvl_select) {
    s.go_to_lvl_select = false;
    open_level_select_map(ctx());
  }

  if (rotate_picture) {
    // Starting from 0 the picture's opacity runs 0.2, 0.36, 0.488, 0.59, so the fourth frame is
    // the first that counts as shown.
    rotate_alpha += (1 - rotate_alpha) / tuning::kRotateApproach;
    if (rotate_alpha > tuning::kRotateShownAlpha) ++in_lock_time;
    return;
  }
  rotate_alpha += (0 - rotate_alpha) / tuning::kRotateApproach;
  if (!orientation_lock_code) return;
  // From 1.1 at 0.04 a frame the cover needs 28 frames, and it stays fully black for the first two
  // because drawing clamps it to 1.
  alpha -= tuning::kPerfCoverFade;
  if (alpha > 0) return;
  s.performance = performance;
  resize(ctx());
  send_event<"performance", "start_number">(ctx(), performance);
  notifications(ctx());
  destroy();
}

// Where landscape is allowed nothing is needed; otherwise wait for the phone to be upright.
void o_performance_test::check_orientation() {
  if (g().landscape_enable) {
    orientation_lock_code = true;
    return;
  }
  Device& device = *ctx().device;
  if (!device.landscape()) {
    if (!lock_action) {
      lock_action = true;
      device.lock_portrait(true);
      // in_lock_time is in frames, and the loop is back at 30 per second by now: 90 frames are
      // sent as 3 seconds.
      send_event<"force_portrait", "wait_time", "performance">(
          ctx(), std::round(static_cast<double>(in_lock_time) / tuning::kNormalFps), performance);
    }
    rotate_picture = false;
    orientation_lock_code = true;
    return;
  }
  rotate_picture = true;
  // Looks again every 10 frames until the device is upright; until then orientation_lock_code
  // stays false and the cover cannot fade.
  orientation_check_in_ = tuning::kOrientationRecheckFrames;
}

void o_performance_test::on_draw_screen() {
  const View& v = view();
  const double cover = std::clamp(alpha, 0.0, 1.0);
  draw().rect(0, 0, v.w, v.h, kBlack, cover);
  const double picture = cover * rotate_alpha;
  if (picture <= 0.01) return;
  // Turned against the device, so that it stands upright for the player: gravity along the
  // device's x says which side it lies on (image 1 turns the other way).
  const bool landscape = ctx().device->landscape();
  const bool other_side = input().tilt_x < 0;
  const double angle = landscape ? (other_side ? -90 : 90) : 0;
  draw().sprite(assets().get(s_orientation_rotate), landscape && other_side ? 1 : 0, v.w / 2,
                v.h / 2, tuning::kRotatePictureScale, tuning::kRotatePictureScale, angle, kWhite,
                picture);
}

// ---- The re-check before a level ----

void o_performance_update::on_create() {
  ctx().loop->target_fps = tuning::kNormalFps;
}

void o_performance_update::on_step() {
  meter_.tick(ctx().clock->micros());
  ++frame;
  GameState& s = g();
  if (frame == tuning::kUpdateDecisionFrame) {
    decided = true;
    // The ramp is at its top from about frame 20, so the block from 41 to 61 ran at a target of 30
    // + 12 = 42. Held at 30, the rate could hardly pass 35. Rates are whole numbers, so 36 is the
    // lowest that raises the quality, by one level and not below 0.
    if (meter_.rate() > tuning::kUpdateRaiseAboveFps) {
      s.performance = std::max<int64_t>(s.performance - 1, 0);
      resize(ctx());
    }
  }
  p = std::clamp(p + (decided ? -tuning::kUpdateRampStep : tuning::kUpdateRampStep), 0.0, 1.0);
  ctx().loop->target_fps = tuning::kNormalFps + tuning::kUpdateExtraFps * p;
  // Once decided, the ramp takes about 20 frames to fall, easing the target back to 30 before the
  // object goes.
  if (!decided || p > 0) return;
  ctx().loop->target_fps = tuning::kNormalFps;
  resize(ctx());
  send_event<"performance", "corrected_up_to">(ctx(), s.performance);
  destroy();
}

}  // namespace pp
