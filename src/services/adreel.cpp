/*
 * Stands between the game and the advertising service in ctx.ads. adreel_start loads adverts
 * ahead, and ad_show decides whether one is due, requests it and creates the overlay, which then
 * asks is_ad_up until the advert has gone and collects the rewards.
 */
#include "services/adreel.h"

#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/services.h"
#include "platform/engine/world.h"
#include "services/o_adreel_back.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"

namespace pp {

void adreel_start(Ctx& ctx) {
  const std::string& os = ctx.device->facts().os;
  if (os == "ios") {
    ctx.ads->start(POBBIN_ADS_IOS_APP_ID, POBBIN_ADS_IOS_SIGNATURE);
    ctx.ads->load_interstitial(kAdLocation);
    ctx.ads->load_reward_video(kAdVideoLocation);
  } else if (os == "android") {
    ctx.ads->start(POBBIN_ADS_ANDROID_APP_ID, POBBIN_ADS_ANDROID_SIGNATURE);
    ctx.ads->load_interstitial(kAdLocation);
  }
}

bool ad_show(Ctx& ctx) {
  GameState& g = *ctx.g;
  const double now = ctx.clock->now();
  // The absolute value lets a clock that was set back count as elapsed time too; a negative span
  // would block adverts until the clock caught up.
  const double since = std::abs(datetime::seconds_span(g.last_ads, now));
  if (!(since > g.ADS_TIME && g.video_plus_star_enable)) return false;
  const bool video = ctx.ads->reward_video_loaded(kAdVideoLocation);
  if (video) {
    ctx.ads->show_reward_video(kAdVideoLocation);
  } else {
    ctx.ads->show_interstitial(kAdLocation);
  }
  send_event<"adreel_ad_show(request)", "seconds_from_last_ad(request)">(ctx, std::round(since));
  ctx.world->create<o_adreel_back>()->video = video;
  // Set at the request, whether or not an advert appears, so a request that shows nothing starts
  // the wait anew as well.
  g.last_ads = now;
  return true;
}

bool is_ad_up(Ctx& ctx) {
  return ctx.ads->on_screen();
}

void adreel_on_back_pressed(Ctx& ctx) {
  ctx.ads->back_key();
}

int adreel_rewardvideo_collect_bonus(Ctx& ctx) {
  const int n = ctx.ads->rewards_earned();
  ctx.ads->clear_rewards();
  return n;
}

}  // namespace pp
