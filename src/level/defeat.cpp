/*
 * Plays out the bird's defeat and the stun spin, with the feathers, smoke puffs and combo sign
 * that go with the bird. The defeat first steers the flying bird to a spot in the view, then
 * simulates the fall on its own position and copies that back to the bird. The stun spin uses the
 * same fall physics but hands its speeds to the bird after one turn. The bird is reached through
 * g().RUVO, which may be empty.
 */
#include "level/defeat.h"

#include <algorithm>
#include <cmath>

#include "level/o_ruvo.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/haptics.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_ruvo_rotate{"s_ruvo_rotate"};
constexpr SpriteName s_ruvo_rotate_hurt{"s_ruvo_rotate_hurt"};
constexpr SpriteName s_ruvo_rotate_gold{"s_ruvo_rotate_gold"};
constexpr SpriteName s_ruvo_body{"s_ruvo_body"};
constexpr SpriteName s_ruvo_face{"s_ruvo_face"};
constexpr SpriteName s_ruvo_wing{"s_ruvo_wing"};
constexpr SpriteName s_ruvo_body_gold{"s_ruvo_body_gold"};
constexpr SpriteName s_ruvo_face_gold{"s_ruvo_face_gold"};
constexpr SpriteName s_ruvo_wing_gold{"s_ruvo_wing_gold"};
constexpr SpriteName s_ruvo_feather{"s_ruvo_feather"};
constexpr SpriteName s_ruvo_feather_gold{"s_ruvo_feather_gold"};
constexpr SpriteName s_shield_shard{"s_shield_shard"};
constexpr SpriteName s_shield_shard_egypt{"s_shield_shard_egypt"};
constexpr SpriteName s_shield_shard_minecraft{"s_shield_shard_minecraft"};
constexpr SpriteName s_ruvo_smoke{"s_ruvo_smoke"};
constexpr SpriteName s_ruvo_combo{"s_ruvo_combo"};

constexpr SoundName snd_birddeath{"snd_birddeath"};
constexpr SoundName snd_birdsplash{"snd_birdsplash"};
constexpr SoundName snd_loose{"snd_loose"};
constexpr SoundName snd_loose_recordreached{"snd_loose_recordreached"};
// Every level theme, intro and loop.
constexpr SoundName kThemes[] = {
    SoundName{"snd_theme_intro"},       SoundName{"snd_theme"},
    SoundName{"snd_theme_intro2"},      SoundName{"snd_theme2"},
    SoundName{"snd_theme_intro3"},      SoundName{"snd_theme3"},
    SoundName{"snd_theme_intro_water"}, SoundName{"snd_theme_water"},
    SoundName{"snd_theme_intro_egypt"}, SoundName{"snd_theme_egypt"},
};

constexpr int kFallStopTimer = 0;  // o_ruvo_rotate: stops the faded music
constexpr int kReleaseTimer = 0;   // o_ruvo_feather: leaves the bird

void fade_out(Ctx& ctx, SoundId s, int ms) {
  // This takes only the volume to 0; the sound itself runs on until it is stopped. A sound that
  // was not found is skipped.
  if (s != kNoAsset) ctx.audio->set_gain(s, 0, ms);
}

void stop(Ctx& ctx, SoundId s) {
  if (s != kNoAsset) ctx.audio->stop(s);
}

// A haptic pulse of the given effect.
void haptic_pulse(Ctx& ctx, int effect) {
  if (ctx.g->haptic && ctx.haptics) ctx.haptics->play(effect);
}

// The direction of a speed, in degrees counter-clockwise from the right (y grows down).
double direction_deg(double dx, double dy) {
  // dy is negated because y grows down. A speed of 12 right and 12 down gives -45, returned as
  // 315.
  const double d = std::atan2(-dy, dx) * 180 / M_PI;
  return d < 0 ? d + 360 : d;
}

