#pragma once
// Tuning of the level run: the level controller, the bird, gates and pipes, the HUD, defeat,
// flies and classic mode. One named constant per number, with its unit in the comment; a
// number that two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Level controller ----
// The bird cruises at the scroll speed; in classic mode it starts at it.
inline constexpr double kScrollSpeed = 12;         // pixels per frame the world scrolls
inline constexpr double kScrollSpeedClassic = 9;   // ... in classic mode
inline constexpr double kFrameSeconds = 1.0 / 30;  // seconds the level clock loses per frame
inline constexpr double kClockEnd = -1.5;          // seconds: the time-out
inline constexpr double kDefeatMinClock = 1.25;    // seconds left below which a kill is no win
inline constexpr double kLowTimeWarning = 10;      // seconds left at the low-time sound
inline constexpr int kLowTimeSoundPriority = 90;
inline constexpr int kMusicFadeOutMs = 1500;  // the level music under the low-time sound
inline constexpr double kShakeMax = 20;       // pixels
inline constexpr double kShakeRest = 0.01;    // pixels: below this the shake stays
inline constexpr double kShakeEase = 8;       // 1/k of the way to rest per frame
inline constexpr double kFlashEase = 10;      // 1/k of the way to 0 per frame
inline constexpr double kShineSpeed = 4;      // pixels per frame, leftwards
// Hit reactions and texts.
inline constexpr int kFeathersMin = 2;  // feathers per hit: 2 to 4
inline constexpr int kFeathersSpread = 3;
inline constexpr int64_t kRedTintFrames = 5;
inline constexpr int64_t kScaredFrames = 20;
inline constexpr double kHalfTextShare = 0.5;     // of max_heart: the half-way text
inline constexpr double kHalfTextMinHearts = 2;   // ... shown only for birds this strong
inline constexpr double kSoCloseTextShare = 0.2;  // of max_heart: the so-close text
// Cows on the wheat field.
inline constexpr int64_t kCowEvery = 33;        // frames between chances
inline constexpr double kCowChance = 20;        // in 100
inline constexpr double kCowAheadX = 200;       // pixels beyond the view's right edge
inline constexpr double kCowAheadSpread = 240;  // pixels
inline constexpr double kCowAboveGround = 35;   // pixels
inline constexpr int kCowHeightSpread = 16;     // pixels
// Combo: 0.3 hearts or more lost within 60 frames.
inline constexpr double kComboThreshold = 0.3;          // hearts
inline constexpr double kComboExtendThreshold = 0.375;  // hearts, while a combo runs
inline constexpr int64_t kComboFrames = 90;
inline constexpr int64_t kComboAnnounceBelow = 10;  // frames left at or under which a combo is new
inline constexpr double kComboTextDx = 250;         // pixels right of the bird
inline constexpr double kComboTextDy = -200;        // pixels below the bird
inline constexpr int kComboSoundPriority = 80;
inline constexpr int64_t kComboTickEvery = 15;    // frames between combo damage ticks
inline constexpr double kSmokeSpacing = 30;       // pixels between puffs of the trail
inline constexpr double kSmokeBehind = 24;        // pixels behind the bird's heading
inline constexpr double kSmokeOldest = 28;        // start frame of the oldest puff
inline constexpr double kSmokeAgePerFrame = 1.5;  // start frames per frame of combo gone
// Tilt parallax.
inline constexpr double kTiltEase = 3;  // 1/k of the way per frame
inline constexpr double kTiltGainPhone = 0.7;
inline constexpr double kTiltGainTablet = 0.5;
inline constexpr double kTiltMaxReading = 0.999;
inline constexpr double kDolesAtLevelStart = 0.18;
inline constexpr double kDolesEase = 1.5;      // the difference divided by this per frame
inline constexpr double kDolesRestAngle = 13;  // degrees
inline constexpr double kAimTiltMax = 45;      // degrees with the finger at the view's top
inline constexpr double kPlantTilt = -50;      // degrees while a plant shooter is active
inline constexpr double kPlantTiltEase = 5;
inline constexpr double kNeutralEase = 50;  // the neutral angle follows 1/k per frame
inline constexpr double kYArany = 0.8;      // vertical parallax strength
// Level start.
inline constexpr double kRuvoStartDx = -64;  // pixels from the bird's station
inline constexpr double kRuvoStartY = 450;
inline constexpr double kBackgroundY = -42;
inline constexpr double kLowCloudsY = 550;
inline constexpr double kTopCloudsY = -117;
inline constexpr double kRearCloudsY = -38;
inline constexpr double kPyramidAheadX = 1000;  // pixels beyond the view's right edge
inline constexpr double kPyramidY = 750;
inline constexpr double kRuinsDx = -100;
inline constexpr double kRuinsBelowGround = 106;
inline constexpr int kSlots = 17;
inline constexpr double kSlotSpacing = 148;  // pixels
inline constexpr double kSlotFirstX = -444;
inline constexpr double kSlotBelowGround = 130;
inline constexpr double kSlotTallView = 965;  // pixels: taller views lower the belt
inline constexpr double kSlotTallBase = 960;
inline constexpr double kSlotTallShare = 0.3;
inline constexpr int kFlyTimerExtra = 10;        // frames added to the first fly
inline constexpr double kFlyAheadOfGate = 525;   // pixels
inline constexpr double kClassicModeClock = 15;  // o_classic_mode's ido when OP makes it
// Frame-rate watch.
inline constexpr int kFpsWatchFrames = 30;
inline constexpr double kSlowFps = 25;
inline constexpr int64_t kFpsJudgeAfter = 10;  // measurements before the first judgement
inline constexpr int64_t kFpsRetryFrom = 7;    // measurements after a forgiven one
inline constexpr int64_t kPerformanceChances = 3;
inline constexpr int64_t kPerformanceMax = 4;
// End of frame.
inline constexpr double kBeltEase = 6;  // the belt relaxes 1/k of the way to rest
// Debug keys.
inline constexpr double kDebugClockStep = 1;    // seconds per frame with A held
inline constexpr double kDebugTiltStep = 0.05;  // per frame with up or down held
inline constexpr double kDebugShortClock = 3;   // seconds after S

