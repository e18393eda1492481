/*
 * Moves the items of the rock and bomb steps along the belt and carries out the weapons they turn
 * into. A press on an item makes the weapon; when the weapon lands or blows up near the bird, it
 * tells the o_tutorial_stone_bomb controller by rock_hit() or bomb_hit(). In return, the
 * controller's current step decides which item glows. The controller is looked up in the world at
 * each use, so items and weapons can outlive it.
 */
#include "tutorials/o_tut_stone_bomb_items.h"

#include <algorithm>
#include <cmath>

#include "level/o_szam_sebzes.h"
#include "level/op.h"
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
#include "shell/haptics.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "tutorials/o_tutorial_stone_bomb.h"
#include "weapons/o_bomb.h"
#include "weapons/o_explosion.h"
#include "weapons/o_rock.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_rock{"s_rock"};
constexpr SpriteName s_bomb3{"s_bomb3"};
constexpr SpriteName s_bomb3_anim{"s_bomb3_anim"};
constexpr SoundName snd_bombfuse{"snd_bombfuse"};
constexpr SoundName snd_bombexplosion{"snd_bombexplosion"};

o_tutorial_stone_bomb* rock_tutorial(const Entity& e) {
  return e.world().first<o_tutorial_stone_bomb>();
}

// Subtracts n at most once, so v must stay below 2n: 10.2 with n = 10 gives 0.2.
double wrap(double v, double n) {
  return v >= n ? v - n : v;
}

}  // namespace

// ---- a_tut_item ----

void a_tut_item::on_create() {
  rides_own_way = true;  // it rides on, but goes by its own distance
}

void a_tut_item::on_step() {
  // With its slot gone, or while stopped, the item keeps its last place.
  if (const o_slot* slot = my_slot.get(); slot != nullptr && !stopped) {
    x = slot->x + tuning::kItemOnSlotX;
    y = slot->y - tuning::kItemRidesAbove;
  }
  highlight_.step(wanted());
  highlight_m = highlight_.m;
  if (view().x > x + gone) destroy();
}

bool a_tut_item::wanted() const {
  return tutorial_running(world());
}

void a_tut_item::draw_glow() {
  if (plant_latszik) draw_highlight(*this, highlight_, x, y);
}

// ---- o_tut_rock_hud ----

void o_tut_rock_hud::on_pointer_pressed() {
  if (!tapped(true)) return;
  // s_y comes from the item's drawn height, not from the finger, so where on the item the press
  // lands does not alter it.
  if (a_thrown* rock = world().create<o_tut_rock>(pointer().x, pointer().y).get())
    rock->s_y = drawn_y() + tuning::kThrownLaunchHeight;
  picked();
}

void o_tut_rock_hud::on_draw() {
  draw_glow();
  if (plant_latszik)
    draw().sprite(assets().get(s_rock), 0, x, y, tuning::kSlotScale, tuning::kSlotScale);
}

bool o_tut_rock_hud::wanted() const {
  const o_tutorial_stone_bomb* t = rock_tutorial(*this);
  return t != nullptr && t->in("stone");
}

// ---- o_tut_bomb_hud ----

void o_tut_bomb_hud::on_create() {
  im = rng().irandom(tuning::kBombFuseStartFrames);
}

void o_tut_bomb_hud::on_step() {
  im = wrap(im + tuning::kBombFuseStep, tuning::kBombFuseFrames);
}

void o_tut_bomb_hud::on_pointer_pressed() {
  if (rock_tutorial(*this) != nullptr)
    pick_weapon<o_tut_bomb>();
  else
    pick_weapon<o_bomb>();
}

void o_tut_bomb_hud::on_draw() {
  draw_glow();
  if (plant_latszik)
    draw().sprite(assets().get(s_bomb3), im, x, y, tuning::kSlotScale, tuning::kSlotScale);
}

bool o_tut_bomb_hud::wanted() const {
  const o_tutorial_stone_bomb* t = rock_tutorial(*this);
  return t != nullptr && (t->in("bomb0") || t->in("bomb"));
}

// ---- o_tut_rock ----

void o_tut_rock::on_create() {
  spd = tuning::kTutThrowSpeed;
  drop_gravity = tuning::kTutDropGravity;
}

