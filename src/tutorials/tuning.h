#pragma once
// Tuning of the tutorials and their scheduling. One named constant per number, with its unit in
// the comment; a number that two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Cards and shades ----
// Cards and the tap hint at 4x: their art carries a quarter more pixels, so that they stand as
// large as at 5x while their pixels and letters are the 4 pixels of every other sprite.
inline constexpr double kCardArtScale = 4;
inline constexpr double kCardSlide = 35;           // pixels a card slides as it fades in
inline constexpr double kShadeYScale = 4;          // shades stretched 4x down
inline constexpr double kShadeArtWidth = 16;       // art pixels across a shade sprite
inline constexpr double kCardLowY = 390;           // pixels below the top: the lower cards
inline constexpr double kCardTopY = 100;           // pixels below the top: below the heart bar
inline constexpr double kCardBottomGap = 170;      // pixels above the bottom: clear of the clock
inline constexpr double kTutorialDepth = -1050;    // in front of the HUD, so the cards read
inline constexpr double kTapHintBelowGround = 65;  // pixels below the ground line
inline constexpr double kTapHintAlpha = 0.6;
inline constexpr double kCardReady = 0.9;  // a card above this takes a tap, items come

// ---- Items on the belt ----
inline constexpr double kItemSlotAhead = 100;     // pixels beyond the view's right edge: the slot
inline constexpr double kItemBornAboveSlot = 20;  // pixels above its slot when made
inline constexpr double kRockBombItemGone = 148;  // pixels past the view's left edge
inline constexpr double kWideItemGone = 192;      // slingshot bird, plant and fruit items
inline constexpr double kTomatoItemGone = 296;
inline constexpr double kHighlightEase = 7;      // m moves 1/7 of the way each frame
inline constexpr double kHighlightPeriod = 3.5;  // cos(item_time / 3.5)
inline constexpr double kHighlightMin = 0.05;    // not drawn below this opacity
inline constexpr double kHighlightScale = 4;     // the glow's scale

// ---- Demonstrations ----
inline constexpr double kDemoTriggerRight = 120;  // pixels right of the view's centre
inline constexpr double kDemoTriggerReach = 7;    // pixels either side of the trigger point
inline constexpr double kHandTip = 398;           // pixels from the hand's origin to its tip
inline constexpr double kHandScale = 4;           // the demonstrations' hands, as every sprite
inline constexpr double kDemoFadeIn = 5;          // frames
inline constexpr double kDemoMoveFrom = 5;        // frames: the hand moves between these two
inline constexpr double kDemoMoveTo = 25;
// The flick (s_tutorial_stone, 25 frames): its load sits this many art pixels below the tip,
// lifts off once this share of the cycle has passed, and rises this many art pixels by its end.
inline constexpr double kFlickFrames = 25;
inline constexpr double kFlickLoadBelowTip = 4;
inline constexpr double kFlickLiftOff = 0.45;
inline constexpr double kFlickRise = 88;

// ---- Success ----
inline constexpr double kHitReach = 100;  // pixels from the bird: a tutorial throw counts

