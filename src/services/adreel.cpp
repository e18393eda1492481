/*
 * Matches the device's system name to choose which build-time id and signature start ctx.ads,
 * before any advert is loaded.
 */
#include "services/adreel.h"

#include "platform/engine/device.h"
#include "platform/engine/services.h"

namespace pp {

void adreel_start(Ctx& ctx) {
  const std::string& os = ctx.device->facts().os;
  // The match is exact and case-sensitive; any other name leaves ctx.ads untouched.
  if (os == "ios") {
    ctx.ads->start(POBBIN_ADS_IOS_APP_ID, POBBIN_ADS_IOS_SIGNATURE);
    ctx.ads->load_interstitial("level_end");
    ctx.ads->load_reward_video("level_end_video");
  } else if (os == "android") {
    ctx.ads->start(POBBIN_ADS_ANDROID_APP_ID, POBBIN_ADS_ANDROID_SIGNATURE);
    ctx.ads->load_interstitial("level_end");
  }
}

}  // namespace pp
