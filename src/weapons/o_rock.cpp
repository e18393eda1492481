/*
 * Turns the tapped belt item into a rock, or a snowball in the block world, and settles whether it
 * strikes the bird. When a flight ends, reached() creates an o_rock_exp that holds a reference
 * back to the rock. That object measures the bird once at creation and decides in its first step,
 * so the bird moving in between does not change the verdict. A hit pushes the bird, removes the
 * rock and keeps the object alive to play the smack; a miss removes the object at once.
 */
#include "weapons/o_rock.h"

#include <algorithm>
#include <cmath>

#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/tuning.h"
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

constexpr SpriteName s_rock{"s_rock"};
constexpr SpriteName s_rock_exp{"s_rock_exp"};
constexpr SpriteName s_minecraft_snowball{"s_minecraft_snowball"};
constexpr SoundName snd_rocksmack[] = {SoundName{"snd_rocksmack"}, SoundName{"snd_rocksmack2"}};
constexpr SoundName snd_snowball[] = {SoundName{"snd_snowball1"}, SoundName{"snd_snowball2"},
                                      SoundName{"snd_snowball3"}};
constexpr SoundName snd_snowcave[] = {SoundName{"snd_snowcave1"}, SoundName{"snd_snowcave2"},
                                      SoundName{"snd_snowcave3"}};

}  // namespace

// ---- o_rock_hud ----

Handle<a_thrown> o_rock_hud::make_weapon(Vec2 at) {
  return world().create<o_rock>(at.x, at.y);
}

SpriteId o_rock_hud::picture() const {
  return assets().get(g().minecraft ? s_minecraft_snowball : s_rock);
}

// ---- o_rock ----

void o_rock::on_create() {
  // Counted as the rock appears, before it is known whether it will be thrown or dropped.
  g().rock_number += 1;
  g().stat_rock += 1;
}

void o_rock::launched() {
  GameState& s = g();
  if (s.first_stone) {
    s.first_stone = false;
    send_event(ctx(), "first stone");
  }
}

void o_rock::reached() {
  // owner is set only after create returns, so o_rock_exp::on_create must not rely on it; on_step
  // and hit() read it later.
  if (auto test = world().create<o_rock_exp>(x, y)) test->owner = handle();
}

void o_rock::on_draw() {
  const double sc = tuning::kSlotScale * scale;
  // The spin shows in quarter turns: a rot of 200 is drawn at 180, and -10 at -90.
  const double angle = std::floor(rot / 90) * 90;
  if (g().minecraft) {
    draw().sprite(assets().get(s_minecraft_snowball), 0, x, y, sc, sc, angle, kWhite, alpha());
    return;
  }
  // Until it is launched the rock is drawn at s_y instead of y, and with another frame.
  if (waiting())
    draw().sprite(assets().get(s_rock), 1, x, s_y, sc, sc, angle, kWhite, alpha());
  else
    draw().sprite(assets().get(s_rock), 2, x, y, sc, sc, angle, kWhite, alpha());
}

// ---- o_rock_exp ----

void o_rock_exp::on_create() {
  radius = tuning::kRockHitRadius;
  erosseg = tuning::kRockPush;
  dir_vis = rng().irandom(4) * 90;
  d_x = x;
  d_y = y;
  if (const o_ruvo* bird = g().RUVO.get()) {
    // The smack sits halfway: a rock at x 100 and a bird at x 140 put it at 120.
    d_x = (x + bird->x) / 2;
    d_y = (y + bird->y) / 2;
    dist = std::hypot(bird->x - x, bird->y - y);
    dir = point_direction(x, y, bird->x, bird->y);
  } else {
    dist = radius;  // nothing to hit
  }
  g().kamera_shake_dist += tuning::kRockShake;
}

void o_rock_exp::on_step() {
  if (im >= 0) {
    im += tuning::kRockSmackStep;
    // Moves along with the scrolling view, so the smack keeps its place on screen.
    d_x += tuning::kScrollSpeed;
    if (im >= tuning::kRockSmackFrames) Entity::destroy();
    return;
  }
  // The comparison is strict: on_create sets dist equal to radius when there is no bird, and that
  // counts as a miss.
  if (dist < radius) {
    hit();
    return;
  }
  // In the block world a miss inside the dungeon wall shatters the rock.
  if (o_rock* rock = owner.get(); rock != nullptr && snowball_breaks_on_wall(*rock)) {
    rock->destroy();
    play_one_of(*this, snd_snowcave, tuning::kRockSmackPriority);
  }
  Entity::destroy();
}

void o_rock_exp::hit() {
  GameState& s = g();
  if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(tuning::kRockHaptic);
  haptic_stop_after(world(), 0);
  if (s.minecraft && s.dungeon_percent > tuning::kCaveSoundsAbove)
    play_one_of(*this, snd_snowcave, tuning::kRockSmackPriority);
  else if (s.minecraft)
    play_one_of(*this, snd_snowball, tuning::kRockSmackPriority);
  else
    play_one_of(*this, snd_rocksmack, tuning::kRockSmackPriority);
  if (o_ruvo* bird = s.RUVO.get()) {
    // The push adds to x_speed but replaces y_speed. With dir 90 the cosine is 0 and the sine 1,
    // so x_speed stays and y_speed becomes -erosseg, which is upward.
    bird->x_speed += erosseg * std::cos(dir * kRadPerDeg);
    bird->y_speed = -erosseg * std::sin(dir * kRadPerDeg);
    bird->kileng_ido = tuning::kRockKnockFrames;
  }
  if (auto number = world().create<o_szam_sebzes>(d_x, d_y)) number->number = s.damage_rock;
  // Debris: a fragment of the rock flies on, or in the block world the snowball's pieces.
  if (s.minecraft) throw_snowball_pieces(*this);
  // The fragment takes its place and size from the rock, so it must be made before the rock is
  // destroyed.
  if (o_rock* rock = owner.get()) {
    if (!s.minecraft)
      if (auto bit = world().create<o_particle2>(rock->x, rock->y))
        bit->scale = tuning::kFragmentShare * rock->scale;
    rock->destroy();
  }
  s.rock_talalt += 1;
  // Starts the smack animation and ends the testing; left at -1, the next step would hit the bird
  // again.
  im = 0;
}

void o_rock_exp::on_draw() {
  if (im < 0) return;
  const GameState& s = g();
  Color tint = kWhite;
  if (s.minecraft) {
    // Darker inside the dungeon, like the block debris.
    const auto c = static_cast<uint8_t>(std::clamp(255 - s.dungeon_percent * s.force, 0.0, 255.0));
    tint = {c, c, c};
  }
  draw().sprite(assets().get(s_rock_exp), std::floor(im), d_x, d_y, tuning::kSlotScale,
                tuning::kSlotScale, dir_vis, tint);
}

}  // namespace pp