// One step of a spinning bird's fall: gravity and the bounce off the ground, where it loses
// a tenth of its speed. Returns whether it touched the ground.
bool fall_and_bounce(Entity& e, double& x_speed, double& y_speed, double ground_y) {
  e.x += x_speed;
  e.y += y_speed;
  // Gravity comes after the move, so it first shows in the next step's position.
  y_speed += kDefeatGravity;
  if (e.y <= ground_y) return false;
  // Back onto the ground line before the bounce: a bird left below it could touch again next step
  // and have its upward speed turned down.
  e.y = ground_y;
  y_speed = -kDefeatBounce * y_speed;
  x_speed *= kDefeatFriction;
  return true;
}

// Frames of one turn of the spin sprites.
double spin_frames(const Assets& assets) {
  const SpriteId s = assets.get(s_ruvo_rotate);
  // A missing sprite counts as one frame, because a length of 0 would make the fmod in fall()
  // return NaN.
  return s == kNoAsset ? 1 : assets.sprite_info(s).frames;
}

void draw_bird_pose(Entity& e, const o_ruvo& bird, double body_frame) {
  const GameState& g = e.g();
  const bool golden = g.level == 0;
  Draw& d = e.draw();
  const Color tint = dungeon_darken(g, bird.col);
  d.sprite(e.assets().get(golden ? s_ruvo_body_gold : s_ruvo_body), body_frame, bird.x, bird.y, 1,
           1, 0, tint);
  d.sprite(e.assets().get(golden ? s_ruvo_face_gold : s_ruvo_face),
           static_cast<double>(bird.im_face), bird.x, bird.y, 1, 1, 0, tint);
  d.sprite(e.assets().get(golden ? s_ruvo_wing_gold : s_ruvo_wing), std::floor(bird.im_wing),
           bird.x, bird.y, 1, 1, 0, tint);
}

}  // namespace

// ---- The defeat ----

void o_ruvo_rotate::on_create() {
  // Set before the fall begins; the waiting phase does not use this speed.
  if (g().classic_mode) x_speed = kDefeatClassicSpeed;
  fade_out(ctx(), assets().get(snd_loose), kDefeatMusicFadeMs);
  fade_out(ctx(), assets().get(snd_loose_recordreached), kDefeatMusicFadeMs);
}

void o_ruvo_rotate::on_timer(int n) {
  if (n != kFallStopTimer) return;
  // The fades have only silenced the music by now; this ends it.
  stop(ctx(), assets().get(snd_loose));
  stop(ctx(), g().music_snd);
  for (const SoundName& theme : kThemes) stop(ctx(), assets().get(theme));
}

void o_ruvo_rotate::on_step() {
  if (zuhan)
    fall();
  else
    pull_bird_to_spot();
  // A chance in percent per step, rolled in both phases, while waiting and while falling.
  if (rng().random(100) < kDefeatFeatherChance)
    if (const o_ruvo* bird = g().RUVO.get()) world().create<o_ruvo_feather>(bird->x, bird->y);
}

// The bird keeps flying and flapping meanwhile; only its speed is taken over.
void o_ruvo_rotate::pull_bird_to_spot() {
  o_ruvo* bird = g().RUVO.get();
  if (!bird) return;
  // The spot is fixed in the view, so in the world it moves on with the scrolling.
  const double spot = g().view_x + g().RUVO_VIEW_X;
  if (bird->x < spot + kDefeatSpotAhead) {
    // The aim is the scroll speed plus a share of the distance left, so the bird gains on the
    // view. Its target lies kDefeatPullAhead past the spot while the fall starts at
    // kDefeatSpotAhead; with a target short of that point the bird could settle before it and
    // never fall.
    const double aim = kScrollSpeed + (spot + kDefeatPullAhead - bird->x) / kRuvoStationPull;
    bird->x_speed += (aim - bird->x_speed) / kDefeatPullEase;
    return;
  }
  start_fall();
}