// ---- The bird ----

// Flight.
constexpr double kRuvoStationPull = 20;             // frames to close the gap to the station
constexpr double kRuvoSpeedEase = 10;               // frames: x_speed eases 1/this towards its aim
constexpr double kRuvoFleeEase = 20;                // frames: the same after time-out
constexpr double kRuvoFleeViewFraction = 0.75;      // of the view's width: where it flees to
constexpr double kRuvoBonusFleeSpeed = 32;          // px/frame: the golden bird flies off
constexpr double kRuvoControlRightEdge = 0.9;       // of the view's width: a knock ends beyond it
constexpr double kRuvoControlLeftEdge = 0.05;       // ... and before it
constexpr double kRuvoStationViewWidth = 640;       // px: the view the station offsets are for
constexpr double kRuvoStationEase = 50;             // frames: plusz_ruvo_x eases 1/this
constexpr double kRuvoStationOffset = -92;          // px; phones, in play
constexpr double kRuvoStationOffsetHeld = -64;      // px; phones, under the main menu or a tutorial
constexpr double kRuvoStationOffsetTablet = -60;    // px; tablets, in play
constexpr double kRuvoStationOffsetTabletHeld = 0;  // px; tablets, under menu or tutorial
constexpr double kRuvoGateLookAhead = 225;          // px before a gate the bird aims at its gap
constexpr double kRuvoGateAimBelowCentre = 50;      // px: the aim lies this far below the centre
constexpr double kRuvoClimbEase = 9;                // frames: a higher aim is approached 1/this
constexpr double kRuvoGravity = 1.1;                // px/frame per frame
constexpr double kRuvoSwingGravity = 0.8;           // px/frame per frame, while knocked
constexpr double kRuvoFlapSpeed = 12;               // px/frame upwards, at least, after a flap
constexpr double kRuvoGroundBounceSpeed = 12;       // px/frame upwards off the ground
constexpr double kRuvoCeilingY = 100;               // px: the bird never flies above this
constexpr int kRuvoFlapPriority = 20;

