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

namespace pp::tuning {

// ---- Weapon belt ----
inline constexpr int kBeltSlots = 17;              // slots on the belt, always
inline constexpr double kBeltPitch = 148;          // pixels between slots
inline constexpr double kViewScroll = 12;          // pixels per frame the view scrolls right
inline constexpr double kBeltClassicShare = 0.73;  // of that motion in classic mode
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
inline constexpr double kItemDepth = -72;  // in front of the slots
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
inline constexpr double kBombReachBird = 200;   // pixels: closer birds are hurt
inline constexpr double kBombHeldScale = 1.25;  // scale eases to this while held,
inline constexpr double kBombFallScale = 0.95;  // to this while falling
inline constexpr double kBombScaleEase = 3;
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
inline constexpr double kBombThrowUp = 4;           // y_speed -4 - random(10)
inline constexpr double kBombThrowUpRange = 10;
inline constexpr double kBombThrowSwipe = 3;  // divisor of the finger's last move
inline constexpr double kBombFallGravity = 1;
inline constexpr double kBombDepthEase = 3;
inline constexpr double kBombBeltDepthStep = 0.05;  // in front of or behind the nearest slot
inline constexpr double kBombGone = 100;            // pixels below the view
inline constexpr double kBombHeldDepth = -150;      // in front of the belt and the hit numbers
inline constexpr int kBombHaptic = 82;
inline constexpr int kBombHapticFrames = 15;
inline constexpr int kBombFusePriority = 49;
inline constexpr int kBombExplosionPriority = 50;
inline constexpr double kBombItemBobPeriod = 6;  // block-world bob: cos(time_sin / 6)
inline constexpr double kBombItemBobAbove = 16;  // pixels, -16 - 6 cos(...)
inline constexpr double kBombItemBob = 6;
inline constexpr double kBombItemShadowBelow = 35;  // pixels + 1.75 x doles
inline constexpr double kBombItemShadowTilt = 1.75;
inline constexpr double kBombItemShadeAlpha = 0.3;
inline constexpr double kBombItemClockStart = 10;  // time_sin starts at random(10)

}  // namespace pp::tuning

