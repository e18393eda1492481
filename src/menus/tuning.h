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

// Desktop: a second back key within this many frames of the first quits from the title (the
// question stays on screen as long).
inline constexpr int kQuitConfirmFrames = 90;
inline constexpr const char* kQuitQuestion = "Press Escape again to quit";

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
inline constexpr double kBoardHalfHeight = 72;     // pixels: the board's art, 36 rows at 4x, halved
inline constexpr double kBoardBottomMargin = 48;   // pixels left below the board in the view
inline constexpr double kBoardClearOfPlay = 150;   // pixels: the raised resting line's least drop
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
inline constexpr double kBadgeX = 112;  // pixels: the badge sits on the play button's corner,
inline constexpr double kBadgeY = -68;  // over its top edge, clear of the word PLAY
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

// ---- The link button on the page after the last level ----
inline constexpr double kLinkTypeDraw = 1.99;  // below 1: the social page
inline constexpr double kLinkWideView = 700;   // pixels: from here the narrower board shift
inline constexpr double kLinkAboveBoard = 75;  // pixels above the page's star board
inline constexpr double kLinkButtonH = 112;    // pixels (28 art pixels at 4x)
inline constexpr double kLinkArtScale = 4;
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

// ---- Pause menu and the level's corner buttons ----

inline constexpr double kPauseMenuDepth = -20000;     // in front of everything the level draws
inline constexpr double kCornerButtonDepth = -1500;   // in front of the level's foreground
inline constexpr double kPauseQuitLine = 0.06;        // shares of the view height below its top:
inline constexpr double kPauseTitleLine = 0.18;       //   the quit button, the title,
inline constexpr double kPauseStatLine = 0.52;        //   the statistics board
inline constexpr double kPauseContinueLine = 0.89;    //   and the continue button
inline constexpr double kPauseContinueW = 396;        // pixels: the continue button's area
inline constexpr double kPauseContinueAbove = 56;     //   from 56 above its line
inline constexpr double kPauseContinueH = 100;        //   to 44 below it
inline constexpr double kPauseQuitW = 340;            // pixels: the quit button's area,
inline constexpr double kPauseQuitH = 80;             //   centred on its line
inline constexpr int kPauseContinueFrames = 4;        // frames from continue to the resumed level
inline constexpr int kPauseBackFrames = 1;            // ... from the back key
inline constexpr double kPauseFadeStep = 0.05;        // the quit fade's opacity per frame
inline constexpr double kPauseFadeStart = 0.001;
inline constexpr double kPauseArtScale = 4;           // the board's art is drawn 4x
inline constexpr double kPauseStatBoardUp = 232;      // pixels: the board above its line
inline constexpr double kPauseStatBoardDown = 280;    // ... and below it, at scale 1
inline constexpr double kPauseTitleHalf = 40;         // pixels: half the title's height
inline constexpr double kPauseStatGap = 8;            // pixels kept clear above and below it
inline constexpr double kPauseStatIconX = 214;        // pixels: outer columns from the middle
inline constexpr double kPauseStatIconX2 = 70;        // ... and inner columns
inline constexpr double kPauseStatIconUp = 115;       // pixels above the line: the top icons
inline constexpr double kPauseStatNumberUp = 20;      // ... their numbers
inline constexpr double kPauseStatIconDown = 110;     // pixels below the line: the bottom icons
inline constexpr double kPauseStatNumberDown = 205;   // ... their numbers
inline constexpr double kPauseZeroAlpha = 0.3;        // a counter still at 0: a faint silhouette
inline constexpr double kPauseShadowAlpha = 0.3;      // the numbers' black copy
inline constexpr double kPauseShadowOffset = 4;       // pixels down and right
inline constexpr double kPauseDigitsFull = 3;         // numbers up to 3 digits at full size
inline constexpr int kPauseButtonPriority = 90;

inline constexpr double kCornerButtonSize = 96;       // pixels: the square press area
inline constexpr double kCornerButtonInset = 36;      // pixels from the view's side
inline constexpr double kCornerButtonDown = 44;       // pixels below the view's top
inline constexpr double kCornerButtonRestAlpha = 0.26;
inline constexpr double kCornerButtonEase = 4;        // frames: 1/4 of the way per frame
inline constexpr double kCornerButtonScale = 4;

// ---- Options panel ----

inline constexpr double kOptionsDepth = -300000;      // in front of every menu
inline constexpr double kOptionsRowH = 104;           // pixels: one row
inline constexpr double kOptionsOpenAbove = 312;      // pixels: the open panel's sound row above the bottom
inline constexpr double kOptionsHiddenBelow = 114;    // pixels below the bottom while closed
inline constexpr double kOptionsParked = 1000;        // pixels below the bottom while parked
inline constexpr double kOptionsEase = 6;             // frames: 1/6 of the way per frame
inline constexpr double kOptionsMenuCorner = 64;      // pixels: the main menu's options corner
inline constexpr double kOptionsArtScale = 4;
inline constexpr int kOptionsBlurPasses = 4;
inline constexpr int kOptionsButtonPriority = 90;