// Mood and looks.
constexpr double kRuvoAlarmDistance = 17;     // px from the station that alarm the bird
constexpr int kRuvoAlarmAfterFrames = 15;     // frames flown before that counts
constexpr double kRuvoWingCalm = 0.5;         // wing frames per frame
constexpr double kRuvoWingAlarmed = 1.5;      // wing frames per frame
constexpr double kRuvoWingFrames = 6;         // frames of one wing beat
constexpr double kRuvoPanicHealth = 0.25;     // of max_heart: below it the bird panics
constexpr double kRuvoFeatherHealth = 0.3;    // of max_heart: below it the bird sheds feathers
constexpr double kRuvoFeatherChance = 15;     // in 100, per frame
constexpr double kRuvoWorstBody = 4;          // body frames: 0 whole to 4 the worst, an empty bar
constexpr double kRuvoTiltPerSpeed = -2;      // degrees of image_angle per px/frame of y_speed
constexpr double kRuvoTiltEase = 4;           // frames: image_angle eases 1/this
constexpr int kRuvoBurnAfterComboFrames = 5;  // OP's ruvo_combo above this sets it on fire
constexpr double kRuvoFireFrameTime = 2;      // combo_timer frames per fire picture
constexpr double kRuvoArtScale = 4;           // the fire, fire wing and shield are drawn 4x
constexpr double kComboEdgeMargin = 8;        // pixels the COMBO! word keeps from the view's edges
constexpr double kRuvoShieldWearFrames = 9;   // shield pictures from whole to broken
constexpr double kRuvoShieldWearFramesEgypt = 7;
constexpr double kRuvoShieldLastFrame = 8;
constexpr double kRuvoShakeX = 0.6;  // share of kamera_shake_dist the view shakes sideways
constexpr double kRuvoShakeY = 0.8;  // ... and up and down

// The fruit-slicing target ring.
constexpr double kRingSpin = 2;           // degrees per frame
constexpr double kRingPulseDecay = 0.25;  // of fruit_hit_numb per frame
constexpr double kRingRedAim = 1.3;       // fruit_hit_red_alp eases 1/2 towards this, max 1
constexpr double kRingRedFade = 7;        // frames: the red fades 1/this
constexpr double kRingGrow = 7;           // frames: the ring grows 1/this
constexpr double kRingShrink = 5;         // frames: it shrinks 1/this
constexpr double kRingShown = 0.05;       // size above which it is drawn
constexpr double kRingScale = 1.25;       // at full size; (0.8 + 0.2 x size) of it
constexpr double kRingShadowOffset = 2;   // px right and down
constexpr double kRingShadowAlpha = 0.6;

// Classic mode.
constexpr double kClassicHoverX = 0.35;        // of the view's width from its left
constexpr double kClassicHoverDrop = 20;       // px below create_y
constexpr double kClassicHoverAmplitude = 15;  // px
constexpr double kClassicHoverPhase = 9;       // degrees per frame
constexpr double kClassicCeiling = 30;         // px below the view's top
constexpr double kClassicGroundHeart = 0.9;    // of max_heart: a ground touch crashes the bird
constexpr double kClassicGroundBounce = 0.3;   // of the speed, reversed
constexpr double kClassicGravity = 2.5;        // px/frame per frame
constexpr double kClassicTapSpeed = 22;        // px/frame upwards after a tap
constexpr double kClassicCorner = 64;          // px: taps in the top-left square do not start
constexpr int kClassicFlapPriority = 90;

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
inline constexpr double kShieldShown = 0.01;  // health bar c2 above this: the shield is up
inline constexpr int kHapticHit = 2;          // haptic effect numbers
inline constexpr int kHapticLanding = 46;
inline constexpr int kHapticStopFrames = 10;
inline constexpr double kPipeLeaveBehind = 350;  // a pipe goes this far left of the view
inline constexpr int kFruitCutFrames = 15;       // a pipe ignores the blade this long after a cut
inline constexpr int kFruitFirstCheckMax = 10;   // first blade check 1 to 10 frames after creation
inline constexpr double kBladeSampleStep = 40;   // pixels between the fruit blade's samples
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
inline constexpr double kRuinWrapViews = 2.2;  // view widths it jumps when it wraps
// A row of ruins (on level 1 for returning players, on the slingshot range) fills the wrap.
inline constexpr int kRuinRow = 6;
inline constexpr double kRuinRowSpacing = kRuinWrapViews / kRuinRow;  // of the view width
inline constexpr int kRuinAllPicturesWins = 120;  // from here never the first picture

// ---- Health bar, HUD and hit numbers ----

// Drawing depths: the foreground (fade, flash, clock) lies over everything of the level, the
// bar and the banners under it, the hit numbers under those (bigger numbers in front).
inline constexpr double kForegroundDepth = -1000;
inline constexpr double kHealthBarDepth = -900;
inline constexpr double kBannerDepth = -800;
inline constexpr double kHitNumberDepth = -100;

