/*
 * Tests pipes for hits and turns each hit into a shorter pipe and a falling piece. The sources of
 * a hit differ in sound, effects and shake but end in the same virtual cut, which shortens the
 * pipe, creates the piece, fills in its looks and motion, then cracks the pipe's head. An upper
 * piece can hurt the bird and break the pipes it sweeps through, which drops further pieces, so
 * one hit can start a chain. The bird is tested in the begin step, bombs and falling pieces in the
 * step. Debris and background ruins move on their own.
 */
#include "level/pipes.h"

#include <algorithm>
#include <cmath>

#include "level/defeat.h"
#include "level/level_parts.h"
#include "level/o_health_bar.h"
#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/op.h"
#include "level/tuning.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/haptics.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {

constexpr SpriteName s_pipe_steel{"s_pipe_steel"};
constexpr SpriteName s_pipe_head_steel{"s_pipe_head_steel"};
constexpr SpriteName s_pipe_crack_steel{"s_pipe_crack_steel"};
constexpr SpriteName s_pipe_particle_steel{"s_pipe_particle_steel"};
constexpr SpriteName s_pipe_classic{"s_pipe_classic"};
constexpr SpriteName s_pipe_head_classic{"s_pipe_head_classic"};
constexpr SpriteName s_pipe_crack_classic{"s_pipe_crack_classic"};
constexpr SpriteName s_pipe_shade{"s_pipe_shade"};
constexpr SpriteName s_pipe_shade_up{"s_pipe_shade_up"};
constexpr SpriteName s_pipe_ruins{"s_pipe_ruins"};
constexpr SpriteName s_tutorial_tnt_b{"s_tutorial_tnt_b"};
constexpr SpriteName s_tutorial_arrow{"s_tutorial_arrow"};

// A hit plays one of three at random.
using SoundTrio = std::array<SoundName, 3>;
constexpr SoundTrio snd_steelpipehit{SoundName{"snd_steelpipehit1"}, SoundName{"snd_steelpipehit2"},
                                     SoundName{"snd_steelpipehit3"}};
constexpr SoundTrio snd_columnhelemet{SoundName{"snd_columnhelemet1"},
                                      SoundName{"snd_columnhelemet2"},
                                      SoundName{"snd_columnhelemet3"}};
constexpr SoundTrio snd_columnpunch{SoundName{"snd_columnpunch1"}, SoundName{"snd_columnpunch2"},
                                    SoundName{"snd_columnpunch3"}};
constexpr SoundTrio snd_columnbreak{SoundName{"snd_columnbreak1"}, SoundName{"snd_columnbreak2"},
                                    SoundName{"snd_columnbreak3"}};
constexpr SoundTrio snd_columncut{SoundName{"snd_columncut1"}, SoundName{"snd_columncut2"},
                                  SoundName{"snd_columncut3"}};
constexpr SoundTrio snd_columnfall{SoundName{"snd_columnfall1"}, SoundName{"snd_columnfall2"},
                                   SoundName{"snd_columnfall3"}};
constexpr SoundTrio snd_steelpipefall{SoundName{"snd_steelpipefall1"},
                                      SoundName{"snd_steelpipefall2"},
                                      SoundName{"snd_steelpipefall3"}};
constexpr SoundName snd_hayfall1{"snd_hayfall1"};
constexpr SoundName snd_brickpunch{"snd_brickpunch"};

constexpr int kBladeTimer = 0;
constexpr int kBladeCooldownTimer = 1;
constexpr int kDebrisFrames = 4;   // frames of every debris sprite
constexpr double kBodyRows = 240;  // rows of a body sprite, where the registry has none

double dcos(double deg) {
  return std::cos(deg * kRadPerDeg);
}
double dsin(double deg) {
  return std::sin(deg * kRadPerDeg);
}

// irandom(3) gives 0, 1 or 2, so the index stays inside the trio.
void play_one_of(Entity& e, const SoundTrio& trio) {
  play_sound(e.ctx(), e.assets().get(trio[static_cast<size_t>(e.rng().irandom(3))]),
             tuning::kHitPriority);
}

double body_rows(const Assets& assets, SpriteId body) {
  return body == kNoAsset ? kBodyRows : assets.sprite_info(body).h;
}

// Without a registered sprite the width is kPipeWidth divided by kBodyScale, so that a body drawn
// at kBodyScale still comes out kPipeWidth wide.
double body_columns(const Assets& assets, SpriteId body) {
  return body == kNoAsset ? tuning::kPipeWidth / tuning::kBodyScale : assets.sprite_info(body).w;
}

// ---- Shared effects ----

void haptic_pulse(Entity& e, int effect) {
  if (e.g().haptic && e.ctx().haptics != nullptr) e.ctx().haptics->play(effect);
  // The stop is scheduled even when the setting is off or there is no haptics service; only the
  // play call depends on them.
  haptic_stop_after(e.world(), tuning::kHapticStopFrames);
}

// The least length a cut takes off, between kMinCut and kMinCut + kMinCutRange. Without it a hit
// at the very end of a pipe would remove almost nothing.
double random_min_cut(Random& rng) {
  return tuning::kMinCut + rng.random(tuning::kMinCutRange);
}