void o_ruvo_rotate::start_fall() {
  // Needs a live bird, which pull_bird_to_spot has checked. Only the position is taken over; the
  // fall starts with this entity's own speeds.
  const o_ruvo* bird = g().RUVO.get();
  zuhan = true;
  x = bird->x;
  y = bird->y;
  if (sound_on(g())) {
    play_sound(ctx(), assets().get(snd_birddeath), kDefeatDeathPriority);
    fade_out(ctx(), assets().get(snd_loose), kDefeatMusicFadeMs);
    fade_out(ctx(), g().music_snd, kDefeatMusicFadeMs);
    for (const SoundName& theme : kThemes) fade_out(ctx(), assets().get(theme), kDefeatMusicFadeMs);
  }
  // Set with the sound off too, so the music is stopped in either case.
  set_timer(kFallStopTimer, kDefeatMusicStopFrames);
}

void o_ruvo_rotate::fall() {
  GameState& gs = g();
  const bool classic = gs.classic_mode;
  // The fall must stay the left operand: it moves the bird on every step, while the view test only
  // holds back the effects once the bird is past the left edge.
  if (fall_and_bounce(*this, x_speed, y_speed, gs.GROUND_Y) && x > gs.view_x) {
    haptic_pulse(ctx(), kDefeatGroundHaptic);
    haptic_stop_after(world(), kDefeatHapticFrames);
    const SoundId splash = assets().get(snd_birdsplash);
    // The bird can touch down many times, so a splash still playing is not started again.
    if (gs.ocean && !audio().is_playing(splash)) play_sound(ctx(), splash, kDefeatSplashPriority);
  }
  // It tumbles as fast as it rolls.
  const double spin = std::max(classic ? 0 : kDefeatMinSpin, x_speed / kDefeatSpinPerSpeed);
  const double frames = spin_frames(assets());
  im = std::fmod(im + spin, frames);
  // fmod keeps the sign of its input, so a negative frame is moved up by one turn: with 8 frames,
  // -1 becomes 7.
  if (im < 0) im += frames;
  time += 1;

  // x_speed drops only on ground touches. Losing a tenth each time from 12, it is 5.17 after eight
  // touches and 4.65 after nine, so with a limit of 5 the ninth starts the fade. The flag keeps it
  // to one start.
  if (!classic && std::abs(x_speed) < kDefeatWinBelowSpeed && !win_fade_started) {
    win_fade_started = true;
    start_win_fade(ctx());  // the win fade starts here
  }
  // When slow, the angle would swing with each small bounce, so the bird is set upright instead.
  rot = std::abs(x_speed) < kDefeatUprightBelowSpeed ? 0 : direction_deg(x_speed, y_speed);

  // In classic mode the fallen bird keeps up with the view and lies still.
  if (classic) x = std::max(x, gs.view_x - kDefeatClassicLeftLimit);
  // Copied after the classic-mode limit, so the bird gets the final position of this step.
  if (o_ruvo* bird = gs.RUVO.get()) {
    bird->x = x;
    bird->y = y;
    if (classic) bird->x_speed = bird->y_speed = 0;
  }
}

void o_ruvo_rotate::on_draw() {
  // Until the fall begins the bird is drawn in its own flying pose, with the worst body frame.
  if (zuhan) {
    const SpriteName& sprite = g().level == 0 ? s_ruvo_rotate_gold : s_ruvo_rotate;
    draw().sprite(assets().get(sprite), std::floor(im), x, y, 1, 1, rot,
                  dungeon_darken(g(), kWhite));
  } else if (const o_ruvo* bird = g().RUVO.get()) {
    draw_bird_pose(*this, *bird, kRuvoWorstBody);
  }
}

// ---- The stun spin ----

void o_ruvo_rotate2::on_create() {
  // A defeat takes precedence over a stun.
  if (world().exists<o_ruvo_rotate>()) destroy();
}

void o_ruvo_rotate2::on_step() {
  GameState& gs = g();
  if (fall_and_bounce(*this, x_speed, y_speed, gs.GROUND_Y))
    haptic_pulse(ctx(), kDefeatGroundHaptic);
  const double frames = spin_frames(assets());
  // Not wrapped as in the defeat: reaching the frame count is what marks the full turn. Each
  // bounce lowers x_speed and so slows the spin.
  if (im < frames) im += x_speed / kDefeatSpinPerSpeed;
  time += 1;
  rot = direction_deg(x_speed, y_speed);
  o_ruvo* bird = gs.RUVO.get();
  if (bird) {
    bird->x = x;
    bird->y = y;
  }
  if (rng().random(100) < kDefeatFeatherChance) world().create<o_ruvo_feather>(x, y);
  if (im < frames) return;
  // One turn done: the bird flies on, knocked.
  if (bird) {
    // The bird takes on the spin's current speeds, bounces included, so its motion continues
    // without a jump.
    bird->kileng_ido = kStunKnockFrames;
    bird->x_speed = x_speed;
    bird->y_speed = y_speed;
  }
  destroy();
}

