/*
 * Teaches slicing in two phases held in status. In "slot" the card shows and fruit items are put
 * on the belt; tapping one switches status to "fruit", creates the slicing phase and breaks the
 * item in two. From then on the controller throws volleys and runs the hand's clock. Once text_on
 * is cleared the whole lesson fades through alp, and at zero it removes the slicing phase along
 * with itself.
 */
#include "tutorials/o_tutorial_fruit.h"

#include <algorithm>
#include <cmath>

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/o_fruit_foreground.h"
#include "weapons/o_fruit_fruit.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_tutorial_fruit{"s_tutorial_fruit"};
constexpr SpriteName s_tutorial_shade_top{"s_tutorial_shade_top"};
constexpr SpriteName s_tut_fruit_hand{"s_tut_fruit_hand"};
constexpr SoundName snd_fruitninjaselect{"snd_fruitninjaselect"};
constexpr int kItemFruit = 2;            // the item shows the melon
constexpr int kVolley[] = {0, 1, 3, 4};  // four of five places: none in the middle

}  // namespace

// ---- o_tutorial_fruit ----

void o_tutorial_fruit::on_create() {
  depth = kTutorialDepth;
  begin("tutorial(fruit-ninja) start", &GameState::tut_fruit, save::tutorial_fruit);
  award = &GameState::bonus_fruit;
}

void o_tutorial_fruit::on_step() {
  ido += 1;
  if (text_on) {
    alp = std::min(1.0, alp + kFruitTutFade);
  } else {
    alp -= kFruitTutFade;
    if (alp <= 0) {
      // The slicing phase is an entity of its own and has to be cleared here, or it could outlast
      // the lesson that started it.
      world().destroy_all<o_fruit_foreground>();
      destroy();
      return;
    }
  }
  const bool slot = status == "slot";
  // One step up or down a frame, so after the tap the card fades out while alp keeps the rest of
  // the lesson visible.
  text_alp = std::clamp(text_alp + (slot ? kFruitTutCardStep : -kFruitTutCardStep), 0.0, 1.0);
  if (slot && ido % static_cast<int64_t>(kFruitTutItemPeriod) == 0)
    put_tutorial_item<o_tut_ninja_hud>(world());
  // Volleys and the demonstration wait until the item has been taken.
  if (slot) return;
  // Counted from the lesson's creation, not from the tap, so with a period of 90 the first volley
  // can follow the tap at once or nearly 90 frames later.
  if (ido % static_cast<int64_t>(kFruitTutVolleyPeriod) == 0) volley();
  // Stepped before a possible restart, so a new cycle is not advanced in the frame it begins.
  demo.step();
  if (ido % static_cast<int64_t>(kFruitTutVolleyPeriod) == static_cast<int64_t>(kFruitTutDemoAt))
    demo.restart();
  hand_im = demo.t;
}

// Four fruits straight up from below the ground line, spread over the middle of the view.
void o_tutorial_fruit::volley() {
  const View& v = view();
  const double wide = (v.w + kFruitTutVolleyWide) / 4;
  for (const int i : kVolley) {
    // The band is centred in the view and cut into sixths. With wide at 600 the places 0, 1, 3 and
    // 4 lie 100, 200, 400 and 500 from its left end; the empty place 2 would be the view's centre.
    const double fx = v.x + (v.w - wide) / 2 + (i + 1) * wide / 6;
    if (auto fruit = world().create<o_fruit_fruit>(fx, g().GROUND_Y + kFruitTutVolleyBelow)) {
      fruit->x_speed = 0;
      // The factor runs 2, 1, -1, -2 from left to right, so the launch speeds differ and average
      // kFruitTutVolleySpeed.
      fruit->y_speed = kFruitTutVolleySpeed + (2 - i) * kFruitTutVolleySpread;
    }
  }
}

void o_tutorial_fruit::on_draw() {
  // The shade stays while the card goes.
  draw_shade(*this, s_tutorial_shade_top, alp * text_alp);
  // The two weights add up to alp: with alp 1 and text_alp 0.3 they are 0.3 and 0.7.
  draw_shade(*this, s_tutorial_shade_top, alp * (1 - text_alp));
  draw_card(*this, s_tutorial_fruit, text_alp, CardPlace::top, alp);
  draw_over_shade(*this);
  if (status == "fruit" && demo.cycles >= 2 && !demo.over()) {
    const double a = demo.alpha(kDemoFadeIn, kFruitTutDemoFadeOut) * alp;
    if (a > 0)
      draw().sprite(assets().get(s_tut_fruit_hand), demo.t, view().x + view().w / 2,
                    view().y + kFruitTutHandY, kHandScale, kHandScale, 0, kWhite, a);
  }
}

// ---- o_tut_ninja_hud ----

void o_tut_ninja_hud::on_create() {
  gone = kWideItemGone;
}

void o_tut_ninja_hud::on_pointer_pressed() {
  if (!tapped(true)) return;
  // This ends the supply of items and lets the controller's next step go on to the volleys.
  if (o_tutorial_fruit* t = world().first<o_tutorial_fruit>()) t->status = "fruit";
  if (auto phase = world().create<o_fruit_foreground>(x, y))
    phase->ido_hatar = kFruitTutPhaseLength;
  play_sound(ctx(), assets().get(snd_fruitninjaselect), kFruitSelectPriority);
  flash_slot();
  // The melon breaks: one half back and up less, the other forward and up more.
  const double push_x = kFruitItemHalfPush * degrees_cos(kFruitItemHalfAngle);
  const double push_y = kFruitItemHalfPush * degrees_sin(kFruitItemHalfAngle);
  const double j = kFruitItemHalfJitter;
  for (int half = 1; half <= 2; ++half) {
    // The same push is applied with opposite signs, so the halves part along one line. Taking j /
    // 2 from the jitter centres it on zero.
    const double sign = half == 1 ? -1 : 1;
    auto piece = world().create<o_fruit_darab>(x, y);
    if (!piece) continue;
    piece->image = fruit_sprite(assets(), kItemFruit);
    piece->im = half;
    piece->rot = kFruitItemHalfAngle;
    piece->x_speed = g().slot_speed - kScrollSpeed + sign * push_x + rng().random(j) - j / 2;
    piece->y_speed = kFruitItemHalfSpeedY - sign * push_y + rng().random(j) - j / 2;
    piece->rot_speed = rng().random(kFruitItemHalfSpin) - kFruitItemHalfSpin / 2;
    // The first half keeps the item's depth and the second gets one less, which puts it in front.
    piece->depth = depth - (half - 1);
    piece->depth_speed = (rng().random(kFruitItemHalfDrift) - 1) / kFruitItemHalfDriftDivisor;
  }
  // Last, since the pieces above still read this item's place and depth.
  destroy();
}

void o_tut_ninja_hud::on_draw() {
  draw_glow();
  if (plant_latszik)
    draw().sprite(fruit_sprite(assets(), kItemFruit), 0, x, y, kSlotScale, kSlotScale);
}

}  // namespace pp
