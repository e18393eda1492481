#pragma once
// Tuning of the level run: the level controller, the bird, gates and pipes, the HUD, defeat,
// flies and classic mode. One named constant per number, with its unit in the comment; a
// number that two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Level controller ----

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
