/*
 * Leads the player through a chain of cards: the display first, then the rock, then the bomb.
 * on_step turns a remembered press into a tap, runs the current state, then puts out items and
 * drives the demonstration clocks, so these already see a state changed in the same frame. Reading
 * cards advance by tap, while "stone" and "bomb" wait for rock_hit and bomb_hit. table_y fades the
 * whole display in and out, and a separate hand entity reads the controller's clocks and opacities
 * to draw the demonstrations over the cards.
 */
#include "tutorials/o_tutorial_stone_bomb.h"

#include <algorithm>
#include <cmath>

#include "level/o_foreground.h"
#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/haptics.h"
#include "tutorials/o_tut_stone_bomb_items.h"
#include "weapons/o_explosion.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_tutorial_hud0{"s_tutorial_hud0"};
constexpr SpriteName s_tutorial_hud1{"s_tutorial_hud1"};
constexpr SpriteName s_tutorial_hud2{"s_tutorial_hud2"};
constexpr SpriteName s_tutorial_stone_hud0{"s_tutorial_stone_hud0"};
constexpr SpriteName s_tutorial_stone_hud{"s_tutorial_stone_hud"};
constexpr SpriteName s_tutorial_bomb_hud0{"s_tutorial_bomb_hud0"};
constexpr SpriteName s_tutorial_bomb_hud{"s_tutorial_bomb_hud"};
constexpr SpriteName s_tutorial_shade_top{"s_tutorial_shade_top"};
constexpr SpriteName s_tutorial_shade_bottom{"s_tutorial_shade_bottom"};
constexpr SpriteName s_tutorial_tap{"s_tutorial_tap"};
constexpr SpriteName s_rock{"s_rock"};
constexpr SpriteName s_tutorial_bomb{"s_tutorial_bomb"};
constexpr SpriteName s_tutorial_bomb2{"s_tutorial_bomb2"};
constexpr SpriteName s_bomb3_anim{"s_bomb3_anim"};
constexpr double kDemoBombFuseFrames = 4;  // s_bomb3_anim's burning fuse

constexpr double kHandDepthStep = 1;  // the hand lies just in front of the cards

double card_in(double a) {
  return std::min(1.0, a + kRockTutCardStep);
}
// The floor is the caller's choice. A state that leaves on reaching it compares with the same
// constant, which the clamp lands on exactly.
double card_out(double a, double low) {
  return std::max(low, a - kRockTutCardStep);
}
double hint_in(double a) {
  return std::min(1.0, a + kRockTutHintStep);
}

}  // namespace

// ---- Creation and end ----

void o_tutorial_stone_bomb::on_create() {
  depth = kTutorialDepth;
  award = &GameState::bonus_bomb;
  // The bomb's own flag goes with it; nothing reads it.
  begin("tutorial(rock) start", &GameState::tut_rock, save::tutorial_rock, &save::tutorial_bomb);
  // The height on_end_step later leads the bird back to.
  if (const o_ruvo* bird = g().RUVO.get()) g_start_y = bird->cel_y;
  // The hand is an entity of its own so that it can have its own depth. Each side holds a handle
  // to the other: on_destroy removes the hand with the controller, and the hand also removes
  // itself if it finds its owner gone.
  if (auto hand = world().create<o_tutorial_stone_bomb_hand>(x, y)) {
    hand->owner = handle();
    hand->depth = depth - kHandDepthStep;
    hand_ = hand;
  }
}

void o_tutorial_stone_bomb::on_destroy() {
  if (o_tutorial_stone_bomb_hand* hand = hand_.get()) hand->destroy();
}

// ---- Input ----

void o_tutorial_stone_bomb::on_pointer_pressed() {
  // A press is only noted here; on_step decides whether it counts. Presses in the opening frames
  // are noted as none.
  tap_ = ido > kRockTutTapsAfter;
}

// The first card takes a tap as soon as the opening frames are over. Later ones also need the
// pause since the last tap to have run out and the card to be nearly opaque, so quick tapping
// cannot skip a card unseen. "stone" and "bomb" fall through to false because they need a hit, not
// a tap.
bool o_tutorial_stone_bomb::wants_tap() const {
  if (ido <= kRockTutTapsAfter) return false;
  if (in("hud0")) return true;
  if (wait > 0) return false;
  if (in("hud")) return hud_h_alp > kCardReady;
  if (in("hud2")) return hud2_h_alp > kCardReady;
  if (in("stone0")) return stone0_h_alp > kCardReady;
  if (in("bomb0")) return bomb0_h_alp > kCardReady;
  return false;
}

