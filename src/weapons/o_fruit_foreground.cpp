/*
 * Runs a fruit phase: it throws the fruits, turns the finger's path into a blade and shows and
 * settles the combo. Pointer events write the newest trail point; each step measures the trail,
 * shifts it back by one and smooths it into the outline that on_draw paints. Cutting tests use the
 * three newest raw points instead, reached through FRUIT_FOREGROUND in the game state. A finished
 * combo reports to combo_ended(), and the next step deals its damage.
 */
#include "weapons/o_fruit_foreground.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/pipes.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "weapons/a_hud.h"
#include "weapons/o_fruit_background.h"
#include "weapons/o_fruit_combo.h"
#include "weapons/o_fruit_fruit.h"
#include "weapons/o_rock.h"
#include "shell/pixel_strip.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_fruit_combo{"s_fruit_combo"};
constexpr SpriteName s_combo_numbers{"s_combo_numbers"};
constexpr FontName FONT_21{"FONT_21"};
constexpr std::array<SoundName, 3> snd_ninjaswoosh{
    SoundName{"snd_ninjaswoosh1"}, SoundName{"snd_ninjaswoosh2"}, SoundName{"snd_ninjaswoosh3"}};

// Adds up the gaps between neighbouring trail points. As the trail shifts once a frame, its length
// serves as the blade's speed: points at 0, 10 and 30 on a line give 30, and a finger at rest lets
// it sink to 0.
double trail_length(const o_fruit_foreground& f) {
  double sum = 0;
  for (int k = 0; k + 1 < o_fruit_foreground::kTrail; ++k)
    sum += std::hypot(f.c_x[k + 1] - f.c_x[k], f.c_y[k + 1] - f.c_y[k]);
  return sum;
}

}  // namespace

// ---- Creation and the clocks ----

void o_fruit_foreground::on_create() {
  // A surplus phase leaves before it counts in stat_fruit, sets a timer or takes over the handle.
  GameState& s = g();
  // One phase for the whole fruit level.
  if (s.fruit_ninja_map && s.FRUIT_FOREGROUND) {
    destroy();
    return;
  }
  depth = tuning::kFruitForegroundDepth;
  s.stat_fruit += 1;
  const bool tutorial = fruit_tutorial_running(world());
  // The belt items go at once, the rest of the scene a frame later through the timer. Level 0 and
  // the tutorial keep their scene.
  if (fruit_level() && !tutorial && s.level != 0) {
    set_timer(kClearTimer, 1);
    world().destroy_all<a_hud>();
  }
  // All points start on the finger, so the trail has length 0 and cannot cut until the finger
  // moves.
  const Vec2 f = finger_world();
  c_x.fill(f.x);
  c_y.fill(f.y);
  mouse_prev_x = f.x;
  mouse_prev_y = f.y;
  ido_hatar = fruit_level() ? tuning::kFruitLevelPhaseFrames : tuning::kFruitPhaseFrames;
  if (!tutorial) set_timer(kVolleyTimer, 1);
  // The newest phase takes the handle even if an older one still runs, so cutting tests see only
  // its trail.
  s.FRUIT_FOREGROUND = handle();
}

void o_fruit_foreground::on_destroy() {
  // An older phase of the belt may still run; it becomes the blade.
  if (!g().FRUIT_FOREGROUND)
    if (o_fruit_foreground* other = world().first<o_fruit_foreground>())
      g().FRUIT_FOREGROUND = other->handle();
}

void o_fruit_foreground::on_timer(int timer) {
  if (timer == kClearTimer) clear_scene();
  if (timer != kVolleyTimer) return;
  volley();
  // Only the fruit level sets the timer again; elsewhere a phase throws a single volley.
  if (fruit_level())
    set_timer(kVolleyTimer, tuning::kFruitVolleyGap + rng().irandom(tuning::kFruitVolleyGapRange));
}

void o_fruit_foreground::clear_scene() {
  world().each<Entity>([](Entity& e) {
    if (e.depth > tuning::kFruitSceneDepth) e.destroy();
  });
  // Made after the sweep above, so that the sweep cannot remove the new backdrop.
  if (!world().exists<o_fruit_background>()) world().create<o_fruit_background>(0, 0);
}

