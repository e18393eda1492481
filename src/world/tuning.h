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
inline constexpr int kRangeRuinsAfter = 330;  // frames of play; a row of kRuinRow (level/tuning.h)
inline constexpr double kRangeRuinChance = 0.7;
inline constexpr double kRangeRuinsAhead = 200;  // pixels beyond the right edge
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

// ---- Block-world dungeon ----
// Tiles: widths in pixels; the layers keep their speeds except the ceiling.
inline constexpr double kMineMiddleTile = 1012;
inline constexpr double kMineFrontTile = 588;
inline constexpr double kMineBackTile = 1200;  // two frames of 600 side by side
inline constexpr double kMineBackFrame = 600;
inline constexpr double kMineCeilTile = 416;
inline constexpr double kMineCeilSpeed = 14;  // pixels per frame, not slowed by ido_oszto
inline constexpr double kMineCeilY = -24;
inline constexpr double kMineCeilDepth = -19;    // in front of the blocks, behind the front ground
inline constexpr int kMineCeilInsideFrames = 3;  // an inside tile shows one of these
inline constexpr double kMineMiddleDy = -90;     // pixels: the middle tiles above the layer's y
inline constexpr double kMineBackDy = -100;
inline constexpr double kMineWideView = 1012;   // pixels: a wider view reads tile 2's state
inline constexpr double kMineGateView = 1000;   // pixels: a narrower view lays by 30 frames ago
inline constexpr int kMineDelayFrames = 30;     // the delayed copies of the middle states
inline constexpr double kMineQuarterPixel = 4;  // tiles are drawn rounded to 1/this pixel
inline constexpr double kMineForce = 164;       // darkening strength, per colour channel
inline constexpr double kMineBlockExtraForce = 32;
// Wall hitboxes: the left top of a middle tile; the ramps of the entry and exit tiles.
inline constexpr double kWallDrift = 1;  // pixels per frame right: the middle ground's pace
inline constexpr double kWallRampWidth = 450;
inline constexpr double kWallRampTop = 300;     // pixels below the hitbox's top
inline constexpr double kWallGoneBehind = 100;  // pixels left of the view past its tile
// Slots read the middle ground's third tile: inside past these offsets.
inline constexpr double kSlotExitBefore = 800;
inline constexpr double kSlotEntryAfter = 750;
// The map's decorations.
inline constexpr int kMapTreeFrame = 30;  // the map's clock when the trees are placed
inline constexpr int kMapTrees = 8;
inline constexpr double kMapTreeChance = 0.7;
inline constexpr double kMapAhead = 200;     // pixels beyond the view's right edge
inline constexpr double kTreeSpread = 4.2;   // view widths the eight tree places span
inline constexpr double kMapTreeBelow = 15;  // pixels below GROUND_Y
inline constexpr int kMapPigPeriod = 150;    // frames
inline constexpr int kMapCreeperPeriod = 170;
inline constexpr int kMapCreeperPhase = 24;
inline constexpr double kMapAnimalChance = 0.2;
inline constexpr double kMapAnimalSpread = 240;  // pixels
inline constexpr double kMapAnimalBelow = 35;    // pixels below GROUND_Y
// Trees.
inline constexpr double kTreeDepthMin = 15;
inline constexpr double kTreeDepthRange = 60;
inline constexpr double kTreeDepthStep = 15;
inline constexpr double kTreeRaise = 0.85;  // of its depth, pixels up
inline constexpr double kTreeDrop = 30;     // pixels down at most, at random
inline constexpr double kTreeNearScale = 1.25;
inline constexpr double kTreeFarDepth = 45;  // beyond it the scale is 1
inline constexpr double kTreeSpeedBase = 3;  // pixels per frame left on screen ...
inline constexpr double kTreeSpeedGain = 4;  // ... plus this x (150 - depth) / 75
inline constexpr double kTreeSpeedDepth = 150;
inline constexpr double kTreeSpeedSpan = 75;
inline constexpr double kTreeBehind = 200;  // pixels left of the view: it jumps ahead
inline constexpr double kTreeShownAhead = 150;
inline constexpr int kTreeFrames = 3;
// Pigs and creepers.
inline constexpr int kPigFrames = 6;
inline constexpr double kPigAnimStep = 0.4;
inline constexpr int kCreeperFrames = 5;
inline constexpr double kCreeperAnimStep = 0.5;
inline constexpr double kCreeperWalk = 4;  // pixels per frame left
inline constexpr double kAnimalDepthMin = -15;
inline constexpr double kAnimalDepthRange = 14;
inline constexpr double kAnimalGone = 200;  // pixels left of the view
// Blocks.
// The square and its grid are the gates' (kBlockSize, kBlockGridTop in level/tuning.h); no block's
// top lies at or below the ground's surface (kGroundSurface there).
inline constexpr double kBlockJog = 4;  // pixels: a new block may sit this far right
inline constexpr int kBlockImages = 5;
inline constexpr double kBlockDepth = 2;  // plus its image frame
inline constexpr double kStoneChance = 0.3;
inline constexpr double kSupportBelow = 110;  // pixels below its corner: the first search
inline constexpr int kSupportSearchFrames = 10;
inline constexpr double kFieldTopSearch = 22;  // pixels: a block this near above a field
inline constexpr int kFieldTopFrames = 15;
inline constexpr double kDarkCaptureAhead = 2120;  // pixels right of view_x
inline constexpr double kBlockGravity = 2;
inline constexpr double kBlockFallMax = 22;
inline constexpr double kBlockHitReach = 32;  // pixels: the bird's centre left of or above it
inline constexpr int kBlockHitBombParticles = 13;
inline constexpr double kBlockBurstRadius = 70;
inline constexpr int kBlockHaptic = 2;
inline constexpr int kBlockHapticFrames = 15;
inline constexpr double kBlockShake = 20;
inline constexpr double kBlockKnockX = 7;
inline constexpr double kBlockKnockY = 4;
inline constexpr int kBlockPiecesMin = 2;  // 2 to 3 ...
inline constexpr int kBlockPiecesRange = 2;
inline constexpr int kBlockPiecesShadedMin = 3;  // ... 3 to 6 with shading on
inline constexpr int kBlockPiecesShadedRange = 4;
inline constexpr double kBlockPieceSpreadX = 16;  // x speed random(16) - 8
inline constexpr double kBlockPieceUp = 10;       // y speed -10 - random(10)
inline constexpr int kBlockDestroyPriority = 50;
inline constexpr double kBlockGoneBelow = 100;  // pixels below the view's height
inline constexpr double kBlockGoneBehind = 500;
// Ceiling and floor columns of a gate (pixels from the gate's y; piles beside it).
inline constexpr double kCeilingColumnAbove = 264;
inline constexpr double kFloorColumnBelow = 176;
inline constexpr int kCeilingBlocksMin = 4;  // while i < 4 + random(3)
inline constexpr double kCeilingBlocksRange = 3;
inline constexpr double kPileStartRange = 3;  // a ceiling pile starts floor(random(3)) up
inline constexpr double kCeilingGravelChance = 0.6;
// Particles.
inline constexpr double kPieceDepth = -21;      // on the front ground
inline constexpr double kPieceGroundAbove = 8;  // they land this far above the ground's surface
inline constexpr double kPieceLanding = 3;      // y speed moves 1/this of the way to landing
inline constexpr double kPieceLandFriction = 0.7;
inline constexpr double kPieceFriction = 0.95;
inline constexpr double kBlockPieceGravity = 1;
inline constexpr double kPieceFallMax = 44;
inline constexpr int kPieceLifeMin = 50;
inline constexpr int kPieceLifeRange = 20;
inline constexpr double kPieceGone = 100;      // pixels left of view_x
inline constexpr double kPieceForwardMin = 2;  // a weapon's debris: x speed 2 + random(12) ...
inline constexpr double kPieceSpread = 12;     // ... or random(12) - 6
inline constexpr double kPieceUpMin = 8;       // y speed -8 - random(8)
inline constexpr double kPieceUpRange = 8;
inline constexpr double kPuffDepthRange = 10;  // depth random(10) - 5
inline constexpr double kPuffDrag = 0.85;
inline constexpr double kPuffRise = 0.1;
inline constexpr double kPuffRiseMax = 3;
inline constexpr double kPuffAnimStep = 0.25;
inline constexpr double kPuffFrames = 9;
inline constexpr int kSnowballPieces = 10;  // a rock's snow, frames 6 and 7
inline constexpr int kSnowballPieceFrame = 6;
inline constexpr int kBombPuffs = 20;
inline constexpr double kBombPuffRadius = 100;
inline constexpr double kPuffOffsetX = 12;
inline constexpr double kPuffSpeedDivisor = 20;
inline constexpr double kPuffGreyForce = 0.75;  // of force, times dungeon_percent
inline constexpr double kPuffGreyMin = 32;      // and 32 + random(64) darker
inline constexpr double kPuffGreyRange = 64;

}  // namespace pp::tuning