// ---- Rock and bomb ----
inline constexpr double kRockTutTapsAfter = 30;  // frames before taps count
inline constexpr double kRockTutCardStep = 0.1;  // card opacity per frame
inline constexpr double kRockTutHintStep = 1.0 / 15;
inline constexpr double kRockTutTapWait = 10;        // frames between card taps
inline constexpr double kRockTutBombWait = 60;       // frames before the first bomb card's tap
inline constexpr double kRockTutHud0HintAfter = 90;  // frames
inline constexpr double kRockTutHudHintAfter = 210;  // frames
inline constexpr double kRockTutHud2Timeout = 930;   // frames: the clock card leaves by itself
inline constexpr double kRockTutOutMin = -2;         // the first cards fade out to here
inline constexpr double kRockTutStoneOutMin = -1.5;
inline constexpr double kRockTutBomb0OutMin = -1;
inline constexpr double kRockTutHint2Restart = -5;  // the second hint waits after the clock card
inline constexpr double kRockTutHint2Gone = -3;     // the rock card comes below this
inline constexpr double kRockTutHint2Bomb = -2;
inline constexpr double kRockTutIdleCardTarget = -1;  // other cards ease 1/10 toward this
inline constexpr double kRockTutIdleCardEase = 10;
inline constexpr double kRockTutBirdAboveStart = 75;  // pixels: where the bird drifts
inline constexpr double kRockTutBirdEase = 10;
inline constexpr double kRockTutFadeEase = 8;  // table_y moves 1/8 of the way
inline constexpr double kRockTutHidden = 300;  // table_y: invisible
inline constexpr double kRockTutGone = 350;    // table_y: the end
inline constexpr double kRockTutGoneReach = 5;
inline constexpr double kRockTutItemPeriod = 32;  // frames between items
inline constexpr double kBirdHud2Y = 510;         // the bird's heights in the states
inline constexpr double kBirdHud2OutY = 490;
inline constexpr double kBirdStone0Y = 470;
inline constexpr double kBirdStone0OutY = 450;
inline constexpr double kBirdStoneY = 430;
inline constexpr double kBirdStoneOutY = 390;
inline constexpr double kBirdBombY = 260;
inline constexpr double kBirdBombOutY = 360;
inline constexpr double kStoneDemoLength = 25;   // frames
inline constexpr double kStoneDemoFadeOut = 20;  // frames: it fades from here
inline constexpr double kBombDemoLength = 32;
inline constexpr double kBombDemoFadeOut = 25;
inline constexpr double kPreBombDemoLength = 57;
inline constexpr double kPreBombFadeIn = 10;
inline constexpr double kPreBombFadeOut = 47;
inline constexpr double kPreBombMoveFrom = 19;
inline constexpr double kPreBombMoveTo = 45;
inline constexpr double kPreBombStartAbove = 10;  // pixels above the base height
inline constexpr double kPreBombTipAbove = 275;   // the tip ends this far above the bird's target
inline constexpr double kPreBombHoldReach = 22;   // pixels right of the centre: the hand stops it
inline constexpr double kPreBombHoldAt = 10;      // ... and holds it this far right
inline constexpr double kPreBombTake = 19;        // frame: the hand takes it
inline constexpr double kPreBombBlast = 50;       // frame: it hits the bird
inline constexpr double kPreBombRefill = 51;      // frame: the hearts are full again
inline constexpr double kPreBombScatter = 10;     // pixels either way around the bird
inline constexpr double kPreBombBirdSlow = 5;     // the bird's vertical speed divided by this
inline constexpr int kPreBombHaptic = 82;
inline constexpr int kPreBombHapticFrames = 15;

// ---- Tutorial rock, tomato and bomb ----
inline constexpr double kTutThrowSpeed = 50;     // pixels per frame
inline constexpr double kTutDropGravity = 1;     // pixels per frame^2
inline constexpr double kTutReachedDepth = -69;  // drawn here once at the bird's distance
inline constexpr double kTutBombReach = 200;     // pixels: the tutorial bomb's success reach
inline constexpr int kTutBombHaptic = 82;
inline constexpr int kTutBombHapticFrames = 1;

// ---- Target markers ----
inline constexpr double kMarkerScale = 4;
inline constexpr double kMarkerArrows = 85;  // pixels from the centre, + 6 sin(t / 5)
inline constexpr double kMarkerPulse = 6;
inline constexpr double kMarkerPulsePeriod = 5;  // frames
inline constexpr double kMarkerSpread = 150;     // pixels: the arrows opened out
inline constexpr double kMarkerIn = 0.05;        // opacity per frame with nothing about
inline constexpr double kMarkerEase = 4;         // a quarter of the way each frame
inline constexpr double kMarkerHidden = -0.3;    // opacity eased to while one is near

// ---- Slingshot bird ----
inline constexpr double kAbirdMarkerY = 150;       // pixels below the view's top
inline constexpr double kAbirdTutCardIn = 0.05;    // shade opacity per frame
inline constexpr double kAbirdTutItemPeriod = 32;  // frames
inline constexpr double kAbirdTutDemoLength = 32;  // frames
inline constexpr double kAbirdTutDemoFadeOut = 25;
inline constexpr double kAbirdTutWorldShift = 12;  // pixels a frame: pipes and gates go left
inline constexpr double kAbirdTutBirdShift = 8;    // ... and the slingshot birds
inline constexpr double kAbirdTutBirdGone = 75;    // pixels beyond the right edge
inline constexpr double kAbirdTutExtraHearts = 0.22;
inline constexpr double kAbirdTutOnTarget = 95;    // pixels from the marker: a good release
inline constexpr double kAbirdTutGoodClock = 3;    // seconds: the bird's flight clock starts here
inline constexpr double kAbirdTutMissClock = 5.4;  // ... and here for a miss: it drops at once
inline constexpr double kAbirdTutHeldScale = 1.25;
inline constexpr double kAbirdTutHeldEase = 3;
inline constexpr double kAbirdTutDropScale = 0.95;
inline constexpr double kAbirdTutOffStep = 1.0 / 15;  // the fade after success, per frame
inline constexpr double kAbirdTutOffEnd = -6;