// Throws one volley from below the ground, its fruits spread over a span centred in the view. The
// vertical speed changes by d from slot to slot: slots 0, 1, 3 and 4 get 2d, d, -d and -2d, so the
// sign of d decides which side flies higher.
void o_fruit_foreground::volley() {
  const GameState& s = g();
  const View& v = view();
  double d = tuning::kFruitVolleyLift + rng().random(tuning::kFruitVolleyLiftRange);
  if (rng().irandom(2) == 0) d = -d;
  const int start = rng().irandom(2);
  const double span = v.w / 2 + tuning::kFruitVolleySpan;
  // The bound is drawn afresh at every test: fruit 4 comes with chance 1/2. There is no
  // fruit 2, so a volley has two to four fruits.
  for (int i = start; i < 4 + rng().irandom(2); ++i) {
    if (i == 2) continue;
    const double r = rng().random(tuning::kFruitVolleyScatterRange);
    // The sine keeps p within kFruitVolleyScatter either way. The same p enters the start position
    // and the sideways speed with opposite signs.
    const double p = tuning::kFruitVolleyScatter * std::sin(10 * std::pow(r, i + 1));
    const double fx = v.x + (v.w - span) / 2 + (i + 1) * span / tuning::kFruitVolleySlots -
                      tuning::kFruitVolleyScatterX * p;
    if (auto fruit =
            world().create<o_fruit_fruit>(fx, s.GROUND_Y + tuning::kFruitVolleyBelowGround)) {
      fruit->x_speed = tuning::kFruitVolleySpeedX + p;
      fruit->y_speed = tuning::kFruitVolleySpeedY + (2 - i) * d;
    }
  }
}

void o_fruit_foreground::throw_extra_fruit() {
  world().create<o_fruit_fruit>(view().x + rng().random(view().w),
                                g().GROUND_Y + tuning::kFruitExtraBelowGround);
}

// ---- Each frame ----

void o_fruit_foreground::on_step() {
  // The clock stands still during the tutorial and counts on from that value afterwards.
  ido = fruit_tutorial_running(world()) ? tuning::kFruitTutorialIdo : ido + 1;
  // Past its time the phase still waits for the combo sign to fade below kFruitPhaseEndAlpha, so
  // the sign is not cut off. The fruit level's phase does not end here.
  if (ido >= ido_hatar && combo_alp < tuning::kFruitPhaseEndAlpha && !fruit_level()) {
    destroy();
    return;
  }
  if (fruit_level() && !tutorial_running(world()) && ido > tuning::kFruitStrokeCutoff &&
      ido < ido_hatar - tuning::kFruitStrokeCutoff && rng().random(1) < tuning::kFruitExtraChance)
    throw_extra_fruit();

  // The finger in world pixels: a finger still on screen moves with the view, so the trail
  // keeps recording and rides along.
  const Vec2 f = finger_world();
  const double dx = f.x - mouse_prev_x, dy = f.y - mouse_prev_y;
  const bool moved = dx != 0 || dy != 0;
  if (moved) {
    szamol = true;
    last_move_ = {dx, dy};
  }
  // Measured before the shift below, while the newest point still stands apart from the one behind
  // it.
  szum = trail_length(*this);
  if (szamol) {
    shift_trail();
    smooth_trail();
    bool settled = true;
    // Once every point equals the newest, shifting changes nothing more, so the work stops until
    // the finger moves again.
    for (int k = 1; k < kTrail; ++k) settled = settled && c_x[k] == c_x[0] && c_y[k] == c_y[0];
    if (settled) szamol = false;
  }
  // Without a move the old direction is kept, so a pause does not look like a turn. swish()
  // compares it with mouse_dir, which may therefore be updated only after the call.
  const double move_dir = moved ? point_direction(0, 0, dx, dy) : mouse_dir;
  swish(moved, move_dir);
  mouse_dir = move_dir;
  follow_combo();
  mouse_prev_x = f.x;
  mouse_prev_y = f.y;
  remeg_radius = std::max(0.0, remeg_radius - 1);
  // An offset between -radius and +radius on each axis: a radius of 3 gives -3 to 3, and the next
  // step uses 2.
  shake_ = {rng().random(2 * remeg_radius) - remeg_radius,
            rng().random(2 * remeg_radius) - remeg_radius};
}

