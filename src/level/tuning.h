#pragma once
// Tuning of the level run: the level controller, the bird, gates and pipes, the HUD, defeat,
// flies and classic mode. One named constant per number, with its unit in the comment; a
// number that two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Level controller ----
inline constexpr double kScrollSpeed = 12;         // pixels per frame the world scrolls
inline constexpr double kScrollSpeedClassic = 9;   // ... in classic mode
inline constexpr double kFrameSeconds = 1.0 / 30;  // seconds the level clock loses per frame
inline constexpr double kClockEnd = -1.5;          // seconds: the time-out
inline constexpr double kDefeatMinClock = 1.25;    // seconds left below which a kill is no win
inline constexpr double kLowTimeWarning = 10;      // seconds left at the low-time sound
inline constexpr int kLowTimeSoundPriority = 90;
inline constexpr int kMusicFadeOutMs = 1500;  // the level music under the low-time sound
inline constexpr double kShakeMax = 20;       // pixels
inline constexpr double kShakeRest = 0.01;    // pixels: below this the shake stays
inline constexpr double kShakeEase = 8;       // 1/k of the way to rest per frame
inline constexpr double kFlashEase = 10;      // 1/k of the way to 0 per frame
inline constexpr double kShineSpeed = 4;      // pixels per frame, leftwards
// Hit reactions and texts.
inline constexpr int kFeathersMin = 2;  // feathers per hit: 2 to 4
inline constexpr int kFeathersSpread = 3;
inline constexpr int64_t kRedTintFrames = 5;
inline constexpr int64_t kScaredFrames = 20;
inline constexpr double kHalfTextShare = 0.5;     // of max_heart: the half-way text
inline constexpr double kHalfTextMinHearts = 2;   // ... shown only for birds this strong
inline constexpr double kSoCloseTextShare = 0.2;  // of max_heart: the so-close text
// Cows on the wheat field.
inline constexpr int64_t kCowEvery = 33;        // frames between chances
inline constexpr double kCowChance = 20;        // in 100
inline constexpr double kCowAheadX = 200;       // pixels beyond the view's right edge
inline constexpr double kCowAheadSpread = 240;  // pixels
inline constexpr double kCowAboveGround = 35;   // pixels
inline constexpr int kCowHeightSpread = 16;     // pixels
// Combo: 0.3 hearts or more lost within 60 frames.
inline constexpr double kComboThreshold = 0.3;          // hearts
inline constexpr double kComboExtendThreshold = 0.375;  // hearts, while a combo runs
inline constexpr int64_t kComboFrames = 90;
inline constexpr int64_t kComboAnnounceBelow = 10;  // frames left at or under which a combo is new
inline constexpr double kComboTextDx = 250;         // pixels right of the bird
inline constexpr double kComboTextDy = -200;        // pixels below the bird
inline constexpr int kComboSoundPriority = 80;
inline constexpr int64_t kComboTickEvery = 15;    // frames between combo damage ticks
inline constexpr double kSmokeSpacing = 30;       // pixels between puffs of the trail
inline constexpr double kSmokeBehind = 24;        // pixels behind the bird's heading
inline constexpr double kSmokeOldest = 28;        // start frame of the oldest puff
inline constexpr double kSmokeAgePerFrame = 1.5;  // start frames per frame of combo gone
// Tilt parallax.
inline constexpr double kTiltEase = 3;  // 1/k of the way per frame
inline constexpr double kTiltGainPhone = 0.7;
inline constexpr double kTiltGainTablet = 0.5;
inline constexpr double kTiltMaxReading = 0.999;
inline constexpr double kDolesAtLevelStart = 0.18;
inline constexpr double kDolesEase = 1.5;      // the difference divided by this per frame
inline constexpr double kDolesRestAngle = 13;  // degrees
inline constexpr double kAimTiltMax = 45;      // degrees with the finger at the view's top
inline constexpr double kPlantTilt = -50;      // degrees while a plant shooter is active
inline constexpr double kPlantTiltEase = 5;
inline constexpr double kNeutralEase = 50;  // the neutral angle follows 1/k per frame
inline constexpr double kYArany = 0.8;      // vertical parallax strength
// Level start.
inline constexpr double kRuvoStartDx = -64;  // pixels from the bird's station
inline constexpr double kRuvoStartY = 450;
inline constexpr double kBackgroundY = -42;
inline constexpr double kLowCloudsY = 550;
inline constexpr double kTopCloudsY = -117;
inline constexpr double kRearCloudsY = -38;
inline constexpr double kPyramidAheadX = 1000;  // pixels beyond the view's right edge
inline constexpr double kPyramidY = 750;
inline constexpr int kRuins = 6;                  // on level 1 for returning players
inline constexpr double kRuinsSpacing = 2.2 / 6;  // of the view width
inline constexpr double kRuinsDx = -100;
inline constexpr double kRuinsBelowGround = 106;
inline constexpr int kSlots = 17;
inline constexpr double kSlotSpacing = 148;  // pixels
inline constexpr double kSlotFirstX = -444;
inline constexpr double kSlotBelowGround = 130;
inline constexpr double kSlotTallView = 965;  // pixels: taller views lower the belt
inline constexpr double kSlotTallBase = 960;
inline constexpr double kSlotTallShare = 0.3;
inline constexpr int kFlyTimerExtra = 10;        // frames added to the first fly
inline constexpr double kFlyAheadOfGate = 525;   // pixels
inline constexpr double kClassicModeClock = 15;  // o_classic_mode's ido when OP makes it
// Frame-rate watch.
inline constexpr int kFpsWatchFrames = 30;
inline constexpr double kSlowFps = 25;
inline constexpr int64_t kFpsJudgeAfter = 10;  // measurements before the first judgement
inline constexpr int64_t kFpsRetryFrom = 7;    // measurements after a forgiven one
inline constexpr int64_t kPerformanceChances = 3;
inline constexpr int64_t kPerformanceMax = 4;
// End of frame.
inline constexpr double kBeltEase = 6;  // the belt relaxes 1/k of the way to rest
// Debug keys.
inline constexpr double kDebugClockStep = 1;    // seconds per frame with A held
inline constexpr double kDebugTiltStep = 0.05;  // per frame with up or down held
inline constexpr double kDebugShortClock = 3;   // seconds after S

