/*
 * Holds what the tutorial controllers have in common, and the helpers that draw and time their
 * lessons. A controller calls begin() to clear its flag in memory and in the save file; when it is
 * destroyed, on_destroy() turns a waiting bonus into an earned one. In between, DemoClock supplies
 * a frame count that is turned into opacity and position, while Highlight and TargetMarker ease
 * their state in step() and only read it when drawn.
 */
#include "tutorials/a_tutorial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/o_foreground.h"
#include "level/o_ruvo.h"
#include "level/op.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "weapons/o_explosion.h"
#include "weapons/o_slot.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_tut_item_glow{"s_tut_item_glow"};
constexpr SpriteName s_tutorial_arrow{"s_tutorial_arrow"};
constexpr SpriteName s_tutorial_stone{"s_tutorial_stone"};
constexpr std::string_view kBonusWaiting = "waiting";
constexpr std::string_view kBonusEarned = "menu";

}  // namespace

// ---- a_tutorial ----

void a_tutorial::begin(EventName start_event,
                       bool GameState::*flag,
                       const SaveKey& key,
                       const SaveKey* also) {
  send_event(ctx(), start_event);
  g().*flag = false;
  SaveAccess file(ctx());
  save_write_flag(file.store(), key, false);
  if (also != nullptr) save_write_flag(file.store(), *also, false);
}

// Only the waiting state moves on: a null award or any other value returns before the save, so
// nothing is written when no bonus is pending.
void a_tutorial::on_destroy() {
  if (award == nullptr) return;
  std::string& state = g().*award;
  if (state != kBonusWaiting) return;
  state = kBonusEarned;
  bonus_weapons_write(ctx());
}

// ---- Cards and shades ----

void draw_card(Entity& e, SpriteName card, double a, CardPlace place, double fade) {
  const double shown = std::max(0.0, a);
  const double alpha = std::min(1.0, shown) * fade;
  if (alpha <= 0) return;
  const View& v = e.view();
  // With a at 0.4 the card stands 0.6 of kCardSlide from its place; from a = 1 upward it rests
  // there, so a caller may let a run past 1.
  const double slide = (1 - std::min(1.0, shown)) * tuning::kCardSlide;
  // A top card makes room for the heart bar as far as the bar has slid in.
  const o_foreground* hud = e.g().FOREGROUND.get();
  const double bar = hud ? std::clamp(hud->sziv_beuszas, 0.0, 1.0) : 0.0;
  double y = v.y + bar * tuning::kCardTopY + slide;
  // The slide is subtracted here, so a bottom card comes down into place while the other two come
  // up.
  if (place == CardPlace::bottom) y = v.y + v.h - tuning::kCardBottomGap - slide;
  if (place == CardPlace::low) y = v.y + tuning::kCardLowY + slide;
  e.draw().sprite(e.assets().get(card), 0, v.x + v.w / 2, y, tuning::kCardArtScale,
                  tuning::kCardArtScale, 0, kWhite, alpha);
}

void draw_shade(Entity& e, SpriteName shade, double alpha, bool bottom) {
  if (alpha <= 0 || e.g().no_shade) return;
  const View& v = e.view();
  e.draw().sprite(e.assets().get(shade), 0, v.x, bottom ? v.y + v.h : v.y,
                  v.w / tuning::kShadeArtWidth, tuning::kShadeYScale, 0, kWhite,
                  std::min(1.0, alpha));
}

void draw_over_shade(Entity& e) {
  draw_bird_again(e);
  e.world().each<o_explosion>([](o_explosion& x) { x.on_draw(); });
}

void draw_bird_again(Entity& e) {
  o_ruvo* bird = e.g().RUVO.get();
  if (bird == nullptr) return;
  const OP* op = e.world().first<OP>();
  bird->draw_bird(op ? op->ruvo_combo : 0, op ? op->combo_timer : 0);
}

// ---- Items on the belt ----

Vec2 tutorial_item_place(World& w) {
  const View& v = *w.ctx().view;
  const GameState& g = *w.ctx().g;
  const o_slot* slot = w.nearest<o_slot>(v.x + v.w + tuning::kItemSlotAhead, g.GROUND_Y);
  if (slot == nullptr) return {v.x + v.w + tuning::kItemSlotAhead, g.GROUND_Y};
  return {slot->x + tuning::kItemOnSlotX, slot->y - tuning::kItemBornAboveSlot};
}

void Highlight::step(bool wanted) {
  // Covers a fixed fraction of the remaining gap on each call: were kHighlightEase 10, m would go
  // 0, 0.1, 0.19.
  m += ((wanted ? 1.0 : 0.0) - m) / tuning::kHighlightEase;
}

double Highlight::alpha(const GameState& g) const {
  if (!g.item_effect_aviable) return 0;
  return (std::cos(g.item_time / tuning::kHighlightPeriod) + 1) / 2 * m;
}