void o_tutorial_stone_bomb::rock_hit() {
  // go leaves "stone", so further rocks that hit do nothing and the event is not sent again for
  // them.
  if (!in("stone")) return;
  go("stone_out");
  send_event<"tutorial(rock) action">(ctx());
}

void o_tutorial_stone_bomb::bomb_hit() {
  if (!in("bomb")) return;
  go("bomb_out");
  send_event<"tutorial(bomb) action">(ctx());
}

double o_tutorial_stone_bomb::fade() const {
  // Full at table_y 0, gone at kRockTutHidden: halfway between them the result is 0.5. Values
  // beyond either end are clamped.
  return std::clamp(1 - table_y / kRockTutHidden, 0.0, 1.0);
}

// ---- Each frame ----

void o_tutorial_stone_bomb::on_step() {
  ido += 1;
  wait = std::max(0.0, wait - 1);
  // Cleared before the state runs, so a state that sets no height leaves the bird's target to
  // on_end_step.
  has_v_ = false;
  const bool tapped = tap_ && wants_tap();
  // Dropped even when it was not wanted, so an early press is not saved up for the next card.
  tap_ = false;
  // Must follow wants_tap, which reads wait.
  if (tapped) wait = kRockTutTapWait;
  run_state_tapped_ = tapped;
  run_state();
  idle_cards();
  put_items();
  run_demos();

  // The display is held hidden for the opening frames, then brought in by easing table_y to 0. At
  // the end it leaves only after the bomb card has faded.
  double target = ido < kRockTutTapsAfter ? kRockTutHidden : 0;
  if (in("bomb_out") && bomb_h_alp <= 0) target = kRockTutGone;
  table_y += (target - table_y) / kRockTutFadeEase;
  // Easing covers a share of the remaining gap and so comes ever closer without a definite
  // arrival; with an ease of 10 a gap of 100 becomes 90, then 81. Hence the test for being near
  // enough.
  if (in("bomb_out") && std::abs(table_y - kRockTutGone) < kRockTutGoneReach) destroy();
}

