/*
 * Runs a lesson in carrying crates onto the upper pipes, with the view still and the world sliding
 * left under it. Creation swaps the gates for a fresh set; each step then slides the course, fades
 * the card, feeds items and runs the demonstration clock. An item at the trigger restarts a
 * finished clock, which picks a new pipe as target and marks it. The marker is an entity of its
 * own that slides itself and fades once the tutorial is gone.
 */
#include "tutorials/o_tutorial_tnt.h"

#include <algorithm>
#include <cmath>

#include "level/defeat.h"
#include "level/o_gate.h"
#include "level/pipes.h"
#include "menus/o_menu.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "weapons/o_tnt.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_tutorial_tnt{"s_tutorial_tnt"};
constexpr SpriteName s_tutorial_shade_tnt{"s_tutorial_shade_tnt"};
constexpr SpriteName s_tutorial_tnt_b{"s_tutorial_tnt_b"};
constexpr SpriteName s_tutorial_bomb{"s_tutorial_bomb"};
constexpr SpriteName s_tnt_hud{"s_tnt_hud"};

}  // namespace

// ---- o_tutorial_tnt ----

void o_tutorial_tnt::on_create() {
  depth = kTutorialDepth;
  begin("tutorial(tnt) start", &GameState::tut_tnt, save::tutorial_tnt);
  award = &GameState::bonus_tnt;
  // The gates come anew, lower, where the upper pipes are long enough to plant on.
  World& w = world();
  w.destroy_all<o_gate>();
  w.destroy_all<o_pipe>();
  w.destroy_all<o_pipe_piece>();
  if (o_menu* menu = w.first<o_menu>()) menu->tut_tnt_pipes = true;
  create_pipes(ctx());
  cel_x = view().x + view().w;
  cel_y = view().y + kTntTutFirstTargetY;
}

// The view stands under the menu; the course slides by instead.
void o_tutorial_tnt::slide_course() {
  World& w = world();
  w.each<o_pipe>([](o_pipe& p) { p.x -= kTntTutWorldShift; });
  w.each<o_pipe_piece>([](o_pipe_piece& p) { p.x -= kTntTutWorldShift; });
  w.each<o_gate>([](o_gate& gate) { gate.x -= kTntTutWorldShift; });
  w.each<o_tnt>([](o_tnt& t) { t.x -= kTntTutWorldShift; });
  w.each<o_ruvo_rotate2>([](o_ruvo_rotate2& r) { r.x -= kTntTutWorldShift; });
  // The hand's target rides along with the pipes, or the hand would end beside the mouth it set
  // out for.
  cel_x -= kTntTutWorldShift;
}

// A new cycle shows the upper pipe ahead of the centre, with the marker on its mouth.
void o_tutorial_tnt::aim_demonstration() {
  // The pipe is sought 320 pixels right of the centre because it slides 12 a frame: by frame 25,
  // when the hand arrives, it has come about 300 pixels closer.
  const View& v = view();
  const o_pipe_down* pipe =
      world().nearest<o_pipe_down>(v.x + v.w / 2 + kTntTutPipeRight, v.y + v.h / 2);
  // With no pipe to aim at, the last target stands and no marker is made.
  if (pipe == nullptr) return;
  cel_x = pipe->x + kTntTutTargetRight;
  cel_y = pipe->y - kTntTutTargetAbove;
  // Only the marker is shifted, by -16 to 16 pixels; the hand still goes to cel_x itself.
  const double jitter = rng().random(2 * kTntTutMarkerJitter) - kTntTutMarkerJitter;
  world().create<o_tutorial_tnt_b>(cel_x + jitter, cel_y);
}

void o_tutorial_tnt::on_step() {
  ido += 1;
  slide_course();
  if (!tut_end) {
    text_alp = std::min(1.0, text_alp + kTntTutCardStep);
  } else {
    text_alp -= kTntTutCardStep;
    if (text_alp <= 0) {
      destroy();
      return;
    }
  }
  // The crates keep coming until the card has gone.
  if (ido % static_cast<int64_t>(kTntTutItemPeriod) == 0) put_tutorial_item<o_tnt_hud>(world());
  demo.step();
  if (demo.over() && item_at_trigger<o_tnt_hud>(world())) {
    demo.restart();
    aim_demonstration();
  }
  bomb_im = demo.t;
}

void o_tutorial_tnt::on_draw() {
  if (text_alp <= 0) return;
  draw_shade(*this, s_tutorial_shade_tnt, text_alp);
  draw_card(*this, s_tutorial_tnt, text_alp, CardPlace::top);
  draw_over_shade(*this);
  world().each<o_tnt>([](o_tnt& t) {
    if (t.held()) t.on_draw();
  });
  if (demo.cycles < 2 || demo.over()) return;
  const double a = demo.alpha(kDemoFadeIn, kTntTutDemoFadeOut) * std::clamp(text_alp, 0.0, 1.0);
  if (a <= 0) return;
  const double cx = view().x + view().w / 2;
  const double hx = demo.along(cx, cel_x, kDemoMoveFrom, kDemoMoveTo);
  // The tip is 398 pixels below the hand's origin, so that much comes off the target: for cel_y
  // 500 the origin ends at 102 and the crate, drawn 398 lower, at 500.
  const double hy = demo.along(demo_base_y(world()), cel_y - kHandTip, kDemoMoveFrom, kDemoMoveTo);
  draw().sprite(assets().get(s_tnt_hud), 0, hx, hy + kHandTip, kSlotScale, kSlotScale, 0, kWhite,
                a);
  draw().sprite(assets().get(s_tutorial_bomb), demo.t, hx, hy, kHandScale, kHandScale, 0, kWhite,
                a);
}

// ---- o_tutorial_tnt_b ----

void o_tutorial_tnt_b::on_create() {
  depth = kTutorialDepth - 1;
  rot = rng().random(2 * kTntMarkerTurn) - kTntMarkerTurn;
}

void o_tutorial_tnt_b::on_step() {
  const bool running = world().exists<o_tutorial_tnt>();
  if (running) {
    // slide_course does not move the markers, so this shift must stay equal to the one there.
    x -= kTntTutWorldShift;
    const o_tnt* crate = world().nearest<o_tnt>(x, y);
    const bool none = crate == nullptr;
    const bool near = crate != nullptr && std::hypot(crate->x - x, crate->y - y) < kTntMarkerNear;
    marker_.step(none, near);
  } else {
    marker_.t += 1;
    // The goal lies below zero so that the opacity really crosses it: from 1 it goes to 0.675,
    // then 0.431, and the marker is gone on the sixth frame.
    marker_.alpha += (kMarkerHidden - marker_.alpha) / kMarkerEase;
    if (marker_.alpha <= 0) destroy();
  }
  alp = marker_.alpha;
  plusztav = marker_.spread;
  if (x < view().x - kTntMarkerGoneLeft) destroy();
}

void o_tutorial_tnt_b::on_draw() {
  marker_.draw(*this, s_tutorial_tnt_b, x, y, rot);
}

}  // namespace pp
