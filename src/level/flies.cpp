/*
 * Runs the healing flies from launch to end, along with the glow and the debris they leave behind.
 * Each frame a fly moves, steers toward the height of the nearest gate and then tests its possible
 * ends in a fixed order: caught by the bird, hit by a bomb, gone past the left edge. The blade
 * test runs apart from that, on a timer that re-arms itself. The flies share one warning sign
 * through fly_warning_y in the game state, and each works out afresh whether it leads, so no fly
 * has to hand the lead on.
 */
#include "level/flies.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "level/defeat.h"
#include "level/o_bigstar.h"
#include "level/o_gate.h"
#include "level/o_health_bar.h"
#include "level/o_ruvo.h"
#include "level/tuning.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/pixel_strip.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {

constexpr SpriteName s_fly{"s_fly"};
constexpr SpriteName s_fly_bg{"s_fly_bg"};
constexpr SpriteName s_warning{"s_warning"};
constexpr SpriteName s_fly_particle{"s_fly_particle"};
constexpr SoundName snd_flycoming{"snd_flycoming"};
constexpr SoundName snd_flyeat{"snd_flyeat"};

constexpr int kBladeTimer = 0;

// The value is 1 for a fly that healed and 0 for one that was shot down or escaped, so the last
// two look the same in the figures.
void fly_event(Entity& e, bool healed) {
  send_event<"fly", "heal">(e.ctx(), healed ? 1 : 0);
}

}  // namespace

void create_fly(Ctx& ctx, double x, double y) {
  ctx.world->create<o_fly>(x, y);
}

// The position does not matter: o_bigstar::on_draw places the star from the view and GROUND_Y.
void create_bigstar(Ctx& ctx) {
  ctx.world->create<o_bigstar>(0, 0);
}