void o_ruvo_rotate2::on_draw() {
  const GameState& gs = g();
  // A defeat that begins during the spin draws the bird itself; drawing here too would show it
  // twice.
  if (world().exists<o_ruvo_rotate>()) return;
  // Gold is tested first, so on level 0 the hurt picture is not used.
  const SpriteName& sprite = gs.level == 0                               ? s_ruvo_rotate_gold
                             : gs.heart / gs.max_heart < kStunHurtHealth ? s_ruvo_rotate_hurt
                                                                         : s_ruvo_rotate;
  const o_ruvo* bird = gs.RUVO.get();
  draw().sprite(assets().get(sprite), std::floor(im), x, y, 1, 1, rot,
                dungeon_darken(gs, bird ? bird->col : kWhite));
}

// ---- Feathers ----

void o_ruvo_feather::on_create() {
  const GameState& gs = g();
  // Nothing flies over the lose menu.
  if (loss_menu_up(world())) {
    destroy();
    return;
  }
  // Decided once, at creation: a shard stays a shard even if the shield goes down before its
  // release. With both map flags set, egyipt wins, and its shards fall as lightly as feathers.
  if (ruvo_shield_up(gs)) {
    img = assets().get(gs.egyipt      ? s_shield_shard_egypt
                       : gs.minecraft ? s_shield_shard_minecraft
                                      : s_shield_shard);
    acc = gs.egyipt ? kFeatherGravity : kShardGravity;
  } else {
    img = assets().get(gs.level == 0 ? s_ruvo_feather_gold : s_ruvo_feather);
    acc = kFeatherGravity;
  }
  Random& r = rng();
  // A random span of 10 less 5 gives -5 to 5, so pieces scatter to all sides.
  x_speed = r.random(2 * kFeatherSpeed) - kFeatherSpeed;
  y_speed = r.random(2 * kFeatherSpeed) - kFeatherSpeed;
  im = img == kNoAsset ? 0 : r.irandom(assets().sprite_info(img).frames);
  image_angle = r.random(360);
  angle_speed = r.random(2 * kFeatherSpin) - kFeatherSpin;
  // irandom leaves out its upper bound, hence the + 1: for a range of 5, irandom(11) gives 0 to 10
  // and the result runs from -5 to 5.
  depth_cel = r.irandom(2 * kFeatherDepthRange + 1) - kFeatherDepthRange;
  parallax = true;
  // At least one frame: a zero would switch the timer off and keep the feather forever.
  set_timer(kReleaseTimer, std::max(1, static_cast<int>(std::ceil(r.random(kFeatherDelay)))));
}

void o_ruvo_feather::on_timer(int n) {
  if (n != kReleaseTimer) return;
  // The place is taken at release, so the feather leaves from where the bird is now. Without a
  // bird it starts where it was made.
  if (const o_ruvo* bird = g().RUVO.get()) {
    x = bird->x;
    y = bird->y;
  }
  go = true;
  // Must be taken at release; otherwise the first step would add all the scrolling since view
  // position 0.
  last_view_x_ = g().view_x;
}

void o_ruvo_feather::on_step() {
  if (!go) return;
  const GameState& gs = g();
  y_speed += acc;
  y += y_speed;
  // It drifts back through the view as the world scrolls on.
  x += (gs.view_x - last_view_x_) + x_speed - kScrollSpeed;
  last_view_x_ = gs.view_x;
  image_angle += angle_speed;
  depth += (depth_cel - depth) / kFeatherDepthEase;
  // There is no limit at the top, since gravity brings every piece down in the end.
  if (y > gs.view_y + view().h + kFeatherBelowView || x < gs.view_x - kFeatherBehindView) destroy();
}

