/*
 * Follows one advert from request to close. check() looks at intervals and reschedules itself
 * while the advert is up; its first run records the outcome, and the first run that finds no
 * advert collects a video's rewards and sets closing. on_step turns the checked and closing flags
 * into a fade in or out, and destroys the overlay once it is clear.
 */
#include "services/o_adreel_back.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "services/adreel.h"
#include "services/tuning.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/save_file.h"

namespace pp {

void o_adreel_back::on_create() {
  depth = tuning::kAdOverlayDepth;
  alpha = 0;
  after(tuning::kAdFirstCheckFrames, [this] { check(); });
}

// When no advert came up, the first check reports the failure and sets closing in the same call.
// alpha is still 0 then, so the next step takes it to -0.05 and destroys the overlay unseen.
void o_adreel_back::check() {
  const bool up = is_ad_up(ctx());
  if (!checked) first_check(up);
  if (up) {
    after(tuning::kAdRecheckFrames, [this] { check(); });
    return;
  }
  if (closing) return;
  if (video) video_ad_plus_star(ctx(), adreel_rewardvideo_collect_bonus(ctx()));
  closing = true;
}

// The advert counts as seen when it is on screen 15 frames after the request.
void o_adreel_back::first_check(bool up) {
  checked = true;
  if (!up) {
    send_event<"adreel_ad_rate", "success">(ctx(), 0);
    return;
  }
  GameState& s = g();
  const double now = ctx().clock->now();
  // Sent before the counters and last_ads_shw change: it reports how many adverts were shown
  // before this one, and the time since the last.
  send_event<"adreel_ad_show(show)", "seconds_from_last_ad(show)", "ad_number", "ad_number_all",
             "video">(ctx(), std::round(std::abs(datetime::seconds_span(s.last_ads_shw, now))),
                      s.ads_show_number, s.ads_show_number_all, video ? 1 : 0);
  s.ads_show_number += 1;
  s.ads_show_number_all += 1;
  {
    SaveAccess file(ctx());
    save_write_count(file.store(), save::ads_show_number_all, s.ads_show_number_all);
  }
  s.last_ads_shw = now;
  send_event<"adreel_ad_rate", "success">(ctx(), 1);
}

void o_adreel_back::on_step() {
  if (closing) {
    alpha -= tuning::kAdOverlayFade;
    if (alpha <= 0) destroy();
  } else if (checked) {
    // At 0.05 a frame the fade in takes about 20 frames.
    alpha = std::min(1.0, alpha + tuning::kAdOverlayFade);
  }
}

void o_adreel_back::on_draw_screen() {
  const View& v = view();
  draw().rect(0, 0, v.w, v.h, kBlack, tuning::kAdOverlayOpacity * std::clamp(alpha, 0.0, 1.0));
}

}  // namespace pp
