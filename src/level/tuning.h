#pragma once
// Tuning of the level run: the level controller, the bird, gates and pipes, the HUD, defeat,
// flies and classic mode. One named constant per number, with its unit in the comment; a
// number that two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Level controller ----

// ---- The bird ----

// ---- Gates and pipes ----

// Gates: spacing, where new ones appear and where their gaps lie (pixels).
inline constexpr int kGatesAhead = 8;  // gates that exist ahead of the bird
inline constexpr double kGateSpacing = 325;
inline constexpr double kBlockGateSpacing = 352;     // block world
inline constexpr double kFirstGateX = 864;           // portrait
inline constexpr double kLandscapeGateMargin = 50;   // first gate this far beyond the view
inline constexpr double kGateYMin = 325;             // gap centre of a new gate ...
inline constexpr double kGateYRange = 187;           // ... is kGateYMin + random(kGateYRange)
inline constexpr double kTntTutorialGateDrop = 100;  // gaps lower while the TNT tutorial runs
inline constexpr double kAbirdTutorialGateY = 400;   // plus abird_tut_pipe_y[i mod 4]
inline constexpr double kClassicGateAhead = 2664;    // passed gate x + this
inline constexpr double kClassicGateYMin = 250;
inline constexpr double kClassicGateYRange = 350;
inline constexpr double kClassicPipeOffsetX = 50;  // classic pipes stand left of the gate
inline constexpr double kClassicHalfGap = 115.5;
inline constexpr double kHalfGap = 125;
inline constexpr double kBlockSize = 88;     // block-world grid
inline constexpr double kBlockGridTop = 24;  // rows start at 24 + 88 k
// Theme offsets: the gate rises this much on the level's theme.
inline constexpr double kOceanGateRaise = 100;
inline constexpr double kCastleGateRaise = 90;
inline constexpr double kGardenGateRaise = 100;
inline constexpr int kPassMuteFrames = 90;  // pass sound silent after a hit
inline constexpr int kColumnPassPriority = 20;

// Pipes (pixels unless said).
inline constexpr double kGroundSurface = 33;  // the front ground's edge lies at GROUND_Y + 33
inline constexpr double kPipeLength = 450;
inline constexpr double kPipeWidth = 84;
inline constexpr double kClassicPipeWidth = 100;
inline constexpr int kPipeBodyFrames = 20;   // im_rand draws 0 to 19
inline constexpr int kPipeDepthSpread = 14;  // depth is a whole number in [-14, 14]
inline constexpr double kBodyScale = 2;      // the body sprite is drawn at twice its size
inline constexpr double kHeadScale = 4;
inline constexpr double kClassicHitGrow = 32;           // classic pipes are easier to hit
inline constexpr double kBombReach = 56;                // a blast this close to a pipe cuts it
inline constexpr double kLowerPipeHitBelowGround = 10;  // lower pipes cut only above GROUND_Y + 10
inline constexpr double kLowerPipeTopReach = 25;    // lower pipes are hit this far above the top
inline constexpr double kUpperPipeMouthReach = 10;  // upper pipes are hit this far below the mouth
inline constexpr double kMinCut = 50;  // a cut is at least kMinCut + random(kMinCutRange)
inline constexpr double kMinCutRange = 40;
inline constexpr double kBombMinCutUpper = 70;  // a bomb cuts an upper pipe longer
inline constexpr double kBombMinCutUpperRange = 20;
inline constexpr double kUpperCutAbove = 24;      // an upper cut ends this far above the point
inline constexpr double kLowerCutGap = 12;        // a lower stump's top lies this far below the cut
inline constexpr double kHitShake = 20;           // kamera_shake_dist added by a hit
inline constexpr double kChainShake = 10;         // ... and by a piece breaking another pipe
inline constexpr double kBirdHitSlowdown = 0.75;  // the bird keeps this much of its speed
inline constexpr int kHitPriority = 50;
inline constexpr int kHapticHit = 2;  // haptic effect numbers
inline constexpr int kHapticLanding = 46;
inline constexpr int kHapticStopFrames = 10;
inline constexpr double kPipeLeaveBehind = 350;  // a pipe goes this far left of the view
inline constexpr double kShieldShows = 0.01;     // health bar c2 above this: the shield rings
inline constexpr int kFruitCutFrames = 15;       // a pipe ignores the blade this long after a cut
inline constexpr int kFruitFirstCheckMax = 10;   // first blade check 1 to 10 frames after creation
inline constexpr double kBladeSampleStep = 40;
inline constexpr double kFruitCutSide = 20;
inline constexpr double kFruitSlashTilt = 15;  // degrees either way
// Ocean bobbing of lower pipes: amplitudes in pixels, period factor in frames per radian.
inline constexpr double kBobX = 20;
inline constexpr double kBobY = 25;
inline constexpr double kBobFramesPerRadian = 16;
inline constexpr double kBobPhaseRange = 100;
// Shade strips.
inline constexpr double kShadeMaxHeight = 204;
inline constexpr double kShadeTopOverlap = 15;
inline constexpr double kShadeInset = 4;
inline constexpr double kClassicShadeXScale = 8.0 / 7.0;
inline constexpr double kBrokenHeadDarkRange = 175;
inline constexpr double kBrokenHeadDark = 0.625;
inline constexpr double kClassicBrokenHeadDark = 0.825;
inline constexpr double kLowerShadeAboveTop = 8;
// TNT hint over the upper pipes.
inline constexpr double kTntHintX = 42;      // from the pipe's left edge
inline constexpr double kTntHintAbove = 80;  // above the mouth
inline constexpr double kTntHintTilt = 5;    // marker angle within +-5 degrees
inline constexpr double kTntHintNear = 150;
inline constexpr double kTntHintHidden = -0.3;
inline constexpr double kTntHintEase = 4;
inline constexpr double kTntHintDistance = 85;
inline constexpr double kTntHintPulse = 6;
inline constexpr double kTntHintPulseFrames = 5;
inline constexpr double kTntHintSpread = 150;
inline constexpr double kTntHintShown = 0.02;
inline constexpr int kTntMissesBeforeHint = 3;