namespace pp::tuning {

// ---- Rock ----
inline constexpr double kRockLaunchHeight = 6;    // s_y: pixels below the item's drawn y
inline constexpr double kRockSpeed = 60;          // pixels per frame in flight
inline constexpr double kRockSpin = 60;           // angle_speed random(60) - 30 degrees per frame
inline constexpr double kRockSwipeMin = 85;       // view pixels a swipe must exceed,
inline constexpr double kRockSwipeInches = 0.44;  // or this much of the device, if more
inline constexpr double kRockSwipeUp = 50;        // pixels the finger must be above the touch
inline constexpr double kRockBirdLead = 4;        // frames of bird x_speed ahead for the aim
inline constexpr double kRockAssist = 15;         // degrees: closer swipes are averaged in,
inline constexpr double kRockHoming = 5;          // closer still after that: the rock homes
inline constexpr double kRockLiftDivisor = 300;   // extra lift radius / 300 for far targets
inline constexpr double kRockDepthSteps = 8;      // depth_speed = -depth / 8
inline constexpr double kRockDepthFar = 150;      // depth never above this in flight
inline constexpr double kRockHeldDepth = -150;    // in front of the belt while waiting
inline constexpr double kRockGravity = 3.3;       // pixels per frame per frame, in flight
inline constexpr double kRockTestEarly = 60;      // the hit test is made this short of radius
inline constexpr double kRockSlowAfterTest = 50;  // x_speed easing divisor after the test
inline constexpr double kRockDropGravity = 1.5;
inline constexpr double kRockDropUp = 4;  // y_speed -4 - random(10)
inline constexpr double kRockDropUpRange = 10;
inline constexpr double kRockDropSwipe = 3;  // divisor of the finger's last move
inline constexpr double kRockDropDepthEase = 10;
inline constexpr double kRockBehindSlot = 1;    // depth behind the nearest slot when dropped
inline constexpr double kRockGone = 100;        // pixels below the view
inline constexpr double kRockScaleDepth = 250;  // scale (150 - depth) / 250 x 0.6 + 0.4
inline constexpr double kRockScaleShare = 0.6;
inline constexpr double kRockScaleMin = 0.4;
inline constexpr double kRockAlphaShare = 0.3;  // opacity (150 - depth) / 250 x 0.3 + 0.7
inline constexpr double kRockAlphaMin = 0.7;
inline constexpr int kRockWhooshPriority = 50;
inline constexpr int kRockSmackPriority = 50;
inline constexpr double kRockHitRadius = 100;  // pixels from the rock to the bird
inline constexpr double kRockPush = 15;        // erosseg: bird speed along the flight
inline constexpr int kRockKnockFrames = 10;    // kileng_ido of a hit bird
inline constexpr double kRockShake = 5;        // kamera_shake_dist added by the test
inline constexpr int kRockHaptic = 32;
inline constexpr double kRockSnowCave = 0.5;       // dungeon_percent above it: the cave sounds
inline constexpr double kRockSmackStep = 0.5;      // smack frames per frame,
inline constexpr double kRockSmackFrames = 4;      // it ends at this frame
inline constexpr double kRockItemClockStart = 10;  // time_sin starts at random(10)

// ---- Tomato ----
inline constexpr double kTomatoSpeed = 60;          // pixels per frame in flight
inline constexpr double kTomatoSpinRange = 60;      // angle_speed random(60) - 30, degrees
inline constexpr double kTomatoWaitDepth = -100;    // before the throw: scale 1, opaque
inline constexpr double kTomatoSwipeMin = 85;       // view pixels a swipe must exceed,
inline constexpr double kTomatoSwipeInches = 0.44;  // or this much of the device
inline constexpr double kTomatoSwipeUp = 50;        // pixels up the swipe must end to throw
inline constexpr double kTomatoAimLead = 4;         // frames of the bird's x speed aimed ahead
inline constexpr double kTomatoAimAssist = 15;      // degrees: the swipe is averaged closer,
inline constexpr double kTomatoAimHome = 5;         // and homes when then closer than this
inline constexpr double kTomatoLiftPerPixel = 300;  // extra lift radius / 300
inline constexpr double kTomatoDepthSteps = 8;      // depth_speed -depth / 8
inline constexpr double kTomatoFarDepth = 150;      // the deepest a thrown tomato goes
inline constexpr double kTomatoGravity = 3.3;       // pixels per frame per frame, not homing
inline constexpr double kTomatoDropGravity = 1.5;
inline constexpr double kTomatoDropDepthEase = 10;
inline constexpr double kTomatoDropThrowUp = 4;  // y_speed -4 - random(10)
inline constexpr double kTomatoDropThrowUpRange = 10;
inline constexpr double kTomatoDropSwipe = 3;    // divisor of the finger's last move
inline constexpr double kTomatoReachEarly = 60;  // pixels short of radius: tested
inline constexpr double kTomatoFlyOnEase = 50;   // x_speed eases to 0 after the test
inline constexpr double kTomatoHitRadius = 100;  // pixels from the bird
inline constexpr double kTomatoGone = 100;       // pixels below the view
inline constexpr double kTomatoScaleNear = 0.4;  // scale (150 - depth) / 250 x 0.6 + 0.4
inline constexpr double kTomatoScaleRange = 0.6;
inline constexpr double kTomatoAlphaNear = 0.7;  // opacity (150 - depth) / 250 x 0.3 + 0.7
inline constexpr double kTomatoAlphaRange = 0.3;
inline constexpr double kTomatoDepthSpan = 250;
inline constexpr double kTomatoSlotDepthStep = 1;    // dropped: behind the nearest slot
inline constexpr double kTomatoItemLaunchBelow = 6;  // s_y: the item's drawn y + 6
inline constexpr int kTomatoThrowPriority = 50;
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
inline constexpr double kTomatoDarkCave = 0.5;   // dungeon_percent above: the cave sounds
inline constexpr double kTomatoSplatDepth = -1;  // just in front of the bird

}  // namespace pp::tuning

namespace pp::tuning {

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
inline constexpr double kBladeRideWithView = 12;  // pixels per frame a held trail rides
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
inline constexpr double kComboLabelY = 250;          // view pixels: s_fruit_combo
inline constexpr double kComboNumberY = 302;         // s_combo_numbers
inline constexpr double kComboCountY = 310;          // the plain count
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

inline constexpr double kSlashRide = 12;  // pixels per frame: it rides with the view
inline constexpr double kSlashFade = 0.1;
inline constexpr double kSlashGrow = 0.15;  // x_scale per frame
inline constexpr double kSlashThin = 0.8;   // y_scale factor per frame
inline constexpr double kSlashDepth = -90;  // in front of the pipes and fruits

inline constexpr double kFruitBgDepth = 41;   // behind all that the clearing keeps
inline constexpr double kFruitBgScroll = 10;  // pixels per frame, wrapping at 1088
inline constexpr double kFruitBgWrap = 1088;
inline constexpr double kFruitBgLeft = 100;   // drawn from view x - 100 - x,
inline constexpr double kFruitBgTop = 70;     // view y - 70
inline constexpr double kFruitBgCover = 0.8;  // the second pass over the silhouettes
inline constexpr double kShadowShift = 35;    // silhouettes: 35 - (x - view left) / 7.25
inline constexpr double kShadowSpread = 7.25;
inline constexpr double kShadowCast = 48;  // the course's shadows: 48 right, 8 up
inline constexpr double kShadowLift = 8;

inline constexpr double kFruitForegroundDepth = -850;  // in front of the course and banners

}  // namespace pp::tuning