// Hit number.
inline constexpr double kHitNumberScatter = 20;            // pixels, either way in x and in y
inline constexpr double kHitNumberShownFactor = 1000;      // hearts to the value shown
inline constexpr double kHitNumberVanishScale = 0.4;       // gone once it shrinks to this
inline constexpr double kHitNumberFadeSpan = 0.6;          // scale over which it fades out
inline constexpr double kHitNumberPeakScale = 1.26;        // the swell's top, drawn as size 1
inline constexpr double kHitNumberGrowthPerValue = 0.001;  // bigger values draw bigger
inline constexpr double kHitNumberShadowOffset = 4;        // pixels right and down
inline constexpr double kHitNumberShadowAlphaCut = 0.7;
inline constexpr double kHitNumberLine = 46;    // pixels: a number's line when they stack
inline constexpr double kHitNumberClearX = 110; // pixels apart sideways that need no stacking
inline constexpr int kHitNumberMaxLines = 4;    // lines a number climbs at most

// Health bar.
inline constexpr double kHeartsPerBarNormal = 2.5;  // hearts in a full segment
inline constexpr double kHeartsPerBarEasy = 2;
inline constexpr double kHeartsPerBarHard = 3;
inline constexpr int kBarSegmentsMax = 3;
inline constexpr double kBarFullSegmentWidth = 400;  // pixels of a segment of hearth_per_bar hearts
inline constexpr double kBarSlideRange = 155;        // pixels between hidden and in place
inline constexpr double kBarHiddenY = -100;          // pixels from the view's top when hidden
inline constexpr double kBarFillEase = 7;            // the draining segment eases 1/7 a frame
inline constexpr double kBarHitFade = 12;            // hit flash eases 1/12 a frame to 0
inline constexpr double kBarHealFade = 16;           // heal glow eases 1/16 a frame to 0
// The hearts' green flash: heart_green drops by this a frame; drawn at min(1, heart_green),
// so a flash of 2 stays full for 15 frames and fades over 15.
inline constexpr double kHeartGreenStep = 1.0 / 15;
inline constexpr double kHeartGreenFlash = 2;        // what a tutorial fly eaten sets
inline constexpr double kBarShineStep = 0.0125;      // bar widths a frame (half in landscape)
inline constexpr double kBarShineRestart = 2;        // bar widths; sweeps on to ...
inline constexpr double kBarShineEnd = -1.5;         // ... this, then starts again
inline constexpr double kBarShineAlpha = 0.4;
inline constexpr double kBarShineInset = 8;       // pixels kept clear at the bar's ends
inline constexpr double kBarArtScale = 4;         // the bar's sprites are drawn 4x
inline constexpr int kBarEndCapFlipFrames = 5;    // the fill's end cap mirrors this often
inline constexpr double kBarHitArtPixels = 19;    // the flash covers this much of the end
inline constexpr double kBarFrameOutside = 64;    // pixels the frame reaches past the fill
inline constexpr double kBarFrameCapInside = 48;  // pixels of a frame cap over the fill
inline constexpr double kBarVisibleAlpha = 0.05;  // flash and glow drawn above this

// Foreground.
inline constexpr double kSlideInEase = 7;            // the bar's slide eases 1/7 a frame
inline constexpr double kClockSlideEase = 5;         // the clock's slide eases 1/5 a frame
inline constexpr double kClockHiddenY = 150;         // pixels below its place while hidden
inline constexpr double kClockTabletY = 14;          // pixels below its place on tablets
inline constexpr double kClockBlinkFrom = 10.25;     // seconds left
inline constexpr double kClockAlwaysWhiteBelow = 1;  // seconds left
inline constexpr double kTimeGlowInEase = 5;
inline constexpr double kTimeGlowOutEase = 10;
inline constexpr double kTimeGlowTurn = 2;  // degrees a frame
inline constexpr double kTimeGlowScale = 1.75;
inline constexpr double kTimeGlowVisibleAlpha = 0.05;
inline constexpr double kTimeGlowY = 66;       // pixels above the view's bottom
inline constexpr double kClockPlantShift = 190;  // pixels right while the plant shooter serves
inline constexpr double kClockHalfWidth = 150;   // pixels from the clock's centre to its right end
inline constexpr double kClockDigitsY = 114;   // pixels above the view's bottom
// The clock's digits are FONT_large's 8-pixel type (glyphs 47 pixels apart); its parts sit
// close round the separator.
inline constexpr double kClockMinutesX = -76;  // pixels from the view's centre
inline constexpr double kClockSecondsX = 30;
inline constexpr double kClockSeparatorX = -38;
inline constexpr double kClockSeparatorDrop = 33;  // pixels below the digits' top
inline constexpr double kClockShadowOffset = 4;
inline constexpr double kClockShadowAlpha = 0.5;
inline constexpr double kSandGlassX = 112;        // pixels from the view's centre
inline constexpr double kSandGlassY = 60;         // pixels above the view's bottom
inline constexpr int kSandGlassFrames = 6;        // full (0) to empty (5)
inline constexpr double kScreenArtHeight = 1175;  // pixels: the flash's height
inline constexpr double kFlashVisibleAlpha = 0.01;
// A blast asks for a full-screen flash; the player sees at most one start every 10 frames
// (three a second, the limit for photosensitive players), and never brighter than 0.35, so the
// HUD stays readable through it.
inline constexpr int64_t kFlashMinGapFrames = 10;  // frames between two flashes' starts
inline constexpr double kFlashPeak = 0.35;         // opacity of a flash at its start
inline constexpr double kFlashRise = 0.05;         // a rise of the request this big is a new flash
inline constexpr double kFadeStartTime = -0.75;  // seconds left when the fade begins
inline constexpr double kFadeRate = 1.5;         // opacity per second past that
inline constexpr double kStarCountNumberX = 30;  // pixels right of the view's centre
inline constexpr double kStarCountNumberY = 10;  // pixels below the bar's top
inline constexpr double kStarCountShadowOffset = 3;
inline constexpr double kStarCountShadowAlpha = 0.4;

