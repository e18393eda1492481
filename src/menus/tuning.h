#pragma once
// Tuning of the menus: main menu, map, panels, pause, lose, win, bonus level, options,
// achievements, splash. One named constant per number, with its unit in the comment; a number that
// two places need lives here, never as a literal in both.
#include <cstdint>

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
inline constexpr double kMapPositionMin = -9;  // the position's limits, pages
inline constexpr double kMapPositionMax = 21;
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
inline constexpr double kLooseSecondsPerFrame = 1.0 / 30;
inline constexpr double kLooseBlackSeconds = 1;     // the screen stays black this long
inline constexpr double kLooseFadeInPerSecond = 2;  // then the menu comes up over half a second
inline constexpr double kLooseLetterScale = 4;      // pixel art at 4x
inline constexpr double kLooseLetterSpacing = 64;   // view pixels between letters

}  // namespace pp::tuning