// ---- Bonus level: the variant ----
inline constexpr int kBonusDraws = 30;                  // draws before the bomb's last chance
inline constexpr double kBonusWeaponDraw = 4.99;        // floor(random(4.99)): weapon 4 is rarer
inline constexpr double kBonusVariantDraw = 2.9999;     // floor(random(2.9999)): variant 0 to 2
inline constexpr double kBonusDefaultSeconds = 60;      // the clock when no variant sets one
inline constexpr double kBonusFlySeconds = 5;           // seconds between flies in a fly variant
inline constexpr int64_t kBonusTypeWeaponFactor = 100;  // bonus_type_id = 100 x weapon + variant
inline constexpr const char* kBonusWeaponWaiting = "waiting";  // a weapon not earned yet
inline constexpr const char* kBonusWeaponEarned = "menu";      // earned, not yet announced
inline constexpr const char* kBonusWeaponAnnounced = "ready";  // announced on the map

// ---- Achievements board ----
inline constexpr double kAchievementDepth = -110000;  // over the map's overlays
inline constexpr double kAchievementShadeDepth = -105000;
inline constexpr double kAchievementSlotEase = 10;      // y moves 1/10 of the way to its slot
inline constexpr double kAchievementBob = 5;            // pixels
inline constexpr double kAchievementBobs = 2;           // bobs in its six seconds
inline constexpr int64_t kAchievementStayFrames = 180;  // frames up before it sinks
inline constexpr int64_t kAchievementLifeFrames = 210;  // frames before it goes
inline constexpr double kAchievementRiseEase = 9;
inline constexpr double kAchievementSinkEase = 20;
inline constexpr double kAchievementDownSoundBelow = 0.1;  // plus_y below which it sounds leaving
inline constexpr double kAchievementGap = 12;              // pixels between slots
inline constexpr double kAchievementAboveBottom = 16;      // pixels above the view's bottom
inline constexpr double kAchievementHiddenDepth = 5;       // slots' heights below when hidden
inline constexpr int kAchievementTapDelay = 2;             // frames from the tap to its effect
inline constexpr int kAchievementSoundPriority = 60;
inline constexpr double kAchievementShadeEase = 10;
inline constexpr double kAchievementShadeGone = 0.05;
inline constexpr double kAchievementShadeScale = 4;  // times the art's height
inline constexpr double kAchievementShadeAlpha = 0.44;

// ---- Bonus level: the slot machine ----
inline constexpr int kBonusFirstFlyCheck = 10;         // frames after menu clock 15: the fly timer
inline constexpr double kBonusMachineDepth = -1100;    // in front of the level's foreground
inline constexpr double kBonusMachineTiltDepth = -20;  // its tilt shift, as a depth
inline constexpr int kBonusDollars = 10;               // dollar signs along the ground
inline constexpr double kBonusDollarAhead = 500;       // pixels beyond the view's right edge
inline constexpr double kBonusDollarSpacing = 414;     // pixels
inline constexpr double kBonusDollarBelowGround = 15;  // pixels below GROUND_Y
inline constexpr int kReelSymbols = 6;                 // symbols on a reel's art strip
inline constexpr double kReelStartA = 8.245;           // reel positions past the weapon's offset
inline constexpr double kReelStartB = 10.245;
inline constexpr double kReelStartC = 12.245;
inline constexpr double kReelFramesPerSymbol = 3;  // a spinning reel turns 1/3 symbol a frame
inline constexpr double kReelStopFrames = 55;      // the elastic stop's length
inline constexpr int64_t kReelBlurredUntil = 5;    // stop-counter frames drawn blurred
inline constexpr double kReelSymbolCols = 29;      // art pixels of one symbol
inline constexpr double kReelSymbolRows = 46;
inline constexpr double kReelALeft = 190;           // pixels left of the centre: reel A's edge
inline constexpr double kReelBLeft = 58;            // ... reel B's
inline constexpr double kReelCLeft = 74;            // pixels right of the centre: reel C's edge
inline constexpr double kReelTopAboveMachine = 92;  // pixels above the machine's centre
inline constexpr double kMachineFrameAbove = 12;    // pixels: the glass frame over the reels
inline constexpr double kMachineScale = 4;
inline constexpr double kMachineHidden = -300;     // pixels: above the view
inline constexpr int64_t kMachineDropStart = 45;   // the drop's clock origin
inline constexpr int64_t kMachineDropFrom = 46;    // the drop and wobble run from ...
inline constexpr int64_t kMachineDropUntil = 239;  // ... to this clock
inline constexpr double kMachineDropFrames = 55;
inline constexpr double kMachineDropHeight = 280;   // pixels below the view's top
inline constexpr double kMachineWobbleDecay = 0.9;  // amplitude factor per frame
inline constexpr double kMachineWobblePeriod = 15;  // frames
inline constexpr double kMachineKick = 15;          // pixels: a reel's stop kicks the wobble
inline constexpr int64_t kMachineRiseFrom = 241;
inline constexpr double kMachineRiseEase = 7;
inline constexpr int64_t kBannerIn = 1;  // clocks of the machine's timeline
inline constexpr int64_t kBannerOut = 30;
inline constexpr int64_t kMachineIn = 45;
inline constexpr int64_t kRollUntil = 133;
inline constexpr int64_t kWaitStart = 112;  // waiting for STOP loops 112 to 130
inline constexpr int64_t kWaitEnd = 130;
inline constexpr int64_t kReelsStop = 134;  // reel A's stop begins; B 30, C 60 later
inline constexpr int64_t kReelBKick = 164;
inline constexpr int64_t kReelCKick = 194;
inline constexpr int64_t kBonusGameStart = 270;
inline constexpr int64_t kRollRepeat = 10;  // frames between roll sounds
inline constexpr double kBonusBannerEase = 5;
inline constexpr double kBonusBannerY = 350;    // pixels below the view's top
inline constexpr double kStopStartShare = 1.5;  // STOP's x as a share of the view's width
inline constexpr double kStopShownShare = 0.5;
inline constexpr double kStopGoneShare = -0.5;
inline constexpr double kStopEase = 8;
inline constexpr double kStopAreaW = 320;  // pixels: STOP's press area
inline constexpr double kStopAreaH = 180;
inline constexpr double kStopHalfWidth = 80;   // pixels: half the drawn button
inline constexpr double kHandNearCentre = 10;  // pixels: STOP counts as in the middle
inline constexpr double kHandEase = 7;
inline constexpr double kHandBobAbove = 0.8;  // opacity from which the hand bobs
inline constexpr double kHandBobPeriod = 30;  // frames
inline constexpr double kHandAboveStop = 58;  // pixels
inline constexpr double kHandDrop = 100;      // pixels lower while faded out
inline constexpr double kHandBob = 15;        // pixels
inline constexpr int kBonusSoundPriority = 90;
inline constexpr int kBonusMusicPriority = 100;