// Debris.
inline constexpr double kDebrisSpeed = 10;  // each speed random(20) - 10
inline constexpr double kDebrisDepthSpread = 5;
inline constexpr double kDebrisDepthEase = 10;
inline constexpr double kDebrisSpin = 30;
inline constexpr double kDebrisGravity = 1;
inline constexpr double kDebrisCount = 4;  // made while i < 1 + random(4)

// Falling pieces.
inline constexpr double kUpperPieceTrim = 18;  // an upper piece is the cut less this
inline constexpr double kUpperPieceBelow = 10;
inline constexpr double kLowerPieceTrim = 24;
inline constexpr double kPieceSpinFactor = 10;  // dir_t = side offset / 10 ...
inline constexpr double kPieceThrowFactor = 3;  // x_speed = -side offset / 3
inline constexpr double kClassicPieceSpeed = 0.5;
inline constexpr double kClassicPieceSpin = 0.6;
inline constexpr double kLowerPieceMinSpeed = 5;
inline constexpr double kLowerPieceMinSpin = 1;
inline constexpr double kLowerPieceMaxSpin = 10;
inline constexpr double kLowerPieceSpinGrowth = 1.05;
inline constexpr int kUpperPieceDepthSpread = 5;
inline constexpr int kLowerPieceDepthSpread = 15;
inline constexpr double kPieceDepthEase = 5;
inline constexpr double kPieceGravity = 1;
inline constexpr double kPieceLandShake = 25.0 / 10000;  // per pixel of length x speed
inline constexpr double kPieceDustAboveGround = 50;
inline constexpr int kUpperPieceDustEvery = 7;  // frames
inline constexpr int kLowerPieceDustEvery = 14;
inline constexpr double kPieceDustSpread = 100;
inline constexpr double kPieceLeaveBelow = 100;  // upper pieces go this far below the view
inline constexpr double kPieceLeaveBehind = 500;
inline constexpr double kPieceSampleTrim = 20;  // sampled length: h - 20
inline constexpr double kPieceSampleStep = 70;
inline constexpr double kPieceSampleShift = 20;
inline constexpr double kPieceHitRadius = 45;
inline constexpr double kPieceDamageLength = 450;  // damage steps: ceil(L / 450 x 5)
inline constexpr double kPieceDamageSteps = 5;
inline constexpr double kPieceKnockSpeed = 10;
inline constexpr int kPieceKnockFrames = 25;

// Ruins in the background.
inline constexpr double kRuinFarChance = 0.25;
inline constexpr double kRuinFarDepth = 120;
inline constexpr double kRuinFarDepthRange = 30;
inline constexpr double kRuinNearDepth = 70;
inline constexpr double kRuinNearDepthRange = 50;
inline constexpr double kRuinDepthStep = 15;
inline constexpr double kRuinScale = 0.75;
inline constexpr double kRuinDrift = 4;  // pixels per frame it falls behind, before parallax
inline constexpr double kRuinParallax = 4;
inline constexpr double kRuinLeaveBehind = 200;
inline constexpr double kRuinWrapViews = 2.2;     // view widths it jumps when it wraps
inline constexpr int kRuinAllPicturesWins = 120;  // from here never the first picture

// ---- Health bar, HUD and hit numbers ----

// ---- Defeat ----

}  // namespace pp::tuning