// A point (along, across) in a piece's own frame, turned by its direction about its centre.
Vec2 on_piece(const o_pipe_piece& p, double across, double along) {
  // Screen y grows downward, so a positive direction turns counterclockwise. At direction 0 a
  // positive along points down; at 90 a point with across 0 and along 10 lands 10 pixels right of
  // the centre.
  const double c = dcos(p.direction), s = dsin(p.direction);
  return {p.x + across * c + along * s, p.y - across * s + along * c};
}

}  // namespace

// ---- Pipes: creation and what both pipes do each frame ----

void pipe_type(o_pipe& pipe) {
  if (!pipe.steel()) return;
  pipe.image = pipe.assets().get(s_pipe_steel);
  pipe.img_head = pipe.assets().get(s_pipe_head_steel);
}

void o_pipe::on_create() {
  parallax = true;
  const bool classic = g().classic_mode;
  h = tuning::kPipeLength;
  w = classic ? tuning::kClassicPipeWidth : tuning::kPipeWidth;
  image = classic ? assets().get(s_pipe_classic) : g().pipe_sprite_pipe;
  img_head = classic ? assets().get(s_pipe_head_classic) : g().pipe_sprite_head;
  im_head1 = 0;
  im_rand = rng().irandom(tuning::kPipeBodyFrames);
  // The 2 x kPipeDepthSpread + 1 outcomes, shifted down, give a whole depth from -spread to
  // +spread, both included: a spread of 3 would give the seven values -3 to 3.
  depth = rng().irandom(2 * tuning::kPipeDepthSpread + 1) - tuning::kPipeDepthSpread;
  // The random delay lets pipes created together begin their blade checks in different frames;
  // after the first check on_timer keeps the timer going.
  set_timer(kBladeTimer, 1 + rng().irandom(tuning::kFruitFirstCheckMax));
  // Must come last: for a steel pipe it overwrites the body and head chosen above, in classic mode
  // too.
  pipe_type(*this);
}

void o_pipe::on_timer(int n) {
  if (n == kBladeCooldownTimer) {
    timer = false;
    return;
  }
  if (n != kBladeTimer) return;
  // Re-armed before the early returns below. After them, a frame without a blade or within the
  // pause would end the checks for good.
  set_timer(kBladeTimer, 1);
  // hit_by_blade raises this flag and the cooldown timer lowers it, so a blade that stays over the
  // pipe for several frames does not cut it in each of them.
  if (timer) return;
  const auto blade = fruit_blade_points(g());
  if (!blade) return;
  const auto point = blade_cut_point(*blade, x, top(), w, h);
  if (point && cuttable_at(point->y)) hit_by_blade(point->x, point->y);
}

void o_pipe::on_step() {
  if (x < view().x - tuning::kPipeLeaveBehind) {
    destroy();
    return;
  }
  test_bombs();
}

bool o_pipe::holds(double px, double py, double grow) const {
  // Growing moves the left and top edges out by grow and adds twice that to each size: w = 84 with
  // grow = 5 is tested from x - 5 to x + 89.
  return rect_contains_point(x - grow, top() - grow, w + 2 * grow, h + 2 * grow, px, py);
}

bool o_pipe::cuttable_at(double py) const {
  return upper() || py < g().GROUND_Y + tuning::kLowerPipeHitBelowGround;
}

bool o_pipe::touched_by_slingshot_bird(double px, double py) const {
  if (upper()) return holds(px, py);
  return rect_contains_point(x, y - tuning::kLowerPipeTopReach, w, h + tuning::kLowerPipeTopReach,
                             px, py) &&
         cuttable_at(py);
}

void o_pipe::test_bird() {
  o_ruvo* bird = g().RUVO.get();
  if (bird == nullptr) return;
  // The point one frame ahead. Testing it lets the pipe give way and slow the bird before the bird
  // has moved into it.
  const double px = bird->x + bird->x_speed, py = bird->y + bird->y_speed;
  if (holds(px, py, g().classic_mode ? tuning::kClassicHitGrow : 0)) hit_by_bird(px, py);
}

void o_pipe::test_bombs() {
  // Each bomb is tested against the pipe as the bombs before it left it, since hit_by_bomb
  // shortens the pipe at once.
  each_live_bomb(world(), [this](double bx, double by) {
    if (!steel() && holds(bx, by, tuning::kBombReach) && cuttable_at(by)) hit_by_bomb(bx, by);
  });
}

// ---- Pipes: the hits ----

void o_pipe::hit_by_bird(double px, double py) {
  GameState& state = g();
  create_strike_puff(world(), px, py);
  if (o_ruvo* bird = state.RUVO.get()) {
    // px and py were worked out from the full speed, so the effects and the cut stay at the
    // predicted point although the bird will now stop short of it.
    bird->x_speed *= tuning::kBirdHitSlowdown;
    bird->y_speed *= tuning::kBirdHitSlowdown;
  }
  haptic_pulse(*this, tuning::kHapticHit);
  if (steel())
    play_one_of(*this, snd_steelpipehit);
  else if (ruvo_shield_up(state) && !state.egyipt)
    play_one_of(*this, snd_columnhelemet);
  else
    play_one_of(*this, snd_columnpunch);
  state.kamera_shake_dist += tuning::kHitShake;
  if (auto number = world().create<o_szam_sebzes>(px, py)) number->number = state.damage_pipe;
  if (state.classic_mode) state.heart = state.max_heart / 2;  // the bird crashes
  make_debris(px, py);
  // The bird is never hurt by the piece it broke off itself.
  if (auto piece = handle_cast<o_pipe_down2>(cut(px, py, random_min_cut(rng()))))
    piece->torhet = false;
}

