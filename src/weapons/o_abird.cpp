/*
 * Runs the slingshot bird through three stages, each its own type: asleep on the belt, held under
 * the finger, and flying. Lifting the finger only sets robbanhat; the next begin step launches the
 * flyer and starts the fade of the held one. Releases also feed the miss and success counts in
 * GameState, which help decide whether the aiming hint shows. The flyer lives on elet, which
 * pipes, plant blasts and its age bring down; at 0 or below, on_step turns hovering into falling.
 * Its trail is a ring of sections, filled by a timer and by a bounce, and drawn anew each frame.
 */
#include "weapons/o_abird.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "level/level_parts.h"
#include "level/op.h"
#include "level/pipes.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "weapons/o_slot.h"
#include "shell/pixel_strip.h"

namespace pp {

namespace {

constexpr SpriteName s_abird_sleep{"s_abird_sleep"};
constexpr SpriteName s_abird_ruvo{"s_abird_ruvo"};
constexpr SpriteName s_tutorial_abird_b{"s_tutorial_abird_b"};
constexpr SpriteName s_tutorial_arrow{"s_tutorial_arrow"};
constexpr SoundName snd_abird_steel_pipe{"snd_abird_steel_pipe"};
// The three launch cries, taken in turn.
constexpr SoundName kCries[] = {SoundName{"snd_jetbird1"}, SoundName{"snd_jetbird2"},
                                SoundName{"snd_jetbird3"}};

constexpr int kTrailTimer = 0;

}  // namespace

// An open menu wins over each arm, and a value that matches none of the three shows nothing. With
// no misses and one good release, "NORMAL" stays hidden while "FRIRST3" shows.
// on_pointer_released() keeps both counts.
bool abird_hint_shown(const GameState& g, bool menu_up) {
  if (menu_up) return false;
  const bool missing = g.abird_miss >= tuning::kAbirdMissesBeforeHint;
  if (g.ab_abird_fallback == "ALWAYS") return true;
  if (g.ab_abird_fallback == "NORMAL") return missing;
  if (g.ab_abird_fallback == "FRIRST3")
    return missing || g.tut_first_abird_num < tuning::kAbirdFirstGoodReleases;
  return false;
}

bool abird_release_missed(double release_y, double cel_y) {
  // y grows downward, so only a release too low can miss; one above the target is good however
  // high or far to the side.
  return release_y > cel_y + tuning::kAbirdMissBelowTarget;
}

void plant_blast_hits_slingshot_birds(World& world, double x, double y) {
  world.each<o_abird_ruvo>([&](o_abird_ruvo& bird) {
    // The bird is only drained here; its own next on_step finds elet at 0 or below and starts the
    // fall.
    if (std::hypot(bird.x - x, bird.y - y) < tuning::kAbirdPlantReach)
      bird.elet -= tuning::kAbirdPlantDamage;
  });
}

// ---- o_abird_hud ----

void o_abird_hud::on_pointer_pressed() {
  pick_weapon<o_abird>();
}

void o_abird_hud::on_draw() {
  if (!plant_latszik) return;
  draw().sprite(assets().get(s_abird_sleep), 0, x, y, tuning::kSlotScale, tuning::kSlotScale);
}

// ---- o_abird: the held bird ----

void o_abird::on_create() {
  depth = tuning::kHeldDepth;
  // Seeded with the finger's present x, so that the first frame sees no false movement.
  mouse_prev_x = pointer().x;
  // Hidden and fully spread at first, so that the arrows close in on the target while the hint
  // fades in.
  tut_alp = tuning::kAbirdHintHidden;
  plusztav = 1;
  // A release before the first end step already needs cel_y to be judged.
  aim_target();
}

void o_abird::on_begin_step() {
  const Vec2 f = pointer();
  // Once let go above the ground, the bird no longer follows the pointer: x and y stay at the
  // release point, where launch() puts the flyer.
  if (robbanhat) {
    launch();
    return;
  }
  hold_or_fall(*this, f);
  // Stored after hold_or_fall(), which is handed the whole bird and so still finds last frame's x
  // in it.
  mouse_prev_x = f.x;
  if (y > view().y + view().h + tuning::kHeldGoneBelow) Entity::destroy();
}

// The flying bird starts where the finger was lifted; the held one fades out meanwhile.
void o_abird::launch() {
  // destroy_alp is exactly 1 only on the first call, since the line below is what lowers it; so
  // one release makes one flying bird.
  if (destroy_alp == 1) world().create<o_abird_ruvo>(x, y);
  destroy_alp -= tuning::kAbirdFadeStep;
  // Ten steps of 0.1 leave a rounding crumb above 0.
  if (destroy_alp <= tuning::kAbirdFadeStep / 2) Entity::destroy();
}

void o_abird::on_pointer_released() {
  if (!held()) return;
  GameState& s = g();
  const Vec2 f = pointer();
  // A release on the line itself, with f.y equal to GROUND_Y, counts as a throw.
  if (f.y < s.GROUND_Y) {
    x = f.x;
    y = f.y;
    robbanhat = true;
    if (s.first_angry_ruvo) {
      s.first_angry_ruvo = false;
      send_event(ctx(), "first angry bird");
    }
    // A good release clears the misses, so abird_miss counts misses in a row, while
    // tut_first_abird_num is only added to here.
    const bool missed = abird_release_missed(y, cel_y);
    if (missed) {
      s.abird_miss += 1;
    } else {
      s.abird_miss = 0;
      s.tut_first_abird_num += 1;
    }
    send_event<"angry_ruvo", "success">(ctx(), missed ? 0.0 : 1.0);
  } else {
    // Thrown away, as a bomb is.
    throw_away(*this, f);
  }
  set_aiming(world(), false);
}

void o_abird::on_end_step() {
  // Left to the end step, so that the distance to the target is taken from where the begin step
  // has put the bird.
  update_hint();
}

void o_abird::aim_target() {
  const View& v = view();
  // The target is a world point tied to the view, so it has to be worked out anew as the view
  // scrolls.
  cel_x = v.x + v.w / 2 - tuning::kAbirdHintLeftOfCentre;
  cel_y = v.y + tuning::kAbirdHintBelowTop;
}

// The hint opens out and fades while the bird is held near its target, or when it is not due.
void o_abird::update_hint() {
  aim_target();
  const bool near = std::hypot(x - cel_x, y - cel_y) < tuning::kAbirdHintNear;
  const bool open = !abird_hint_shown(g(), main_menu_up(world())) || near;
  tut_alp = ease(tut_alp, open ? tuning::kAbirdHintHidden : 1, tuning::kAbirdHintEase);
  plusztav = ease(plusztav, open ? 1 : 0, tuning::kAbirdHintEase);
  ++time;
  // Blends two distances by plusztav: at 0 the arrows swing about kAbirdHintDistance, at 1 they
  // rest at kAbirdHintSpread. At 0.25 the swing counts for three quarters and the spread for one.
  tav = (tuning::kAbirdHintDistance +
         tuning::kAbirdHintPulse *
             std::sin(static_cast<double>(time) / tuning::kAbirdHintPulseFrames)) *
            (1 - plusztav) +
        tuning::kAbirdHintSpread * plusztav;
}

void o_abird::on_draw() {
  // The held sprite goes as soon as launch() has made the flyer, so the two do not overlap; the
  // fade of destroy_alp is seen in the hint alone.
  if (destroy_alp == 1) {
    const double sc = tuning::kSlotScale * scale;
    draw().sprite(assets().get(s_abird_sleep), 1, x, y, sc, sc);
  }
  draw_hint();
}

void o_abird::draw_hint() {
  if (tut_alp <= tuning::kAbirdHintShown) return;
  const double alpha = std::clamp(tut_alp, 0.0, 1.0) * std::max(0.0, destroy_alp);
  const double sc = tuning::kSlotScale;
  draw().sprite(assets().get(s_tutorial_abird_b), 0, cel_x, cel_y, sc, sc, 0, kWhite, alpha);
  for (int i = 0; i < 4; ++i) {
    // The arrows stand right, above, left and below. At i = 1 the angle is 90, with cosine 0 and
    // sine 1, so the arrow is at cel_y - tav, which is up.
    const double a = 90.0 * i;
    draw().sprite(assets().get(s_tutorial_arrow), i, cel_x + tav * degrees_cos(a),
                  cel_y - tav * degrees_sin(a), sc, sc, a, kWhite, alpha);
  }
}

// ---- o_abird_ruvo: the flying bird ----

void o_abird_ruvo::on_create() {
  parallax = true;
  depth = tuning::kAbirdFrontDepth;
  GameState& s = g();
  s.stat_abird += 1;
  // The count has already gone up, so a total of 4 gives 4 % 3 = 1, the second cry in the list.
  this_sound = assets().get(kCries[s.stat_abird % 3]);
  // bounce_off() fades this sound's gain to 0, so it is put back before the cry is played again. A
  // cry still sounding keeps the gain it has.
  if (ctx().audio != nullptr && this_sound != kNoAsset && !audio().is_playing(this_sound))
    audio().set_gain(this_sound, s.abird_volume, 0);
  play_sound(ctx(), this_sound, tuning::kAbirdCryPriority);

  const View& v = view();
  start_x = x - v.x;
  max_x = x;
  im = rng().irandom(static_cast<int>(tuning::kAbirdWingFrames));
  // Estimates how many sections span the way from the view's left edge to the bird: the distance,
  // scaled by the view's width, over the ground covered between two timer firings, plus a spare.
  const double sections = std::ceil(start_x * (v.w / tuning::kAbirdTrailViewUnit) /
                                        tuning::kAbirdSpeed / tuning::kAbirdTrailFrames +
                                    tuning::kAbirdTrailSpare);
  // At least 1, because hossz divides each ring index, and at most the capacity of the arrays. It
  // has to be set before add_trail_section() can run.
  hossz = std::clamp<int64_t>(static_cast<int64_t>(sections), 1, tuning::kAbirdTrailCapacity);
  alp.fill(tuning::kAbirdTrailFirstAlpha);
  set_trail_section(0, x, y, tuning::kAbirdTrailFirstAlpha);
  set_timer(kTrailTimer, 1);
}

void o_abird_ruvo::add_trail_section(double cx, double cy, double fade) {
  // Read before aktual moves on, as the new opacity builds on the previous section's. With hossz 5
  // and aktual going from 4 to 5, the new index is 0: the oldest section is overwritten and meret
  // stays at 5.
  const double before = alp[static_cast<size_t>(aktual % hossz)];
  aktual += 1;
  meret = std::min(meret + 1, hossz);
  set_trail_section(static_cast<size_t>(aktual % hossz), cx, cy, std::min(1.0, before + fade));
}

void o_abird_ruvo::set_trail_section(size_t i, double cx, double cy, double opacity) {
  const double w = tuning::kAbirdTrailHalfWidth;
  // Two points square to the flight. For d_dir 0 and a half width of 30 they are (cx, cy - 30) and
  // (cx, cy + 30).
  s_x[i] = cx + w * degrees_cos(d_dir + 90);
  s_y[i] = cy - w * degrees_sin(d_dir + 90);
  s_x2[i] = cx + w * degrees_cos(d_dir - 90);
  s_y2[i] = cy - w * degrees_sin(d_dir - 90);
  alp[i] = opacity;
}

void o_abird_ruvo::on_timer(int n) {
  if (n != kTrailTimer) return;
  // Set again at each firing, which keeps the trail going for the bird's whole life, falling
  // included.
  set_timer(kTrailTimer, tuning::kAbirdTrailFrames);
  add_trail_section(x, y, tuning::kAbirdTrailFade);
}

void o_abird_ruvo::on_step() {
  const View& v = view();
  ido += tuning::kAbirdSecondsPerFrame;
  x += x_speed;
  y += y_speed;
  if (y < v.y + tuning::kAbirdTopMargin) y += tuning::kAbirdTopPush;
  // y_speed is negated because screen y grows downward while angles count upward: 10 right and 10
  // down gives -45, halved to -22.5 while the bird is alive.
  d_dir = std::atan2(-y_speed, x_speed) * 180 / std::numbers::pi;
  if (rotate_falling) {
    rot_fall += tuning::kAbirdSpin;
    // Repeated each step, because strike() brings a bounced bird that meets steel again to the
    // front.
    depth = tuning::kAbirdBouncedDepth;
  }
  // Stands before the test of elet, so a bird whose time is up starts to fall in this very step.
  if (ido > tuning::kAbirdFlightTime) elet = 0;
  if (elet <= 0) {
    x_speed += tuning::kAbirdFallDrift;
    y_speed += tuning::kAbirdFallGravity;
  } else {
    // It keeps its place on the screen, bobbing, its nose only half turned to the flight.
    d_dir /= 2;
    y_speed = tuning::kAbirdBob * std::sin(tuning::kAbirdBobRate * ido);
    // x_speed has already moved the bird above; this pulls it back towards its launch distance
    // from the view's edge.
    x = ease(x, v.x + start_x, tuning::kAbirdHoldEase);
  }
  scale = ease(scale, 1, tuning::kAbirdScaleSettle);
  max_x = std::max(max_x, x);
  im = std::fmod(im + tuning::kAbirdWingStep, tuning::kAbirdWingFrames);
  // Judged by max_x and not x, so a bird bounced back to the left stays until the farthest point
  // it reached has scrolled out; removing it sooner would take its trail along.
  if (max_x < v.x - tuning::kAbirdGoneLeft || y > v.y + v.h + tuning::kAbirdGoneBelow)
    Entity::destroy();
}

void o_abird_ruvo::strike(o_pipe& pipe, double px, double py) {
  if (!pipe.steel()) {
    // Charged to a falling bird as well, which can still cut the pipes it drops through.
    elet -= 1;
    pipe.hit_by_slingshot_bird(px, py);
  } else if (elet > 0 && ido > tuning::kAbirdSteelMinAge) {
    bounce_off(pipe, py);
  } else {
    depth = tuning::kAbirdFrontDepth;
  }
}

void o_abird_ruvo::bounce_off(const o_pipe& pipe, double py) {
  // With elet at 0 the next steel contact takes the last branch of strike(), so a bird bounces
  // only once.
  elet = 0;
  x_speed = -x_speed;
  // Added outside the timer's rhythm, so that the streak reaches the pipe's middle. d_dir still
  // holds the direction from before the bounce.
  add_trail_section(pipe.x + pipe.w / 2, py, tuning::kAbirdBounceTrailFade);
  play_sound(ctx(), assets().get(snd_abird_steel_pipe), tuning::kAbirdSteelPriority);
  if (ctx().audio != nullptr && this_sound != kNoAsset)
    audio().set_gain(this_sound, 0, tuning::kAbirdCryFadeMs);
  depth = tuning::kAbirdBouncedDepth;
  rotate_falling = true;
}

void o_abird_ruvo::on_draw() {
  draw_trail();
  draw().sprite(assets().get(s_abird_ruvo), static_cast<int>(im), x, y, scale, scale,
                d_dir + rot_fall);
}

// A light streak between consecutive sections, newest first, and one from the newest section
// to the bird. It is drawn narrower than the sections are kept, see-through, fading towards
// its old end, and in the art's pixels: a brighter core inside a fainter edge.
void o_abird_ruvo::draw_trail() {
  const auto at = [this](int64_t k) { return static_cast<size_t>((k + hossz) % hossz); };
  // A section's edge points drawn nearer its middle line: the streak's edge, then its core.
  const auto narrow = [](double edge, double other, double share) {
    // Edges at 100 and 160 have their middle at 130; a share of 0.5 moves the first to 115 and the
    // second to 145.
    const double mid = (edge + other) / 2;
    return mid + (edge - mid) * share;
  };
  const auto edge = [&](size_t i, bool left, double share) {
    return left ? Vec2{narrow(s_x[i], s_x2[i], share), narrow(s_y[i], s_y2[i], share)}
                : Vec2{narrow(s_x2[i], s_x[i], share), narrow(s_y2[i], s_y[i], share)};
  };
  const auto strength = [](double a, double share) {
    // Comparing doubles exactly works here, because share is taken from kShares, which holds this
    // same constant.
    return std::clamp(a, 0.0, 1.0) * tuning::kAbirdTrailDrawnAlpha *
           (share == tuning::kAbirdTrailCoreWidth ? 1 : tuning::kAbirdTrailEdgeShare);
  };
  constexpr double kShares[] = {tuning::kAbirdTrailDrawnWidth, tuning::kAbirdTrailCoreWidth};
  std::vector<StripQuad>& quads = trail_quads_;
  quads.clear();
  const double span = static_cast<double>(std::max<int64_t>(1, meret));
  for (int64_t k = 0; k + 1 < meret; ++k) {
    const size_t n = at(aktual - k), o = at(aktual - k - 1);
    // Thins the streak with age: of 4 sections, the three joining quads get 1, 0.75 and 0.5 of
    // their opacity.
    const double a = alp[n] * (1 - static_cast<double>(k) / span);
    if (a <= 0) continue;
    // The corners run round the quad, two at the newer end and then two at the older in reverse;
    // another order would cross its sides.
    for (const double share : kShares)
      quads.push_back({{edge(n, true, share), edge(n, false, share), edge(o, false, share),
                        edge(o, true, share)},
                       strength(a, share)});
  }
  // The newest section to the bird itself.
  const size_t n = at(aktual);
  // Uses the bird's present position, so the streak stays joined to it between timer firings.
  // rot_fall is left out, so the spin of a bounced bird does not twist it.
  if (alp[n] > 0) {
    for (const double share : kShares) {
      const double w = tuning::kAbirdTrailHalfWidth * share;
      quads.push_back({{edge(n, true, share), edge(n, false, share),
                        Vec2{x + w * degrees_cos(d_dir - 90), y - w * degrees_sin(d_dir - 90)},
                        Vec2{x + w * degrees_cos(d_dir + 90), y - w * degrees_sin(d_dir + 90)}},
                       strength(alp[n], share)});
    }
  }
  draw_pixel_strip(draw(), view(), quads, kWhite, tuning::kAbirdTrailDrawnAlpha,
                   tuning::kAbirdTrailSteps);
}

// ---- What the pipes meet ----

void test_slingshot_birds(o_pipe& pipe) {
  pipe.world().each<o_abird_ruvo>([&pipe](o_abird_ruvo& bird) {
    const Vec2 p = bird.pipe_test_point();
    // The height is looked at for each bird, so a pipe that one strike leaves without height is
    // not struck by the next bird.
    if (pipe.h > 0 && pipe.touched_by_slingshot_bird(p.x, p.y)) bird.strike(pipe, p.x, p.y);
  });
}

}  // namespace pp