// One branch runs a step, and a state entered with go first runs on the next step. The order is
// hud0, hud, hud2, stone0, stone, bomb0, bomb, each followed by its "_out" state.
void o_tutorial_stone_bomb::run_state() {
  const bool tapped = run_state_tapped_;
  if (in("hud0")) {
    hud0_h_alp = card_in(hud0_h_alp);
    if (ido > kRockTutHud0HintAfter) tap_alp = hint_in(tap_alp);
    if (tapped) go("hud0_out");
  } else if (in("hud0_out")) {
    hud0_h_alp = card_out(hud0_h_alp, kRockTutOutMin);
    tap_alp -= kRockTutHintStep;
    // The tap hint, not the card, decides when to move on. After a tap made before the hint
    // appeared this can happen on the first step, and idle_cards then takes the rest of the card
    // away.
    if (tap_alp <= 0) {
      tap_alp = kRockTutOutMin;
      go("hud");
    }
  } else if (in("hud")) {
    hud_h_alp = card_in(hud_h_alp);
    // The hearts are called in only once the card about them can be read; the write is repeated
    // while the state lasts, with no further effect intended from the order.
    if (hud_h_alp > kCardReady)
      if (o_foreground* f = g().FOREGROUND.get()) f->sziv_beuszas_cel = 1;
    if (ido > kRockTutHudHintAfter) tap_alp = hint_in(tap_alp);
    if (tapped) go("hud_out");
  } else if (in("hud_out")) {
    hud_h_alp = card_out(hud_h_alp, kRockTutOutMin);
    tap_alp -= kRockTutHintStep;
    if (tap_alp <= 0) {
      tap_alp = kRockTutOutMin;
      go("hud2");
    }
  } else if (in("hud2")) {
    hud2_h_alp = card_in(hud2_h_alp);
    if (o_foreground* f = g().FOREGROUND.get()) f->timer = true;
    bird_v_ = kBirdHud2Y, has_v_ = true;
    // This card also leaves without a tap. The limit is compared with ido, the age of the whole
    // tutorial, not the time this card has been up.
    if (tapped || ido >= kRockTutHud2Timeout) go("hud2_out");
  } else if (in("hud2_out")) {
    hud2_h_alp = card_out(hud2_h_alp, 0);
    bird_v_ = kBirdHud2OutY, has_v_ = true;
    if (hud2_h_alp <= 0) {
      tap2_alp = kRockTutHint2Restart;
      go("stone0");
    }
  } else if (in("stone0")) {
    stone0_h_alp = card_in(stone0_h_alp);
    tap2_alp = hint_in(tap2_alp);
    bird_v_ = kBirdStone0Y, has_v_ = true;
    if (tapped) go("stone0_out");
  } else if (in("stone0_out")) {
    stone0_h_alp = card_out(stone0_h_alp, 0);
    // Two stages: the card fades first, and only then do the hint and the bird's target height
    // start to move.
    if (stone0_h_alp <= 0) {
      tap2_alp -= kRockTutHintStep;
      bird_v_ = kBirdStone0OutY, has_v_ = true;
    }
    if (tap2_alp < kRockTutHint2Gone) go("stone");
  } else if (in("stone")) {
    // There is no way out of this state here; rock_hit ends it.
    stone_h_alp = card_in(stone_h_alp);
    bird_v_ = kBirdStoneY, has_v_ = true;
  } else if (in("stone_out")) {
    stone_h_alp = card_out(stone_h_alp, kRockTutStoneOutMin);
    bird_v_ = kBirdStoneOutY, has_v_ = true;
    if (stone_h_alp <= kRockTutStoneOutMin) {
      // The hint is set to its starting value for the next card, and the wait keeps taps from
      // dismissing that card too soon.
      tap2_alp = kRockTutHint2Bomb;
      wait = kRockTutBombWait;
      go("bomb0");
    }
  } else if (in("bomb0")) {
    bomb0_h_alp = card_in(bomb0_h_alp);
    tap2_alp = hint_in(tap2_alp);
    bird_v_ = kBirdBombY, has_v_ = true;
    if (tapped) go("bomb0_out");
  } else if (in("bomb0_out")) {
    bomb0_h_alp = card_out(bomb0_h_alp, kRockTutBomb0OutMin);
    tap2_alp -= kRockTutHintStep;
    bird_v_ = kBirdBombY, has_v_ = true;
    if (bomb0_h_alp <= kRockTutBomb0OutMin) go("bomb");
  } else if (in("bomb")) {
    // As with the rock, only bomb_hit ends this state.
    bomb_h_alp = card_in(bomb_h_alp);
    bird_v_ = kBirdBombY, has_v_ = true;
  } else if (in("bomb_out")) {
    // The last state has no successor: on_step sees the card at zero, sends table_y away and
    // destroys the controller.
    bomb_h_alp = card_out(bomb_h_alp, 0);
    bird_v_ = kBirdBombOutY, has_v_ = true;
  }
  if (has_v_)
    if (o_ruvo* bird = g().RUVO.get()) bird->cel_y = bird_v_;
}

// The first card of each pair sinks back while its pair is not up.
void o_tutorial_stone_bomb::idle_cards() {
  const auto idle = [&](double& a, std::string_view own) {
    const std::string out = std::string(own) + "_out";
    // Whole names are compared, not beginnings: for "hud" the states "hud0" and "hud2" count as
    // others, and only "hud" and "hud_out" leave its opacity to run_state.
    if (status != own && status != out) a += (kRockTutIdleCardTarget - a) / kRockTutIdleCardEase;
  };
  idle(hud0_h_alp, "hud0");
  idle(hud_h_alp, "hud");
  idle(stone0_h_alp, "stone0");
  idle(bomb0_h_alp, "bomb0");
}

void o_tutorial_stone_bomb::put_items() {
  // The beat runs through all states, so the first item of a new state may come anywhere within
  // one period. Bomb items already come during "bomb0", where the demonstration needs one to take.
  if (ido % static_cast<int64_t>(kRockTutItemPeriod) != 0) return;
  if (in("stone"))
    put_tutorial_item<o_tut_rock_hud>(world());
  else if (in("bomb0") || in("bomb0_out") || in("bomb"))
    put_tutorial_item<o_tut_bomb_hud>(world());
}

