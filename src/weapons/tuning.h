#pragma once
// Tuning of the weapons: the belt, every weapon, the vase and the small effects. One named
// constant per number, with its unit in the comment; a number that two places need lives here,
// never as a literal in both. The view's scroll, which is also the bird's cruising speed
// (kScrollSpeed), is the level's, in level/tuning.h.

namespace pp::tuning {

// ---- Explosion ----
inline constexpr double kExplosionFrameStep = 0.5;  // animation frames per frame
inline constexpr double kExplosionFrames = 16;      // it ends at this frame (32 frames)
inline constexpr double kExplosionStrength = 1.5;   // erosseg unless its creator lowers it
inline constexpr double kPipeBreakStrength = 0.2;   // erosseg of the blast of a pipe break
inline constexpr double kExplosionMinDist = 100;    // pixels: dist is never below this
inline constexpr double kExplosionReach = 200;      // pixels: the bird is thrown when closer
inline constexpr double kExplosionPushX = 7.5;      // x_speed = 12 + 7.5 x erosseg x cos(dir)
inline constexpr double kExplosionPushY = 10;       // y_speed = -10 x erosseg x sin(dir)
inline constexpr int kExplosionKnockFrames = 15;    // kileng_ido of a thrown bird
inline constexpr double kExplosionShake = 20;       // kamera_shake_dist, pixels
inline constexpr double kExplosionDepth = -6;       // depth -6 - random(8)
inline constexpr double kExplosionDepthRange = 8;

// ---- Weapon belt ----
inline constexpr int kBeltSlots = 17;              // slots on the belt, always
inline constexpr double kBeltPitch = 148;          // pixels between slots
inline constexpr double kBeltClassicShare = 0.73;  // of the belt's run while classic mode waits
inline constexpr double kPlantShift = 100;         // pixels the belt sinks under a plant shooter
inline constexpr double kPlantShiftIn = 5;         // easing divisors of that shift
inline constexpr double kPlantShiftOut = 7;
inline constexpr double kPlantSlideEase = 10;     // easing divisor of a plant slot's slide
inline constexpr double kPlantSlideDepth = 900;   // pixels a plant slot slides down
inline constexpr double kBeltBow = 55;            // pixels x gorbe: the bow toward the edges
inline constexpr double kSlotCentre = 71;         // pixels from a slot's x to its middle
inline constexpr double kSlotRecycle = 454;       // pixels past the view's left edge
inline constexpr double kSlotTiltThickness = 18;  // dont_y per unit of doles
inline constexpr double kSlotThickness = 22;      // dont_y at rest, pixels
inline constexpr double kSlotArcThickness = 5.5;  // divisor of the bow's share of dont_y
inline constexpr double kSlotArcThicknessMin = -5;
inline constexpr double kSlotFlashEase = 5;      // easing divisor of the pick flash
inline constexpr double kSlotFlashMin = 0.001;   // drawn while at least this
inline constexpr double kItemHandOutAhead = 50;  // pixels beyond the right edge
inline constexpr double kItemOnSlotX = 76;       // an item sits this far right of its slot,
inline constexpr double kItemBornAbove = 44;     // is made this far above it
inline constexpr double kItemRidesAbove = 40;    // and rides this far above it
inline constexpr double kItemSlotSearch = 60;    // pixels left of an item: its slot at birth
inline constexpr double kItemFlashSearch = 71;   // ... and the slot it flashes when picked
inline constexpr double kItemGone = 192;         // pixels past the left edge: item removed
inline constexpr double kItemTapHalfWidth = 75;  // pixels either side of the item
inline constexpr double kItemTapAbove = 75;      // pixels above the item
inline constexpr double kPlantBlinkStep = 0.05;  // plant_apl per frame
inline constexpr double kPlantBlinkPhases = 5;   // plant_latszik from round(5 x plant_apl)
inline constexpr double kPlantBornFade = 1.05;   // plant_apl of an item born under a plant
inline constexpr double kSlotScale = 4;          // slot and item sprites' scale
inline constexpr double kSlotDepth = -70;
inline constexpr double kItemDepth = -72;      // in front of the slots
inline constexpr double kItemClockStart = 10;  // an item's time_sin starts at random(10)
// The block-world look of an item: it bobs over its shadow.
inline constexpr double kBlockItemBobPeriod = 6;  // cos(time_sin / 6)
inline constexpr double kBlockItemBobAbove = 16;  // pixels, -16 - 6 cos(...)
inline constexpr double kBlockItemBob = 6;
inline constexpr double kBlockItemShadowBelow = 35;  // pixels + 1.75 x doles
inline constexpr double kBlockItemShadowTilt = 1.75;
// A held weapon let go on the ground line or below is thrown away, and a dropped rock or
// tomato falls, with the finger's last move.
inline constexpr double kThrowAwayUp = 4;  // y_speed -4 - random(10)
inline constexpr double kThrowAwayUpRange = 10;
inline constexpr double kThrowAwaySwipe = 3;         // divisor of the finger's last move
inline constexpr double kThrowAwayBeltDepth = 0.05;  // in front of or behind the nearest slot
// A weapon under the finger (bomb, TNT, slingshot bird; a rock or tomato waiting) stands in
// front of the belt and the hit numbers; the first three grow while held.
inline constexpr double kHeldDepth = -150;
inline constexpr double kHeldScale = 1.25;     // scale eases to this while held
inline constexpr double kHeldScaleEase = 3;    // easing divisor, held or falling
inline constexpr double kHeldGoneBelow = 100;  // pixels below the view: any of them is removed
// The fall of a bomb, TNT or slingshot bird that did nothing.
inline constexpr double kFallGravity = 1;    // pixels per frame per frame
inline constexpr double kFallScale = 0.95;   // scale eases to this
inline constexpr double kFallDepthEase = 3;  // depth eases to depth_cel
// The belt's other pieces.
inline constexpr double kSlotOceanBackDepth = -66;
inline constexpr double kSlotOverlayDepth = -60;  // behind the belt
inline constexpr double kSlotOverlayOceanDepth = -69;
inline constexpr double kSlotOverlayBelowGround = 150;  // pixels: the strip's highest top
inline constexpr double kSlotOverlayBelowGroundOcean = 100;
inline constexpr double kSlotOverlayWidth = 640;       // view pixels one strip's x scale covers
inline constexpr double kDungeonSlotGrey = 140.25;     // of 255: inside the dungeon
inline constexpr double kDungeonEdgeGrey = 191.25;     // of 255: entry and exit pieces
inline constexpr double kDungeonShadeGreyShare = 0.8;  // of dungeon_percent x force
inline constexpr double kDungeonShadeAlpha = 0.5;

// Belt-speed pickups.
inline constexpr double kSpeedIconBelow = 4;  // pixels below the item
inline constexpr double kSpeedShineLastFrame = 30;
inline constexpr double kSpeedParticleAbove = 5;  // pixels above the item the pieces start
inline constexpr int kSpeedUpFrames = 20;
inline constexpr double kSpeedUpTarget = -30;  // slot_speed, pixels per frame
inline constexpr double kSpeedUpTargetLandscape = -50;
inline constexpr double kSpeedUpEase = 6;
inline constexpr int kSpeedDownFrames = 75;
inline constexpr double kSpeedDownTarget = 5;
inline constexpr double kSpeedDownEase = 4;
inline constexpr int kSpeedSoundPriority = 90;
inline constexpr double kSpeedParticleSpin = 5;     // degrees per frame, either way
inline constexpr double kSpeedParticleDepth = -71;  // +- 3
inline constexpr double kSpeedParticleDepthRange = 3;
inline constexpr double kSpeedParticleGravity = 1;  // pixels per frame per frame
inline constexpr double kSpeedParticleGone = 200;   // pixels beyond the left or bottom edge
inline constexpr double kSpeedLabelRise = 120;      // pixels
inline constexpr double kSpeedLabelEase = 12;
inline constexpr double kSpeedLabelFade = 1.0 / 30;  // opacity per frame

inline constexpr int kWeaponSelectPriority = 20;

// The bonus level's dollar signs.
inline constexpr double kDollarDepth = 70;
inline constexpr double kDollarDrift = 124.0 / 15;  // pixels per frame left of the view's motion
inline constexpr double kDollarGone = 200;          // pixels left of the view,
inline constexpr double kDollarWrap = 4140;         // it jumps this far right (ten signs x 414)

// ---- Bomb ----
inline constexpr double kBombReachBird = 200;  // pixels: closer birds are hurt
inline constexpr double kBombTiltEase = 5;
inline constexpr double kBombTiltDivisor = 1.5;  // finger swipe pixels per degree of tilt
inline constexpr double kBombRingAbove = 30;     // pixels above the ground line: ring shown
inline constexpr double kBombRingEase = 5;
inline constexpr double kBombRingTurn = 20;  // degrees per frame at hitsize 0 (+0.05)
inline constexpr double kBombRingTurnMin = 0.05;
inline constexpr double kBombRingScaleBase = 0.6;  // ring scale (0.4 x hitsize + 0.6) x 1.25
inline constexpr double kBombRingScaleGrow = 0.4;
inline constexpr double kBombRingScale = 1.25;
inline constexpr double kBombRingShadowAlpha = 0.6;
inline constexpr double kBombRingShadowOffset = 2;  // pixels
inline constexpr double kBombFuseStep = 1.0 / 3;    // fuse frames per frame,
inline constexpr double kBombFuseFrames = 5;        // wrapping here
inline constexpr int kBombFuseStartFrames = 7;      // its first frame: 0 to 6
inline constexpr double kBombBlockFuseStep = 0.4;   // block-world item: frames per frame,
inline constexpr double kBombBlockFuseFrames = 7;   // wrapping here
inline constexpr double kBombHandFrames = 2;        // block-world hand
inline constexpr int kBombHaptic = 82;
inline constexpr int kBombHapticFrames = 15;
inline constexpr int kBombFusePriority = 49;
inline constexpr int kBombExplosionPriority = 50;
inline constexpr double kBombItemShadeAlpha = 0.3;

// ---- Thrown weapons: the rock and the tomato ----
inline constexpr double kThrownLaunchHeight = 6;    // s_y: pixels below the item's drawn y
inline constexpr double kThrownSpeed = 60;          // pixels per frame in flight
inline constexpr double kThrownSpin = 60;           // angle_speed random(60) - 30 degrees per frame
inline constexpr double kThrownSwipeMin = 85;       // view pixels a swipe must exceed,
inline constexpr double kThrownSwipeInches = 0.44;  // or this much of the device, if more
inline constexpr double kThrownSwipeUp = 50;        // pixels the finger must be above the touch
inline constexpr double kThrownBirdLead = 4;        // frames of bird x_speed ahead for the aim
inline constexpr double kThrownAssist = 15;         // degrees: closer swipes are averaged in,
inline constexpr double kThrownHoming = 5;          // closer still after that: it homes
inline constexpr double kThrownLiftDivisor = 300;   // extra lift radius / 300 for far targets
inline constexpr double kThrownDepthSteps = 8;      // depth_speed = -depth / 8
inline constexpr double kThrownDepthFar = 150;      // depth never above this in flight
inline constexpr double kThrownGravity = 3.3;       // pixels per frame per frame, in flight
inline constexpr double kThrownTestEarly = 60;      // the hit test is made this short of radius
inline constexpr double kThrownSlowAfterTest = 50;  // x_speed easing divisor after the test
inline constexpr double kThrownDropGravity = 1.5;
inline constexpr double kThrownDropDepthEase = 10;
inline constexpr double kThrownBehindSlot = 1;    // depth behind the nearest slot when dropped
inline constexpr double kThrownScaleDepth = 250;  // scale (150 - depth) / 250 x 0.6 + 0.4
inline constexpr double kThrownScaleShare = 0.6;
inline constexpr double kThrownScaleMin = 0.4;
inline constexpr double kThrownAlphaShare = 0.3;  // opacity (150 - depth) / 250 x 0.3 + 0.7
inline constexpr double kThrownAlphaMin = 0.7;
inline constexpr int kThrownWhooshPriority = 50;

// A rock's or a tomato's hit sounds of the cave while dungeon_percent is above this.
inline constexpr double kCaveSoundsAbove = 0.5;

// ---- Rock ----
inline constexpr int kRockSmackPriority = 50;
inline constexpr double kRockHitRadius = 100;  // pixels from the rock to the bird
inline constexpr double kRockPush = 15;        // erosseg: bird speed along the flight
inline constexpr int kRockKnockFrames = 10;    // kileng_ido of a hit bird
inline constexpr double kRockShake = 5;        // kamera_shake_dist added by the test
inline constexpr int kRockHaptic = 32;
inline constexpr double kRockSmackStep = 0.5;  // smack frames per frame,
inline constexpr double kRockSmackFrames = 4;  // it ends at this frame

// ---- Tomato ----
inline constexpr double kTomatoHitRadius = 100;  // pixels from the bird
inline constexpr int kTomatoSplatPriority = 50;
inline constexpr int kTomatoBlockPieces = 4;     // egg shell on the bird
inline constexpr int kTomatoWallPieces = 10;     // egg broken on the dungeon wall
inline constexpr int kTomatoSplatFrames = 149;   // TOMATO_EXP_ttl of a new splat
inline constexpr double kTomatoSplatLife = 150;  // im = (150 - ttl) / 150 x 8
inline constexpr double kTomatoSplatImages = 8;
inline constexpr double kTomatoDefeatShrink = 0.95;  // ttl factor per frame of a defeat spin
inline constexpr double kTomatoGateShift = 100;      // gate y moves 100 + random(200) pixels
inline constexpr double kTomatoGateShiftRange = 200;
inline constexpr double kTomatoDripChance = 0.05;  // per frame
inline constexpr double kTomatoDripRight = 36;     // pixels right of the bird
inline constexpr double kTomatoSplatShake = 5;     // kamera_shake_dist, pixels
inline constexpr int kTomatoSplatKnockFrames = 3;  // kileng_ido
inline constexpr int kTomatoHaptic = 4;
inline constexpr int kTomatoHapticFrames = 15;
inline constexpr double kTomatoSplatDepth = -1;  // just in front of the bird

// ---- Slingshot bird ----
inline constexpr double kAbirdFadeStep = 0.1;         // destroy_alp per frame after the launch
inline constexpr double kAbirdHintLeftOfCentre = 20;  // cel_x: view centre - 20
inline constexpr double kAbirdHintBelowTop = 180;     // cel_y: view top + 180
inline constexpr double kAbirdMissBelowTarget = 120;  // lower releases are misses
inline constexpr int kAbirdMissesBeforeHint = 3;      // misses in a row
inline constexpr int kAbirdFirstGoodReleases = 3;     // "FRIRST3": hint until this many
inline constexpr double kAbirdHintNear = 95;          // pixels: the hint opens out
inline constexpr double kAbirdHintHidden = -0.3;      // tut_alp eases here to hide
inline constexpr double kAbirdHintShown = 0.05;       // drawn above this opacity
inline constexpr double kAbirdHintEase = 4;
inline constexpr double kAbirdHintDistance = 75;  // tav = (75 + 6 sin(time / 5)) (1 - s)
inline constexpr double kAbirdHintPulse = 6;      //       + 150 s
inline constexpr double kAbirdHintPulseFrames = 5;
inline constexpr double kAbirdHintSpread = 150;
inline constexpr double kAbirdLife = 100;          // elet at launch; a cut costs 1
inline constexpr double kAbirdSpeed = 12.1;        // x_speed at launch; the view scrolls 12
inline constexpr double kAbirdLaunchScale = 1.25;  // eases to 1
inline constexpr double kAbirdScaleSettle = 10;
inline constexpr double kAbirdFlightTime = 5.5;  // seconds until it falls
inline constexpr double kAbirdSecondsPerFrame = 1.0 / 30;
inline constexpr double kAbirdTopMargin = 90;  // pixels below the view's top: pushed down
inline constexpr double kAbirdTopPush = 2;     // by this per frame
inline constexpr double kAbirdBob = 4;         // y_speed = 4 sin(3.5 ido), ido in seconds
inline constexpr double kAbirdBobRate = 3.5;
inline constexpr double kAbirdHoldEase = 5;        // x eases to its screen place
inline constexpr double kAbirdFallGravity = 0.5;   // y_speed per frame once falling,
inline constexpr double kAbirdFallDrift = 0.05;    // and x_speed
inline constexpr double kAbirdSpin = 17;           // degrees per frame after a bounce
inline constexpr double kAbirdBouncedDepth = 16;   // behind the pipes
inline constexpr double kAbirdFrontDepth = -16;    // in front of the pipes
inline constexpr double kAbirdWingStep = 0.5;      // wing frames per frame,
inline constexpr double kAbirdWingFrames = 7;      // wrapping here
inline constexpr double kAbirdGoneLeft = 100;      // max_x this far left of the view: gone
inline constexpr double kAbirdGoneBelow = 50000;   // or this far below the view
inline constexpr double kAbirdPipeTestAhead = 50;  // pixels ahead: the pipes' test point
inline constexpr double kAbirdSteelMinAge = 0.2;   // seconds: younger birds pass steel
inline constexpr int kAbirdSteelPriority = 50;
inline constexpr int kAbirdCryPriority = 40;
inline constexpr int kAbirdCryFadeMs = 500;       // the cry fades out after a bounce
inline constexpr double kAbirdPlantReach = 75;    // pixels: a plant blast takes
inline constexpr double kAbirdPlantDamage = 100;  // this much life
// Trail: a section every 4 frames, 30 pixels either side of the flight, fading in by 1/15
// (1/30 for the section a bounce adds); hossz = ceil(start_x x (view w / 640) / 12.1 / 4 + 5)
// sections, at most kAbirdTrailCapacity.
inline constexpr int kAbirdTrailCapacity = 128;
inline constexpr int kAbirdTrailFrames = 4;
inline constexpr double kAbirdTrailHalfWidth = 30;
inline constexpr double kAbirdTrailDrawnWidth = 0.4;  // share of the kept width that is drawn
inline constexpr double kAbirdTrailDrawnAlpha = 0.5;  // the streak's opacity at its strongest
inline constexpr double kAbirdTrailCoreWidth = 0.2;   // share of the kept width: the bright core
inline constexpr double kAbirdTrailEdgeShare = 0.55;  // the streak's edge, of the core's opacity
inline constexpr int kAbirdTrailSteps = 4;            // opacity levels the streak is drawn in
inline constexpr double kAbirdTrailFade = 1.0 / 15;
inline constexpr double kAbirdBounceTrailFade = 1.0 / 30;
inline constexpr double kAbirdTrailFirstAlpha = -0.1;
inline constexpr double kAbirdTrailViewUnit = 640;
inline constexpr double kAbirdTrailSpare = 5;

// ---- Vase, particles and small effects ----
inline constexpr double kVaseDrawnBelow = 4;  // pixels below the item: glow and vase
inline constexpr int kVaseBreakPriority = 50;
inline constexpr int kVaseShards = 5;
inline constexpr int kVaseOutcomes = 9;         // weapons 0 to 6, then two empty ones
inline constexpr int kVaseShardFrames = 8;      // im 0 to 7
inline constexpr double kVaseShardXSpeed = 16;  // x_speed random(16) - 10
inline constexpr double kVaseShardXBack = 10;
inline constexpr double kVaseShardUp = 10;      // y_speed random(10) - 10
inline constexpr double kVaseShardSpin = 10;    // rot_speed random(10) - 5
inline constexpr double kVaseShardDepth = -71;  // + random(10) - 5
inline constexpr double kVaseShardDepthRange = 10;
inline constexpr double kVaseShardGravity = 1;   // pixels per frame per frame
inline constexpr double kVaseBitsGone = 200;     // pixels beyond the view's left or bottom edge
inline constexpr double kVasePuffXSpeed = -2.5;  // x_speed random(1) - 2.5
inline constexpr double kVasePuffYRange = 2;     // y_speed random(2) - 1
inline constexpr double kVasePuffDepth = -73;    // in front of the item it leaves
inline constexpr double kPuffFrames = 16;        // s_explosion: every puff ends at this frame
inline constexpr double kPuffStep = 0.5;         // frames per frame of dust and impact puffs

// Falling bits: rock fragments and tomato drips.
inline constexpr double kBitDepthSpread = 5;  // depth_cel round(random(10) - 5)
inline constexpr double kBitDepthEase = 10;
inline constexpr double kBitGravity = 1;
inline constexpr double kBitAlpha = 0.88;
inline constexpr double kBitGoneBelow = 100;   // pixels below the view height
inline constexpr double kBitGoneBehind = 500;  // pixels left of the view
inline constexpr double kFragmentXSpeed = 12;  // 12 + random(20) - 10: ahead with the bird
inline constexpr double kFragmentSpread = 10;
inline constexpr double kFragmentSpin = 30;    // random(60) - 30 degrees per frame
inline constexpr double kFragmentShare = 0.8;  // of the rock's scale
inline constexpr double kDripXRange = 7;       // x_speed random(7) - 2
inline constexpr double kDripXBack = 2;
inline constexpr double kDripYRange = 5;      // y_speed random(5)
inline constexpr double kDripBlockScale = 4;  // the egg drop is drawn at 4 x scale

// Dust, impact puffs, splashes and smacks.
inline constexpr double kDustXSpeed = 4;  // random(8) - 4
inline constexpr double kDustYSpeed = 2;  // random(6) - 2
inline constexpr double kDustYRange = 6;
inline constexpr double kDustScaleRange = 0.3;  // 1 + random(0.3)
inline constexpr double kDustDepthSpread = 5;   // round(random(10) - 5)
inline constexpr double kImpactXSpeed = 4;      // random(8) - 4
inline constexpr double kImpactYSpeed = 2;      // random(4) - 2
inline constexpr double kImpactDepth = -6;      // -6 - random(8)
inline constexpr double kImpactDepthRange = 8;
inline constexpr double kSplashBelowGround = 30;  // pixels below GROUND_Y
inline constexpr double kSplashScaleRange = 0.3;  // 1 + random(0.3)
inline constexpr double kSplashDepthSpread = 15;  // round(random(30) - 15)
inline constexpr double kSplashStep = 0.5;        // frames per frame while below 11
inline constexpr double kSplashFrames = 11;
inline constexpr double kSplashScale = 4;  // x scale
inline constexpr int kSplashPriority = 50;
inline constexpr double kSlapStep = 0.5;  // frames per frame while below 4
inline constexpr double kSlapFrames = 4;
inline constexpr double kSlapDepth = -5;  // in front of the bird and the pieces

// ---- TNT ----
inline constexpr int kTntTickPriority = 50;   // snd_dynatick, looping while held
inline constexpr int kTntBlastPriority = 50;  // snd_dynaexplode
inline constexpr double kTntFallDepth = -16;  // depth_cel at start; a failed planting drops here
inline constexpr double kTntPlantedDepth = -13;
inline constexpr double kTntTiltEase = 5;
inline constexpr double kTntTiltDivisor = 2;   // finger swipe pixels per degree of tilt
inline constexpr double kTntSlideEase = 3;     // a planted TNT slides to the pipe's end
inline constexpr double kTntFrames = 8;        // im wraps here
inline constexpr double kTntFrameStep = 0.25;  // im per frame
inline constexpr double kTntPipeReach = 40;    // pixels around a pipe that still plant
inline constexpr double kTntInsideEnd = 30;    // the chain starts this far inside the end
inline constexpr int kTntFirstBlast = 5;       // timer above this blasts; blasts set it back to
inline constexpr int kTntBlastRearm = 4;       // this, so one blast every second frame
inline constexpr double kTntBlastStep = 10;    // yy per blast, pixels along the pipe
inline constexpr double kTntBlastLeft = 35;    // blast x: x - 35 + random(20)
inline constexpr double kTntBlastSpread = 20;
inline constexpr double kTntChainBelowGround = 50;  // a lower chain ends this far below GROUND_Y
inline constexpr double kTntGoneLeft = 300;         // pixels left of the view
// The chain blast o_explosion2.
inline constexpr double kTntBlastStrength = 1;   // erosseg
inline constexpr int kTntBlastKnockFrames = 18;  // kileng_ido of a thrown bird

// ---- Plant shooter ----
inline constexpr double kPlantItemFrames = 4;           // the item's picture: frames,
inline constexpr double kPlantItemFrameStep = 1.0 / 3;  // per frame
inline constexpr int kPlantSelectPriority = 75;
inline constexpr int kPlantRiseDelay = 10;          // frames from the tap to the plant
inline constexpr double kPlantItemGone = 500;       // pixels left of the view: a taken item goes,
inline constexpr double kPlantItemSunk = 2500;      // or this far below it
inline constexpr double kPlantServiceFrames = 210;  // 7 seconds
inline constexpr double kPlantForever = 3e17;       // the garden's plant never runs out
inline constexpr double kPlantStartBelow = 300;     // pixels below the view at creation
inline constexpr double kPlantRiseFrom = 1000;      // bejon_y at creation
inline constexpr double kPlantRiseEase = 5;
inline constexpr double kPlantSinkTo = 1100;  // bejon_y eases here once the time is up,
inline constexpr double kPlantSinkEase = 15;
inline constexpr double kPlantGoneAt = 1000;       // and the plant goes beyond this
inline constexpr double kPlantReleaseBelow = 300;  // pixels below the view: plant_active ends
inline constexpr int kPlantDownPriority = 90;
inline constexpr double kPlantDepth = -80;     // in front of the belt, behind the balls
inline constexpr double kPlantStandTilt = 18;  // dont_y = (doles x 18 + 30) x 3
inline constexpr double kPlantStand = 30;
inline constexpr double kPlantStandScale = 3;
inline constexpr double kPlantGroundRoom = 410;       // the plant stands lower on views shorter
                                                      // than GROUND_Y + 410
inline constexpr double kPlantFollowShare = 2.0 / 3;  // of the way to its place per frame
inline constexpr double kPlantHeadAbove = 230;        // pixels from foot to head
inline constexpr double kPlantRecoilEase = 7;         // bumm_x, bumm_y
inline constexpr double kPlantRecoilTiltEase = 5;     // bumm_z
inline constexpr double kPlantIdleStep = 1.0 / 120;   // path_ind per frame: 4 seconds a round
inline constexpr double kPlantIdlePathX = 320;        // the path's centre in its 640-wide frame
inline constexpr double kPlantIdlePathY = 400;        // subtracted from twice the path's y
inline constexpr double kPlantIdleEase = 20;
inline constexpr double kPlantAimEase = 4;          // grabbed: cel eases to the crosshair
inline constexpr double kPlantGrabReach = 200;      // pixels from the grab circle's centre
inline constexpr double kPlantGrabBelowHead = 70;   // the circle's centre below the head
inline constexpr double kPlantGrabMissedTime = 75;  // grab_no_time after a far touch
inline constexpr double kPlantAimLever = 3;         // the aim moves 3 x the finger's pull
inline constexpr double kPlantAimReachY = 300;      // pixels either way of the aim's middle
inline constexpr double kPlantAimAboveMiddle = 25;  // the aim's middle: GROUND_Y / 2 - 25
inline constexpr double kPlantCrosshairIn = 4;      // opacity easing while grabbed,
inline constexpr double kPlantCrosshairOut = 5;     // and while let go
inline constexpr double kPlantReload = 10;          // frames between shots
inline constexpr double kPlantShootBelow = 200;     // pixels below the view: still shoots
inline constexpr double kPlantHeadTurn = 65;        // pixels: d_x, d_y at full turn
inline constexpr double kPlantTurnScale = 12.5;     // atan(dy / 12.5 x 1.5 / 60) - 30 degrees
inline constexpr double kPlantTurnLift = 1.5;
inline constexpr double kPlantTurnSpan = 60;
inline constexpr double kPlantTurnRest = 30;      // degrees
inline constexpr double kPlantBallAhead = 2.565;  // x d_x: where the ball leaves the mouth
inline constexpr double kPlantBallAbove = 5;      // pixels
inline constexpr double kPlantRecoil = 20;        // pixels
inline constexpr double kPlantRecoilTilt = 40;    // degrees
inline constexpr double kPlantHintAfter = 90;     // frames without a grab: the hint shows
inline constexpr double kPlantHintIn = 10;        // easing to 1.1,
inline constexpr double kPlantHintOut = 6;        // and to -0.1
inline constexpr double kPlantHintHigh = 1.1;
inline constexpr double kPlantHintLow = -0.1;
inline constexpr double kPlantArrowNear = 30;  // pixels: the grab arrows' distance,
inline constexpr double kPlantArrowFar = 70;   // plus this while faded
inline constexpr double kPlantArrowAbove = 8;  // pixels above the leaf
inline constexpr double kPlantHelpScale = 4;  // its card carries 5/4 of the pixels, as large as 5x
inline constexpr double kPlantHelpY = 200;  // view pixels, plus 60 while faded
inline constexpr double kPlantHelpDrop = 60;
inline constexpr double kPlantHelpRiseShare = 500;  // opacity grab_alp - bejon_y / 500
inline constexpr int kPlantShootPriority = 40;

// Crosshair.
inline constexpr double kCrosshairStart = 45;  // degrees
inline constexpr double kCrosshairTurn = 4;    // degrees per frame at full opacity
inline constexpr double kCrosshairNear = 80;   // pixels from the centre when shown,
inline constexpr double kCrosshairOpen = 80;   // plus this while faded out
inline constexpr double kCrosshairDepth = -160;

// Ball.
inline constexpr double kBallStartDepth = -150;
inline constexpr double kBallDepthSpeed = 18;  // per frame
inline constexpr double kBallLift = 1.85;      // thrown high: y_speed x 1.85, slowing
inline constexpr double kBallDrag = 0.98;      // x_speed factor per frame
inline constexpr double kBallGoneDepth = 250;
inline constexpr double kBallPipeGrow = 20;  // pixels around a pipe that stop a ball
inline constexpr double kBallGreyMin = 128;  // grey max(128, 256 - 128 x depth / 50)
inline constexpr double kBallGreyStart = 256;
inline constexpr double kBallGreyFade = 128.0 / 50;
inline constexpr double kBallFrames = 11;  // frame min(10, (depth + 150) / 300 x 14)
inline constexpr double kBallFrameSpan = 300;
inline constexpr double kBallFrameScale = 14;
inline constexpr double kBallSplatDepth = 75;         // garden: a ball crossing this depth
inline constexpr double kBallSplatAboveGround = 367;  // lower than GROUND_Y - 367 splats

// Burst.
inline constexpr double kBurstMinDist = 50;    // dist is never below this
inline constexpr double kBurstReach = 100;     // pixels: closer birds are hit
inline constexpr double kBurstPushBase = 200;  // push (200 - dist) / 20
inline constexpr double kBurstPushDivisor = 20;
inline constexpr int kBurstKnockFrames = 15;
inline constexpr double kBurstStrength = 0.5;  // erosseg
inline constexpr double kBurstCutSide = 15;    // pixels either side: the two pipe cuts
inline constexpr double kBurstFlyReach = 65;   // flies within die
inline constexpr double kBurstFrameStep = 0.5;
inline constexpr double kBurstFrames = 5;
inline constexpr int kBurstPriority = 50;

// Puff at the mouth.
inline constexpr double kPuffSpeedX = 12;  // 12 + random(6) - 3
inline constexpr double kPuffSpread = 6;
inline constexpr double kPuffRise = 8;  // random(6) - 8
inline constexpr double kPuffAlpha = 0.8;
inline constexpr double kPuffDepth = -149;  // just behind a new ball

// Garden splat.
inline constexpr double kSplatDrift = 4;           // pixels right per frame,
inline constexpr double kSplatTutorialDrift = -8;  // left while a tutorial runs
inline constexpr double kSplatFrameStep = 0.5;
inline constexpr double kSplatGone = 100;       // pixels left of the view
inline constexpr double kSplatShadowAbove = 5;  // pixels
inline constexpr double kSplatShadowAlpha = 0.15;
inline constexpr int kSplatPriority = 90;
inline constexpr double kSplatDepth = 29;  // on the garden's fence (the back ground layer, 30)

// ---- Fruit slicing ----
inline constexpr int kFruitSelectPriority = 50;      // snd_fruitninjaselect
inline constexpr double kFruitItemHalfSpeedY = -15;  // the item's halves: base y speed,
inline constexpr double kFruitItemHalfPush = 5;      // push along +-30 degrees,
inline constexpr double kFruitItemHalfAngle = 30;
inline constexpr double kFruitItemHalfJitter = 4;  // random(4) - 2 on each axis
inline constexpr double kFruitItemHalfSpin = 10;   // random(10) - 5 degrees per frame
inline constexpr double kFruitItemHalfDrift = 2;   // depth speed (random(2) - 1) / 5
inline constexpr double kFruitItemHalfDriftDivisor = 5;
inline constexpr double kFruitGlowScale = 1.2;  // s_clock_glow behind a fruit, x its scale

inline constexpr double kFruitPhaseFrames = 88.5;       // ido_hatar of a belt phase
inline constexpr double kFruitLevelPhaseFrames = 99;    // ... on the fruit level
inline constexpr double kFruitStrokeCutoff = 15;        // frames before the end: no strokes
inline constexpr double kFruitPhaseEndAlpha = 0.1;      // combo display below this: it ends
inline constexpr double kFruitTutorialIdo = 16;         // ido held here during the tutorial
inline constexpr double kFruitExtraChance = 0.01;       // per frame on the fruit level
inline constexpr double kFruitExtraBelowGround = 100;   // pixels: the extra fruit's start
inline constexpr double kFruitVolleyBelowGround = 400;  // pixels: a volley's start
inline constexpr int kFruitVolleyGap = 60;              // frames + random integer 0..29
inline constexpr int kFruitVolleyGapRange = 30;
inline constexpr double kFruitVolleyLift = 1;  // d = 1 + random(1.5), either sign
inline constexpr double kFruitVolleyLiftRange = 1.5;
inline constexpr double kFruitVolleySpan = 320;  // spread: view width / 2 + 320
inline constexpr double kFruitVolleySlots = 6;
inline constexpr double kFruitVolleyScatter = 6;        // p = 6 sin(10 r^(i+1))
inline constexpr double kFruitVolleyScatterRange = 36;  // r = random(36)
inline constexpr double kFruitVolleyScatterX = 25;      // x shift per unit of p
inline constexpr double kFruitVolleySpeedX = 12;        // x speed 12 + p
inline constexpr double kFruitVolleySpeedY = -37;       // y speed -37 + (2 - i) d
inline constexpr double kFruitSceneDepth = 40;          // clearing removes what lies deeper

inline constexpr double kBladeCutSpeed = 80;      // szum above this: the blade cuts
inline constexpr double kBladeSwishSpeed = 70;    // szum above this: it swishes
inline constexpr double kBladeDrawSpeed = 15;     // szum above this: it is drawn
inline constexpr double kBladeSampleEvery = 40;   // pixels between samples of a segment
inline constexpr double kBladeSharpTurn = 45;     // degrees: a turn that ends the combo
inline constexpr double kBladeHalfWidth = 25;     // pixels, at most half of it mid-trail
inline constexpr double kBladeEdgeAlpha = 0.6;    // the blade's edge; its core is opaque
inline constexpr double kBladeCoreWidth = 0.45;   // share of the blade's width: the core
inline constexpr int kBladeSteps = 5;             // opacity levels the blade is drawn in
inline constexpr double kBladeFling = 2.5;        // release: finger + 2.5 x its last move
inline constexpr double kBladeFlingBeyond = 100;  // pixels past the view's edge
inline constexpr int kSwishPriority = 60;

inline constexpr double kComboValidAlpha = 2.5;      // combo_alp while a valid combo runs,
inline constexpr double kComboAlpha = 1;             // while one that missed so far runs
inline constexpr double kComboFadeValid = 1.0 / 15;  // per frame after a valid combo,
inline constexpr double kComboFade = 1.0 / 30;       // after one that missed
inline constexpr double kComboShake = 15;            // remeg_radius at a bird hit, -1 a frame
inline constexpr double kComboHitRight = 20;         // the hit number: bird x + 20
inline constexpr double kComboKnock = 20;            // bird speeds +- 10 on each axis
inline constexpr int kComboKnockFrames = 12;         // kileng_ido
inline constexpr int kFruitComboFrames = 30;         // ttl: frames without a cut it lasts
inline constexpr double kComboBirdRadius = 170;      // pixels: the blade hits the bird
inline constexpr int kComboBirdPriority = 50;        // snd_brickpunch
// The combo display sits just under the health bar, above where the bird and its hit numbers
// mostly fly (the half-way banner waits while it shows).
inline constexpr double kComboLabelY = 150;          // view pixels: s_fruit_combo
inline constexpr double kComboNumberY = 202;         // s_combo_numbers
inline constexpr double kComboCountY = 210;          // the plain count
inline constexpr double kComboCountScale = 2;
inline constexpr double kComboNumberGrow = 0.3;    // scale 1 + 0.3 (1 - min(1, alp))
inline constexpr double kComboHighestPicture = 6;  // x6 is the last picture
inline constexpr double kFruitFlashFrames = 15;    // the fruit level's opening flash

inline constexpr double kFruitDepthMin = 10;  // depth +-(10 + random(20))
inline constexpr double kFruitDepthRange = 20;
inline constexpr double kFruitLiftRange = 0.5;   // y_szorzo 1 + random(0.5)
inline constexpr double kFruitOwnSpeedY = -25;   // x y_szorzo
inline constexpr double kFruitAimMargin = 100;   // aims at view left + 100 + random(w - 200)
inline constexpr double kFruitAimDivisor = 100;  // x speed 12 + distance / 100
inline constexpr double kFruitSpin = 10;         // rot_speed -10..10
inline constexpr double kFruitScale = 1.2;       // scale 1.2 - 0.3 depth / 40
inline constexpr double kFruitScaleDepth = 0.3;
inline constexpr double kFruitDepthSpan = 40;
inline constexpr double kFruitGravity = 1;
inline constexpr double kFruitGone = 500;  // pixels below the view
inline constexpr double kFruitArtScale = 4;
inline constexpr int kFruitCutPriority = 50;
inline constexpr double kFruitHalfPush = 7;     // pixels per frame along rot, either way
inline constexpr double kFruitHalfJitter = 10;  // random(10) - 5 on each axis and the spin
inline constexpr double kFruitSlashTurn = 45;   // the cut mark: rot + 45
inline constexpr double kFruitHalfScale = 1;    // half: scale 1 - 0.3 depth / 40
inline constexpr double kFruitHalfGone = 300;   // pixels below the view
inline constexpr double kFruitDepthLimit = 40;  // halves stay within +-40

inline constexpr double kSlashFade = 0.1;
inline constexpr double kSlashGrow = 0.15;  // x_scale per frame
inline constexpr double kSlashThin = 0.8;   // y_scale factor per frame
inline constexpr double kSlashDepth = -90;  // in front of the pipes and fruits
inline constexpr int kSlashSegments = 8;    // the lens drawn as this many slices along it
inline constexpr double kSlashCoreShare = 0.5;  // the opaque core, of the lens's height
inline constexpr double kSlashEdgeAlpha = 0.6;  // the lens's edge, of the mark's opacity
inline constexpr int kSlashSteps = 5;           // opacity levels the mark is drawn in

inline constexpr double kFruitBgDepth = 41;   // behind all that the clearing keeps
inline constexpr double kFruitBgScroll = 10;  // pixels per frame, wrapping at 1088
inline constexpr double kFruitBgWrap = 1088;
inline constexpr double kFruitBgLeft = 100;   // drawn from view x - 100 - x,
inline constexpr double kFruitBgTop = 70;     // view y - 70
inline constexpr double kShadowShift = 35;    // silhouettes: 35 - (x - view left) / 7.25
inline constexpr double kShadowSpread = 7.25;
inline constexpr double kShadowCast = 48;  // the course's shadows: 48 right, 8 up
inline constexpr double kShadowLift = 8;

inline constexpr double kFruitForegroundDepth = -850;  // in front of the course and banners

}  // namespace pp::tuning