void o_fruit_foreground::shift_trail() {
  // Runs from the back, so each point takes its neighbour's old value; from the front, the newest
  // point would be copied into all of them.
  for (int k = n; k >= 1; --k) {
    c_x[k] = c_x[k - 1];
    c_y[k] = c_y[k - 1];
  }
}

void o_fruit_foreground::smooth_trail() {
  std::vector<double> xs(c_x.begin(), c_x.end()), ys(c_y.begin(), c_y.end());
  xs = finomit(xs);
  ys = finomit(ys);
  if (!g().no_shade) {
    xs = finomit(xs);
    ys = finomit(ys);
  }
  // The smoothed path may be longer than the fixed arrays, so the excess at its old end is
  // dropped.
  const int count = static_cast<int>(std::min<size_t>(xs.size(), kSmoothed));
  u_n = count;
  std::copy_n(xs.begin(), count, u_x.begin());
  std::copy_n(ys.begin(), count, u_y.begin());
  // The blade is widest in its middle: its half-width grows to 12.5 pixels and falls back.
  double dir = 0;
  for (int k = 0; k < count; ++k) {
    // With 10 points the share of kBladeHalfWidth goes 0, 0.1 and so on up to 0.5 at point 5, then
    // back to 0.1 at the last. The newest end is thus a sharp tip.
    const double t = static_cast<double>(k) / count;
    const double half = tuning::kBladeHalfWidth * (t < 0.5 ? t : 1 - t);
    // The last point has no successor and keeps the direction of the section before it.
    if (k + 1 < count) dir = point_direction(u_x[k], u_y[k], u_x[k + 1], u_y[k + 1]);
    const double left = (dir + 90) * kRadPerDeg;
    s_x[k] = u_x[k] + half * std::cos(left);
    s_y[k] = u_y[k] - half * std::sin(left);
    s_x2[k] = u_x[k] - half * std::cos(left);
    s_y2[k] = u_y[k] + half * std::sin(left);
  }
}

void o_fruit_foreground::swish(bool moved, double move_dir) {
  if (szum > tuning::kBladeSwishSpeed && finger_down_) {
    // mouse_dir still holds the previous direction here, so this is the turn made within one
    // frame.
    if (moved && std::abs(angle_delta(move_dir, mouse_dir)) > tuning::kBladeSharpTurn) {
      // A sharp turn is a new stroke: the running combo ends now.
      if (o_fruit_combo* combo = world().first<o_fruit_combo>()) combo->end();
      sound = rng().irandom(3);
    }
    if (sound < 0) sound = rng().irandom(3);
    const SoundId id = assets().get(snd_ninjaswoosh[static_cast<size_t>(sound)]);
    // The same index is kept through a stroke, so this test stops the sound from starting again
    // each frame; a new index may sound over the old one.
    if (ctx().audio != nullptr && !audio().is_playing(id))
      play_sound(ctx(), id, tuning::kSwishPriority);
  } else {
    // While the blade is slow or the finger is up, a sound is drawn each frame, ready for the next
    // stroke.
    sound = rng().irandom(3);
  }
}

// Called by the combo as it finishes. The damage is only noted here and dealt at the phase's next
// step.
void o_fruit_foreground::combo_ended(int64_t szam, bool valid) {
  combo_szam = szam;
  combo_valid = valid;
  if (valid) damage_due_ = true;
}

void o_fruit_foreground::follow_combo() {
  // Must come before the count is read from a running combo: a new combo may already exist, and
  // its count would replace the finished one that the damage is based on.
  if (damage_due_) {
    damage_due_ = false;
    deal_combo_damage();
  }
  if (const o_fruit_combo* combo = world().first<o_fruit_combo>()) {
    combo_szam = combo->szam;
    combo_valid = combo->valid;
    combo_alp = combo->valid ? tuning::kComboValidAlpha : tuning::kComboAlpha;
  } else {
    // combo_szam and combo_valid keep their last values, so the sign still shows the final count
    // while it fades.
    combo_alp =
        std::max(0.0, combo_alp - (combo_valid ? tuning::kComboFadeValid : tuning::kComboFade));
  }
}