void o_tutorial_stone_bomb::run_demos() {
  // The clocks advance before any restart, so a new cycle is not moved on in the frame it begins.
  // A restart waits for an item at the trigger, which ties the hand's movement to a real item on
  // the belt.
  stone_clock.step();
  bomb_clock.step();
  pre_bomb_clock.step();
  if (in("stone") && item_at_trigger<o_tut_rock_hud>(world())) stone_clock.restart();
  if (in("bomb") && item_at_trigger<o_tut_bomb_hud>(world())) bomb_clock.restart();
  if (in("bomb0") && item_at_trigger<o_tut_bomb_hud>(world())) pre_bomb_clock.restart();
  // After the restart above, so it reads the clock's value for this frame.
  if (in("bomb0")) demonstration_bomb();
  stone_im = stone_clock.t;
  bomb_im = bomb_clock.t;
  pre_bomb_im = pre_bomb_clock.t;
}

// The hand stops a bomb item at the centre, takes it, and the bomb it drops hits the bird; the
// hearts are full again a frame later.
void o_tutorial_stone_bomb::demonstration_bomb() {
  GameState& s = g();
  const double t = pre_bomb_clock.t;
  const double centre = view().x + view().w / 2;
  if (pre_bomb_clock.cycles > 0 && t <= kPreBombTake) {
    o_tut_bomb_hud* item = world().nearest<o_tut_bomb_hud>(centre, s.GROUND_Y);
    // Once it has come near the centre the hand stops it there until it takes it.
    if (item != nullptr && (item->stopped || item->x < centre + kPreBombHoldReach)) {
      // The mark keeps the item held on later steps whatever its distance, and its x is written
      // again each time. Since t is at most kPreBombTake in this block, the item is destroyed
      // exactly when the two are equal.
      item->stopped = true;
      item->x = centre + kPreBombHoldAt;
      if (t >= kPreBombTake) item->destroy();
    }
  }
  o_ruvo* bird = s.RUVO.get();
  if (bird == nullptr || pre_bomb_clock.cycles == 0) return;
  // An exact comparison, made against the blast and the refill alike: the clock has to land on
  // these values, so a constant it steps over would leave out that event.
  if (t == kPreBombBlast) {
    // Taking the scatter from a random number of up to twice its size spreads the blast evenly to
    // both sides: with 20 the offset lies between -20 and 20.
    const double bx = bird->x + rng().random(2 * kPreBombScatter) - kPreBombScatter;
    const double by = bird->y + rng().random(2 * kPreBombScatter) - kPreBombScatter;
    world().create<o_explosion>(bx, by);
    // Needs both the player's setting and a haptics service, which may be absent.
    if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(kPreBombHaptic);
    haptic_stop_after(world(), kPreBombHapticFrames);
    if (auto number = world().create<o_szam_sebzes>(bird->x, bird->y))
      number->number = s.damage_explosion;
  } else if (t == kPreBombRefill) {
    // Sets the hearts to the maximum, not to what they were before the blast.
    s.heart = s.max_heart;
    bird->y_speed /= kPreBombBirdSlow;
  }
}

void o_tutorial_stone_bomb::on_end_step() {
  // Where a state writes a height each step, this shifts it by one share only: from 300 toward 200
  // with an ease of 10 the target is 290 every time. In states that write none the shares add up,
  // and the bird glides back to just above its starting height.
  if (o_ruvo* bird = g().RUVO.get())
    bird->cel_y += (g_start_y - kRockTutBirdAboveStart - bird->cel_y) / kRockTutBirdEase;
}

// ---- Drawing ----

void o_tutorial_stone_bomb::on_draw() {
  const double k = fade();
  if (k <= 0) return;
  const auto shown = [](double a) { return std::max(0.0, a); };
  // The two cards of a pair share one shade at the stronger opacity, so while one replaces the
  // other the background is not darkened twice: 0.3 and 0.8 give 0.8.
  draw_shade(*this, s_tutorial_shade_top, k * std::max(shown(stone0_h_alp), shown(stone_h_alp)));
  draw_card(*this, s_tutorial_stone_hud0, stone0_h_alp, CardPlace::top, k);
  draw_card(*this, s_tutorial_stone_hud, stone_h_alp, CardPlace::top, k);
  draw_shade(*this, s_tutorial_shade_top, k * std::max(shown(bomb0_h_alp), shown(bomb_h_alp)));
  draw_card(*this, s_tutorial_bomb_hud0, bomb0_h_alp, CardPlace::low, k);
  draw_card(*this, s_tutorial_bomb_hud, bomb_h_alp, CardPlace::low, k);
  draw_shade(*this, s_tutorial_shade_top, k * std::max(shown(hud0_h_alp), shown(hud_h_alp)));
  draw_card(*this, s_tutorial_hud0, hud0_h_alp, CardPlace::top, k);
  draw_card(*this, s_tutorial_hud1, hud_h_alp, CardPlace::top, k);
  draw_shade(*this, s_tutorial_shade_bottom, k * shown(hud2_h_alp), true);
  draw_card(*this, s_tutorial_hud2, hud2_h_alp, CardPlace::bottom, k);
  draw_over_shade(*this);
}

