#pragma once
// The advertising package's start. Its application ids and signatures are build settings:
// override them with compile definitions (-DPOBBIN_ADS_IOS_APP_ID="..." and so on).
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

// At game start: on iOS starts the package and pre-loads the level-end interstitial and
// reward video; on Android the interstitial only; elsewhere there are no adverts.
void adreel_start(Ctx& ctx);

}  // namespace pp
