/*
 * Runs the slingshot bird's lesson from its set-up to the fading of its shade. The controller lays
 * out the pipes, adds hearts, slides the course and puts items on the belt; a pressed item becomes
 * an o_tut_abird. Let go above the ground, that bird launches an o_abird_ruvo from the marker on
 * its next step, and on target it clears text_on. The controller then hands its clock and depth to
 * o_tut_abird_title_off and goes, and the marker, finding no controller, goes too.
 * abird_tut_alpha, lowered by the title-off object, fades the items still on the belt.
 */
#include "tutorials/o_tutorial_abird.h"

#include <algorithm>
#include <cmath>

#include "level/defeat.h"
#include "level/o_gate.h"
#include "level/o_health_bar.h"
#include "level/o_ruvo.h"
#include "level/op.h"
#include "level/pipes.h"
#include "menus/o_menu.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "weapons/o_abird.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_tutorial_abird_b{"s_tutorial_abird_b"};
constexpr SpriteName s_tutorial_shade_top{"s_tutorial_shade_top"};
constexpr SpriteName s_tutorial_bomb{"s_tutorial_bomb"};
constexpr SpriteName s_abird_sleep{"s_abird_sleep"};

constexpr double kHandDepthStep = 1;  // the marker and its hand in front of the shade
constexpr double kAbirdHeldFrame = 1;  // s_abird_sleep's picture of a bird being dragged

o_tutorial_abird* abird_tutorial(const Entity& e) {
  return e.world().first<o_tutorial_abird>();
}

}  // namespace

Vec2 abird_marker_place(const World& w) {
  const View& v = *w.ctx().view;
  return {v.x + v.w / 2, v.y + kAbirdMarkerY};
}

void draw_abird_demo(Entity& e, const DemoClock& demo, double fade) {
  if (demo.cycles == 0 || demo.over()) return;
  const double a = demo.alpha(kDemoFadeIn, kAbirdTutDemoFadeOut) * std::clamp(fade, 0.0, 1.0);
  if (a <= 0) return;
  const View& v = e.view();
  const double x = v.x + v.w / 2;
  // Both ends are for the hand's origin; taking kHandTip off the marker's height brings the
  // fingertip, not the origin, onto the marker.
  const double y = demo.along(demo_base_y(e.world()), abird_marker_place(e.world()).y - kHandTip,
                              kDemoMoveFrom, kDemoMoveTo);
  // The sleeping bird under the fingertip, as a dragged one looks, then the hand over it.
  e.draw().sprite(e.assets().get(s_abird_sleep), kAbirdHeldFrame, x, y + kHandTip, kSlotScale,
                  kSlotScale, 0, kWhite, a);
  e.draw().sprite(e.assets().get(s_tutorial_bomb), demo.t, x, y, kHandScale, kHandScale, 0, kWhite,
                  a);
}

// ---- o_tutorial_abird ----

void o_tutorial_abird::on_create() {
  depth = kTutorialDepth;
  GameState& s = g();
  // The second time, for the A/B group that has it, clears the second flag.
  const bool second = s.level != s.tut_abird_level && s.dobule_abird_tut;
  // With tut_abird_level at 2, a start on level 8 counts as the second when dobule_abird_tut is
  // set; without it the first flag is cleared on any level.
  if (second)
    begin("tutorial(angry-bird) start", &GameState::tut_abird2, save::tutorial_abird2);
  else
    begin("tutorial(angry-bird) start", &GameState::tut_abird, save::tutorial_abird);
  award = &GameState::bonus_abird;
  const Vec2 at = abird_marker_place(world());
  if (auto marker = world().create<o_tutorial_abird_b>(at.x, at.y))
    marker->depth = depth - kHandDepthStep;
  s.abird_tut_alpha = 1;
  s.tut_first_abird_num = 0;
  // The gates are laid out now, at the tutorial's heights; the menu leaves them be.
  if (o_menu* menu = world().first<o_menu>()) menu->tut_abird_pipes = true;
  create_pipes(ctx());
  // The maximum rises before the refill, so the lesson starts with all hearts full, the added ones
  // included.
  s.max_heart += kAbirdTutExtraHearts;
  s.heart = s.max_heart;
  // The bar sizes its segments for the new hearts now, not at the next level start.
  if (o_health_bar* bar = s.HEALTHBAR.get()) bar->setup_segments();
}

// The view stands under the menu; the course slides by instead, and the sky below the upper
// pipes stays free for the throw.
void o_tutorial_abird::slide_course() {
  World& w = world();
  w.each<o_pipe_down>([](o_pipe_down& p) { p.x -= kAbirdTutWorldShift; });
  w.each<o_gate>([](o_gate& gate) { gate.x -= kAbirdTutWorldShift; });
  w.each<o_pipe_down2>([](o_pipe_down2& p) { p.x -= kAbirdTutWorldShift; });
  w.each<o_ruvo_rotate2>([](o_ruvo_rotate2& r) { r.x -= kAbirdTutWorldShift; });
  // Repeated every step, so that pipes of these kinds made during the lesson go as well.
  w.destroy_all<o_pipe_up>();
  w.destroy_all<o_pipe_up2>();
  const double right = view().x + view().w;
  w.each<o_abird_ruvo>([&](o_abird_ruvo& b) {
    b.x -= kAbirdTutBirdShift;
    // s_x and s_x2 hold x positions of their own and must shift with b.x to keep their distance
    // from it.
    for (double& px : b.s_x) px -= kAbirdTutBirdShift;
    for (double& px : b.s_x2) px -= kAbirdTutBirdShift;
    if (b.x > right + kAbirdTutBirdGone) b.destroy();
  });
}

