/*
 * Handles the belt-speed pickups from tap to finished effect. A tap scatters pieces and a label
 * and sets a timer; the timer creates an effect entity and destroys the item. The effect then
 * eases the shared slot_speed toward its target each step until its age runs out. Pieces and label
 * add slot_speed to their own x, so they drift along with the belt.
 */
#include "weapons/belt_speed.h"

#include <cmath>

#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_clock_glow{"s_clock_glow"};
constexpr SpriteName s_slot_speed_up{"s_slot_speed_up"};
constexpr SpriteName s_slot_speed_down{"s_slot_speed_down"};
constexpr SpriteName s_speed_shine{"s_speed_shine"};
constexpr SpriteName s_slot_speed_particle{"s_slot_speed_particle"};
constexpr SpriteName s_slot_speed_particle_up{"s_slot_speed_particle_up"};
constexpr SoundName snd_speedup{"snd_speedup"};
constexpr SoundName snd_slowdown{"snd_slowdown"};

constexpr int kEffectTimer = 0;

}  // namespace

// ---- The items ----

void a_slot_speed::on_step() {
  // shine_im goes from -1 to 1 once the item is left of the shared shine line, then counts up and
  // stops at the last frame, so the shine sweeps an item once.
  if (shine_im < 0 && x < view().x + g().shine_x)
    shine_im = 1;
  else if (shine_im >= 1 && shine_im < tuning::kSpeedShineLastFrame)
    shine_im += 1;
}

void a_slot_speed::on_pointer_pressed() {
  // The item stays alive until its timer fires, so the flag keeps a second press from starting the
  // effect twice. Here picked is this flag, not the base's picked(), which would destroy the item
  // at once.
  if (picked || !tapped(false)) return;
  picked = true;
  flash_slot();
  Random& r = rng();
  const double px = x;
  const double py = drawn_y() - tuning::kSpeedParticleAbove;
  const int turn = r.irandom(4);
  // Piece 0 flies up and right, 1 upward, 2 up and left, and 3 upward more weakly. Braced lists
  // are evaluated left to right, so the random draws happen in the written order.
  const Vec2 speeds[4] = {{4 + r.random(4), -7 - r.random(5)},
                          {r.random(6) - 3, -10 - r.random(5)},
                          {-4 - r.random(4), -7 - r.random(5)},
                          {r.random(6) - 3, -5 - r.random(3)}};
  for (int k = 0; k < 4; ++k) {
    if (auto piece = world().create<o_slot_speed_particle>(px, py)) {
      // One turn shifts all the frames and rotates all the pieces alike: with turn 1, piece 0
      // shows frame 1 and piece 3 frame 0, each at -90 degrees.
      piece->im = (k + turn) % 4;
      piece->rot = -90.0 * turn;
      piece->x_speed = speeds[k].x;
      piece->y_speed = speeds[k].y;
    }
  }
  if (auto label = world().create<o_slot_speed_particle_up>(px, py))
    label->im = speeds_up() ? 1 : 0;
  set_timer(kEffectTimer, 1);
}

void a_slot_speed::on_timer(int n) {
  if (n != kEffectTimer) return;
  if (speeds_up()) {
    world().create<o_slot_speed_up_op>();
    play_sound(ctx(), assets().get(snd_speedup), tuning::kSpeedSoundPriority);
  } else {
    world().create<o_slot_speed_down_op>();
    play_sound(ctx(), assets().get(snd_slowdown), tuning::kSpeedSoundPriority);
  }
  destroy();
}

void a_slot_speed::on_draw() {
  if (!plant_latszik) return;
  const bool shading = !g().no_shade;
  const double sc = tuning::kSlotScale;
  // no_shade leaves out the glow and the shine, but the icon is still drawn.
  if (shading) draw().sprite(assets().get(s_clock_glow), 0, x, y);
  draw().sprite(assets().get(speeds_up() ? s_slot_speed_up : s_slot_speed_down), 0, x,
                y + tuning::kSpeedIconBelow, sc, sc);
  if (shading && shine_im >= 1)
    draw().sprite(assets().get(s_speed_shine), shine_im, x, y + tuning::kSpeedIconBelow, sc, sc);
}

// ---- The effects ----

void o_slot_speed_up_op::on_step() {
  GameState& s = g();
  // Tested before easing, so the effect works for exactly kSpeedUpFrames steps and is removed on
  // the next one: with 3 frames, ages 0, 1 and 2 ease and the fourth step destroys it.
  if (age >= tuning::kSpeedUpFrames) {
    destroy();
    return;
  }
  // Chosen anew each step, so a change of landscape during the effect takes hold at once.
  const double target = s.landscape ? tuning::kSpeedUpTargetLandscape : tuning::kSpeedUpTarget;
  s.slot_speed = ease(s.slot_speed, target, tuning::kSpeedUpEase);
  age += 1;
}

void o_slot_speed_down_op::on_step() {
  GameState& s = g();
  // Leaves before touching slot_speed, so the two effects don't pull it in opposite directions. A
  // slow-down picked during a speed-up ends on its first step and does not resume later.
  if (age >= tuning::kSpeedDownFrames || world().exists<o_slot_speed_up_op>()) {
    destroy();
    return;
  }
  s.slot_speed = ease(s.slot_speed, tuning::kSpeedDownTarget, tuning::kSpeedDownEase);
  age += 1;
}

// ---- The pieces ----

void o_slot_speed_particle::on_create() {
  spin = rng().random(2 * tuning::kSpeedParticleSpin) - tuning::kSpeedParticleSpin;
  depth = tuning::kSpeedParticleDepth + rng().random(2 * tuning::kSpeedParticleDepthRange) -
          tuning::kSpeedParticleDepthRange;
}

void o_slot_speed_particle::on_step() {
  x += x_speed + g().slot_speed;
  y += y_speed;
  y_speed += tuning::kSpeedParticleGravity;
  rot += spin;
  const View& v = view();
  // Only the left and bottom limits are tested; a piece thrown upward comes back down through
  // gravity.
  if (x < v.x - tuning::kSpeedParticleGone || y > v.y + v.h + tuning::kSpeedParticleGone) destroy();
}

void o_slot_speed_particle::on_draw() {
  draw().sprite(assets().get(s_slot_speed_particle), im, x, y, tuning::kSlotScale,
                tuning::kSlotScale, rot);
}

void o_slot_speed_particle_up::on_create() {
  start_y = y;
  // The lowest depth a piece can get, so no piece is drawn in front of the label.
  depth = tuning::kSpeedParticleDepth - tuning::kSpeedParticleDepthRange;
}

void o_slot_speed_particle_up::on_step() {
  y = ease(y, start_y - tuning::kSpeedLabelRise, tuning::kSpeedLabelEase);
  x += g().slot_speed;
  // The fade alone sets the label's lifetime: at 0.05 a step it would last about 20 steps,
  // wherever the rise has got to.
  alp -= tuning::kSpeedLabelFade;
  if (alp <= 0) destroy();
}

void o_slot_speed_particle_up::on_draw() {
  draw().sprite(assets().get(s_slot_speed_particle_up), im, x, y, tuning::kSlotScale,
                tuning::kSlotScale, 0, kWhite, alp);
}

// ---- What the level asks ----

bool belt_speed_changing(const World& w) {
  // Turns true only once an effect entity exists, so the frame between the tap and the timer does
  // not count.
  return w.exists<o_slot_speed_up_op>() || w.exists<o_slot_speed_down_op>();
}

}  // namespace pp