void o_ruvo_feather::on_draw() {
  if (!go) return;
  // Rounds down to a quarter turn: 135 becomes 90 and -10 becomes -90.
  const double angle = std::floor(image_angle / 90) * 90;  // pixel art turns by right angles
  draw().sprite(img, im, x, y, 1, 1, angle, dungeon_darken(g(), kWhite));
}

// ---- Smoke puffs ----

void o_ruvo_smoke::on_create() {
  Random& r = rng();
  rot = r.irandom(360);
  rot_speed = r.random(2 * kSmokeSpin) - kSmokeSpin;
  size = kSmokeSize + r.random(kSmokeSizeSpread);
  x_speed = r.random(2) - 1;
  y_speed = -1 - r.random(1);
  depth = kSmokeDepth;
}

void o_ruvo_smoke::on_end_step() {
  // A puff laid late in a combo starts old: it shows the age it was given.
  if (!aged_) {
    im_loop = std::max(0.0, im);
    aged_ = true;
  }
  im += 1;
  im_loop += 1;
  // A young puff shows the frame of its age. Later im_loop runs on by itself and jumps back by
  // kSmokeLoopBack at the loop's end, so the last frames repeat while im goes on ageing.
  if (im < kSmokeGrowFrames) im_loop = im;
  // Holding the age here also stops the shrinking and the depth change below.
  if (im >= kSmokeLastAge + 0.5) im = kSmokeLastAge;
  if (im_loop >= kSmokeLoopEnd) im_loop -= kSmokeLoopBack;
  rot += rot_speed;
  x += x_speed;
  y += y_speed;
  // The factor works out as 1 - kSmokeShrinkShare * im / kSmokeShrinkAge; a share of 0.5 at half
  // that age would give 0.75.
  if (im > kSmokeShrinkFrom)
    size_szorzo = (1 - im / kSmokeShrinkAge) * kSmokeShrinkShare + (1 - kSmokeShrinkShare);
  depth = kSmokeDepth + im / 10;  // older puffs lie behind
  // Age alone does not remove a puff; it stays until the view has left it behind.
  if (x < g().view_x - kSmokeBehindView) destroy();
}

void o_ruvo_smoke::on_draw() {
  // A negative age is a delay: the puff moves already but stays hidden until im reaches 0.
  if (im < 0) return;
  const double scale = size * size_szorzo;
  draw().sprite(assets().get(s_ruvo_smoke), std::floor(im_loop), x, y, scale, scale, rot);
}

// ---- The combo announcement ----

void o_ruvo_combo::on_create() {
  im = rng().irandom(kComboSignFrames);
  rot = rng().random(2 * kComboTilt) - kComboTilt;
  depth = kComboDepth;
}

void o_ruvo_combo::on_end_step() {
  if (x < g().view_x - kComboBehindView) {
    destroy();
    return;
  }
  // A pop that settles at once.
  ind = -ind / kComboSettle;
  // ind changes sign each frame as it shrinks, so alpha and size swing around 1 in opposite
  // directions by less and less. With a kComboSettle of 2, ind would run 1, -0.5, 0.25.
  alpha = 1 - ind;
  size = 1 + kComboWobbleSize * ind;
  im = (im + 1) % kComboSignFrames;
}

void o_ruvo_combo::on_draw() {
  const double scale = kRuvoArtScale * size;
  const SpriteId art = assets().get(s_ruvo_combo);
  // Kept whole inside the view: a bird near the edge would cut the word off.
  double at = x;
  if (art != kNoAsset) {
    const double half = assets().sprite_info(art).w * std::abs(scale) / 2 + kComboEdgeMargin;
    // clamp needs its lower bound not above its upper one, which this width test ensures. In a
    // narrower view the sign is drawn at x.
    if (view().w > 2 * half) at = std::clamp(x, view().x + half, view().x + view().w - half);
  }
  draw().sprite(art, static_cast<double>(im), at, y, scale, scale, rot, kWhite, alpha);
}

}  // namespace pp