void draw_highlight(Entity& e, const Highlight& h, double x, double y) {
  const double a = h.alpha(e.g());
  if (a <= tuning::kHighlightMin) return;
  e.draw().sprite(e.assets().get(s_tut_item_glow), 0, x, y, tuning::kHighlightScale,
                  tuning::kHighlightScale, 0, kWhite, std::min(1.0, a));
}

// ---- The demonstration clock ----

double DemoClock::alpha(double fade_in, double fade_out) const {
  // fade_out is the frame at which the fall begins, not its duration. With length 100, fade_in 10
  // and fade_out 80, frame 5 gives 0.5 and frame 90 gives 10 / 20 = 0.5. fade_in must not be 0,
  // nor fade_out equal to length.
  const double rise = t / fade_in;
  const double fall = (length - t) / (length - fade_out);
  return std::clamp(std::min(rise, fall), 0.0, 1.0);
}

double DemoClock::along(double a, double b, double from, double to) const {
  // Holds a before from and b after to, which must differ. Going from 600 to 200 over frames 20 to
  // 60, frame 30 gives k = 0.25 and so 500.
  const double k = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return a + (b - a) * k;
}

bool at_trigger(const World& w, double item_x) {
  const View& v = *w.ctx().view;
  // A band rather than an exact point, since an item moving by steps could jump over one;
  // DemoClock::restart() ignores the repeated hits while a cycle runs.
  return std::abs(item_x - (v.x + v.w / 2 + tuning::kDemoTriggerRight)) <=
         tuning::kDemoTriggerReach;
}

double demo_base_y(World& w) {
  const View& v = *w.ctx().view;
  const o_slot* slot = w.nearest<o_slot>(v.x + v.w / 2, v.y + v.h);
  const double rest = slot ? slot->create_y : w.ctx().g->GROUND_Y;
  // Less kHandTip, because the result places the hand's origin and the tip lies that far below it.
  return rest - tuning::kItemRidesAbove - tuning::kHandTip;
}

double flick_load_rise(double frame) {
  // Counts whole frames and stays at the top past the last one. With 11 frames and a lift-off of
  // 0.5, frame 7.9 counts as 7: t = 0.7, and the rise is 0.2 / 0.5 = 0.4 of the full height.
  const double t =
      std::clamp(std::floor(frame), 0.0, tuning::kFlickFrames - 1) / (tuning::kFlickFrames - 1);
  if (t <= tuning::kFlickLiftOff) return 0;
  return (t - tuning::kFlickLiftOff) / (1 - tuning::kFlickLiftOff) * tuning::kFlickRise *
         tuning::kHandScale;
}

void draw_flick(
    Entity& e, const DemoClock& demo, SpriteName load, double x, double y, double alpha) {
  e.draw().sprite(e.assets().get(s_tutorial_stone), demo.t, x, y, tuning::kHandScale,
                  tuning::kHandScale, 0, kWhite, alpha);
  const double load_y = y + tuning::kHandTip + tuning::kFlickLoadBelowTip * tuning::kHandScale -
                        flick_load_rise(demo.t);
  e.draw().sprite(e.assets().get(load), 0, x, load_y, tuning::kSlotScale, tuning::kSlotScale, 0,
                  kWhite, alpha);
}

// ---- Target markers ----

void TargetMarker::step(bool none, bool near) {
  t += 1;
  if (none) {
    alpha = std::min(1.0, alpha + tuning::kMarkerIn);
    spread += (0 - spread) / tuning::kMarkerEase;
  } else {
    alpha += ((near ? tuning::kMarkerHidden : 1.0) - alpha) / tuning::kMarkerEase;
    spread += ((near ? 1.0 : 0.0) - spread) / tuning::kMarkerEase;
  }
}

void TargetMarker::draw(Entity& e, SpriteName marker, double x, double y, double angle) const {
  const double a = std::clamp(alpha, 0.0, 1.0);
  if (a <= 0) return;
  const double sc = tuning::kMarkerScale;
  const double pulse =
      tuning::kMarkerArrows +
      tuning::kMarkerPulse * std::sin(static_cast<double>(t) / tuning::kMarkerPulsePeriod);
  // Blends the pulse out as the arrows open: spread 0.25 gives three quarters of the pulsing
  // distance plus a quarter of kMarkerSpread.
  const double d = (1 - spread) * pulse + tuning::kMarkerSpread * spread;
  e.draw().sprite(e.assets().get(marker), 0, x, y, sc, sc, angle, kWhite, a);
  const SpriteId arrow = e.assets().get(s_tutorial_arrow);
  for (int i = 0; i < 4; ++i) {
    const double dir = 90.0 * i;
    e.draw().sprite(arrow, i, x + d * degrees_cos(dir), y - d * degrees_sin(dir), sc, sc, dir,
                    kWhite, a);
  }
}

// ---- Shared helpers ----

double bird_distance(const GameState& g, double x, double y) {
  const o_ruvo* bird = g.RUVO.get();
  // So far off that a test for being within reach fails when there is no bird.
  if (bird == nullptr) return 1e9;
  return std::hypot(bird->x - x, bird->y - y);
}

}  // namespace pp
