#pragma once
// Tuning of the menus: main menu, map, panels, pause, lose, win, bonus level, options,
// achievements, splash. One named constant per number, with its unit in the comment; a number that
// two places need lives here, never as a literal in both.
#include <cstdint>

#include "shell/tuning.h"  // the map position's limits

namespace pp::tuning {

// ---- Main menu and the level intro ----

inline constexpr int64_t kMenuAutostart = 1000;  // menu_autostart that runs the intro at once
inline constexpr double kMenuClockStart = 14;    // the menu clock while it waits
inline constexpr double kFrameMicros = 1000000.0 / 30;  // microseconds of one frame at 30 fps
inline constexpr double kMenuItemTimeStep = 1.3;        // item_time per frame (tutorial item pulse)
inline constexpr double kMenuBirdAboveGround = 65;      // pixels: the bird hovers this high
inline constexpr double kMenuLayoutWidth = 640;         // pixels: the width the layout is made for
inline constexpr double kMenuBirdFollow = 30;  // frames: the bird eases 1/30 to its tutorial place
inline constexpr double kMenuStarcountGone = -200;  // pixels: the star counter's way out
inline constexpr double kMenuStarcountEase = 10;    // frames: it moves 1/10 of the way
inline constexpr double kMenuWordOffscreen = 3020;  // pixels: where the three words wait
inline constexpr double kMenuWordHidden = 1640;     // pixels: the words while a bonus set-up runs
inline constexpr double kMenuWordEase = 5;          // the words move 1/5 of the way per frame
inline constexpr double kMenuWordNudge = 12;        // pixels right of the centre they stop at
inline constexpr double kMenuWordY = 350;           // pixels below the view's top
inline constexpr double kMenuPlateHidden = -300;    // pixels: the level plate above the view
inline constexpr double kMenuPlateShown = -12;      // pixels: ... dropped into view
inline constexpr double kMenuPlateGone = -270;      // pixels: ... on its way out
inline constexpr double kMenuPlateEase = 7;         // it moves 1/7 of the way per frame
inline constexpr double kMenuPlateNumberY = 82;     // pixels from the plate's top to its number
inline constexpr double kMenuPlateNumberScale = 1.5;
inline constexpr double kMenuShadowOffset = 4;  // pixels: the black copy of the number
inline constexpr double kMenuShadowAlpha = 0.4;
inline constexpr double kMenuLogoY = 134;              // pixels: the logo's centre below the top
inline constexpr double kMenuLogoFadeLength = 250;     // pixels of eltolas_y until the logo is gone
inline constexpr double kMenuLogoParallaxDepth = -20;  // the logo's tilt-parallax depth
inline constexpr double kMenuArtScale = 4;             // the menu art is drawn at 4x
inline constexpr double kMenuIntroSpeed = 2;           // eltolas_y grows by this times the clock

// The timeline of the intro, in menu-clock units (thirtieths of a second of real time).
inline constexpr int kIntroBonusSetup = 15;
inline constexpr int kIntroCountdown = 16;
inline constexpr int kIntroMusic = 17;
inline constexpr int kIntroReady = 30;
inline constexpr int kIntroSteady = 60;
inline constexpr int kIntroGo = 90;
inline constexpr int kIntroBlinkFirst = 101;  // the third word blinks on every 3rd value
inline constexpr int kIntroBlinkLast = 134;
inline constexpr int kIntroBlinkPeriod = 3;
inline constexpr int kIntroTutorials = 125;
inline constexpr int kIntroEnd = 140;  // the level begins from here once no tutorial runs

// Sounds.
inline constexpr int kCountdownPriority = 50;
inline constexpr int kBirdsingPriority = 75;
inline constexpr int kMenuButtonPriority = 50;
inline constexpr int kTutorialThemePriority = 90;
inline constexpr int kLevelMusicPriority = 100;
inline constexpr int kBirdsingIntroFadeMs = 1000;  // the song fades out as the countdown starts
inline constexpr int kBirdsingStartFadeMs = 500;   // ... and when start is tapped
inline constexpr int kTutorialThemeFadeMs = 3000;

// The start button: its area in view pixels, centred on the view and below the ground line.
inline constexpr double kStartButtonW = 350;
inline constexpr double kStartButtonH = 140;
inline constexpr double kStartButtonBelowGround = 49;  // pixels below GROUND_Y
inline constexpr double kStartButtonCompanionX = 320;  // pixels: the art's right half
// Its flash: a cycle of 154 frames; the opacity rises over the first 7 and falls after 15.
inline constexpr double kFlashStart = -25;
inline constexpr double kFlashCycle = 154;
inline constexpr double kFlashRiseUntil = 7;
inline constexpr double kFlashFallAfter = 15;
inline constexpr double kFlashAlphaStep = 1.0 / 7;
inline constexpr double kFlashLastFrame = 21;

// The classic-mode tilt gesture: armed above, then held below for more than 30 frames.
inline constexpr double kClassicArmTilt = 0.25;
inline constexpr double kClassicTriggerTilt = -0.35;
inline constexpr int64_t kClassicHoldFrames = 30;

// Analytics: a tutorial shorter than this many whole seconds is not reported.
inline constexpr int64_t kTutorialTimeMinSeconds = 1;

// ---- The menu's companions ----

inline constexpr double kTutorialButtonW = 400;  // pixels: its area
inline constexpr double kTutorialButtonH = 52;
inline constexpr double kTutorialButtonViewShare = 0.6;    // between the view's bottom ...
inline constexpr double kTutorialButtonBelowGround = 124;  // ... and this far below GROUND_Y
inline constexpr double kRaysY = 356;                      // pixels below the view's top
inline constexpr double kRaysTurn = 2.0 / 3;               // degrees per frame
inline constexpr double kRaysAlpha = 0.65;
inline constexpr double kRaysFadeStep = 1.0 / 45;    // opacity per frame once told to fade
inline constexpr double kRaysDepth = 10;             // just behind the bird
inline constexpr double kMenuFadeStep = 1.0 / 15;    // the fade to black: opacity per frame
inline constexpr int kMusicStartAfterTutorial = 90;  // frames

// Draw order in the screen pass: the rays behind the menu, the fades in front of everything.
inline constexpr double kMenuDepth = -200;
inline constexpr double kMenuFadeDepth = -100000;

// ---- Level-select map ----

inline constexpr double kMapPageWidth = 444;   // pixels between pages
inline constexpr int64_t kMapFirstPage = -10;  // pages: below 0 and above 12 scenery only
inline constexpr int64_t kMapLastPage = 22;
inline constexpr int64_t kMapLastLevel = 12;
inline constexpr int64_t kMapSocialPage = 13;  // the page after the last level
inline constexpr int64_t kMapNoLockedLevel = 99999;
// The play line: view top + view height - 300 - (view height - 960) / 176 * 50.
inline constexpr double kMapPlayLineAboveBottom = 300;
inline constexpr double kMapPlayLineRefHeight = 960;
inline constexpr double kMapPlayLineSlope = 50.0 / 176;
inline constexpr double kMapFadeInStart = 1.3;    // the opening overlay: covered for ~5 frames
inline constexpr double kMapFadeStep = 1.0 / 15;  // both overlays, opacity per frame
inline constexpr double kMapOverlayMinAlpha = 0.05;
inline constexpr int kMapOpeningDelay = 2;  // frames until the opening step
// Swipes: the throw is 7 frames of the finger's speed, scaled so it is as long on every screen.
inline constexpr double kMapFlickFrames = 7;
inline constexpr double kMapFlickPixels = 85;       // at 0.42 inch ...
inline constexpr double kMapFlickInches = 0.42;     // ... of finger travel
inline constexpr double kMapFingerEase = 1.5;       // view_acc moves 2/3 of the way per frame
inline constexpr double kMapDragHeldDivisor = 3;    // the pages follow a third of the finger
inline constexpr double kMapDragBeyondDivisor = 2;  // ... half beyond the ends
inline constexpr double kMapDragHeldReturn = 4;     // 1/4 back to the held place per frame
inline constexpr double kMapGlideEase = 6;          // 1/6 of the way to the target per frame
inline constexpr double kMapGlideAccel = 0.0125;    // roll speed growth: this + speed / 80
inline constexpr double kMapGlideAccelShare = 80;
inline constexpr double kMapGlideHeldReturn = 1.5;  // 2/3 back to the held place per frame
// Arrows.
inline constexpr int64_t kMapArrowPreferAfter = 90;  // frames without a swipe: vote for arrows
inline constexpr double kMapArrowFadeStep = 1.0 / 11;
inline constexpr double kMapArrowInches = 0.35;   // strip width on a 4.7-inch phone
inline constexpr double kMapArrowArtWidth = 20;   // art pixels
inline constexpr double kMapArrowY = 0.6;         // share of the play line
inline constexpr double kMapExtraSizeFrom = 4.7;  // inches of diagonal
inline constexpr double kMapExtraSizePer = 4;
inline constexpr double kMapExtraSizeMax = 2;
inline constexpr double kMapArrowStopRoll = 0.5;  // an arrow step stops a faster glide
// The hold, the tick and the idle nudge.
inline constexpr int64_t kMapHoldQuiet = 35;  // frames the tick stays silent after a hold
inline constexpr int64_t kMapIdleFrames = 120;
inline constexpr int kMapClickPriority = 60;
inline constexpr int kMapClassicRestartDelay = 19;  // frames from the gesture to classic mode
// Shake.
inline constexpr double kMapShakeEase = 8;
inline constexpr double kMapShakeMin = 1.5;
// Tilt parallax.
inline constexpr double kMapTiltGainTablet = 0.5;
inline constexpr double kMapTiltGainPhone = 0.7;
inline constexpr double kMapTiltEase = 3;
inline constexpr double kMapTiltMax = 0.999;
inline constexpr double kMapDolesGain = 0.8;
inline constexpr double kMapDolesStart = 0.18;
inline constexpr double kMapTiltNeutralEase = 50;
inline constexpr double kMapPageTiltShare = 0.75;  // a page's tilt per page from the centre
inline constexpr double kMapPageTiltLandscape = 1.2;
inline constexpr double kMapPageTiltPortrait = 2.5;
// The bonus lock.
inline constexpr double kMapBonusLockSoundAbove = 0.35;
inline constexpr double kMapBonusLockEase = 10;
inline constexpr double kMapBonusOpenSoundBelow = 0.2;
inline constexpr double kMapBonusOpenStep = 1.0 / 30;
// Music and sounds.
inline constexpr int kMapMusicPriority = 99;
inline constexpr int kMapMusicFadeMs = 500;
inline constexpr int kMapButtonPriority = 50;
inline constexpr int kMapBonusLockPriority = 50;
// Drawing: the belt.
inline constexpr double kMapBoxSpacing = 148;
inline constexpr double kMapBeltScroll = 14.0 / 12;  // of the pages' speed
inline constexpr double kMapBeltOffset = 7400;
inline constexpr double kMapBeltSag = 55;
inline constexpr double kMapBoxHalf = 71;
inline constexpr double kMapLidLift = 22;
inline constexpr double kMapLidTilt = 18;
inline constexpr double kMapLidSagShare = 10;
inline constexpr double kMapLidSagMin = -5;
inline constexpr double kMapBeltDepth = -70;
inline constexpr double kMapArtScale = 4;
// The near clouds and the sky above them.
inline constexpr double kMapNearCloudTile = 640;
inline constexpr double kMapNearCloudOffset = 6400;
inline constexpr double kMapNearCloudY = 0.09;  // share of the play line, then 50 up
inline constexpr double kMapNearCloudUp = 50;
inline constexpr double kMapNearCloudDepth = -65;
inline constexpr const char* kMapSkyColour = "#3e799d";
// The counter.
inline constexpr double kMapCounterX = 30;  // pixels right of the centre
inline constexpr double kMapCounterY = 10;
inline constexpr double kMapCounterShadow = 3;
inline constexpr double kMapCounterShadowAlpha = 0.4;
// The background's layers: art scale, tile width, scroll share, offset, drift, tilt depth.
inline constexpr double kMapHillsY = 0.17;
inline constexpr double kMapMidCloudsY = 0.66;
inline constexpr double kMapMidCloudsUp = 20;
inline constexpr double kMapHighCloudsY = 0.12;
inline constexpr double kMapLayerLeft = 200;  // rows start this far left of the view
inline constexpr double kMapHazeLine = 0.86;  // share of the play line: the haze meets the soil
// The play transition.
inline constexpr double kMapFadeOutStep = 1.0 / 30;
inline constexpr double kMapFadeOutEdgeScale = 5;
// Draw order: the background, the pages' scenery, the pages, the map, the overlay.
inline constexpr double kMapBackDepth = 300;
inline constexpr double kMapSceneryDepth = 200;
inline constexpr double kMapPageDepth = 100;
inline constexpr double kMapDepth = 0;
inline constexpr double kMapOverlayDepth = -100000;

// ---- Lose menu ----

inline constexpr double kLooseSecondsPerFrame = 1.0 / 30;  // ido grows by this each frame
inline constexpr double kLooseBlackSeconds = 1;            // the screen stays black this long
inline constexpr double kLooseFadeInPerSecond = 2;  // then the menu comes up over half a second
inline constexpr double kLooseFadeStep = 1.0 / 15;  // the closing fades: opacity per frame
inline constexpr double kLooseFadeOutStart = 0.01;  // fade_out_alp once back-to-menu is chosen
inline constexpr double kLooseMenuDepth = -10000;   // the menu's buttons and overlays, in front
inline constexpr double kLooseRetryDepth = -10001;  // the retry fade, in front of the menu
inline constexpr double kLooseBoardDepth = 10;      // the background behind the boxes
inline constexpr double kLooseBoxDepth = -30;       // the boxes: a little tilt parallax
inline constexpr double kLooseFadeMargin = 100;     // pixels the retry fade reaches past the view
inline constexpr int kLooseButtonPriority = 50;

// The buttons, centred horizontally on their reference lines above the view's bottom edge.
inline constexpr double kLooseRetryAboveBottom = 200;  // pixels: yyretry
inline constexpr double kLooseBackAboveBottom = 50;    // pixels: yy4
inline constexpr double kLooseRetryW = 400;            // pixels: press and release area
inline constexpr double kLooseRetryH = 120;
inline constexpr double kLooseBackW = 380;
inline constexpr double kLooseBackPressTop = 70;    // pixels above yy4
inline constexpr double kLooseBackPressH = 120;     // pixels down from there
inline constexpr double kLooseBackReleaseTop = 50;  // the release area is smaller
inline constexpr double kLooseBackReleaseH = 100;
inline constexpr double kLooseBackArtRaise = 12;  // pixels the back button's art sits above
inline constexpr double kLooseTitleShare = 0.2;    // share of the view height: the headline
inline constexpr double kLooseReasonBelow = 100;   // pixels from the headline to what happened
inline constexpr double kLooseFgShadeShare = 0.35;  // the shade over the lowest part of the view

// The belt of letter boxes.
inline constexpr int kLooseBoxes = 19;
inline constexpr double kLooseBoxSpacing = 116;     // pixels between boxes
inline constexpr double kLooseFirstBoxX = -348;     // pixels: box i sits at 116 i - 348
inline constexpr int64_t kLooseFirstLetter = 5;     // the "o" of "over"
inline constexpr double kLooseBoxSpeed = 6;         // pixels per frame to the left
inline constexpr double kLooseBoxGone = 232;        // pixels left of the view: wraps around
inline constexpr double kLooseWaveLine = 0.55;      // share of the view height: create_y
inline constexpr double kLooseWaveLength = 1250;    // pixels
inline constexpr double kLooseWaveHeight = 20;      // pixels
inline constexpr double kLooseWaveSpeed = 15;       // pixels per frame along the belt
inline constexpr double kLooseLidTilt = 18;         // dont_y per unit of doles
inline constexpr double kLooseLidRest = 26;         // pixels the lid stands off at rest
inline constexpr double kLooseLidWave = 7.0 / 55;   // ... less per pixel above the line
inline constexpr double kLooseBoxDrawnRight = 100;  // pixels past the view still drawn
inline constexpr double kLooseLetterX = 58;         // pixels from the box's x to its letter
inline constexpr double kLooseLetterShadeDown = 4;  // pixels below y - dont_y / 2: the tinted copy
inline constexpr double kLooseArtScale = 4;         // pixel art at 4x

// The background behind the boxes.
inline constexpr double kLooseTileSpacing = 104;     // pixels; also the wrap of xx
inline constexpr double kLooseTileSpeed = 4.5;       // pixels per frame
inline constexpr int kLooseExtraTiles = 3;           // tiles beyond those that fit
inline constexpr double kLooseWallBelowMiddle = 30;  // pixels the upper wall reaches past half
inline constexpr double kLooseShadowX = 16;          // pixels: the boxes' shadows on the wall
inline constexpr double kLooseShadowY = -25;
inline constexpr double kLooseLowerWallTop = 160;    // pixels above half the view height
inline constexpr double kLooseLowerWallBottom = 30;  // pixels below the wave line
inline constexpr double kLooseLowerWallAlpha = 0.7;

// ---- Level panels and the win sequence ----
inline constexpr double kPanelArtScale = 4;        // the panels' pixel art is drawn at 4x
inline constexpr double kPageWidth = 444;          // pixels between pages
inline constexpr int64_t kLastMapLevel = 12;       // max_level_number
inline constexpr double kPanelDepth = -50;         // in front of the map's background layers
inline constexpr double kBoardRaisedShare = 0.48;  // of the view height: the raised board's line
inline constexpr double kBoardBelowPlay = 200;     // pixels: the resting board below the play line
inline constexpr double kBoardEase = 7;            // the board moves 1/7 of the way per frame
inline constexpr double kGlowInEase = 7;
inline constexpr double kGlowOutEase = 4.5;
inline constexpr double kGlowAfterWin = 0.6;
inline constexpr double kUnlockBoardDrop = 400;  // pixels: the unlocking board waits this low
inline constexpr double kUnlockBoardEase = 6;
inline constexpr double kOpenLockDepth = -150;  // an open level's flattened scenery
inline constexpr double kLockedLockDepth = -30;
inline constexpr double kLockDepthStep = 3;  // per frame, toward the open depth
inline constexpr double kBonusOpenLockDepth = -60;
inline constexpr double kBonusLockDepthEase = 10;
inline constexpr double kBonusRaysTurn = 1.5;  // degrees per frame
inline constexpr double kBonusStarsFall = 5;   // pixels per frame
inline constexpr double kTiltPerPageLandscape = 0.75 * 1.2;
inline constexpr double kTiltPerPagePortrait = 0.75 * 2.5;
inline constexpr double kHintFrames = 45;  // three blinks
inline constexpr double kHintBlinkPeriod = 15;
inline constexpr double kHintBlinkOn = 7;
inline constexpr double kBadgeEase = 5;
inline constexpr double kLockPlateGlyph = 47;    // pixels: one glyph of the plate's font, spaced
inline constexpr double kLockPlateTextUp = 50;   // pixels: the lock plate's text above its centre
inline constexpr double kBoardSideTimeY = 22;    // pixels below the board's centre: side times
inline constexpr double kBoardMiddleTimeY = 6;   // ... the middle star's time
inline constexpr double kMoreStarsCountUp = 44;  // pixels above the sign's centre: the count
inline constexpr double kEmptySocketAlpha = 0.5;  // an unwon star's socket on the record board
inline constexpr double kBadgeX = 112;  // pixels: the badge sits on the play button's corner
inline constexpr double kBadgeY = -44;
inline constexpr double kTitleLine = 0.18;     // of the play line, below the view's top
inline constexpr double kPageLockLine = 0.65;  // of the play line: the lock, its pieces, shine
inline constexpr double kBonusPageLine = 0.6;  // the bonus page's bird and countdown
// The unlock sequence, frames.
inline constexpr int kUnlockWait = 30;  // from the glide's start to the burst
inline constexpr int kUnlockWaitAfterBonus = 60;
inline constexpr int kUnlockOpenAfter = 45;  // from the burst to the open level
inline constexpr int kAdAfterUnlock = 30;
inline constexpr double kUnlockFlipFrames = 7;  // each half of the button's flip
inline constexpr double kLockPieceSpeed = 10;   // pixels per frame
inline constexpr double kLockPieceSpin = 5;     // degrees per frame, either way
inline constexpr double kLockPieceFadeStep = 0.05;
inline constexpr double kLockStarGrowth = 0.025;  // size per frame
inline constexpr double kLockStarFadeStep = 1.0 / 15;
inline constexpr double kShineTurn = 2;  // degrees per frame
inline constexpr double kShineScale = 0.4;
inline constexpr double kShineFadeStep = 1.0 / 15;
// Buttons: areas in view pixels around the play line.
inline constexpr double kPlayButtonW = 268;
inline constexpr double kPlayButtonH = 96;
inline constexpr double kLockButtonW = 332;
inline constexpr double kPortraitButtonShift = 66;  // pixels per page from the centre, at most 1
inline constexpr double kPortraitBoardShift = 95;
inline constexpr double kPortraitBoardShiftWide = 70;  // from a view 700 pixels wide
inline constexpr int kMenuMusicFadeMs = 500;
inline constexpr int kStartButtonPriority = 50;
inline constexpr int kLockedPriority = 50;
inline constexpr int kUnlockPriority = 60;
// The win: the fade to white, then the stars presented.
inline constexpr double kWinFadeStep = 1.0 / 15;
inline constexpr int kWinJinglePriority = 90;
inline constexpr int kStarsPriority = 85;
inline constexpr int kStarsDownPriority = 60;
inline constexpr double kStarFadeInEase = 5;
inline constexpr double kStarGravity = 0.05;  // lift per frame per frame
inline constexpr double kStarTiltEase = 7;
inline constexpr double kStarLift = 40;         // pixels at lift 1
inline constexpr double kStarLiftGrowth = 0.3;  // extra size at lift 1
inline constexpr double kStarTiltMin = 10;      // degrees
inline constexpr double kStarTiltSpread = 5;
inline constexpr double kStarSpacing = 20;  // frames of the clock between stars
inline constexpr double kStarShake = 7;     // star i shakes the map with 7 + i pixels
inline constexpr double kBoardRestedAt = 0.98;

}  // namespace pp::tuning