// Banners and signs.
inline constexpr double kBannerStartAlpha = 4.5;       // above 1: shown at full opacity
inline constexpr double kBannerFade = 0.1;             // opacity a frame
inline constexpr double kBannerComboFade = 1.0 / 30;   // more a frame while a fruit combo shows
inline constexpr double kBannerFallAccel = 2;          // pixels a frame, each frame
inline constexpr double kBannerY = 175;                // pixels below the view's top
inline constexpr double kHalfWayPieceGap = 256;        // pixels between the two pieces
inline constexpr double kMissedHighAboveGround = 200;  // pixels: the high picture above this
inline constexpr int kMissedFadeInFrames = 30;
inline constexpr double kMissedEase = 5;
inline constexpr double kMissedGoneAlpha = 0.05;
inline constexpr double kStunnedAbove = 40;  // pixels above the bird
inline constexpr double kStunnedScale = 1.2;
inline constexpr int kStunnedFrameTime = 3;      // frames per frame of the spinning stars
inline constexpr double kStartMarkerFade = 0.2;  // opacity a frame, from 3

// ---- Defeat ----

// The defeated bird is pulled to its spot, falls, bounces and rolls.
constexpr double kDefeatSpotAhead = 10;          // px past RUVO_VIEW_X where the fall starts
constexpr double kDefeatPullAhead = 75;          // px past RUVO_VIEW_X the pull aims at
constexpr double kDefeatPullEase = 17;           // frames: the bird's x_speed eases 1/this
constexpr double kDefeatClassicSpeed = 8.76;     // px/frame at the start in classic mode
constexpr double kDefeatGravity = 0.3;           // px/frame per frame (also the stun spin)
constexpr double kDefeatBounce = 0.4;            // of y_speed, reversed, at a ground touch
constexpr double kDefeatFriction = 0.9;          // x_speed kept at a ground touch
constexpr double kDefeatSpinPerSpeed = 12;       // px/frame of x_speed per spin frame per frame
constexpr double kDefeatMinSpin = 0.5;           // spin frames per frame, at least (0 in classic)
constexpr double kDefeatWinBelowSpeed = 5;       // px/frame: slower than this the win fade starts
constexpr double kDefeatUprightBelowSpeed = 7;   // px/frame: slower than this it lies upright
constexpr double kDefeatClassicLeftLimit = 400;  // px left of the view it may fall behind
constexpr double kDefeatFeatherChance = 25;      // in 100, per frame (also the stun spin)
constexpr int kDefeatMusicFadeMs = 500;
constexpr int kDefeatMusicStopFrames = 15;  // frames after the fall starts
constexpr int kDefeatDeathPriority = 90;
constexpr int kDefeatSplashPriority = 30;
constexpr int kDefeatGroundHaptic = 108;  // haptic effect at a ground touch
constexpr int kDefeatHapticFrames = 15;   // frames a haptic pulse lasts

// The stun spin.
constexpr int kStunKnockFrames = 13;     // swing time the bird gets when the spin ends
constexpr double kStunHurtHealth = 0.5;  // of max_heart: below it the hurt spin shows