void o_pipe::hit_by_bomb(double px, double py) {
  g().kamera_shake_dist += tuning::kHitShake;
  play_one_of(*this, snd_columnbreak);
  make_debris(px, py);
  // Upper pipes draw their least cut from a range of their own here; the other hits use
  // random_min_cut for both kinds.
  cut(px, py,
      upper() ? tuning::kBombMinCutUpper + rng().random(tuning::kBombMinCutUpperRange)
              : random_min_cut(rng()));
}

void o_pipe::hit_by_slingshot_bird(double px, double py) {
  create_pipe_blast(world(), px, py, false);
  haptic_pulse(*this, tuning::kHapticHit);
  g().kamera_shake_dist += tuning::kHitShake;
  play_one_of(*this, snd_columnbreak);
  make_debris(px, py);
  cut(px, py, random_min_cut(rng()));
}

void o_pipe::hit_by_blade(double px, double py) {
  timer = true;
  set_timer(kBladeCooldownTimer, tuning::kFruitCutFrames);
  play_one_of(*this, snd_columncut);
  create_fruit_slash(world(), px, py,
                     rng().random(2 * tuning::kFruitSlashTilt) - tuning::kFruitSlashTilt);
  make_debris(px, py);
  cut(px, py, random_min_cut(rng()));
}

void o_pipe::break_at(double px, double py, bool large) {
  create_pipe_blast(world(), px, py, large);
  haptic_pulse(*this, tuning::kHapticHit);
  // Steel pipes are cut here too, unlike in test_bombs; for them only the sound differs.
  play_one_of(*this, steel() ? snd_steelpipefall : snd_columnfall);
  g().kamera_shake_dist += tuning::kHitShake;
  make_debris(px, py);
  cut(px, py, random_min_cut(rng()));
}

// The hit area begins kLowerPipeTopReach above the pipe's top, so a point just over the head
// counts. The comparisons are strict: a point exactly on an edge misses.
void pipe_tori_masik_pipe(o_pipe_up& pipe, double px, double py, bool large) {
  if (pipe.x < px && px < pipe.x + pipe.w && pipe.y - tuning::kLowerPipeTopReach < py &&
      py < pipe.y + pipe.h && pipe.cuttable_at(py))
    pipe.break_at(px, py, large);
}

void pipe_tori_masik_pipe2(o_pipe_down& pipe, double px, double py, bool large) {
  if (pipe.x < px && px < pipe.x + pipe.w && pipe.y - pipe.h < py &&
      py < pipe.y + tuning::kUpperPipeMouthReach)
    pipe.break_at(px, py, large);
}

