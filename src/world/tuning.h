#pragma once
// Tuning of the world: ground layers, the block-world dungeon, sky and scenery. One named constant
// per number, with its unit in the comment; a number that two places need lives here, never as a
// literal in both.
#include "platform/engine/types.h"

namespace pp::tuning {

// ---- Plain ground and sky (stand-ins for the themed layers) ----
inline constexpr double kPlainGroundScale = 4;         // the strips are pixel art at 4x
inline constexpr double kPlainGroundMargin = 100;      // pixels drawn beyond the view's edges
inline constexpr double kBackLayerRaise = 0.5;         // of its depth: a back layer's raise
inline constexpr double kPlainFrontGroundDepth = -20;  // in front of every pipe (-14 at least) and piece (-15)
inline constexpr double kPlainFrontGroundSpeed = 13;   // pixels per frame
inline constexpr double kPlainBackGroundDepth = 30;    // behind the pipes
inline constexpr double kPlainBackGroundSpeed = 9;     // pixels per frame
inline constexpr Color kPlainEarth{138, 84, 48};       // below the strips: their soil
inline constexpr double kPlainSkyDepth = 100;
inline constexpr double kPlainSkySpeed = 4;  // pixels per frame
inline constexpr double kPlainSkyScale = 4;

}  // namespace pp::tuning
