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

// ---- Plain sky (stand-in for the themed sky) ----
inline constexpr double kPlainSkyDepth = 100;
inline constexpr double kPlainSkySpeed = 4;  // pixels per frame
inline constexpr double kPlainSkyScale = 4;

}  // namespace pp::tuning