// ---- Plants ----
inline constexpr double kPlantsTutBirdAbove = 150;  // pixels above its target at the start
inline constexpr double kPlantsTutItemPeriod = 22;  // frames
inline constexpr double kPlantsTutFade = 1.0 / 30;  // the whole tutorial, per frame
inline constexpr double kPlantsTutCardStep = 1.0 / 15;
inline constexpr double kPlantsTutLeafStart = -0.5;  // the second card waits a little
inline constexpr double kPlantsTutItemSunk = 500;    // pixels below the view: the item goes
inline constexpr double kPlantsTutServe = 3e17;      // frames: the plant never times out
inline constexpr double kPlantsTutGrabDelay = 60;    // frames before its grab hint shows

// ---- Fruit ----
inline constexpr double kFruitTutFade = 0.05;  // the whole tutorial, per frame
inline constexpr double kFruitTutCardStep = 0.05;
inline constexpr double kFruitTutItemPeriod = 22;     // frames
inline constexpr double kFruitTutPhaseLength = 58.5;  // the slicing phase's ido_hatar
inline constexpr double kFruitTutVolleyPeriod = 90;   // frames between volleys
inline constexpr double kFruitTutVolleyBelow = 400;   // pixels below the ground line
inline constexpr double kFruitTutVolleyWide = 1920;   // W = (view width + 1920) / 4
inline constexpr double kFruitTutVolleySpeed = -37;   // pixels per frame up, + (2 - i) 0.8
inline constexpr double kFruitTutVolleySpread = 0.8;
inline constexpr double kFruitTutDemoLength = 32;  // frames
inline constexpr double kFruitTutDemoAt = 40;      // frames after each volley
inline constexpr double kFruitTutDemoFadeOut = 25;
inline constexpr double kFruitTutHandY = 175;  // pixels below the top

// ---- TNT ----
inline constexpr double kTntTutCardStep = 0.05;
inline constexpr double kTntTutItemPeriod = 32;  // frames
inline constexpr double kTntTutWorldShift = 12;  // pixels a frame
inline constexpr double kTntTutDemoLength = 32;
inline constexpr double kTntTutDemoFadeOut = 25;
inline constexpr double kTntTutPipeRight = 320;     // pixels right of the centre: its pipe
inline constexpr double kTntTutTargetRight = 42;    // pixels right of the pipe's left edge
inline constexpr double kTntTutTargetAbove = 65;    // pixels above its mouth
inline constexpr double kTntTutFirstTargetY = 100;  // the target before the first cycle
inline constexpr double kTntTutMarkerJitter = 16;   // pixels either way
inline constexpr double kTntMarkerTurn = 5;         // degrees either way
inline constexpr double kTntMarkerNear = 150;       // pixels: a crate this near opens it
inline constexpr double kTntMarkerGoneLeft = 100;   // pixels beyond the view's left edge

// ---- Tomato ----
inline constexpr double kTomatoTutBirdAbove = 100;  // pixels above its height at the start
inline constexpr double kTomatoTutCardStep = 0.05;
inline constexpr double kTomatoTutItemPeriod = 22;  // frames
inline constexpr double kTomatoDemoLength = 25;
inline constexpr double kTomatoDemoFadeOut = 20;

// ---- Fly ----
inline constexpr double kFlyTutBirdRise = 100;  // pixels
inline constexpr double kFlyTutCardIn = 1.0 / 30;
inline constexpr double kFlyTutCardOut = 0.05;
inline constexpr double kFlyTutItemPeriod = 11;  // frames
inline constexpr double kFlyTutFlyPeriod = 80;   // frames
inline constexpr double kFlyTutBornAhead = 375;  // pixels beyond the view's right edge
inline constexpr double kFlyTutAheadGone = 100;  // flies this far ahead of the bird go at the end
inline constexpr double kTutFlySpeed = 8;        // pixels per frame left, relative to the view
inline constexpr double kTutFlyPull = 100;       // pixels: the bird pulls it in
inline constexpr double kTutFlyPullEase = 15;
inline constexpr double kTutFlyLineEase = 30;     // back to its line
inline constexpr double kTutFlyWobble = 6;        // pixels per frame
inline constexpr double kTutFlyWobblePeriod = 6;  // sin(f / 6)
inline constexpr double kTutFlyHungry = 180;      // pixels: the bird's hungry face
inline constexpr double kTutFlyEaten = 50;        // pixels: eaten
inline constexpr double kTutFlyBombReach = 110;   // pixels from a live bomb
inline constexpr double kTutFlyBehind = 50;       // pixels behind the bird: the tutorial ends
inline constexpr double kTutFlyGoneLeft = 100;    // pixels beyond the view's left edge
inline constexpr double kTutFlyWarnAhead = 50;    // pixels beyond the right edge: the warning
inline constexpr double kTutFlyWarnBlink = 14;    // frames; shown for the first half
inline constexpr double kTutFlyWarnAlpha = 0.8;
inline constexpr double kTutFlyHeal = 1;  // hearts
inline constexpr int kTutFlyEatPriority = 50;
inline constexpr int kHungryFace = 3;

}  // namespace pp::tuning