// Feathers and shield shards.
constexpr double kFeatherSpeed = 5;         // px/frame, at most, each way on each axis
constexpr double kFeatherGravity = 0.3;     // px/frame per frame; also the Egypt shards
constexpr double kShardGravity = 0.8;       // px/frame per frame
constexpr double kFeatherSpin = 30;         // degrees per frame, at most, either way
constexpr int kFeatherDepthRange = 5;       // depth_cel from -this to this
constexpr double kFeatherDelay = 20;        // frames, at most, before it leaves the bird
constexpr double kFeatherDepthEase = 10;    // frames: depth eases 1/this
constexpr double kFeatherBelowView = 100;   // px below the view where it goes
constexpr double kFeatherBehindView = 500;  // px left of the view where it goes

// Smoke puffs of the combo trail.
constexpr double kSmokeGrowFrames = 10;     // frames 0 to 9 swell once
constexpr double kSmokeLastAge = 29;        // age kept once it passes 29.5
constexpr double kSmokeLoopEnd = 27.5;      // im_loop from here goes back ...
constexpr double kSmokeLoopBack = 19;       // ... this many frames (it cycles 9 to 27)
constexpr double kSmokeShrinkFrom = 4;      // age after which it shrinks
constexpr double kSmokeShrinkAge = 30;      // age over which size_szorzo falls to its least
constexpr double kSmokeShrinkShare = 0.35;  // share of the size it loses by then
constexpr double kSmokeDepth = -10;         // depth of a new puff; +1 per 10 frames of age
constexpr double kSmokeBehindView = 120;    // px left of the view where it goes
constexpr double kSmokeSize = 2;            // scale, plus up to kSmokeSizeSpread
constexpr double kSmokeSizeSpread = 0.4;
constexpr double kSmokeSpin = 4;  // degrees per frame, at most, either way

// The combo announcement.
constexpr int kComboSignFrames = 6;        // pictures of its animation
constexpr double kComboTilt = 15;          // degrees, at most, either way
constexpr double kComboSettle = 7;         // its wobble shrinks by this each frame
constexpr double kComboWobbleSize = 0.75;  // size change per unit of wobble
constexpr double kComboBehindView = 100;   // px left of the view where it goes
constexpr double kComboDepth = -20;        // in front of the pipes

// ---- Flies, time bonus and prize star ----
inline constexpr double kFlySpeed = 4;  // x_speed: 8 pixels per frame left on screen
inline constexpr int kFlyComingPriority = 90;
inline constexpr int kFlyEatPriority = 50;
inline constexpr int kFlySilentLevel = 11;      // its flies come every 61 frames, unheard
inline constexpr double kFlyDepth = -5;         // in front of the bird,
inline constexpr double kFlyNearDepth = 13;     // behind it once close: it goes into the beak
inline constexpr double kFlyHungryReach = 180;  // pixels: the bird looks hungry
inline constexpr int kFlyHungryFace = 3;        // o_ruvo im_face
inline constexpr double kFlyEatReach = 50;      // pixels
inline constexpr double kFlyHeal = 0.5;         // hearts
inline constexpr double kFlyHealGlow = 2.5;     // the health bar's heal_alp
inline constexpr double kFlyBombReach = 110;    // pixels from a bomb in its blast frame
inline constexpr double kFlyBladeReach = 42;    // pixels from a sample of the fruit blade
inline constexpr double kFlyBladeFast = 80;     // the blade's szum above this cuts
inline constexpr double kFlyWings = 6;          // im 1 to 6
inline constexpr double kFlyHoming = 30;        // y_speed (gate y - y) / 30 ...
inline constexpr double kFlyWobble = 6;         // ... + 6 sin(ido / 6)
inline constexpr double kFlyWobblePeriod = 6;
inline constexpr double kFlyWarningAhead = 50;  // pixels beyond the view's right edge
inline constexpr double kFlyWarningEase = 6;
inline constexpr int kFlyWarningBlink = 14;  // frames: on for the first 7 of each 14
inline constexpr int kFlyWarningOn = 7;
inline constexpr double kFlyWarningAlpha = 0.8;
inline constexpr double kFlyEscaped = 100;  // pixels left of the view
inline constexpr double kFlyScale = 4;
inline constexpr int kFlyDebrisPieces = 3;        // pieces 0, 1, 1
inline constexpr double kFlyGlowFade = 1.0 / 60;  // opacity per frame
inline constexpr double kFlyGlowTurn = 2;         // degrees per frame
inline constexpr double kFlyGlowScale = 0.6;
inline constexpr double kFlyGlowDepth = -2;     // just in front of the bird
inline constexpr double kFlyDebrisXSpeed = 10;  // random(10) - 3
inline constexpr double kFlyDebrisXBack = 3;
inline constexpr double kFlyDebrisYSpeed = 5;  // random(10) - 5
inline constexpr double kFlyDebrisSpin = 30;   // random(60) - 30 degrees per frame
inline constexpr double kFlyDebrisDepthSpread = 5;
inline constexpr double kFlyDebrisDepthEase = 10;
inline constexpr double kFlyDebrisGravity = 0.3;
inline constexpr double kFlyDebrisBelow = 100;   // pixels below the view height
inline constexpr double kFlyDebrisBehind = 500;  // pixels left of the view

