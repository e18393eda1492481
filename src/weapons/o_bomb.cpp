/*
 * Carries the bomb from belt to blast. Pressing the belt item picks an o_bomb, which follows the
 * finger with its fuse sounding. Letting go above the ground sets robbanhat; the next on_step
 * makes the blast and sets destroy, and the step after that removes the bomb, so until then the
 * queries at the end report it as live. Let go lower, it is thrown away and falls out of view.
 * Either release ends the aiming and the fuse sound.
 */
#include "weapons/o_bomb.h"

#include <cmath>

#include "level/level_parts.h"
#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/op.h"
#include "level/tuning.h"
#include "level/weapon_questions.h"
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
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/effects.h"
#include "weapons/o_explosion.h"
#include "weapons/tuning.h"
#include "world/dungeon.h"

namespace pp {

namespace {

constexpr SpriteName s_bomb3{"s_bomb3"};
constexpr SpriteName s_bomb3_anim{"s_bomb3_anim"};
constexpr SpriteName s_bomb_hitbox{"s_bomb_hitbox"};
constexpr SpriteName s_bomb_hitbox_shadow{"s_bomb_hitbox_shadow"};
constexpr SpriteName s_bomb_minecraft{"s_bomb_minecraft"};
constexpr SpriteName s_bomb_minecraft_s{"s_bomb_minecraft_s"};
constexpr SpriteName s_bomb_minecraft_hand{"s_bomb_minecraft_hand"};
constexpr SoundName snd_bombfuse{"snd_bombfuse"};
constexpr SoundName snd_bombexplosion{"snd_bombexplosion"};

double wrap(double v, double n) {
  // One subtraction is enough while a step is smaller than n, and it keeps the fraction: 8.25 with
  // n = 8 goes on at 0.25.
  return v >= n ? v - n : v;
}

}  // namespace

// ---- o_bomb_hud ----

void o_bomb_hud::on_create() {
  // Random starts keep several bomb items from moving in step.
  time_sin = rng().random(tuning::kItemClockStart);
  im = rng().irandom(tuning::kBombFuseStartFrames);
}

void o_bomb_hud::on_step() {
  time_sin += 1;
  if (g().minecraft)
    im = wrap(im + tuning::kBombBlockFuseStep, tuning::kBombBlockFuseFrames);
  else
    im = wrap(im + tuning::kBombFuseStep, tuning::kBombFuseFrames);
}

void o_bomb_hud::on_pointer_pressed() {
  pick_weapon<o_bomb>();
}

void o_bomb_hud::on_draw() {
  if (!plant_latszik) return;
  const GameState& s = g();
  const double sc = tuning::kSlotScale;
  if (!s.minecraft) {
    draw().sprite(assets().get(s_bomb3), im, x, y, sc, sc);
    return;
  }
  // The bobbed height comes back from draw_block_item(), so the shade moves with the item.
  const double bob_y = draw_block_item(assets().get(s_bomb_minecraft), im, time_sin);
  if (!s.no_shade)
    draw().sprite(assets().get(s_bomb_minecraft_s), 0, x, bob_y, sc, sc, 0, dungeon_tint(),
                  tuning::kBombItemShadeAlpha);
}

// ---- o_bomb ----

void o_bomb::on_create() {
  depth = tuning::kHeldDepth;
  im = rng().irandom(tuning::kBombFuseStartFrames);
  minecraft_im = rng().irandom(static_cast<int>(tuning::kBombHandFrames));
  mouse_prev_x = pointer().x;
  // Counts bombs picked up, whether or not they go off later.
  g().stat_bomb += 1;
  play_sound(ctx(), assets().get(snd_bombfuse), tuning::kBombFusePriority, true);
}

void o_bomb::on_destroy() {
  // Ends the fuse of a bomb removed without a release; after a release it is merely a second stop.
  stop_fuse();
}

void o_bomb::stop_fuse() {
  if (ctx().audio != nullptr) audio().stop(assets().get(snd_bombfuse));
}

void o_bomb::on_step() {
  // This test stands first, so explode() runs once although robbanhat stays set. Entity:: is
  // needed below because the member destroy hides the function.
  if (destroy) {
    Entity::destroy();
    return;
  }
  const Vec2 f = pointer();
  if (robbanhat) {
    explode();
  } else if (!esik) {
    minecraft_im = wrap(minecraft_im + tuning::kBombFuseStep, tuning::kBombHandFrames);
    x = f.x;
    y = f.y;
    // A finger still on screen moves with the view, 12 pixels a frame: no swing.
    rot = ease(rot, (mouse_prev_x - (f.x - tuning::kScrollSpeed)) / tuning::kBombTiltDivisor,
               tuning::kBombTiltEase);
    scale = ease(scale, tuning::kHeldScale, tuning::kHeldScaleEase);
    hiton = y < g().GROUND_Y - tuning::kBombRingAbove;
  } else {
    hiton = false;
    minecraft_im = 0;
    fall_step(*this);
  }
  hitsize = ease(hitsize, hiton ? 1 : 0, tuning::kBombRingEase);
  // The ring turns fastest while small and slows as it opens; kBombRingTurnMin keeps it from
  // standing still at full size.
  hitrot += (1 - hitsize + tuning::kBombRingTurnMin) * tuning::kBombRingTurn;
  im = wrap(im + tuning::kBombFuseStep, tuning::kBombFuseFrames);
  mouse_prev_x = f.x;
  if (y > view().y + view().h + tuning::kHeldGoneBelow) Entity::destroy();
}

// The blast where the finger was lifted; the bird is judged where it is now.
void o_bomb::explode() {
  GameState& s = g();
  // create() may yield nothing, so the result is tested before a field is set.
  if (auto blast = world().create<o_explosion>(x, y))
    blast->image = explosion_sprite(assets(), true);
  minecraft_bomb_blast(*this);
  if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(tuning::kBombHaptic);
  haptic_stop_after(world(), tuning::kBombHapticFrames);
  // RUVO may be empty. The number is made at the bomb, not at the bird, and a bird at exactly
  // kBombReachBird is out of reach.
  if (const o_ruvo* bird = s.RUVO.get();
      bird != nullptr && std::hypot(bird->x - x, bird->y - y) < tuning::kBombReachBird) {
    if (auto number = world().create<o_szam_sebzes>(x, y)) number->number = s.damage_explosion;
  }
  destroy = true;
}

void o_bomb::on_pointer_released() {
  if (!held()) return;
  GameState& s = g();
  const Vec2 f = pointer();
  if (f.y < s.GROUND_Y) {
    x = f.x;
    y = f.y;
    // Sound and flash start at once, ahead of the blast that on_step makes. x and y are fixed just
    // above because on_step stops following the finger once robbanhat is set.
    play_sound(ctx(), assets().get(snd_bombexplosion), tuning::kBombExplosionPriority);
    robbanhat = true;
    if (s.first_bomb) {
      s.first_bomb = false;
      send_event(ctx(), "first bomb");
    }
    s.flash_alpha = 1;
  } else {
    throw_away(*this, f);
  }
  set_aiming(world(), false);
  stop_fuse();
}

void o_bomb::on_draw() {
  const double sc = tuning::kSlotScale * scale;
  if (g().minecraft) {
    draw().sprite(assets().get(s_bomb_minecraft_hand), minecraft_im, x, y, sc, sc, rot);
    return;
  }
  // At hitsize 0 the ring still has its base scale but no opacity, so it fades in as it grows.
  const double ring =
      (tuning::kBombRingScaleGrow * hitsize + tuning::kBombRingScaleBase) * tuning::kBombRingScale;
  draw().sprite(assets().get(s_bomb_hitbox_shadow), 0, x + tuning::kBombRingShadowOffset,
                y + tuning::kBombRingShadowOffset, ring, ring, hitrot, kWhite,
                tuning::kBombRingShadowAlpha * hitsize);
  draw().sprite(assets().get(s_bomb_hitbox), 0, x, y, ring, ring, hitrot, kWhite, hitsize);
  draw().sprite(assets().get(s_bomb3_anim), im, x, y, sc, sc, rot);
}

// ---- What the level asks ----

bool live_bomb_within(World& w, double x, double y, double reach) {
  bool near = false;
  w.each<o_bomb>([&](const o_bomb& b) {
    // Held and thrown bombs do not count, and a bomb at exactly reach is outside.
    near = near || (b.robbanhat && std::hypot(b.x - x, b.y - y) < reach);
  });
  return near;
}

void each_live_bomb(World& world, const std::function<void(double x, double y)>& f) {
  world.each<o_bomb>([&](const o_bomb& b) {
    // on_step leaves a live bomb where it was let go, so f gets the release point.
    if (b.robbanhat) f(b.x, b.y);
  });
}

}  // namespace pp