// ---- The bird ----

// ---- Gates and pipes ----

// ---- Health bar, HUD and hit numbers ----

// Drawing depths: the foreground (fade, flash, clock) lies over everything of the level, the
// bar and the banners under it, the hit numbers under those (bigger numbers in front).
inline constexpr double kForegroundDepth = -1000;
inline constexpr double kHealthBarDepth = -900;
inline constexpr double kBannerDepth = -800;
inline constexpr double kHitNumberDepth = -100;

// Hit number.
inline constexpr double kHitNumberScatter = 20;            // pixels, either way in x and in y
inline constexpr double kHitNumberShownFactor = 1000;      // hearts to the value shown
inline constexpr double kHitNumberVanishScale = 0.4;       // gone once it shrinks to this
inline constexpr double kHitNumberFadeSpan = 0.6;          // scale over which it fades out
inline constexpr double kHitNumberPeakScale = 1.26;        // the swell's top, drawn as size 1
inline constexpr double kHitNumberGrowthPerValue = 0.001;  // bigger values draw bigger
inline constexpr double kHitNumberShadowOffset = 4;        // pixels right and down
inline constexpr double kHitNumberShadowAlphaCut = 0.7;

// Health bar.
inline constexpr double kHeartsPerBarNormal = 2.5;  // hearts in a full segment
inline constexpr double kHeartsPerBarEasy = 2;
inline constexpr double kHeartsPerBarHard = 3;
inline constexpr int kBarSegmentsMax = 3;
inline constexpr double kBarFullSegmentWidth = 400;  // pixels of a segment of hearth_per_bar hearts
inline constexpr double kBarSlideRange = 155;        // pixels between hidden and in place
inline constexpr double kBarHiddenY = -100;          // pixels from the view's top when hidden
inline constexpr double kBarFillEase = 7;            // the draining segment eases 1/7 a frame
inline constexpr double kBarHitFade = 12;            // hit flash eases 1/12 a frame to 0
inline constexpr double kBarHealFade = 16;           // heal glow eases 1/16 a frame to 0
inline constexpr double kBarShineStep = 0.0125;      // bar widths a frame (half in landscape)
inline constexpr double kBarShineRestart = 2;        // bar widths; sweeps on to ...
inline constexpr double kBarShineEnd = -1.5;         // ... this, then starts again
inline constexpr double kBarShineAlpha = 0.4;
inline constexpr double kBarShineInset = 8;       // pixels kept clear at the bar's ends
inline constexpr double kBarArtScale = 4;         // the bar's sprites are drawn 4x
inline constexpr int kBarEndCapFlipFrames = 5;    // the fill's end cap mirrors this often
inline constexpr double kBarHitArtPixels = 19;    // the flash covers this much of the end
inline constexpr double kBarFrameOutside = 64;    // pixels the frame reaches past the fill
inline constexpr double kBarFrameCapInside = 48;  // pixels of a frame cap over the fill
inline constexpr double kBarVisibleAlpha = 0.05;  // flash and glow drawn above this