void o_tut_rock::on_step() {
  if (tulment) depth = tuning::kTutReachedDepth;
}

void o_tut_rock::launched() {
  GameState& s = g();
  if (s.first_stone) {
    s.first_stone = false;
    send_event<"first stone">(ctx());
  }
}

// The rock's own smack judges the hit; the tutorial only asks whether it came near enough.
void o_tut_rock::reached() {
  depth = tuning::kTutReachedDepth;
  world().create<o_rock_exp>(x, y);
  // A miss returns here and leaves the rock alive; a distance of exactly kHitReach is a miss, and
  // so is having no bird, which bird_distance() reports as 1e9. A hit removes the rock even when
  // no controller is left to tell.
  if (bird_distance(g(), x, y) >= tuning::kHitReach) return;
  if (o_tutorial_stone_bomb* t = rock_tutorial(*this)) t->rock_hit();
  destroy();
}

void o_tut_rock::on_draw() {
  const double sc = tuning::kSlotScale * scale;
  // Turned in quarter turns only, rounding down: 200 gives 180 and -10 gives -90.
  const double angle = std::floor(rot / 90) * 90;
  if (waiting())
    draw().sprite(assets().get(s_rock), 1, x, s_y, sc, sc, angle, kWhite, alpha());
  else
    draw().sprite(assets().get(s_rock), 2, x, y, sc, sc, angle, kWhite, alpha());
}

// ---- o_tut_bomb ----

void o_tut_bomb::on_create() {
  depth = tuning::kHeldDepth;
  im = rng().irandom(tuning::kBombFuseStartFrames);
  mouse_prev_x = pointer().x;
  play_sound(ctx(), assets().get(snd_bombfuse), tuning::kBombFusePriority, true);
}

void o_tut_bomb::on_destroy() {
  // Also covers a bomb that goes without being released, whose looping fuse would otherwise play
  // on.
  if (ctx().audio != nullptr) audio().stop(assets().get(snd_bombfuse));
}

void o_tut_bomb::on_step() {
  const Vec2 f = pointer();
  // explode() ends with destroy(), so the step stops here; skipping hold_or_fall() also keeps the
  // blast at the point of release.
  if (robbanhat) {
    explode();
    return;
  }
  hold_or_fall(*this, f);
  im = wrap(im + tuning::kBombFuseStep, tuning::kBombFuseFrames);
  mouse_prev_x = f.x;
  if (y > view().y + view().h + tuning::kHeldGoneBelow) destroy();
}

// The common blast, then gone in the same frame.
void o_tut_bomb::explode() {
  GameState& s = g();
  world().create<o_explosion>(x, y);
  if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(tuning::kTutBombHaptic);
  haptic_stop_after(world(), tuning::kTutBombHapticFrames);
  // The number shows for a blast near the bird with or without a controller; only the report to
  // bomb_hit() needs one.
  if (bird_distance(s, x, y) < tuning::kTutBombReach) {
    if (auto number = world().create<o_szam_sebzes>(x, y)) number->number = s.damage_explosion;
    if (o_tutorial_stone_bomb* t = rock_tutorial(*this)) t->bomb_hit();
  }
  destroy();
}

void o_tut_bomb::on_pointer_released() {
  // A bomb already set to explode, or falling, ignores a further release.
  if (!held()) return;
  GameState& s = g();
  const Vec2 f = pointer();
  // y grows downward, so less means above the ground: with GROUND_Y at 684, a release at 683
  // explodes on the next step and one at 684 is thrown away.
  if (f.y < s.GROUND_Y) {
    x = f.x;
    y = f.y;
    play_sound(ctx(), assets().get(snd_bombexplosion), tuning::kBombExplosionPriority);
    robbanhat = true;
    s.flash_alpha = 1;
  } else {
    throw_away(*this, f);
  }
  set_aiming(world(), false);
  if (ctx().audio != nullptr) audio().stop(assets().get(snd_bombfuse));
}

void o_tut_bomb::on_draw() {
  const double sc = tuning::kSlotScale * scale;
  draw().sprite(assets().get(s_bomb3_anim), im, x, y, sc, sc);
}

}  // namespace pp