bool blade_reaches(
    const std::array<Vec2, 3>& blade, double px, double py, double step, double reach) {
  for (size_t i = 0; i + 1 < blade.size(); ++i) {
    const Vec2 a = blade[i], b = blade[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // A segment 25 long with a step of 10 is tested at 0, 10 and 20; the joint is still covered,
    // as the start of the second segment. A segment of no length gives one sample, with t held at
    // 0 to avoid dividing by zero. step must be above 0, or the loop would not end.
    for (double s = 0; s <= length; s += step) {
      const double t = length > 0 ? s / length : 0;
      if (std::hypot(a.x + (b.x - a.x) * t - px, a.y + (b.y - a.y) * t - py) < reach) return true;
    }
  }
  return false;
}

// ---- o_fly ----

void o_fly::on_create() {
  depth = tuning::kFlyDepth;
  if (g().level != tuning::kFlySilentLevel)
    play_sound(ctx(), assets().get(snd_flycoming), tuning::kFlyComingPriority);
  set_timer(kBladeTimer, 1);
}

void o_fly::on_timer(int n) {
  if (n != kBladeTimer) return;
  // Re-armed on each firing, so the blade check goes on for as long as the fly lives.
  set_timer(kBladeTimer, 1);
  if (const auto blade = fruit_blade_points(g());
      blade && blade_reaches(*blade, x, y, tuning::kBladeSampleStep, tuning::kFlyBladeReach))
    shot_down();
}

void o_fly::on_step() {
  GameState& s = g();
  x += x_speed;
  y += y_speed;
  ido += 1;
  o_ruvo* bird = s.RUVO.get();
  if (bird != nullptr && std::hypot(bird->x - x, bird->y - y) < tuning::kFlyHungryReach) {
    bird->im_face = tuning::kFlyHungryFace;
    depth = tuning::kFlyNearDepth;
  }
  im += 1;
  // Wraps to 1, not 0: with six frames the count runs 5, 6, 1.
  if (im > tuning::kFlyWings) im -= tuning::kFlyWings;
  // The new y_speed takes effect in the next frame's move. Its homing part shrinks as the fly
  // nears the gate's height, which leaves mostly the wobble; with no gate about, the last speed
  // stays.
  if (const o_gate* gate = world().nearest<o_gate>(x, y))
    y_speed = (gate->y - y) / tuning::kFlyHoming +
              tuning::kFlyWobble * std::sin(ido / tuning::kFlyWobblePeriod);
  // Both calls destroy the fly when they succeed, so the step must stop here; going on could send
  // a second event from the escape test below.
  if (eaten() || shot_by_bomb()) return;
  update_warning();
  if (x < view().x - tuning::kFlyEscaped) {
    fly_event(*this, false);
    destroy();
  }
}

// Not while the bird is being defeated, after the time is up, nor through a tomato splash.
bool o_fly::eaten() {
  GameState& s = g();
  const o_ruvo* bird = s.RUVO.get();
  if (bird == nullptr || std::hypot(bird->x - x, bird->y - y) >= tuning::kFlyEatReach ||
      world().exists<o_ruvo_rotate>() || s.timeleft <= 0 || tomato_splash_up(world()))
    return false;
  play_sound(ctx(), assets().get(snd_flyeat), tuning::kFlyEatPriority);
  if (o_health_bar* bar = s.HEALTHBAR.get()) bar->heal_alp = tuning::kFlyHealGlow;
  // Capped at max_heart, so a catch at full health still uses up the fly, glows and counts as a
  // heal.
  s.heart = std::min(s.heart + tuning::kFlyHeal, s.max_heart);
  world().create<o_fly_red>(x, y);
  world().create<o_fly_red2>(x, y);
  fly_event(*this, true);
  destroy();
  return true;
}

bool o_fly::shot_by_bomb() {
  const bool hit = live_bomb_within(world(), x, y, tuning::kFlyBombReach);
  if (hit) shot_down();
  return hit;
}

void o_fly::shot_down() {
  for (int i = 0; i < tuning::kFlyDebrisPieces; ++i)
    if (auto piece = world().create<o_fly_particle>(x, y)) piece->im = i == 0 ? 0 : 1;
  fly_event(*this, false);
  destroy();
}

// The sign follows the nearest fly still out of view; one that has come in no longer leads.
void o_fly::update_warning() {
  GameState& s = g();
  // A lone fly takes the sign at once, without easing. first stays true even after it has come
  // into view, which is why on_draw tests the position again.
  if (world().count<o_fly>() == 1) {
    s.fly_warning_y = y;
    first = true;
    return;
  }
  const double edge = view().x + view().w + tuning::kFlyWarningAhead;
  bool nearer = false;
  world().each<o_fly>(
      [&](const o_fly& f) { nearer = nearer || (&f != this && f.x > edge && f.x < x); });
  // With the edge at 500 and flies at 450, 560 and 700, the one at 560 leads: 450 is already
  // inside and 700 has a nearer fly before it. The sign then eases to the new leader's height
  // instead of jumping.
  first = x > edge && !nearer;
  if (first) s.fly_warning_y = ease(s.fly_warning_y, y, tuning::kFlyWarningEase);
}

void o_fly::on_draw() {
  const GameState& s = g();
  const double right = view().x + view().w;
  // The blink reads the shared fly_warning_ido rather than the fly's own age, so a change of
  // leader does not restart it.
  if (first && x > right + tuning::kFlyWarningAhead &&
      s.fly_warning_ido % tuning::kFlyWarningBlink < tuning::kFlyWarningOn)
    draw().sprite(assets().get(s_warning), 0, right, s.fly_warning_y, tuning::kFlyScale,
                  tuning::kFlyScale, 0, kWhite, tuning::kFlyWarningAlpha);
  draw().sprite(assets().get(s_fly_bg), 0, x, y, tuning::kFlyScale, tuning::kFlyScale);
  draw().sprite(assets().get(s_fly), im, x, y, tuning::kFlyScale, tuning::kFlyScale);
}

// ---- Heal glows ----

void o_fly_red::on_create() {
  depth = tuning::kFlyGlowDepth;
  rot_1 = rng().random(360);
  rot_2 = rng().random(360);
}

void o_fly_red::on_step() {
  // With the bird gone, the glow fades out where it last stood.
  if (const o_ruvo* bird = g().RUVO.get()) {
    x = bird->x;
    y = bird->y;
  }
  // Both angles advance in either kind; on_draw picks one of them by turns_back_.
  rot_1 += rot_speed;
  rot_2 -= rot_speed;
  alp -= tuning::kFlyGlowFade;
  if (alp <= 0) destroy();
}

void o_fly_red::on_draw() {
  draw_pixel_rays(draw(), view(), x, y, tuning::kFlyGlowScale, turns_back_ ? rot_2 : rot_1,
                  std::clamp(alp, 0.0, 1.0));
}

// ---- Fly debris ----

void o_fly_particle::on_create() {
  parallax = true;
  Random& r = rng();
  x_speed = r.random(tuning::kFlyDebrisXSpeed) - tuning::kFlyDebrisXBack;
  // Twice the limit less the limit centres the speed on zero, so pieces start upward as readily as
  // downward. The spin and the depth target are drawn the same way.
  y_speed = r.random(2 * tuning::kFlyDebrisYSpeed) - tuning::kFlyDebrisYSpeed;
  image_angle = r.random(360);
  angle_speed = r.random(2 * tuning::kFlyDebrisSpin) - tuning::kFlyDebrisSpin;
  depth_cel =
      std::round(r.random(2 * tuning::kFlyDebrisDepthSpread) - tuning::kFlyDebrisDepthSpread);
  // Over the map or the lose menu nothing is left to fall on.
  if (level_select_open(world()) || loss_menu_up(world())) destroy();
}

void o_fly_particle::on_step() {
  y_speed += tuning::kFlyDebrisGravity;
  x += x_speed;
  y += y_speed;
  image_angle += angle_speed;
  depth = ease(depth, depth_cel, tuning::kFlyDebrisDepthEase);
  if (y > view().y + view().h + tuning::kFlyDebrisBelow || x < view().x - tuning::kFlyDebrisBehind)
    destroy();
}

void o_fly_particle::on_draw() {
  // Turns in quarter steps: 200 degrees is drawn as 180, and -10 as -90.
  draw().sprite(assets().get(s_fly_particle), static_cast<double>(im), x, y, tuning::kFlyScale,
                tuning::kFlyScale, std::floor(image_angle / 90) * 90);
}

}  // namespace pp
