/*
 * Turns a tapped belt item into a tomato, tests for the bird where its flight ends, and sticks a
 * splat to the bird on a hit. The splat's remaining time is TOMATO_EXP_ttl in the shared game
 * state, not in the object, so a new hit can prolong the splat already there. Each step counts
 * that time down, follows the bird and moves the gates it comes to; drawing uses the frame that
 * step worked out. The block-world level takes the same path with egg pictures and shell pieces.
 */
#include "weapons/o_tomato.h"

#include <algorithm>
#include <cmath>

#include "level/banners.h"
#include "level/defeat.h"
#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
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
#include "shell/math_helpers.h"
#include "shell/screen.h"
#include "shell/sounds.h"
#include "weapons/effects.h"
#include "weapons/tuning.h"
#include "world/dungeon.h"

namespace pp {

namespace {

constexpr SpriteName s_tomato{"s_tomato"};
constexpr SpriteName s_ruvo_tomato{"s_ruvo_tomato"};
constexpr SpriteName s_minecraft_egg{"s_minecraft_egg"};
constexpr SpriteName s_minecraft_egg_onbird{"s_minecraft_egg_onbird"};
constexpr SoundName snd_eggsmack[] = {SoundName{"snd_eggsmack1"}, SoundName{"snd_eggsmack2"},
                                      SoundName{"snd_eggsmack3"}};
constexpr SoundName snd_eggcave[] = {SoundName{"snd_eggcave1"}, SoundName{"snd_eggcave2"},
                                     SoundName{"snd_eggcave3"}};
constexpr SoundName snd_tomatosmack{"snd_tomatosmack"};

constexpr int kEggPieceFrame = 8;

// Degrees from the first point to the second, counted anticlockwise: the y difference is negated
// because screen y grows downward. A target 100 pixels straight up gives 90, one straight down
// -90.
double direction(double x1, double y1, double x2, double y2) {
  return std::atan2(-(y2 - y1), x2 - x1) / kRadPerDeg;
}

// The egg-shell pieces of the block world (frames 8 and 9).
void throw_egg_pieces(Entity& egg, int count, bool forward) {
  throw_block_pieces(egg, count, kEggPieceFrame, forward);
}

void drip(Entity& e, double x, double y) {
  e.world().create<o_particle3>(x, y);
}

}  // namespace

// ---- o_tomato_hud ----

Handle<a_thrown> o_tomato_hud::make_weapon(Vec2 at) {
  return world().create<o_tomato>(at.x, at.y);
}

SpriteId o_tomato_hud::picture() const {
  return assets().get(g().minecraft ? s_minecraft_egg : s_tomato);
}

// ---- o_tomato ----

void o_tomato::on_create() {
  // Counted when made, not when thrown, so a tomato that is only dropped counts too.
  g().stat_tomato += 1;
}

void o_tomato::launched() {
  GameState& s = g();
  if (s.first_tomato) {
    s.first_tomato = false;
    send_event(ctx(), "first tomato");
  }
}

// Judged at once where the bird is now; a miss flies on and falls out of the screen.
void o_tomato::reached() {
  const GameState& s = g();
  const o_ruvo* bird = s.RUVO.get();
  // Exactly 100 pixels is already a miss. The splat is made at the tomato's place, not the bird's,
  // because its push is worked out from that offset.
  if (bird != nullptr && std::hypot(bird->x - x, bird->y - y) < tuning::kTomatoHitRadius) {
    world().create<o_tomato_exp>(x, y);
    if (s.minecraft) throw_egg_pieces(*this, tuning::kTomatoBlockPieces, true);
    destroy();
  } else if (s.minecraft && minecraft_dunegon_wall(world(), x, y)) {
    throw_egg_pieces(*this, tuning::kTomatoWallPieces, false);
    destroy();
    play_one_of(*this, snd_eggcave, tuning::kTomatoSplatPriority);
  }
}

void o_tomato::on_draw() {
  const double sc = tuning::kSlotScale * scale;
  const double yy = waiting() ? s_y : y;
  if (g().minecraft) {
    draw().sprite(assets().get(s_minecraft_egg), 0, x, yy, sc, sc, rot, kWhite, alpha());
    return;
  }
  // Rounded down to quarter turns: rot 200 is drawn at 180, and -10 at -90. The egg above turns
  // freely.
  const double angle = std::floor(rot / 90) * 90;
  draw().sprite(assets().get(s_tomato), waiting() ? 1 : 2, x, yy, sc, sc, angle, kWhite, alpha());
}

// ---- o_tomato_exp ----

// Every hit runs all of this; a second splat then leaves the first, its time started again.
void o_tomato_exp::on_create() {
  GameState& s = g();
  depth = tuning::kTomatoSplatDepth;
  s.TOMATO_EXP_ttl = tuning::kTomatoSplatFrames;
  if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(tuning::kTomatoHaptic);
  haptic_stop_after(world(), tuning::kTomatoHapticFrames);
  if (s.minecraft)
    play_one_of(*this, s.dungeon_percent > tuning::kCaveSoundsAbove ? snd_eggcave : snd_eggsmack,
                tuning::kTomatoSplatPriority);
  else
    play_sound(ctx(), assets().get(snd_tomatosmack), tuning::kTomatoSplatPriority);
  s.kamera_shake_dist += tuning::kTomatoSplatShake;
  if (o_ruvo* bird = s.RUVO.get()) {
    // Has to come before x and y are set to the bird's, or the angle would be 0 and the push would
    // go right. With the bird straight above, d is 90 degrees and y_speed drops by 12, which is
    // upward.
    const double d = direction(x, y, bird->x, bird->y) * kRadPerDeg;
    bird->x_speed += erosseg * std::cos(d);
    bird->y_speed -= erosseg * std::sin(d);
    bird->kileng_ido = tuning::kTomatoSplatKnockFrames;
    world().create<o_stunned>(bird->x, bird->y);
    x = bird->x;
    y = bird->y;
  }
  // Comes last, so a splat that goes has already reset the shared time, shaken the view and pushed
  // the bird.
  if (world().count<o_tomato_exp>() > 1) destroy();
}

void o_tomato_exp::on_step() {
  GameState& s = g();
  const o_ruvo* bird = s.RUVO.get();
  if (s.TOMATO_EXP_ttl > 0) s.TOMATO_EXP_ttl -= 1;
  if (s.TOMATO_EXP_ttl <= 0) {
    if (bird != nullptr) drip(*this, bird->x + tuning::kTomatoDripRight, bird->y);
    destroy();
    return;
  }
  // During a defeat spin the time shrinks faster: 100 becomes 99, then about 94. The factor alone
  // would not bring it to zero; the step of 1 above does.
  if (world().exists<o_ruvo_rotate>()) s.TOMATO_EXP_ttl *= tuning::kTomatoDefeatShrink;
  if (bird != nullptr) {
    x = bird->x;
    y = bird->y;
    shift_nearest_gate();
    if (rng().random(1) < tuning::kTomatoDripChance)
      drip(*this, bird->x + tuning::kTomatoDripRight, bird->y);
  }
  // A ttl of 148 gives frame 0, 75 gives 4 and 1 gives 7; the clamp keeps the frame within 0 to 7.
  im = std::clamp(std::floor((tuning::kTomatoSplatLife - s.TOMATO_EXP_ttl) /
                             tuning::kTomatoSplatLife * tuning::kTomatoSplatImages),
                  0.0, tuning::kTomatoSplatImages - 1);
}

// The bird steers for the gate's y; its pipes stay, so the gap the bird aims at is not there.
// The ocean and castle levels only move gates down.
void o_tomato_exp::shift_nearest_gate() {
  o_gate* gate = world().nearest<o_gate>(x, y);
  // While the same gate stays nearest there is nothing to do. This only spares the search below;
  // shifted_ is what prevents a second move.
  if (gate == nullptr || gate == nearest.get()) return;
  nearest = gate->handle();
  std::erase_if(shifted_, [](const Handle<o_gate>& r) { return r.get() == nullptr; });
  if (std::any_of(shifted_.begin(), shifted_.end(),
                  [gate](const Handle<o_gate>& r) { return r.get() == gate; }))
    return;
  shifted_.push_back(gate->handle());
  const GameState& s = g();
  // Positive is down. With a random part of 50, a gate at y 400 goes to 550 or to 250.
  const double way = (s.ocean || s.castle || rng().random(1) < 0.5) ? 1 : -1;
  gate->y += way * (tuning::kTomatoGateShift + rng().random(tuning::kTomatoGateShiftRange));
}

void o_tomato_exp::on_draw() {
  const o_ruvo* bird = g().RUVO.get();
  if (bird == nullptr) return;
  if (g().minecraft) {
    const double sc = tuning::kSlotScale;
    draw().sprite(assets().get(s_minecraft_egg_onbird), im, bird->x, bird->y, sc, sc,
                  bird->image_angle, dungeon_darken(g(), kWhite), alpha);
    return;
  }
  draw().sprite(assets().get(s_ruvo_tomato), im, bird->x, bird->y, 1, 1, bird->image_angle, kWhite,
                alpha);
}

// ---- What the level asks ----

bool tomato_splash_up(const World& w) {
  return w.exists<o_tomato_exp>();
}

}  // namespace pp
