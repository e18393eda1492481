/*
 * Counts the cuts of one fruit combo and reports the result to the fruit phase. Each cut creates
 * an object, but one that finds a combo still running only adds to it and removes itself. The
 * survivor counts its frames down, follows the bird and tests the blade against it until finish()
 * hands over the count.
 */
#include "weapons/o_fruit_combo.h"

#include "level/banners.h"
#include "level/o_ruvo.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/sounds.h"
#include "weapons/o_fruit_foreground.h"
#include "weapons/o_fruit_slash.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SoundName snd_brickpunch{"snd_brickpunch"};

// It sits on the bird.
void follow_bird(o_fruit_combo& combo) {
  if (const o_ruvo* bird = combo.g().RUVO.get()) {
    combo.x = bird->x;
    combo.y = bird->y;
  }
}

}  // namespace

void o_fruit_combo::on_create() {
  follow_bird(*this);
  o_fruit_combo* running = nullptr;
  world().each<o_fruit_combo>([&](o_fruit_combo& c) {
    if (&c != this) running = &c;
  });
  // ttl 0 means end() was called but the combo's own step has not come yet; it must be finished
  // here, so that its count is reported apart from the new one.
  if (running != nullptr && running->ttl > 0) {
    // A further cut joins the running combo.
    running->szam += 1;
    running->ttl = tuning::kFruitComboFrames;
    destroy();
    return;
  }
  // One that was ended this frame is over: this cut starts a new combo.
  if (running != nullptr) running->finish();
  szam = 1;
  ttl = tuning::kFruitComboFrames;
}

void o_fruit_combo::on_step() {
  ttl -= 1;
  // Without a phase there is no blade, so the combo finishes in this same step.
  if (!g().FRUIT_FOREGROUND) ttl = 0;
  if (ttl <= 0) {
    finish();
    return;
  }
  follow_bird(*this);
  if (!valid) hit_bird();
}

void o_fruit_combo::hit_bird() {
  GameState& s = g();
  o_ruvo* bird = s.RUVO.get();
  if (bird == nullptr) return;
  const auto hit = blade_hit(s, bird->x, bird->y, tuning::kComboBirdRadius);
  if (!hit) return;
  // Stops further bird tests, so the bird counts once per combo.
  valid = true;
  bird->fruit_hit_numb = 1;
  if (o_fruit_foreground* phase = s.FRUIT_FOREGROUND.get())
    phase->remeg_radius = tuning::kComboShake;
  create_fruit_slash(world(), bird->x, bird->y, hit->dir);
  play_sound(ctx(), assets().get(snd_brickpunch), tuning::kComboBirdPriority);
  szam += 1;
  ttl = tuning::kFruitComboFrames;
}

void o_fruit_combo::finish() {
  if (!valid) world().create<o_missed>(x, y);
  if (o_fruit_foreground* phase = g().FRUIT_FOREGROUND.get()) phase->combo_ended(szam, valid);
  destroy();
}

void o_fruit_combo::on_pointer_released() {
  end();
}

// ---- What the level asks ----

bool fruit_combo_running(const World& w) {
  return w.exists<o_fruit_combo>();
}

}  // namespace pp