// ---- o_tutorial_stone_bomb_hand ----

void o_tutorial_stone_bomb_hand::on_step() {
  if (!owner.get()) destroy();
}

void o_tutorial_stone_bomb_hand::on_draw() {
  // The controller may have gone since the hand's last step.
  const o_tutorial_stone_bomb* t = owner.get();
  if (t == nullptr) return;
  const GameState& s = g();
  const double k = t->fade();
  const double cx = view().x + view().w / 2;
  const double base = demo_base_y(world());
  const o_ruvo* bird = s.RUVO.get();
  // The bird's target height, so the hand's path does not follow its bobbing; without a bird the
  // hand stays by the belt.
  const double bird_y = bird ? bird->cel_y : base;
  const auto card = [](double a) { return std::clamp(a, 0.0, 1.0); };

  const DemoClock& stone = t->stone_clock;
  if (stone.cycles > 0 && !stone.over()) {
    // The clock's opacity is multiplied by the display's and the card's, so a demonstration still
    // running fades with its card.
    const double a = stone.alpha(kDemoFadeIn, kStoneDemoFadeOut) * k * card(t->stone_h_alp);
    if (a > 0) draw_flick(*this, stone, s_rock, cx, base, a);
  }
  const DemoClock& bomb = t->bomb_clock;
  if (bomb.cycles > 0 && !bomb.over()) {
    const double a = bomb.alpha(kDemoFadeIn, kBombDemoFadeOut) * k * card(t->bomb_h_alp);
    // The path ends kHandTip above the bird because the bomb is drawn kHandTip below the hand: at
    // the end the bomb sits at bird_y itself.
    const double hand_y = bomb.along(base, bird_y - kHandTip, kDemoMoveFrom, kDemoMoveTo);
    if (a > 0) {
      // The lit bomb under the fingertip, then the hand over it.
      const double fuse = std::fmod(bomb.t, kDemoBombFuseFrames);
      draw().sprite(assets().get(s_bomb3_anim), fuse, cx, hand_y + kHandTip, kSlotScale, kSlotScale,
                    0, kWhite, a);
      draw().sprite(assets().get(s_tutorial_bomb), bomb.t, cx, hand_y, kHandScale, kHandScale, 0,
                    kWhite, a);
    }
  }
  const DemoClock& pre = t->pre_bomb_clock;
  if (pre.cycles > 0 && !pre.over()) {
    const double a = pre.alpha(kPreBombFadeIn, kPreBombFadeOut) * k * card(t->bomb0_h_alp);
    // This hand has its own offsets at both ends, as it uses a different picture.
    const double hand_y = pre.along(base - kPreBombStartAbove, bird_y - kPreBombTipAbove,
                                    kPreBombMoveFrom, kPreBombMoveTo);
    if (a > 0)
      draw().sprite(assets().get(s_tutorial_bomb2), pre.t, cx, hand_y, kHandScale, kHandScale, 0,
                    kWhite, a);
  }
  // The bird stays in front of the hand; the weapons in the hand stand out of the cards too.
  draw_bird_again(*this);
  // These draw a second time in this frame, now at the hand's depth; rocks and bombs already let
  // go are left behind the cards.
  world().each<o_tut_rock>([](o_tut_rock& r) {
    if (r.waiting()) r.on_draw();
  });
  world().each<o_tut_bomb>([](o_tut_bomb& b) {
    if (b.held()) b.on_draw();
  });
  const double hint_y = s.GROUND_Y + kTapHintBelowGround;
  // Both hints use the same picture and place. They are clamped because the fading states can take
  // them below zero.
  for (const double hint : {t->tap_alp, t->tap2_alp}) {
    const double a = kTapHintAlpha * k * std::clamp(hint, 0.0, 1.0);
    if (a > 0)
      draw().sprite(assets().get(s_tutorial_tap), 0, cx, hint_y, kCardArtScale, kCardArtScale, 0,
                    kWhite, a);
  }
}

}  // namespace pp