// ---- Bonus level: the loss and the bonus star's flight ----
inline constexpr int64_t kBonusLossWait = 45;  // frames before the black fade
inline constexpr double kBonusLossFadeStep = 1.0 / 15;
inline constexpr double kBonusLossDepth = -100000;     // over the level, as the overlays
inline constexpr double kBonusFlightDepth = -1500000;  // in front of the map and its overlays
inline constexpr int kBonusFlightSwellFrames = 60;     // frames over the page before the flight
inline constexpr int kBonusFlightFrames = 35;          // frames of flight to the counter
inline constexpr int kBonusFlightLingerFrames = 60;    // frames of the white fading out
inline constexpr double kBonusFlightPageClock = -2;    // level 0's page clock while it flies
inline constexpr double kBonusFlightFadeIn = 10;
inline constexpr double kBonusFlightBigSize = 5;
inline constexpr double kBonusFlightSwellEase = 8;
inline constexpr double kBonusFlightSmallSize = 3;
inline constexpr double kBonusFlightShrinkEase = 9;
inline constexpr double kBonusFlightTargetLeft = 58;      // pixels left of the view's centre
inline constexpr double kBonusFlightTargetBelowTop = 34;  // pixels below the view's top
inline constexpr double kBonusFlightShadeEase = 7;
inline constexpr double kBonusFlightXEase = 12;
inline constexpr double kBonusFlightYEase = 8;
inline constexpr double kBonusFlightMaxDrop = 25;  // pixels per frame downwards at most
inline constexpr double kBonusFlightNear = 50;     // pixels: the last approach
inline constexpr double kBonusFlightApproachEase = 6;
inline constexpr double kBonusFlightTiltEase = 9;
inline constexpr double kBonusFlightWhiteInEase = 13;
inline constexpr double kBonusFlightWhiteOutEase = 10;
inline constexpr double kBonusFlightStartHeight = 0.6;  // of the map's play line
inline constexpr double kBonusWinShake = 10;            // pixels

// ---- Splash ----
inline constexpr double kSplashAlphaPerTime = 1.2;   // opacity at start per unit of splash_time
inline constexpr double kSplashLogoStep = 1.0 / 12;  // opacity per frame while the logo shows
inline constexpr double kSplashFadeStep = 0.05;      // opacity per frame of the fade-out
inline constexpr double kSplashLightFramesPerAlpha = 14;  // the light crosses in a x 14 frames
inline constexpr double kSplashLightTurn = 90;            // degrees added to the light's heading
inline constexpr double kSplashLightStretch = 2;          // the light drawn twice its width
inline constexpr double kSplashStencilW = 640;            // pixels: the stencil's width
inline constexpr double kSplashMaskColumn = 214;          // pixels between the logo's columns
inline constexpr double kSplashMaskRow = 160;             // pixels between its rows
inline constexpr double kSplashMaskRaise = 24;            // pixels: the block sits this much high
inline constexpr double kSplashTurnTilt = 0.5;            // tilt that counts as held that way
inline constexpr double kSplashDepth = -2000000;          // in front of every overlay

}  // namespace pp::tuning