std::optional<Vec2> blade_cut_point(
    const std::array<Vec2, 3>& blade, double x, double top, double w, double h) {
  // Three points give two segments, i = 0 and 1, tried in order, so a hit on the first ends the
  // search.
  for (size_t i = 0; i + 1 < blade.size(); ++i) {
    const Vec2 a = blade[i], b = blade[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // From the segment's end back to its start.
    const double back = std::atan2(-(a.y - b.y), a.x - b.x) / kRadPerDeg;
    // With a step of 40, a 100-pixel segment is tested at 0, 40 and 80. Its end is not sampled,
    // though the first segment's end is also the second one's start. A segment of zero length gets
    // no samples at all.
    for (double s = 0; s < length; s += tuning::kBladeSampleStep) {
      const double f = length > 0 ? s / length : 0;
      const Vec2 p{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
      // The cut keeps the sample's height but moves sideways, toward where the blade came from. A
      // level stroke from left to right has back = 180, cosine -1, so the point lies kFruitCutSide
      // left of the centre line and fill_piece throws the piece right. A vertical stroke cuts on
      // the centre line.
      if (rect_contains_point(x, top, w, h, p.x, p.y))
        return Vec2{x + w / 2 + tuning::kFruitCutSide * dcos(back), p.y};
    }
  }
  return std::nullopt;
}

// ---- Pipes: cuts and what they leave ----

void o_pipe::make_debris(double px, double py) {
  // The bound is drawn afresh at every test: two to five pieces.
  for (int i = 0; i < 1 + rng().random(tuning::kDebrisCount); ++i) {
    // The type is set on the finished debris, which is soon enough because o_particle reads it
    // only when drawing.
    if (auto debris = world().create<o_particle>(px, py)) debris->type = type;
  }
}

SpriteId o_pipe::broken_head() const {
  if (g().classic_mode) return assets().get(s_pipe_crack_classic);
  if (steel()) return assets().get(s_pipe_crack_steel);
  return g().pipe_sprite_crack;
}

void o_pipe::crack_head() {
  img_head = broken_head();
  im_head1 = rng().irandom(2);
  cracked = true;
}

void o_pipe::fill_piece(o_pipe_piece& piece, double px, double t) const {
  // The head is copied as it was before this cut, so this must run before crack_head replaces it;
  // both cut functions keep that order.
  piece.img_head1 = img_head;
  piece.im_head1 = im_head1;
  piece.img_head2 = broken_head();
  // Drawn apart from the stump's frame in crack_head, so the two broken ends need not match.
  piece.im_head2 = rng().irandom(2);
  piece.type = type;
  piece.image = image;
  piece.im_rand = im_rand;
  piece.w = w;
  piece.depth = depth;
  // A hit beside the centre line spins the piece away from the hit; a short piece flies faster.
  const double side = px - (x + w / 2);
  // random(1) lies between 0 and 1, so the spin is one to two times its base value. With x = 0, w
  // = 84 and px = 52, side is 10: the throw is -10 / kPieceThrowFactor, to the left, and the spin
  // is positive, counterclockwise.
  double spin = side / tuning::kPieceSpinFactor * (1 + rng().random(1));
  double speed = -side / tuning::kPieceThrowFactor;
  if (g().classic_mode) {
    speed *= tuning::kClassicPieceSpeed;
    spin *= tuning::kClassicPieceSpin;
  }
  // A cut of a third of kPipeLength keeps two thirds of the speed and spin; a cut of the full
  // length keeps none.
  const double shortness = (tuning::kPipeLength - t) / tuning::kPipeLength;
  speed *= shortness;
  spin *= shortness;
  // Zero comes from a hit exactly on the centre line or a cut of the full length. The fallback
  // matters for lower pieces, which grow their spin by multiplying: zero would stay zero and the
  // piece would stand upright.
  piece.x_speed = speed == 0 ? 1 : speed;
  piece.dir_t = spin == 0 ? 1 : spin;
}

Handle<o_pipe_piece> o_pipe_down::cut(double px, double py, double min_cut) {
  // y and h shrink by the same t, so the top edge y - h stays put: y = 300 and h = 450 with t =
  // 120 become 180 and 330, and the top is -150 both times.
  const double t = std::max(y - py + tuning::kUpperCutAbove, min_cut);
  y -= t;
  h -= t;
  // y is already the stump's new mouth, so the piece's centre goes half the removed length below
  // it.
  auto piece = world().create<o_pipe_down2>(x + w / 2, y + t / 2 + tuning::kUpperPieceBelow);
  if (piece) {
    fill_piece(*piece, px, t);
    piece->h = t - tuning::kUpperPieceTrim;
    // The rows just below what is left of the pipe.
    piece->s_y = h;
    piece->s_h = t;
  }
  crack_head();
  // Comes after the piece has been filled from this pipe; a pipe cut to nothing still hands its
  // piece to the caller.
  if (h <= 0) destroy();
  return piece;
}

Handle<o_pipe_piece> o_pipe_up::cut(double px, double py, double min_cut) {
  // A hit just above the pipe's top makes py - y negative; min_cut then decides the length.
  const double t = std::max(py - y, min_cut);
  // The gap is taken off the pipe but not given to the piece's length. y grows and h shrinks by
  // the same amount, so the foot at y + h stays put.
  const double removed = t + tuning::kLowerCutGap;
  y += removed;
  // On the ocean level on_begin_step works y out from create_y, so without this the pipe would
  // rise back to its old top in the next frame.
  create_y = y;
  h -= removed;
  s_y += removed;
  auto piece = world().create<o_pipe_up2>(x + w / 2, y - t / 2 - tuning::kLowerPieceTrim);
  if (piece) {
    fill_piece(*piece, px, t);
    piece->h = t - tuning::kLowerPieceTrim;
    // The rest point lies h - kLowerPieceTrim below the centre, exactly where o_pipe_up2 finds its
    // foot at direction 0, so the piece starts out resting on the stump without a jump.
    piece->create_x = piece->x;
    piece->create_y = piece->y + piece->h - tuning::kLowerPieceTrim;
    // The body is drawn upside down: the rows cut away lie above those left.
    piece->s_y = 2 * body_rows(assets(), image) - s_y;
    // With 240 body rows and a first removal of 100, the stump's s_y is 100 and the slice starts
    // at 480 - 100 = 380, which is row 190. It covers 50 rows, up to row 240, while the stump goes
    // on showing rows 0 to 190.
    piece->s_h = removed;
    // It must clear the stump, and tip over it.
    if (std::abs(piece->x_speed) < tuning::kLowerPieceMinSpeed)
      piece->x_speed = std::copysign(tuning::kLowerPieceMinSpeed, piece->x_speed);
    // copysign raises the size to the minimum but keeps the direction the hit gave.
    if (std::abs(piece->dir_t) < tuning::kLowerPieceMinSpin)
      piece->dir_t = std::copysign(tuning::kLowerPieceMinSpin, piece->dir_t);
  }
  crack_head();
  if (h <= 0) destroy();
  return piece;
}

// ---- Upper pipe ----

void o_pipe_down::on_create() {
  tnt_dir = rng().random(2 * tuning::kTntHintTilt) - tuning::kTntHintTilt;
}

void o_pipe_down::on_begin_step() {
  test_bird();
  test_slingshot_birds(*this);
}

void o_pipe_down::on_step() {
  update_tnt_hint();
}

// The hint shows where to plant a TNT: after repeated misses, or always in one A/B group, and
// only while the TNT is held away from it.
void o_pipe_down::update_tnt_hint() {
  tnt_x = x + tuning::kTntHintX;
  tnt_y = y - tuning::kTntHintAbove;
  // With zero misses needed the count test below passes from the start, but a TNT must still exist
  // and no tutorial may be running.
  const int misses_needed = g().tnt_fallback_always ? 0 : tuning::kTntMissesBeforeHint;
  double alpha_target = tuning::kTntHintHidden, spread_target = 0;
  const auto tnt = nearest_tnt(world(), tnt_x, tnt_y);
  if (tnt && g().tnt_miss >= misses_needed && !tutorial_running(world())) {
    // Near it, or out of the hand (falling, or planted: a chain under way is no time for it).
    if (std::hypot(tnt->x - tnt_x, tnt->y - tnt_y) < tuning::kTntHintNear || !tnt->held) {
      spread_target = 1;
    } else {
      alpha_target = 1;
    }
  }
  // The targets are chosen afresh each frame and only approached here, so the hint fades and its
  // arrows glide when the TNT crosses the distance limit.
  tnt_alp = ease(tnt_alp, alpha_target, tuning::kTntHintEase);
  tnt_plusztav = ease(tnt_plusztav, spread_target, tuning::kTntHintEase);
  ++tnt_t;
  // A blend of two distances: at tnt_plusztav = 0 the arrows pulse about kTntHintDistance, at 1
  // they stand still at kTntHintSpread, and at 0.5 each counts half.
  tnt_tav =
      (tuning::kTntHintDistance +
       tuning::kTntHintPulse * std::sin(static_cast<double>(tnt_t) / tuning::kTntHintPulseFrames)) *
          (1 - tnt_plusztav) +
      tuning::kTntHintSpread * tnt_plusztav;
}

void o_pipe_down::on_draw() {
  // A cut takes rows off the sprite's end: drawing starts at row 0 and is placed so that the last
  // row left meets the mouth at y. At a scale of 2, a remaining length of 330 shows 165 rows. The
  // minimum keeps the part inside the sprite.
  const double rows = std::min(body_rows(assets(), image), h / tuning::kBodyScale);
  if (rows > 0)
    draw().sprite_part(image, im_rand, 0, 0, body_columns(assets(), image), rows, x,
                       y - tuning::kBodyScale * rows, tuning::kBodyScale, tuning::kBodyScale);
  draw().sprite(img_head, im_head1, x + w / 2, y, tuning::kHeadScale, tuning::kHeadScale);
  draw_shade();
  draw_tnt_hint();
}

void o_pipe_down::draw_tnt_hint() {
  if (steel() || tnt_alp <= tuning::kTntHintShown) return;
  const double alpha = std::clamp(tnt_alp, 0.0, 1.0);
  draw().sprite(assets().get(s_tutorial_tnt_b), 0, tnt_x, tnt_y, tuning::kHeadScale,
                tuning::kHeadScale, tnt_dir, kWhite, alpha);
  for (int i = 0; i < 4; ++i) {
    // The angles 0, 90, 180 and 270 put the arrows right of, above, left of and below the marker;
    // y is subtracted because it grows downward.
    const double a = 90.0 * i;
    draw().sprite(assets().get(s_tutorial_arrow), i, tnt_x + tnt_tav * dcos(a),
                  tnt_y - tnt_tav * dsin(a), tuning::kHeadScale, tuning::kHeadScale, a, kWhite,
                  alpha);
  }
}

// Shade falls from the top of the screen over upper pipes and up from the ground over lower
// ones; a broken head near the top of the screen darkens.
void o_pipe::draw_shade() {
  const GameState& state = g();
  if (state.no_shade) return;
  const bool classic = state.classic_mode;
  const double width =
      (tuning::kPipeWidth - 2 * tuning::kShadeInset) * (classic ? tuning::kClassicShadeXScale : 1);
  const double left = x + tuning::kShadeInset;
  if (!upper()) {
    const double bottom = state.GROUND_Y + tuning::kGroundSurface;
    // The strip begins a little above the pipe's top and ends at the ground surface, but is at
    // most kShadeMaxHeight tall. When the start is not above the surface nothing is drawn.
    const double from = std::max(bottom - tuning::kShadeMaxHeight, y - tuning::kLowerShadeAboveTop);
    if (from < bottom)
      draw().sprite_stretched(assets().get(s_pipe_shade_up), 0, left, from, width, bottom - from);
    return;
  }
  // The fruit-slicing backdrop lifts the shade to the pipe's top.
  const double f = fruit_backdrop_up(world()) ? 0 : tuning::kShadeTopOverlap;
  // Outside classic mode f moves only the strip's upper edge: it starts at f - kShadeTopOverlap
  // and is y + kShadeTopOverlap - f tall, so it ends at y either way unless kShadeMaxHeight
  // shortens it.
  const double reach = classic ? y + tuning::kShadeInset : y + tuning::kShadeTopOverlap - f;
  const double height = std::min(reach, tuning::kShadeMaxHeight);
  if (height > 0)
    draw().sprite_stretched(assets().get(s_pipe_shade), 0, left, -tuning::kShadeTopOverlap + f,
                            width, height);
  if (!cracked) return;
  const double dark = classic ? tuning::kClassicBrokenHeadDark : tuning::kBrokenHeadDark;
  const double near_top = classic ? y + tuning::kShadeTopOverlap : y + tuning::kShadeTopOverlap - f;
  // The head is drawn a second time in black at this opacity: near_top = 0 gives dark, half of
  // kBrokenHeadDarkRange gives half of it, and the full range or more gives 0.
  const double alpha =
      dark * (1 - std::min(near_top, tuning::kBrokenHeadDarkRange) / tuning::kBrokenHeadDarkRange);
  draw().sprite(img_head, im_head1, x + w / 2, y + (classic ? tuning::kShadeInset : 0),
                tuning::kHeadScale, tuning::kHeadScale, 0, kBlack, alpha);
}

// ---- Lower pipe ----

void o_pipe_up::on_create() {
  create_x = x;
  create_y = y;
  // Separate random phases for x and y keep neighbouring pipes from bobbing in step.
  sin_x_time = rng().random(tuning::kBobPhaseRange);
  sin_y_time = rng().random(tuning::kBobPhaseRange);
}

void o_pipe_up::on_begin_step() {
  if (g().ocean) {
    // Afloat: it bobs about its rest position, which a cut moves to the new top.
    ++sin_x_time;
    ++sin_y_time;
    x = create_x + tuning::kBobX * std::sin(sin_x_time / tuning::kBobFramesPerRadian);
    y = create_y + tuning::kBobY * std::sin(sin_y_time / tuning::kBobFramesPerRadian);
  }
  // Runs after the bobbing, so the bird meets the pipe where it stands in this frame.
  test_bird();
  test_slingshot_birds(*this);
}

void o_pipe_up::on_draw() {
  const double sprite_rows = body_rows(assets(), image);
  // s_y counts half rows: 240 rows with s_y = 100 leave (480 - 100) / 2 = 190. The rows dropped
  // are the sprite's last, which lie at the top when it is drawn upside down.
  const double rows = std::min(sprite_rows, (2 * sprite_rows - s_y) / 2);
  // Upside down: the part's first row lies at the bottom.
  if (rows > 0)
    draw().sprite_part(image, im_rand, 0, 0, body_columns(assets(), image), rows, x,
                       y + tuning::kBodyScale * rows, tuning::kBodyScale, -tuning::kBodyScale);
  draw().sprite(img_head, im_head1, x + w / 2, y, tuning::kHeadScale, -tuning::kHeadScale);
  draw_shade();
}

// ---- Falling pieces ----

void o_pipe_piece::on_create() {
  parallax = true;
}

void o_pipe_piece::land() {
  GameState& state = g();
  // The flag drops at the first landing, so the shake, sound and haptic come once per piece
  // although it goes on sinking.
  if (!rezgethet || y <= state.GROUND_Y + tuning::kGroundSurface) return;
  rezgethet = false;
  state.kamera_shake_dist += std::abs(h * y_speed * tuning::kPieceLandShake);
  if (type == "steel")
    play_one_of(*this, snd_steelpipefall);
  else if (state.buza_map)
    play_sound(ctx(), assets().get(snd_hayfall1), tuning::kHitPriority);
  else
    play_one_of(*this, snd_columnfall);
  haptic_pulse(*this, tuning::kHapticLanding);
}

void o_pipe_piece::raise_dust(int every) {
  const GameState& state = g();
  // The shared frame number is used, so pieces with the same interval raise dust in the same
  // frames. There is no limit below the ground: dust goes on until the piece is gone.
  if (state.frame_number % every != 0 || y <= state.GROUND_Y - tuning::kPieceDustAboveGround)
    return;
  const double dust_x = x + rng().random(2 * tuning::kPieceDustSpread) - tuning::kPieceDustSpread;
  create_piece_dust(world(), dust_x, y, state.ocean);
}

// The slice stretched over the piece's length, turned with it; the old head at the old end,
// the broken head the other way up at the cut.
void o_pipe_piece::on_draw() {
  const bool lower = from_lower_pipe();
  const double rows = s_h / tuning::kBodyScale;
  if (rows > 0 && h > 0) {
    // The piece's length is trimmed when it is cut, so its rows are squeezed to fit: s_h = 100 at
    // a scale of 2 is 50 rows, and h = 90 makes the stretch 1.8.
    const double stretch = h / rows;
    // A lower piece is anchored at its bottom left corner, because the negative stretch draws
    // upward from there.
    const Vec2 corner = on_piece(*this, -w / 2, lower ? h / 2 : -h / 2);
    draw().sprite_part(image, im_rand, 0, s_y / tuning::kBodyScale, body_columns(assets(), image),
                       rows, corner.x, corner.y, tuning::kBodyScale, lower ? -stretch : stretch,
                       direction);
  }
  const double old_end = lower ? -h / 2 : h / 2;
  const double flip = lower ? -1 : 1;
  const Vec2 a = on_piece(*this, 0, old_end), b = on_piece(*this, 0, -old_end);
  draw().sprite(img_head1, im_head1, a.x, a.y, tuning::kHeadScale, flip * tuning::kHeadScale,
                direction);
  draw().sprite(img_head2, im_head2, b.x, b.y, tuning::kHeadScale, -flip * tuning::kHeadScale,
                direction);
}

void o_pipe_down2::on_create() {
  depth_cel =
      rng().irandom(2 * tuning::kUpperPieceDepthSpread + 1) - tuning::kUpperPieceDepthSpread;
}

void o_pipe_down2::on_step() {
  x += x_speed;
  y += y_speed;
  y_speed += tuning::kPieceGravity;
  direction += dir_t;
  depth = ease(depth, depth_cel, tuning::kPieceDepthEase);
  land();
  raise_dust(tuning::kUpperPieceDustEvery);
  // A piece that has left is destroyed before the tests below, so it neither hurts nor breaks
  // anything in its last frame. Half its length is added because y is its centre.
  if (y > view().y + view().h + tuning::kPieceLeaveBelow + h / 2 ||
      x < view().x - tuning::kPieceLeaveBehind) {
    destroy();
    return;
  }
  const std::vector<Vec2> points = samples();
  // Counted down after the test, so that it never hurts in its first two frames.
  if (torhet && wait == 0) hurt_bird(points);
  // Depends on neither torhet nor wait: a piece that cannot hurt the bird still breaks pipes.
  break_pipes(points);
  if (wait > 0) --wait;
}

std::vector<Vec2> o_pipe_down2::samples() const {
  const double length = std::max(0.0, h - tuning::kPieceSampleTrim);
  // The + 1 leaves at least one point even for a very short piece. With h = 220, a trim of 20 and
  // a step of 70, length is 200 and n is 3; a shift of 20 then puts s at -80, -13.3 and 53.3. At
  // direction 0 a negative s lies below the centre.
  const int n = static_cast<int>(length / tuning::kPieceSampleStep) + 1;
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double s = static_cast<double>(i) / n * length - length / 2 + tuning::kPieceSampleShift;
    points.push_back({x + s * dcos(direction + 90), y - s * dsin(direction + 90)});
  }
  return points;
}

void o_pipe_down2::hurt_bird(const std::vector<Vec2>& points) {
  GameState& state = g();
  o_ruvo* bird = state.RUVO.get();
  if (bird == nullptr) return;
  const auto hit = std::find_if(points.begin(), points.end(), [bird](const Vec2& p) {
    return std::hypot(p.x - bird->x, p.y - bird->y) < tuning::kPieceHitRadius;
  });
  if (hit == points.end()) return;
  // Cleared at the first touch, so a piece hurts the bird at most once.
  torhet = false;
  // Rounding up makes any positive length count at least one step of damage_pipe_down; a piece no
  // longer than kPieceSampleTrim gives only damage_pipe_down_base.
  const double length = std::max(0.0, h - tuning::kPieceSampleTrim);
  if (auto number = world().create<o_szam_sebzes>(bird->x, bird->y))
    number->number = std::ceil(length / tuning::kPieceDamageLength * tuning::kPieceDamageSteps) *
                         state.damage_pipe_down +
                     state.damage_pipe_down_base;
  play_sound(ctx(), assets().get(snd_brickpunch), tuning::kHitPriority);
  state.kamera_shake_dist += tuning::kHitShake;
  // A bird whose first health segment is already dented is stunned; a whole one is knocked.
  const o_health_bar* bar = state.HEALTHBAR.get();
  // A missing bar counts as a whole one. While ruvo_combo is above 0 a dented bird is not stunned,
  // and it is not knocked either.
  if (bar != nullptr && bar->c1 < 1) {
    const OP* op = world().first<OP>();
    if (op == nullptr || op->ruvo_combo <= 0) world().create<o_ruvo_rotate2>(bird->x, bird->y);
  } else {
    bird->y_speed += tuning::kPieceKnockSpeed;
    bird->kileng_ido = tuning::kPieceKnockFrames;
  }
  create_slap(world(), (bird->x + hit->x) / 2, (bird->y + hit->y) / 2);
}

void o_pipe_down2::break_pipes(const std::vector<Vec2>& points) {
  GameState& state = g();
  // The nearest pipes are looked up again at every point, since a break at an earlier point may
  // have shortened or removed one. Only the nearest of each kind is tested, and the break
  // operation then applies its own bounds.
  for (const Vec2& p : points) {
    if (o_pipe_up* lower = world().nearest<o_pipe_up>(p.x, p.y);
        lower != nullptr && rect_contains_point(lower->x, lower->y, lower->w, lower->h, p.x, p.y)) {
      pipe_tori_masik_pipe(*lower, p.x, p.y, false);
      state.kamera_shake_dist += tuning::kChainShake;
    }
    if (o_pipe_down* upper = world().nearest<o_pipe_down>(p.x, p.y);
        upper != nullptr &&
        rect_contains_point(upper->x, upper->y - upper->h, upper->w,
                            upper->h + tuning::kUpperPipeMouthReach, p.x, p.y)) {
      pipe_tori_masik_pipe2(*upper, p.x, p.y, false);
      state.kamera_shake_dist += tuning::kChainShake;
    }
  }
}

void o_pipe_up2::on_create() {
  depth_cel =
      rng().irandom(2 * tuning::kLowerPieceDepthSpread + 1) - tuning::kLowerPieceDepthSpread;
}

void o_pipe_up2::on_step() {
  x += x_speed;
  y += y_speed;
  // The foot, below the centre on the piece's axis, rests on the stump while it lies over it.
  const double reach = h - tuning::kLowerPieceTrim;
  // At direction 0 the foot is straight below the centre; a positive direction swings it to the
  // right.
  const double foot_x = x + reach * dcos(direction - 90);
  const double foot_y = y - reach * dsin(direction - 90);
  // Setting y_speed to the gap makes the next frame's move bring the foot back to the rest point's
  // height. That point sinks by half the sideways speed, so x_speed = 4 lowers it 2 pixels a
  // frame. Half a width aside, or at 45 degrees, the piece falls freely.
  if (std::abs(foot_x - create_x) < w / 2 && std::abs(direction) < 45) {
    create_y += std::abs(x_speed) / 2;
    y_speed = create_y - foot_y;
  } else {
    y_speed += tuning::kPieceGravity;
  }
  // It tips ever faster either way.
  if (std::abs(dir_t) < tuning::kLowerPieceMaxSpin) dir_t *= tuning::kLowerPieceSpinGrowth;
  direction += dir_t;
  depth = ease(depth, depth_cel, tuning::kPieceDepthEase);
  land();
  raise_dust(tuning::kLowerPieceDustEvery);
  if (y > view().y + view().h + h / 2 || x < view().x - tuning::kPieceLeaveBehind) destroy();
}

// ---- Debris ----

void o_particle::on_create() {
  parallax = true;
  // Each component lies between -kDebrisSpeed and kDebrisSpeed, so debris can start out in any
  // direction before gravity pulls it down.
  x_speed = rng().random(2 * tuning::kDebrisSpeed) - tuning::kDebrisSpeed;
  y_speed = rng().random(2 * tuning::kDebrisSpeed) - tuning::kDebrisSpeed;
  im = rng().irandom(kDebrisFrames);
  depth_cel = std::round(rng().random(2 * tuning::kDebrisDepthSpread) - tuning::kDebrisDepthSpread);
  depth = 0;
  image_angle = rng().random(360);
  angle_speed = rng().random(2 * tuning::kDebrisSpin) - tuning::kDebrisSpin;
}

void o_particle::on_step() {
  x += x_speed;
  y += y_speed;
  y_speed += tuning::kDebrisGravity;
  image_angle += angle_speed;
  depth = ease(depth, depth_cel, tuning::kDebrisDepthEase);
  if (y > view().y + view().h + tuning::kPieceLeaveBelow ||
      x < view().x - tuning::kPieceLeaveBehind)
    destroy();
}

void o_particle::on_draw() {
  const SpriteId sprite =
      type == "steel" ? assets().get(s_pipe_particle_steel) : g().pipe_sprite_particle;
  draw().sprite(sprite, im, x, y, 1, 1, image_angle);
}

// ---- Ruins ----

// More kinds of ruin appear as the player wins more levels.
void o_pipe_ruins::pick_picture() {
  const int64_t wins = g().stat_ruvo;
  constexpr std::array<std::pair<int64_t, int>, 8> kPicturesFromWins = {
      {{105, 9}, {90, 8}, {75, 7}, {60, 6}, {45, 5}, {30, 4}, {10, 3}, {0, 1}}};
  // The table runs from high to low and the first match ends the search: 50 wins miss 60 but reach
  // 45, which gives 5 pictures.
  int pictures = 1;
  for (const auto& [from, count] : kPicturesFromWins) {
    if (wins >= from) {
      pictures = count;
      break;
    }
  }
  // From kRuinAllPicturesWins on, picture 0 is left out: 9 pictures give a number from 1 to 8
  // instead of 0 to 8.
  im = wins >= tuning::kRuinAllPicturesWins ? 1 + rng().irandom(pictures - 1)
                                            : rng().irandom(pictures);
  if (slingshot_range_up(world())) im = 3 + rng().irandom(6);  // the slingshot range's own
}

void o_pipe_ruins::on_create() {
  parallax = true;
  pick_picture();
  if (rng().random(1) < tuning::kRuinFarChance) {
    depth = tuning::kRuinFarDepth + rng().random(tuning::kRuinFarDepthRange);
    // Far ruins end up 70 to 90 pixels higher than they were placed, near ones up to 30 lower.
    y += 10 + rng().random(20) - 100;
  } else {
    depth = tuning::kRuinNearDepth + rng().random(tuning::kRuinNearDepthRange);
    y += rng().random(30);
  }
  // Depth 75 gives 0.5 + 0.5 = 1, the full kRuinScale, and depth 150 gives half of it. The scale
  // comes from the exact depth, before the next line rounds it to a step.
  scale = ((1 - (depth - 75) / 75) / 2 + 0.5) * tuning::kRuinScale;
  depth = std::round(depth / tuning::kRuinDepthStep) * tuning::kRuinDepthStep;
  // Without this the first step would take the whole view position for movement and throw the ruin
  // far off.
  last_view_x = g().view_x;
}

void o_pipe_ruins::on_step() {
  const GameState& state = g();
  if (state.classic_mode) {
    destroy();
    return;
  }
  // Slower than the world, the farther the slower.
  x += (state.view_x - last_view_x) - tuning::kRuinDrift -
       (1 - (depth - 75) / 75) * tuning::kRuinParallax;
  // Kept for the next frame's difference. At depth 150 the parallax factor above is 0, so the ruin
  // keeps up with the view except for kRuinDrift; at 75 it falls behind by the full kRuinParallax
  // as well.
  last_view_x = state.view_x;
  if (x >= view().x - tuning::kRuinLeaveBehind) return;
  if (state.pipe_ruins_in_map || main_menu_at_rest(world())) {
    // The same ruin returns ahead with a freshly drawn picture but keeps its depth, scale and
    // height.
    x += tuning::kRuinWrapViews * view().w;
    pick_picture();
  } else {
    destroy();
  }
}

void o_pipe_ruins::on_draw() {
  draw().sprite(assets().get(s_pipe_ruins), im, x, y, scale, scale);
}

}  // namespace pp
