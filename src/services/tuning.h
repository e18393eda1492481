#pragma once
// Tuning of the services: advertising cadence, notifications, the performance test, the social
// link. One named constant per number, with its unit in the comment; the A/B groups are the
// table in ab_test.cpp.

#include <cstdint>

namespace pp::tuning {

// ---- Local notifications ----
inline constexpr double kFirstRunReminderDays = 1;             // days, first run only
inline constexpr double kReminderDays[] = {3, 7, 14, 30, 60};  // days after each start
inline constexpr double kGeneralTextDraw = 3.99;               // ids 0..3, 3 the rarest
inline constexpr double kBonusTextDraw = 2.99;                 // ids 100..102
inline constexpr int kBonusTextIdFirst = 100;
inline constexpr double kNotificationOpenWindowMinutes =
    45;  // Android: a due one this recent opened the game
inline constexpr int kNotificationSlotsChecked = 8;  // notif_0 .. notif_7

// ---- Performance test ----
inline constexpr double kUncappedFps = 3000;             // frames per second: as fast as it can
inline constexpr double kNormalFps = 30;                 // frames per second
inline constexpr int kFpsBlockFrames = 20;               // frames per measurement
inline constexpr double kFpsAllowance = 3;               // frames per second added to the measure
inline constexpr double kFpsNeeded = 30;                 // frames per second for each quality step
inline constexpr int kPerfStepFrames[] = {41, 81, 121};  // frames since creation
inline constexpr double kPerfCoverAlpha = 1.1;           // the cover's first opacity
inline constexpr double kPerfCoverFade = 0.04;           // opacity per frame
inline constexpr double kRotateApproach = 5;             // the rotate picture moves 1/5 of the way
inline constexpr double kRotateShownAlpha = 0.5;         // above it the picture counts as shown
inline constexpr int kOrientationRecheckFrames = 10;
inline constexpr double kRotatePictureScale = 3;
// The re-check before a level.
inline constexpr double kUpdateRampStep = 0.05;     // ramp per frame
inline constexpr double kUpdateExtraFps = 12;       // frames per second at the ramp's top
inline constexpr int kUpdateDecisionFrame = 61;     // frames since creation
inline constexpr double kUpdateRaiseAboveFps = 35;  // frames per second

// ---- Advertisements ----
inline constexpr int kAdFirstCheckFrames = 15;    // frames from the request to the first look
inline constexpr int kAdRecheckFrames = 10;       // frames between looks while it is up
inline constexpr double kAdOverlayFade = 0.05;    // opacity per frame
inline constexpr double kAdOverlayOpacity = 0.4;  // of the black at full opacity
inline constexpr double kAdOverlayDepth = -1e8;   // over the map

// ---- The debug reset ----
inline constexpr double kDebugCorner = 80;         // pixels from the view's corners
inline constexpr double kDebugReach = 75;          // pixels: a finger this near holds it
inline constexpr double kDebugNormalApproach = 6;  // moves 1/6 of the way per frame
inline constexpr double kDebugReadyApproach = 4;
inline constexpr int64_t kDebugGiveAfter = 99;  // frames held, then it gives stars
inline constexpr int kDebugStarGift = 25;       // bonus stars
inline constexpr double kDebugArtScale = 4;
inline constexpr double kDebugEdgeGap = 8;  // pixels its picture keeps from the view's edges
inline constexpr double kDebugCounterScale = 2;
inline constexpr double kDebugCounterGap = 6;  // pixels between the count and the gate

}  // namespace pp::tuning
