#pragma once
// The advertising package: its start, the level-end request with its cadence, and what the
// overlay asks of it. Its application ids and signatures are build settings: override them
// with compile definitions (-DPOBBIN_ADS_IOS_APP_ID="..." and so on).
#include "platform/engine/context.h"

#ifndef POBBIN_ADS_IOS_APP_ID
#define POBBIN_ADS_IOS_APP_ID "pobbin-ios-app"
#endif
#ifndef POBBIN_ADS_IOS_SIGNATURE
#define POBBIN_ADS_IOS_SIGNATURE "pobbin-ios-signature"
#endif
#ifndef POBBIN_ADS_ANDROID_APP_ID
#define POBBIN_ADS_ANDROID_APP_ID "pobbin-android-app"
#endif
#ifndef POBBIN_ADS_ANDROID_SIGNATURE
#define POBBIN_ADS_ANDROID_SIGNATURE "pobbin-android-signature"
#endif

namespace pp {

inline constexpr const char* kAdLocation = "level_end";             // interstitials
inline constexpr const char* kAdVideoLocation = "level_end_video";  // reward videos

// At game start: on iOS starts the package and pre-loads the level-end interstitial and
// reward video; on Android the interstitial only; elsewhere there are no adverts.
void adreel_start(Ctx& ctx);

// The level-end request: a reward video where one is loaded, else an interstitial, once
// ADS_TIME seconds have passed since the last request and while the map allows one. Makes
// the overlay o_adreel_back; true when requested.
bool ad_show(Ctx& ctx);
bool is_ad_up(Ctx& ctx);
void adreel_on_back_pressed(Ctx& ctx);
// The rewards earned and not collected yet; they count as collected.
int adreel_rewardvideo_collect_bonus(Ctx& ctx);

}  // namespace pp
