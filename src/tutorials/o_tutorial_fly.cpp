/*
 * Runs a lesson in which flies come in from beyond the right edge at one fixed height while rocks
 * and bombs take turns on the belt. The controller's step fades the card and puts out items and
 * flies; a fly's own step decides whether it is eaten, blown up or past the bird. The last two
 * clear text_on on the controller, which starts the fade-out. When that reaches zero, the flag
 * that lets flies into the game is set, saved, and the controller goes.
 */
#include "tutorials/o_tutorial_fly.h"

#include <algorithm>
#include <cmath>

#include "level/defeat.h"
#include "level/flies.h"
#include "level/o_foreground.h"
#include "level/o_health_bar.h"
#include "level/o_ruvo.h"
#include "level/tuning.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/sounds.h"
#include "tutorials/tuning.h"
#include "weapons/o_bomb.h"
#include "weapons/o_rock.h"

namespace pp {

namespace {

constexpr SpriteName s_tutorial_fly{"s_tutorial_fly"};
constexpr SpriteName s_tutorial_shade_top{"s_tutorial_shade_top"};
constexpr SpriteName s_fly{"s_fly"};
constexpr SpriteName s_fly_bg{"s_fly_bg"};
constexpr SpriteName s_warning{"s_warning"};
constexpr SoundName snd_flyeat{"snd_flyeat"};

constexpr int kFlyFrames = 6;
constexpr int kFlyParticles[] = {0, 1, 1};  // a wing and the body twice

o_tutorial_fly* fly_tutorial(const Entity& e) {
  return e.world().first<o_tutorial_fly>();
}

}  // namespace

// ---- o_tutorial_fly ----

void o_tutorial_fly::on_create() {
  depth = tuning::kTutorialDepth;
  begin("tutorial(fly) start", &GameState::tut_fly, save::tutorial_fly);
  GameState& s = g();
  if (o_ruvo* bird = s.RUVO.get()) {
    // Up from its menu height, so that the flies come well above the ground line, where a
    // bomb can go off.
    bird->cel_y -= tuning::kFlyTutBirdRise;
    // Taken from the bird's raised target height, not from where the bird is now, and not updated
    // later, so the flies keep to this line even if the target changes.
    fly_y = bird->cel_y;
  }
  if (o_foreground* f = s.FOREGROUND.get()) f->sziv_beuszas_cel = 1;
}

void o_tutorial_fly::on_step() {
  ido += 1;
  GameState& s = g();
  if (text_on) {
    text_alp = std::min(1.0, text_alp + tuning::kFlyTutCardIn);
  } else {
    // Flies still far ahead would come after the lesson is over.
    if (const o_ruvo* bird = s.RUVO.get())
      world().each<o_tut_fly>([&](o_tut_fly& f) {
        // Flies nearer than this stay and can still be eaten during the fade-out.
        if (f.x > bird->x + tuning::kFlyTutAheadGone) f.destroy();
      });
    text_alp -= tuning::kFlyTutCardOut;
    if (text_alp <= 0) {
      // The flag is set in the running game and in the save file before the controller goes; the
      // return keeps a finished lesson from putting out another item or fly.
      s.fly_enable = true;
      SaveAccess file(ctx());
      save_write_flag(file.store(), save::fly_enable, true);
      destroy();
      return;
    }
  }
  // The opacity test holds items back until the card can be read and stops them again partway
  // through the fade-out. next_bomb turns over only when an item was due, so the two kinds
  // strictly alternate.
  if (ido % static_cast<int64_t>(tuning::kFlyTutItemPeriod) == 0 && text_alp > tuning::kCardReady) {
    if (next_bomb)
      put_tutorial_item<o_bomb_hud>(world());
    else
      put_tutorial_item<o_rock_hud>(world());
    next_bomb = !next_bomb;
  }
  // Remainder 1 rather than 0 brings the first fly on the very first step: with a period of 80
  // they come at 1, 81, 161.
  if (ido % static_cast<int64_t>(tuning::kFlyTutFlyPeriod) == 1)
    world().create<o_tut_fly>(view().x + view().w + tuning::kFlyTutBornAhead, fly_y);
}

void o_tutorial_fly::on_draw() {
  draw_shade(*this, s_tutorial_shade_top, text_alp);
  draw_card(*this, s_tutorial_fly, text_alp, CardPlace::top);
  draw_over_shade(*this);
}

// ---- o_tut_fly ----

void o_tut_fly::on_create() {
  depth = tuning::kFlyDepth;
  start_y = y;
  view_x = view().x;
}

void o_tut_fly::on_step() {
  f += 1;
  im = std::fmod(im + 1, kFlyFrames);
  // Adding the view's own movement cancels the scrolling, so on the screen the fly moves left by
  // kTutFlySpeed a step. view_x must be renewed after this line, not before, or the difference
  // would be zero.
  x += view().x - view_x - tuning::kTutFlySpeed;
  view_x = view().x;
  o_ruvo* bird = g().RUVO.get();
  const double d = bird ? std::hypot(bird->x - x, bird->y - y) : 1e9;
  // Near the bird the speed eases toward the vertical gap; elsewhere it is set afresh from the
  // distance to start_y plus a sine, so a fly that leaves the bird's reach returns to its line.
  if (bird != nullptr && d < tuning::kTutFlyPull)
    y_speed += (bird->y - y - y_speed) / tuning::kTutFlyPullEase;
  else
    y_speed =
        (start_y - y) / tuning::kTutFlyLineEase +
        tuning::kTutFlyWobble * std::sin(static_cast<double>(f) / tuning::kTutFlyWobblePeriod);
  y += y_speed;
  if (bird != nullptr && d < tuning::kTutFlyHungry) bird->im_face = tuning::kHungryFace;
  // Being eaten is tested first, so a fly that is both at the beak and in a blast heals the bird
  // and does not end the lesson. Both calls destroy the fly when they succeed.
  if (eaten() || blown_up()) return;
  // A missed fly ends the lesson but flies on until it is off the left edge.
  if (bird != nullptr && x < bird->x - tuning::kTutFlyBehind)
    if (o_tutorial_fly* t = fly_tutorial(*this)) t->text_on = false;
  if (x < view().x - tuning::kTutFlyGoneLeft) destroy();
}

// Eaten: the bird heals and the lesson goes on with the next fly.
bool o_tut_fly::eaten() {
  GameState& s = g();
  // The distance is measured again because y has moved since on_step took its own.
  if (bird_distance(s, x, y) >= tuning::kTutFlyEaten || world().exists<o_ruvo_rotate>() ||
      s.timeleft <= 0)
    return false;
  if (o_foreground* fg = s.FOREGROUND.get()) fg->heart_green = ::pp::tuning::kHeartGreenFlash;
  if (o_health_bar* bar = s.HEALTHBAR.get()) bar->heal_alp = ::pp::tuning::kFlyHealGlow;
  s.heart = std::min(s.heart + tuning::kTutFlyHeal, s.max_heart);
  play_sound(ctx(), assets().get(snd_flyeat), tuning::kTutFlyEatPriority);
  world().create<o_fly_red>(x, y);
  world().create<o_fly_red2>(x, y);
  destroy();
  return true;
}

bool o_tut_fly::blown_up() {
  if (!live_bomb_within(world(), x, y, tuning::kTutFlyBombReach)) return false;
  for (const int piece : kFlyParticles)
    if (auto p = world().create<o_fly_particle>(x, y)) p->im = piece;
  if (o_tutorial_fly* t = fly_tutorial(*this)) t->text_on = false;
  destroy();
  return true;
}

void o_tut_fly::on_draw() {
  const View& v = view();
  const double right = v.x + v.w;
  const double sc = ::pp::tuning::kFlyScale;
  // The sign stands at the right edge at the fly's height while the fly is still well outside, lit
  // for the first half of each blink period.
  if (x > right + tuning::kTutFlyWarnAhead &&
      f % static_cast<int64_t>(tuning::kTutFlyWarnBlink) <
          static_cast<int64_t>(tuning::kTutFlyWarnBlink / 2))
    draw().sprite(assets().get(s_warning), 0, right, y, sc, sc, 0, kWhite,
                  tuning::kTutFlyWarnAlpha);
  draw().sprite(assets().get(s_fly_bg), 0, x, y, sc, sc);
  draw().sprite(assets().get(s_fly), im, x, y, sc, sc);
}

}  // namespace pp