void o_fruit_foreground::deal_combo_damage() {
  GameState& s = g();
  o_ruvo* bird = s.RUVO.get();
  if (bird == nullptr) return;
  // The damage is the count times damage_fruit: a count of 4 at 5 each gives 20. The knock below
  // is added to the bird's speed, up to half of kComboKnock either way on each axis.
  if (auto number = world().create<o_szam_sebzes>(bird->x + tuning::kComboHitRight, bird->y))
    number->number = static_cast<double>(combo_szam) * s.damage_fruit;
  bird->x_speed += rng().random(tuning::kComboKnock) - tuning::kComboKnock / 2;
  bird->y_speed += tuning::kComboKnock / 2 - rng().random(tuning::kComboKnock);
  bird->kileng_ido = tuning::kComboKnockFrames;
  switch_off_fruit_tutorial_text(world());
}

// ---- The finger ----

void o_fruit_foreground::on_pointer_pressed() {
  const Vec2 f = finger_world();
  // Every point, the last one too: a point left where the previous stroke ended would make
  // a tap look like a fast stroke for a frame, and it would swish.
  for (int k = 0; k < kTrail; ++k) {
    c_x[k] = f.x;
    c_y[k] = f.y;
  }
}

void o_fruit_foreground::on_pointer_held() {
  // Set before the check, so the flag stays right even when strokes are no longer taken.
  finger_down_ = true;
  if (!strokes_taken()) return;
  // Read before the view moves this frame; the trail is drawn after it has moved.
  const Vec2 f = finger_world();
  c_x[0] = f.x + tuning::kScrollSpeed;
  c_y[0] = f.y;
  // The older points get the same scroll as the newest one, otherwise the trail would stretch by
  // kScrollSpeed each frame.
  if (szamol)
    for (int k = 1; k < kTrail; ++k) c_x[k] += tuning::kScrollSpeed;
}

void o_fruit_foreground::on_pointer_released() {
  finger_down_ = false;
  const Vec2 f = finger_world();
  // Extends the stroke by the last move that was not zero. If the end stays inside the view, the
  // trail is left as it is.
  bbx = f.x + tuning::kBladeFling * last_move_.x;
  bby = f.y + tuning::kBladeFling * last_move_.y;
  const View& v = view();
  const bool right = bbx > v.x + v.w, below = bby > v.y + v.h;
  const bool left = bbx < v.x, above = bby < v.y;
  if (!(right || below || left || above)) return;
  // A flick off the screen carries the blade to the edge.
  if (right) bbx = v.x + v.w + tuning::kBladeFlingBeyond;
  if (below) bby = v.y + v.h + tuning::kBladeFlingBeyond;
  if (left) bbx = v.x - tuning::kBladeFlingBeyond;
  if (above) bby = v.y - tuning::kBladeFlingBeyond;
  c_x[0] = bbx;
  c_y[0] = bby;
}

bool o_fruit_foreground::fruit_level() const {
  return g().fruit_ninja_map;
}

// Outside the fruit level, the last kFruitStrokeCutoff frames of a phase take no strokes and draw
// no blade.
bool o_fruit_foreground::strokes_taken() const {
  return ido < ido_hatar - tuning::kFruitStrokeCutoff || fruit_level();
}

// Converted anew at each call, so the result depends on whether the view has already moved this
// frame.
Vec2 o_fruit_foreground::finger_world() const {
  return view().window_to_world(input().window_x, input().window_y);
}

// ---- Drawing ----

