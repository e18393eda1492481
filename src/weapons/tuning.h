#pragma once
// Tuning of the weapons: the belt, every weapon, the vase and the small effects. One named
// constant per number, with its unit in the comment; a number that two places need lives here,
// never as a literal in both.

namespace pp::tuning {

// ---- Explosion ----
inline constexpr double kExplosionFrameStep = 0.5;   // animation frames per frame
inline constexpr double kExplosionFrames = 16;       // it ends at this frame (32 frames)
inline constexpr double kExplosionStrength = 1.5;    // erosseg unless its creator lowers it
inline constexpr double kPipeBreakStrength = 0.2;    // erosseg of the blast of a pipe break
inline constexpr double kExplosionMinDist = 100;     // pixels: dist is never below this
inline constexpr double kExplosionReach = 200;       // pixels: the bird is thrown when closer
inline constexpr double kExplosionPushX = 7.5;       // x_speed = 12 + 7.5 x erosseg x cos(dir)
inline constexpr double kExplosionPushY = 10;        // y_speed = -10 x erosseg x sin(dir)
inline constexpr double kExplosionFlightSpeed = 12;  // the bird's cruising x speed
inline constexpr int kExplosionKnockFrames = 15;     // kileng_ido of a thrown bird
inline constexpr double kExplosionShake = 20;        // kamera_shake_dist, pixels
inline constexpr double kExplosionDepth = -6;        // depth -6 - random(8)
inline constexpr double kExplosionDepthRange = 8;

}  // namespace pp::tuning
