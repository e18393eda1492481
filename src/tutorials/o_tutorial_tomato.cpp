/*
 * Teaches the tomato throw with one card, a stream of belt items and a repeated hand flick, while
 * the bird is steered to a fixed height. A tapped item makes a tomato at the pointer, and that
 * tomato, on reaching the bird closely enough, bursts and clears the tutorial's text_on. From then
 * on the tutorial's own step fades the card and destroys it at zero opacity.
 */
#include "tutorials/o_tutorial_tomato.h"

#include <algorithm>
#include <cmath>

#include "level/o_ruvo.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "weapons/o_tomato.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_tutorial_tomato{"s_tutorial_tomato"};
constexpr SpriteName s_tutorial_shade_top{"s_tutorial_shade_top"};
// The rock tutorial's flick, with a tomato in the hand.
constexpr SpriteName s_tomato{"s_tomato"};

}  // namespace

// ---- o_tutorial_tomato ----

void o_tutorial_tomato::on_create() {
  depth = kTutorialDepth;
  begin("tutorial(tomato) start", &GameState::tut_tomato, save::tutorial_tomato);
  if (const o_ruvo* bird = g().RUVO.get()) madar_y = bird->y;
}

void o_tutorial_tomato::on_step() {
  ido += 1;
  // The goal comes from the height saved at creation, not the present one, which would lift the
  // bird further each frame: a start at 600 gives 500 throughout.
  if (o_ruvo* bird = g().RUVO.get()) bird->cel_y = madar_y - kTomatoTutBirdAbove;
  if (text_on) {
    text_alp = std::min(1.0, text_alp + kTomatoTutCardStep);
  } else {
    text_alp -= kTomatoTutCardStep;
    if (text_alp <= 0) {
      destroy();
      return;
    }
  }
  if (ido % static_cast<int64_t>(kTomatoTutItemPeriod) == 0 && text_alp > kCardReady)
    put_tutorial_item<o_tut_tomato_hud>(world());
  demo.step();
  // Items come every 22 frames but a cycle lasts 25, so a restart does not wait for the cycle to
  // end.
  if (item_at_trigger<o_tut_tomato_hud>(world())) demo.restart();
  stone_im = demo.t;
}

void o_tutorial_tomato::on_draw() {
  draw_shade(*this, s_tutorial_shade_top, text_alp);
  draw_card(*this, s_tutorial_tomato, text_alp, CardPlace::top);
  // The flick, from the end of the first cycle on, behind the bird.
  if (demo.cycles >= 2 && !demo.over()) {
    const double a = demo.alpha(kDemoFadeIn, kTomatoDemoFadeOut) * std::clamp(text_alp, 0.0, 1.0);
    if (a > 0)
      draw_flick(*this, demo, s_tomato, view().x + view().w / 2, demo_base_y(world()), a);
  }
  draw_over_shade(*this);
  world().each<o_tut_tomato>([](o_tut_tomato& t) {
    if (t.waiting()) t.on_draw();  // still under the finger
  });
}

// ---- o_tut_tomato_hud ----

void o_tut_tomato_hud::on_create() {
  gone = kTomatoItemGone;
}

void o_tut_tomato_hud::on_pointer_pressed() {
  if (!tapped(true)) return;
  // The launch height goes into s_y, which is where on_draw shows the tomato while it waits.
  if (a_thrown* tomato = world().create<o_tut_tomato>(pointer().x, pointer().y).get())
    tomato->s_y = drawn_y() + kThrownLaunchHeight;
  picked();
}

void o_tut_tomato_hud::on_draw() {
  draw_glow();
  if (plant_latszik) draw().sprite(assets().get(s_tomato), 0, x, y, kSlotScale, kSlotScale);
}

// ---- o_tut_tomato ----

void o_tut_tomato::on_create() {
  spd = kTutThrowSpeed;
  drop_gravity = kTutDropGravity;
}

void o_tut_tomato::on_step() {
  if (tulment) depth = kTutReachedDepth;
}

void o_tut_tomato::launched() {
  GameState& s = g();
  // The flag is cleared at the first launch, so later tomatoes send nothing.
  if (s.first_tomato) {
    s.first_tomato = false;
    send_event<"first tomato">(ctx());
  }
}

void o_tut_tomato::reached() {
  depth = kTutReachedDepth;
  if (bird_distance(g(), x, y) >= kHitReach) return;  // a miss flies on and falls away
  world().create<o_tomato_exp>(x, y);
  // The success is told once: a second tomato in the air when it comes only bursts.
  o_tutorial_tomato* t = world().first<o_tutorial_tomato>();
  // The tutorial may have faded out while this tomato was still flying, hence the null test.
  if (t != nullptr && t->text_on) {
    send_event<"tutorial(tomato) action">(ctx());
    t->text_on = false;
  }
  destroy();
}

void o_tut_tomato::on_draw() {
  const double sc = kSlotScale * scale;
  // The turn is drawn in quarter steps: a rot of 200 shows as 180.
  const double angle = std::floor(rot / 90) * 90;
  draw().sprite(assets().get(s_tomato), waiting() ? 1 : 2, x, waiting() ? s_y : y, sc, sc, angle,
                kWhite, alpha());
}

}  // namespace pp
