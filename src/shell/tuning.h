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

}  // namespace pp::tuning