void o_fruit_foreground::on_draw() {
  if (!strokes_taken() || szum <= tuning::kBladeDrawSpeed) return;
  // In the art's pixels: an opaque core inside a see-through edge.
  std::array<StripQuad, 2 * kSmoothed> quads;
  size_t used = 0;
  // Pulls an edge toward the middle of the blade: edge 10, other edge 0 and share 0.5 give 7.5,
  // while share 1 gives the edge itself.
  const auto toward_middle = [](double edge, double other, double share) {
    const double mid = (edge + other) / 2;
    return mid + (edge - mid) * share;
  };
  for (int k = 0; k + 1 < u_n; ++k) {
    // Points that caught up with the newest one have nothing to show.
    if (u_x[k + 1] == u_x[0] && u_y[k + 1] == u_y[0]) continue;
    for (const double share : {1.0, tuning::kBladeCoreWidth}) {
      const auto edge = [&](int i, bool left) {
        return left ? Vec2{toward_middle(s_x[i], s_x2[i], share),
                           toward_middle(s_y[i], s_y2[i], share)}
                    : Vec2{toward_middle(s_x2[i], s_x[i], share),
                           toward_middle(s_y2[i], s_y[i], share)};
      };
      // The corners go round the section; swapping the last two would make the sides cross.
      quads[used++] = {{edge(k, true), edge(k, false), edge(k + 1, false), edge(k + 1, true)},
                       share == 1.0 ? tuning::kBladeEdgeAlpha : 1.0};
    }
  }
  draw_pixel_strip(draw(), view(), std::span<const StripQuad>(quads.data(), used), kWhite, 1,
                   tuning::kBladeSteps);
}

void o_fruit_foreground::on_draw_screen() {
  Draw& d = draw();
  const double cx = view().w / 2;
  if (combo_alp > 0) {
    d.sprite(assets().get(s_fruit_combo), 0, cx, tuning::kComboLabelY, 1, 1, 0, kWhite, combo_alp);
    if (combo_valid) {
      // combo_alp may start above 1; the number keeps its full opacity and plain size until it
      // falls below 1, then changes size as it fades.
      const double a = std::min(1.0, combo_alp);
      const double sc = 1 + tuning::kComboNumberGrow * (1 - a);
      // Picture 0 is for a count of 2, the least a valid combo can have: one fruit and the bird.
      // Higher counts stop at the last picture.
      const double frame =
          std::min(tuning::kComboHighestPicture, static_cast<double>(combo_szam)) - 2;
      d.sprite(assets().get(s_combo_numbers), frame, cx + shake_.x,
               tuning::kComboNumberY + shake_.y, sc, sc, 0, kWhite, a);
    } else {
      d.text(assets().get(FONT_21), cx, tuning::kComboCountY, std::to_string(combo_szam),
             HAlign::center, VAlign::middle, kWhite, combo_alp, tuning::kComboCountScale,
             tuning::kComboCountScale);
    }
  }
  if (fruit_level() && !tutorial_running(world()) && !g().calm && ido < tuning::kFruitFlashFrames)
    d.rect(0, 0, view().w, view().h, kWhite, 1 - ido / tuning::kFruitFlashFrames);
}

// ---- The blade test ----

std::optional<std::array<Vec2, 3>> fruit_blade_points(const GameState& g) {
  // Without a phase, or with a trail no longer than kBladeCutSpeed, there is no blade and nothing
  // can be cut.
  const o_fruit_foreground* phase = g.FRUIT_FOREGROUND.get();
  if (phase == nullptr || phase->szum <= tuning::kBladeCutSpeed) return std::nullopt;
  return std::array<Vec2, 3>{Vec2{phase->c_x[0], phase->c_y[0]}, Vec2{phase->c_x[1], phase->c_y[1]},
                             Vec2{phase->c_x[2], phase->c_y[2]}};
}

// Walks the blade from its newest point and returns the first sample closer than radius. A section
// 25 long sampled every 10 is tested at 0, 10 and 20; its end is covered only as the start of the
// next section. The returned direction runs from the newer point to the older one.
std::optional<BladeHit> blade_hit(const std::array<Vec2, 3>& blade,
                                  double x,
                                  double y,
                                  double radius) {
  for (size_t i = 0; i + 1 < blade.size(); ++i) {
    const Vec2 a = blade[i], b = blade[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // A section of length 0 skips the loop, which also avoids dividing by zero.
    for (double s = 0; s < length; s += tuning::kBladeSampleEvery) {
      const double px = a.x + (b.x - a.x) * s / length, py = a.y + (b.y - a.y) * s / length;
      if (std::hypot(px - x, py - y) < radius)
        return BladeHit{px, py, point_direction(a.x, a.y, b.x, b.y)};
    }
  }
  return std::nullopt;
}

std::optional<BladeHit> blade_hit(const GameState& g, double x, double y, double radius) {
  const auto blade = fruit_blade_points(g);
  return blade ? blade_hit(*blade, x, y, radius) : std::nullopt;
}

}  // namespace pp