void o_tutorial_abird::on_step() {
  ido += 1;
  slide_course();
  if (!text_on) {
    if (auto off = world().create<o_tut_abird_title_off>(x, y)) {
      off->depth = depth;
      off->demo = demo;
    }
    destroy();
    return;
  }
  text_alp = std::min(1.0, text_alp + kAbirdTutCardIn);
  // With a period of 120 the chances come at steps 120, 240 and so on; one that finds the card not
  // yet ready is lost, not put off.
  if (ido % static_cast<int64_t>(kAbirdTutItemPeriod) == 0 && text_alp > kCardReady)
    put_tutorial_item<o_tut_abird_hud>(world());
  // Read before step(), because afterwards a cycle that has just ended looks like one that ended
  // long ago. The restart comes last: any earlier, it could begin a new cycle before the end is
  // noticed. While first is set, the marker draws no hand.
  const bool was_running = demo.cycles > 0 && !demo.over();
  demo.step();
  if (was_running && demo.over()) first = false;
  if (item_at_trigger<o_tut_abird_hud>(world())) demo.restart();
  bomb_im = demo.t;
}

void o_tutorial_abird::on_draw() {
  draw_shade(*this, s_tutorial_shade_top, text_alp);
  draw_over_shade(*this);
  world().each<o_tut_abird>([](o_tut_abird& b) {
    if (b.held()) b.on_draw();
  });
}

// ---- o_tutorial_abird_b ----

void o_tutorial_abird_b::on_step() {
  if (abird_tutorial(*this) == nullptr) {
    destroy();
    return;
  }
  const Vec2 at = abird_marker_place(world());
  x = at.x;
  y = at.y;
  bool near = false;
  world().each<o_tut_abird>([&](const o_tut_abird& b) {
    // The same limit as launch() applies, so the arrows begin to open about where a release
    // counts.
    near = near || std::hypot(b.x - x, b.y - y) < kAbirdTutOnTarget;
  });
  marker_.step(!world().exists<o_tut_abird>(), near);
  alp = marker_.alpha;
  plusztav = marker_.spread;
  t = marker_.t;
}

void o_tutorial_abird_b::on_draw() {
  marker_.draw(*this, s_tutorial_abird_b, x, y, 0);
  if (const o_tutorial_abird* c = abird_tutorial(*this); c != nullptr && !c->first)
    draw_abird_demo(*this, c->demo, c->text_alp);
}

// ---- o_tut_abird_hud ----

void o_tut_abird_hud::on_create() {
  gone = kWideItemGone;
}

void o_tut_abird_hud::on_pointer_pressed() {
  pick_weapon<o_tut_abird>();
}

void o_tut_abird_hud::on_draw() {
  const double a = std::clamp(g().abird_tut_alpha, 0.0, 1.0);
  if (!plant_latszik || a <= 0) return;
  draw_glow();
  draw().sprite(assets().get(s_abird_sleep), 0, x, y, kSlotScale, kSlotScale, 0, kWhite, a);
}

// ---- o_tut_abird ----

void o_tut_abird::on_create() {
  depth = kHeldDepth;
  mouse_prev_x = pointer().x;
}

void o_tut_abird::on_step() {
  if (robbanhat) {
    launch();
    return;
  }
  const Vec2 f = pointer();
  hold_or_fall(*this, f, kAbirdTutHeldScale, kAbirdTutHeldEase);
  mouse_prev_x = f.x;
  if (y > view().y + view().h + kHeldGoneBelow) destroy();
}

// On the marker the bird flies its full attack; elsewhere it drops almost at once.
void o_tut_abird::launch() {
  // Without a marker nothing flies and the held bird is just removed. Otherwise the flight starts
  // at the marker, not where the finger let go, and the starting ido sets a hit apart from a miss.
  // Were the limit 100, a release 60 across and 80 down would be exactly 100 off and miss.
  if (const o_tutorial_abird_b* marker = world().first<o_tutorial_abird_b>()) {
    const bool on_target = std::hypot(x - marker->x, y - marker->y) < kAbirdTutOnTarget;
    if (auto bird = world().create<o_abird_ruvo>(marker->x, marker->y))
      bird->ido = on_target ? kAbirdTutGoodClock : kAbirdTutMissClock;
    if (o_tutorial_abird* t = abird_tutorial(*this); t != nullptr && on_target) t->text_on = false;
  }
  destroy();
}

void o_tut_abird::on_pointer_released() {
  if (!held()) return;
  set_aiming(world(), false);
  const Vec2 finger = pointer();
  if (finger.y >= g().GROUND_Y) {
    throw_away(*this, finger);
    return;
  }
  // launch() measures from x and y, so they are moved to the finger, which the bird may trail
  // while held.
  x = finger.x;
  y = finger.y;
  robbanhat = true;
}

void o_tut_abird::on_draw() {
  const double sc = kSlotScale * scale;
  draw().sprite(assets().get(s_abird_sleep), kAbirdHeldFrame, x, y, sc, sc);
}

// ---- o_tut_abird_title_off ----

void o_tut_abird_title_off::on_step() {
  GameState& s = g();
  alp -= kAbirdTutOffStep;
  s.abird_tut_alpha = std::max(0.0, s.abird_tut_alpha - kAbirdTutOffStep);
  demo.step();
  if (alp <= kAbirdTutOffEnd) {
    // Set outright, since the two values need not reach their ends together and a remainder would
    // leave the items faintly drawn.
    s.abird_tut_alpha = 0;
    destroy();
  }
}

void o_tut_abird_title_off::on_draw() {
  draw_shade(*this, s_tutorial_shade_top, alp);
  draw_abird_demo(*this, demo, alp);
}

}  // namespace pp
