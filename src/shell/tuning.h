#pragma once
// Tuning of the game shell: start-up, world geometry, screen and music. The level tables and
// the sound mix are tables of their own (level_tables.cpp, sounds.cpp).
#include <array>
#include <cstdint>

namespace pp::tuning {

// ---- Start-up ----
inline constexpr double kSplashTimeAtStart = 10;        // length factor of the first splash
inline constexpr int kDesktopWindowW = 1136;            // pixels
inline constexpr int kDesktopWindowH = 640;             // pixels
inline constexpr double kLandscapeMinDiagonal = 4.5;    // inches: smaller phones stay portrait
inline constexpr int64_t kUserIdMin = 1000000000000;    // 13 digits
inline constexpr int64_t kUserIdMax = 9999999999999;    // exclusive

// ---- Level-select map, as the save file keeps its position ----
inline constexpr double kMapPositionMin = -9;  // the position's limits, pages
inline constexpr double kMapPositionMax = 21;

// ---- World geometry and belt ----
inline constexpr double kGroundY = 684;       // pixels: y of the ground line
inline constexpr double kRuvoViewX = 372;     // pixels from the left of a 640-wide view
inline constexpr double kSlotSpeed = -2;      // pixels per frame: the belt at rest
inline constexpr double kItemOffset = 70;     // pixels below the ground line
inline constexpr std::array<double, 4> kAbirdTutPipeY = {0, 125, 35, 65};  // pixels above 400

// ---- Levels on which each tutorial runs ----
inline constexpr int64_t kTutRockLevel = 1;
inline constexpr int64_t kTutAbirdLevel = 2;
inline constexpr int64_t kTutTomatoLevel = 3;
inline constexpr int64_t kTutPlantsLevel = 4;
inline constexpr int64_t kTutFruitLevel = 6;
inline constexpr int64_t kTutFlyLevel = 7;
inline constexpr int64_t kTutAbird2Level = 8;
inline constexpr int64_t kTutTntLevel = 10;

// ---- Screen ----
inline constexpr int kMinScreenSide = 10;               // pixels
inline constexpr double kPhoneViewW = 640;              // view pixels, portrait phone
inline constexpr double kTabletViewW = 768;             // view pixels, portrait tablet
inline constexpr double kTabletMinAspect = 0.68;        // width / height of a tablet
// The height of a 3:4 tablet's view: a squarer portrait tablet screen (a desktop window, a folding
// phone) keeps it and widens the view instead, so that the belt stays on screen.
inline constexpr double kPortraitMinViewH = 1024;       // view pixels
inline constexpr double kLandscapeViewH = 960;          // view pixels at 16:9
inline constexpr double kLandscapeViewHSpread = 40;     // view pixels per unit of the aspect term
inline constexpr double kLevelSelectAspectTerm = 4.4;   // the map's taller landscape view

// ---- Music ----
inline constexpr double kMusicVolume = 0.6;     // level music
inline constexpr double kLooseVolume = 0.7;     // the two losing jingles
inline constexpr double kAbirdVolume = 0.4;     // slingshot bird's cries
inline constexpr double kBirdsingVolume = 0.4;  // the bird's song, after its fade-in
inline constexpr int kBirdsingFadeMs = 3000;
inline constexpr int kMusicChooseDelay = 2;     // frames after OP_music's creation
inline constexpr int kMusicLoopPriority = 99;

// ---- The game's own player (--autoplay) ----
inline constexpr int kAutoTapFrames = 2;           // a tap: down, then up this many frames later
inline constexpr int kAutoRestFrames = 2;          // frames between two gestures
inline constexpr int kAutoMenuRestFrames = 20;     // ... after a button of a menu
inline constexpr int kAutoTitleWait = 30;          // frames the title stands before its start
inline constexpr double kAutoMapArrived = 0.05;    // pages off its level the map counts as there
inline constexpr double kAutoArrowInset = 2;  // pixels from the edge the map's arrows are tapped
inline constexpr int kAutoMapWait = 20;            // frames the map stands still before a tap
inline constexpr double kAutoStopSettled = 0.01;   // view widths STOP may still glide when pressed
inline constexpr int kAutoGiveUp = 3;  // tries after which the map's other levels come first
inline constexpr double kAutoLoseMenuWait = 2;     // seconds of the lose menu before its retry
inline constexpr int kAutoHoldLimit = 300;         // frames a held weapon is let go after at most
inline constexpr double kAutoItemMargin = 80;      // items this near a screen edge are left
inline constexpr double kAutoItemPressAbove = 10;  // pixels above an item's centre a tap lands
inline constexpr double kAutoBombLead = 1;         // frames the bird flies before a blast judges it
// Share of the view: a saved-up item goes left of it. A level played again is played a little
// otherwise each time, since the same seed deals the same level.
inline constexpr std::array<double, 5> kAutoSaveUntil = {0.37, 0.3, 0.45, 0.25, 0.5};
inline constexpr int kAutoDragFrames = 3;          // frames a bomb, TNT or bird is carried
inline constexpr double kAutoThrowLead = 4;        // frames of bird speed the throw aims ahead
inline constexpr double kAutoSwipeSpare = 25;      // pixels of swipe beyond what a throw needs
inline constexpr double kAutoSwipeMax = 420;       // pixels: a longer swipe is not tried
inline constexpr double kAutoTntAhead = 150;       // pixels ahead of the bird a TNT pipe starts
inline constexpr double kAutoTntInside = 30;       // pixels inside a pipe's mouth the TNT goes
inline constexpr double kAutoAbirdX = 150;         // the slingshot bird's release, right of centre
inline constexpr double kAutoAbirdY = 200;         // ... and below the view's top
inline constexpr double kAutoBladeRunUp = 150;     // pixels the blade starts before the fruit
inline constexpr double kAutoBladeOver = 120;      // ... and goes past the bird
inline constexpr double kAutoBladeStep = 70;       // pixels the blade moves per frame
inline constexpr double kAutoPlantGrabBelow = 70;  // the plant's grab point below its head
inline constexpr double kAutoPlantReach = 190;     // pixels the finger strays from it at most
inline constexpr double kAutoPlantLead = 8;        // frames a plant ball flies
inline constexpr double kAutoPlantRisen = 300;     // the plant serves once it stands this near
inline constexpr double kAutoCardTapHeight = 0.4;  // share of the view height: a card's tap

// ---- Shapes laid down in art pixels (pixel_strip.h) ----
inline constexpr double kStripPixel = 4;    // pixels: an art pixel of the drawn streaks
inline constexpr double kStripMargin = 64;  // pixels beyond the view a streak is laid down

}  // namespace pp::tuning