// The time bonus: the clock item and its flight to the clock.
inline constexpr int kTimeBonusMostPerLevel = 3;
inline constexpr double kTimeBonusOfferedBelow = 30;  // seconds left: more and it is not offered
inline constexpr double kTimeBonusSeconds = 15;
inline constexpr int kTimeGivePriority = 90;
inline constexpr double kTimeBonusGlowFade = 1.0 / 15;  // effect_alp per frame once taken
inline constexpr double kTimeBonusGlowTurn = 2;         // degrees per frame
inline constexpr double kTimeBonusGlowAbove = 20;       // pixels
inline constexpr double kTimeBonusIconScale = 4;
inline constexpr double kTimeFlightSpread = 20;  // x_speed random(40) - 20
inline constexpr double kTimeFlightUp = -20;     // y_speed at the start
inline constexpr double kTimeFlightAlpha = 4.5;
inline constexpr double kTimeFlightDepth = -72;  // d_depth: with the belt items, easing to 0
inline constexpr double kTimeFlightDepthEase = 10;
inline constexpr double kTimeFlightSpin = -20;  // rot_speed eases to this
inline constexpr double kTimeFlightSpinEase = 3;
inline constexpr double kTimeFlightClockRight = 102;  // the clock: view centre + 102,
inline constexpr double kTimeFlightClockAbove = 66;   // view bottom - 66
inline constexpr double kTimeFlightSpeedEase = 15;    // x 15 sp_s
inline constexpr double kTimeFlightReach = 7;         // (target - x) / (7 sp_s)
inline constexpr double kTimeFlightTighten = 6;       // sp_s eases to 0 once falling
inline constexpr double kTimeFlightShrink = 0.5;      // scale eases to this,
inline constexpr double kTimeFlightShrinkEase = 10;
inline constexpr double kTimeFlightFadeEase = 7;  // alpha to 0
inline constexpr double kTimeFlightNear = 60;     // pixels from the clock: alpha x 0.8
inline constexpr double kTimeFlightBelow = 15;    // pixels above the clock: alpha x 0.8
inline constexpr double kTimeFlightDim = 0.8;
inline constexpr double kTimeFlightGone = 0.05;          // alpha
inline constexpr int kTimeFlightTick = 2;                // frames between the seconds
inline constexpr int kTimeFlightMusicMs = 1500;          // the level music comes back
inline constexpr int kTimeFlightWarningMs = 1000;        // the low-time sound goes
inline constexpr double kTimeFlightScreenDepth = -1100;  // in front of the foreground's clock
inline constexpr int kClockGlowFrames = 30;              // the foreground's time_effect_mehet

// The bonus level's prize star.
// Its outline in art rows from the top (103 high) and pixels from the centre (57 to a tip):
// the arms' upper and lower edges, the waist, where the legs part.
inline constexpr double kStarOutlineRows = 103;
inline constexpr double kStarOutlineHalf = 57;
inline constexpr double kStarArmsTop = 35;
inline constexpr double kStarArmsBottom = 41;
inline constexpr double kStarWaist = 68;
inline constexpr double kStarLegsSplit = 87;
inline constexpr double kPrizeStarHidden = 1000;  // plusz_y: pixels below, off screen
inline constexpr double kPrizeStarRise = 9;
inline constexpr double kPrizeStarSink = 18;
inline constexpr double kPrizeStarDrain = 1.0 / 30;  // loose_szam per frame
inline constexpr double kPrizeStarFillEase = 10;
inline constexpr double kPrizeStarHeight = 0.66;  // of GROUND_Y
inline constexpr double kPrizeStarScale = 4;
inline constexpr double kPrizeStarDepth = 50;  // behind the course, in front of the sky

// ---- Classic mode: the controller, its hint, counter and board ----

