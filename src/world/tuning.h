#pragma once
// Tuning of the world: ground layers, the block-world dungeon, sky and scenery. One named constant
// per number, with its unit in the comment; a number that two places need lives here, never as a
// literal in both.
#include "platform/engine/types.h"

namespace pp::tuning {

// ---- Ground layers ----
// Speeds, wave rates and heights per layer are the table in ground_layers.cpp.
inline constexpr double kFrontGroundDepth = -20;  // in front of every pipe (-14) and piece (-15)
inline constexpr double kMiddleGroundDepth = 20;  // behind the pipes (14) and pieces (15)
inline constexpr double kBackGroundDepth = 30;
inline constexpr double kFarGroundDepth = 40;
inline constexpr double kBackLayerRaise = 0.5;    // of its depth: a back layer's raise
inline constexpr double kFarGroundBelow = 8;      // pixels: the far layer starts below GROUND_Y
inline constexpr double kGroundScale = 4;         // the strips are pixel art at 4x
inline constexpr double kGroundMargin = 100;      // pixels: strips start left of the view
inline constexpr double kThemedGroundTile = 640;  // pixels: a themed strip's tile
inline constexpr double kPlainGroundTile = 936;   // pixels: the default look's tile
inline constexpr int kGroundStartOffsets = 640;   // a layer starts 0 to 639 pixels into its tile
inline constexpr int kGroundStartFrames = 10;     // and 0 to 9 tiles into its panorama
inline constexpr double kThemedCoverTiles = 2;    // tile widths a portrait strip covers
inline constexpr double kPlainCoverTiles = 1;     // the same with the default look
inline constexpr double kLandscapeCoverTiles = 3;
inline constexpr double kFarWaterSpeed = 16;  // pixels per frame
inline constexpr double kFarWaterDy = -200;   // pixels above the front ground
inline constexpr int kSandFrames = 5;         // sand frame choices kept
inline constexpr int kSandTilesPortrait = 3;
inline constexpr int kSandTilesLandscape = 4;
inline constexpr double kSandMargin = 50;          // pixels: the sand starts left of the view
inline constexpr double kSandDy = -208;            // pixels below the front ground's y
inline constexpr double kSandThinChance = 0.25;    // of a tile showing the thin sand frame
inline constexpr double kSandTimeRate = 1.0 / 30;  // radians per frame
inline constexpr double kSandMinAlpha = 0.3;       // opacity at the thinnest
inline constexpr double kSandSpeed = 14;           // pixels per frame at the thinnest
inline constexpr double kSandGust = 5;             // pixels per frame more at the densest
inline constexpr double kGroundShadeAlpha = 0.7;

// ---- Sky, background and theme scenery ----
inline constexpr double kSceneryScale = 4;   // the scenery is pixel art at 4x
inline constexpr double kSceneryTile = 640;  // pixels: a sky or cloud tile
// Sky.
inline constexpr double kSkyDepth = 200;  // behind the farthest ruins (150)
inline constexpr double kSkySpeed = 4;    // pixels per frame
inline constexpr double kSkySpeedClassic = 2.92;
inline constexpr double kSkyMargin = 320;  // pixels: tiles start left of the view
inline constexpr int kSkyTilesPortrait = 4;
inline constexpr int kSkyTilesLandscape = 8;
inline constexpr double kSkyGardenRaise = 150;  // pixels
// Cloud bands. Speeds per band are the table in o_cloud_bands.cpp.
inline constexpr double kCloudBandMargin = 200;      // pixels: tiles start left of the view
inline constexpr double kUpperCloudDepth = -40;      // drawn over the pipes' tops
inline constexpr double kUpperCloudTiltDepth = -30;  // ... but tilted as at this depth
inline constexpr double kRearCloudDepth = 180;
inline constexpr double kLowCloudDepth = 45;  // behind the far ground (40)
inline constexpr double kLowCloudDy = -50;    // pixels: drawn above its y
inline constexpr double kLowCloudGardenDepth = 60;
inline constexpr double kLowCloudGardenRaise = 80;     // pixels
inline constexpr double kLowCloudGardenSpeedUp = 2.5;  // pixels per frame
inline constexpr double kLowCloudSwayX = 20;           // pixels
inline constexpr double kLowCloudSwayY = 10;
inline constexpr double kLowCloudSwayPeriodX = 150;  // frames
inline constexpr double kLowCloudSwayPeriodY = 200;
// Drifting decorations no level places.
inline constexpr double kCloudMinDepth = 50;
inline constexpr double kCloudDepthRange = 100;
inline constexpr double kBalloonSpeed = 8;           // pixels per frame
inline constexpr double kBalloonBob = 12;            // pixels
inline constexpr double kBalloonBobPeriod = 90;      // frames
inline constexpr double kBalloonPopInside = 120;     // pixels inside the right edge
inline constexpr double kBalloonPopRate = 1.0 / 60;  // per frame
inline constexpr int kSignFrames = 30;
inline constexpr double kDriftLeaveBehind = 200;  // pixels left of the view
// Pyramids.
inline constexpr double kPyramidDepth = 45;
inline constexpr double kPyramidSpeed = 6;          // pixels per frame
inline constexpr double kPyramidLeaveBehind = 546;  // pixels left of the view
inline constexpr double kPyramidComeBack = 846;     // pixels beyond the right edge
// The Egypt box.
inline constexpr int kBoxWaitFrames = 300;
inline constexpr double kBoxAboveGround = 41;            // pixels
inline constexpr double kBoxParkedAhead = 300;           // pixels beyond the right edge
inline constexpr double kBoxBehindPipe = 170;            // pixels right of the pipe it is placed at
inline constexpr double kBoxHalfW = 90, kBoxHalfH = 74;  // pixels: the tap area
inline constexpr double kBoxBlastReach = 100;            // pixels
inline constexpr double kBoxDepth = 5;
inline constexpr double kBoxLeaveBehind = 200;  // pixels left of the view
inline constexpr int kBoxPieces = 5;
inline constexpr double kBoxPieceSpeedX = 16;  // random(16) - 8
inline constexpr double kBoxPieceSpeedY = 10;  // random(10) - 20
inline constexpr double kBoxPieceLift = 20;
inline constexpr double kBoxPieceSpin = 10;  // random(10) - 5, degrees per frame
inline constexpr double kBoxPieceGravity = 1;
inline constexpr double kBoxPieceDepthRange = 3;
// Castle houses.
inline constexpr double kHousesPerTile = 2;       // at the start, per 640 pixels of view
inline constexpr double kHouseSpreadExtra = 150;  // pixels
inline constexpr double kHouseJitter = 25;        // pixels either side
inline constexpr double kHouseAhead = 150;        // pixels beyond the right edge
inline constexpr int kHouseEveryMin = 15, kHouseEveryRange = 20;  // frames
inline constexpr double kHouseSkipWithoutShade = 0.5;
inline constexpr double kHouseBelowGround = 30;  // pixels
inline constexpr double kHouseMinDepth = 15, kHouseDepthRange = 28;
inline constexpr double kHouseSmallFrom = 22;  // depth beyond which a house is drawn at 3x
inline constexpr double kHouseLowerNear = 35, kHouseLowerSpread = 45, kHouseLowerFar = 120;
inline constexpr double kHouseDepthRate = 15;     // depth per pixel per frame of drift
inline constexpr double kHouseLeaveBehind = 100;  // pixels left of the view
// Cows.
inline constexpr double kCowMinDepth = -15, kCowDepthRange = 30;
inline constexpr double kCowMooChance = 0.4;
inline constexpr double kCowMooMargin = 75;  // pixels: moos at least this far inside
inline constexpr int kCowMooPriority = 50;
inline constexpr double kCowLeaveBehind = 200;  // pixels left of the view
// The slingshot level.
inline constexpr double kSlingAhead = 2400;  // pixels beyond the right edge
inline constexpr double kSlingBelowGround = 20;
inline constexpr double kSlingSpeed = 4;      // pixels per frame
inline constexpr double kSlingDepth = 17;     // before the middle ground, behind the pipes
inline constexpr int kRangeRuinsAfter = 330;  // frames of play
inline constexpr int kRangeRuins = 6;
inline constexpr double kRangeRuinChance = 0.7;
inline constexpr double kRangeRuinsAhead = 200;       // pixels beyond the right edge
inline constexpr double kRangeRuinSpacing = 2.2 / 6;  // of the view width
inline constexpr double kRangeRuinsBelowGround = 56;
// The easter egg.
inline constexpr double kEasterTilt = -0.25;   // the tilt it waits for
inline constexpr int kEasterTiltFrames = 60;   // held longer than this
inline constexpr double kEasterAt = 0.75;      // of the view width
inline constexpr double kEasterSpread = 100;   // pixels either side
inline constexpr int kEasterScreamAfter = 20;  // frames
inline constexpr int kEasterScreamPriority = 10;
inline constexpr double kEasterLift = 0.3;       // pixels per frame per frame
inline constexpr double kEasterSpin = 40;        // random(40) - 20 degrees per frame
inline constexpr double kEasterStartAngle = 20;  // random(20) - 10 degrees
inline constexpr double kEasterGoneSpeed = 100;  // pixels per frame
inline constexpr double kEasterFrameRate = 1.0 / 3;
inline constexpr double kEasterDepth = -25;  // before the front ground

}  // namespace pp::tuning