// Foreground.
inline constexpr double kSlideInEase = 7;            // the bar's slide eases 1/7 a frame
inline constexpr double kClockSlideEase = 5;         // the clock's slide eases 1/5 a frame
inline constexpr double kClockHiddenY = 150;         // pixels below its place while hidden
inline constexpr double kClockTabletY = 14;          // pixels below its place on tablets
inline constexpr double kClockBlinkFrom = 10.25;     // seconds left
inline constexpr double kClockAlwaysWhiteBelow = 1;  // seconds left
inline constexpr double kTimeGlowInEase = 5;
inline constexpr double kTimeGlowOutEase = 10;
inline constexpr double kTimeGlowTurn = 2;  // degrees a frame
inline constexpr double kTimeGlowScale = 1.75;
inline constexpr double kTimeGlowVisibleAlpha = 0.05;
inline constexpr double kTimeGlowY = 66;       // pixels above the view's bottom
inline constexpr double kClockDigitsY = 114;   // pixels above the view's bottom
inline constexpr double kClockMinutesX = -88;  // pixels from the view's centre
inline constexpr double kClockSecondsX = 36;
inline constexpr double kClockSeparatorX = -48;
inline constexpr double kClockSeparatorDrop = 42;  // pixels below the digits' top
inline constexpr double kClockShadowOffset = 4;
inline constexpr double kClockShadowAlpha = 0.5;
inline constexpr double kSandGlassX = 126;        // pixels from the view's centre
inline constexpr double kSandGlassY = 60;         // pixels above the view's bottom
inline constexpr int kSandGlassFrames = 6;        // full (0) to empty (5)
inline constexpr double kScreenArtHeight = 1175;  // pixels; black below on taller views
inline constexpr double kFlashArtWidth = 640;     // pixels; stretched to the view's width
inline constexpr double kFlashVisibleAlpha = 0.01;
inline constexpr double kFadeStartTime = -0.75;  // seconds left when the fade begins
inline constexpr double kFadeRate = 1.5;         // opacity per second past that
inline constexpr double kStarCountNumberX = 30;  // pixels right of the view's centre
inline constexpr double kStarCountNumberY = 10;  // pixels below the bar's top
inline constexpr double kStarCountShadowOffset = 3;
inline constexpr double kStarCountShadowAlpha = 0.4;

// Banners and signs.
inline constexpr double kBannerStartAlpha = 4.5;       // above 1: shown at full opacity
inline constexpr double kBannerFade = 0.1;             // opacity a frame
inline constexpr double kBannerComboFade = 1.0 / 30;   // more a frame while a fruit combo shows
inline constexpr double kBannerFallAccel = 2;          // pixels a frame, each frame
inline constexpr double kBannerY = 175;                // pixels below the view's top
inline constexpr double kHalfWayPieceGap = 256;        // pixels between the two pieces
inline constexpr double kMissedHighAboveGround = 200;  // pixels: the high picture above this
inline constexpr int kMissedFadeInFrames = 30;
inline constexpr double kMissedEase = 5;
inline constexpr double kMissedGoneAlpha = 0.05;
inline constexpr double kStunnedAbove = 40;  // pixels above the bird
inline constexpr double kStunnedScale = 1.2;
inline constexpr int kStunnedFrameTime = 3;      // frames per frame of the spinning stars
inline constexpr double kStartMarkerFade = 0.2;  // opacity a frame, from 3

// ---- Defeat ----

}  // namespace pp::tuning