inline constexpr double kClassicSetupClock = 15;     // ido of the set-up frame
inline constexpr double kClassicClockEnd = 30;       // ido stops here
inline constexpr double kClassicClockStepMenu = 0.75;  // ido per frame, entered from a menu
inline constexpr double kClassicClockStepResumed = 2;  // ... resumed after a restart
inline constexpr double kClassicVeilRise = 10;       // ido: the veil is full from here
inline constexpr double kClassicVeilFall = 20;       // ... until here
inline constexpr double kClassicTurn = 180;          // degrees: the turned view
inline constexpr double kClassicTurnVeil = 75;       // degrees: the veil is full from here to 105
inline constexpr int kClassicLeaveFrames = 15;       // the fade to black when leaving
inline constexpr double kClassicGroundY = 734;       // pixels: the ground line in classic mode
inline constexpr double kClassicBeltTallView = 1000; // pixels: shorter views lose the belt
inline constexpr int kClassicFirstGates = 8;
inline constexpr double kClassicFirstGateX = 864;    // pixels
inline constexpr double kClassicFirstGateTablet = 110;  // pixels further on a tablet
inline constexpr double kClassicFirstGateSpacing = 333; // pixels
inline constexpr double kClassicExitTilt = 0.25;     // held above this ...
inline constexpr int kClassicExitFrames = 30;        // ... for more frames than this: leave
inline constexpr double kClassicVeilDepth = -5000;   // in front of the level's HUD
inline constexpr double kClassicHudDepth = -4000;    // hint, counter, board: behind the veil
inline constexpr double kClassicVeilShown = 0.05;    // the veil is drawn above this opacity
inline constexpr double kClassicSideShade = 100;     // pixels: shade strips at the left and right
inline constexpr double kClassicEdgeShade = 50;      // pixels: ... at the top and bottom

inline constexpr double kClassicHintTitleY = 250;    // pixels below the view's top
inline constexpr double kClassicHintBirdY = 425;
inline constexpr double kClassicHintHandY = 525;
inline constexpr double kClassicHintTapY = 650;
inline constexpr double kClassicHintTapX = 75;       // pixels right of the centre
inline constexpr double kClassicHintBob = 30;        // pixels of the hand's tap
inline constexpr int kClassicHintBobFrames = 15;     // frames per tap
inline constexpr double kClassicHintBobEase = 2.0 / 3;  // of the way per frame
inline constexpr double kClassicHintFade = 0.1;      // opacity per frame once tapped
inline constexpr double kClassicArtScale = 4;

inline constexpr double kClassicNumberY = 108;       // pixels below the view's top
inline constexpr double kClassicNumberShadow = 4;    // pixels right and down
inline constexpr double kClassicNumberShadowAlpha = 0.4;
inline constexpr int kClassicNumberWait = 15;        // frames before it leaves
inline constexpr double kClassicNumberEase = 13;     // frames: 1/13 of the way per frame
inline constexpr double kClassicNumberLift = 400;    // pixels at the end of the way
inline constexpr double kClassicNumberGone = 0.95;

inline constexpr double kClassicBoardTop = 75;       // pixels: the back button's line
inline constexpr double kClassicBoardRestartUp = 332;  // pixels above the bottom: restart's line
inline constexpr double kClassicBoardMiddle = 175;   // pixels: added to the restart line for the centre
inline constexpr double kClassicBoardStart = 500;    // pixels below the bottom at first
inline constexpr int kClassicBoardWait = 15;         // frames before it moves
inline constexpr double kClassicBoardEase = 6;       // frames: 1/6 of the way per frame
inline constexpr double kClassicBoardScoreUp = 85;   // pixels above the centre
inline constexpr double kClassicBoardRecordDown = 104;  // pixels below it
inline constexpr double kClassicRestartW = 440;      // pixels: the restart area,
inline constexpr double kClassicRestartH = 160;
inline constexpr double kClassicRestartBelow = 130;  //   its top below the restart line
inline constexpr double kClassicBackW = 440;         // pixels: the back area,
inline constexpr double kClassicBackH = 60;
inline constexpr double kClassicBackAbove = 30;      //   its top above the back line
inline constexpr double kClassicBackAlpha = 0.6;     // the back button at rest
inline constexpr double kClassicBackPressEase = 3;   // frames: to 1 while pressed
inline constexpr double kClassicBackReleaseEase = 5; // frames: back to rest
inline constexpr double kClassicRestartFade = 1.0 / 7;  // opacity per frame
inline constexpr int kClassicButtonPriority = 90;

}  // namespace pp::tuning
