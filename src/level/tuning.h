#pragma once
// Tuning of the level run: the level controller, the bird, gates and pipes, the HUD, defeat,
// flies and classic mode. One named constant per number, with its unit in the comment; a
// number that two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Level controller ----

// ---- The bird ----

// Flight.
constexpr double kRuvoCruiseSpeed = 12;         // px/frame: the view's scroll outside classic mode
constexpr double kRuvoStationPull = 20;         // frames to close the gap to the station
constexpr double kRuvoSpeedEase = 10;           // frames: x_speed eases 1/this towards its aim
constexpr double kRuvoFleeEase = 20;            // frames: the same after time-out
constexpr double kRuvoFleeViewFraction = 0.75;  // of the view's width: where it flees to
constexpr double kRuvoBonusFleeSpeed = 32;      // px/frame: the golden bird flies off
constexpr double kRuvoControlRightEdge = 0.9;   // of the view's width: a knock ends beyond it
constexpr double kRuvoControlLeftEdge = 0.05;   // ... and before it
constexpr double kRuvoStationViewWidth = 640;   // px: the view the station offsets are for
constexpr double kRuvoStationEase = 50;         // frames: plusz_ruvo_x eases 1/this
constexpr double kRuvoStationOffset = -92;      // px; phones, in play
constexpr double kRuvoStationOffsetHeld = -64;  // px; phones, under the main menu or a tutorial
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
constexpr double kRuvoShieldShown = 0.01;     // shield fill above which it is drawn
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
constexpr double kClassicSpeed = 9;            // px/frame: the view's scroll in classic mode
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

// ---- Health bar, HUD and hit numbers ----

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
constexpr int kComboFrames = 6;            // pictures of its animation
constexpr double kComboTilt = 15;          // degrees, at most, either way
constexpr double kComboSettle = 7;         // its wobble shrinks by this each frame
constexpr double kComboWobbleSize = 0.75;  // size change per unit of wobble
constexpr double kComboBehindView = 100;   // px left of the view where it goes
constexpr double kComboDepth = -20;        // in front of the pipes

}  // namespace pp::tuning
