/*
 * Runs a thrown weapon through three states: waiting at the touch point, launched (loves) or
 * dropped (zuhan). Each step first lets a waiting weapon change state through launch_or_drop(),
 * then moves it by the rule of its state, so a launch already flies in the same frame. launch()
 * fixes direction and speeds with assist_aim(), and fly() carries them on and calls reached()
 * once. The belt item makes the weapon and then sets its launch height.
 */
#include "weapons/a_thrown.h"

#include <algorithm>
#include <cmath>

#include "level/o_ruvo.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screen.h"
#include "shell/sounds.h"
#include "weapons/o_slot.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SoundName snd_rockwish[] = {SoundName{"snd_rockwish1"}, SoundName{"snd_rockwish2"},
                                      SoundName{"snd_rockwish3"}};

}  // namespace

// The list must hold at least one name, since the pick is used as an index without a check.
void play_one_of(Entity& e, std::span<const SoundName> names, int priority) {
  const auto pick = static_cast<size_t>(e.rng().irandom(static_cast<int>(names.size())));
  play_sound(e.ctx(), e.assets().get(names[pick]), priority);
}

double point_direction(double x1, double y1, double x2, double y2) {
  // y grows downward on screen, so y1 - y2 makes up positive: from (0, 0) to (0, -10) is 90
  // degrees, and to (0, 10) is -90, returned as 270.
  const double d = std::atan2(y1 - y2, x2 - x1) / kRadPerDeg;
  return d < 0 ? d + 360 : d;
}

ThrowAim assist_aim(double swipe_dir, double bird_dir) {
  ThrowAim aim{swipe_dir, false};
  if (std::abs(bird_dir - aim.dir) < tuning::kThrownAssist) {
    aim.dir = (aim.dir + bird_dir) / 2;
    // This gap is measured after the first halving. A swipe at 80 with the bird at 100 becomes 90
    // if 20 is within kThrownAssist; the gap is then 10, and if that is within kThrownHoming the
    // shot homes and starts at 95.
    if (std::abs(bird_dir - aim.dir) < tuning::kThrownHoming) {
      aim.precise = true;
      aim.dir = (aim.dir + bird_dir) / 2;
    }
  }
  return aim;
}

// ---- a_thrown_hud ----

void a_thrown_hud::on_create() {
  time_sin = rng().random(tuning::kItemClockStart);
}

void a_thrown_hud::on_step() {
  time_sin += 1;
}

void a_thrown_hud::on_pointer_pressed() {
  if (!tapped(true)) return;
  // The weapon's on_create() has already set s_y to the touch height, so this has to follow the
  // creation to replace it.
  if (a_thrown* weapon = make_weapon(pointer()).get())
    weapon->s_y = drawn_y() + tuning::kThrownLaunchHeight;
  picked();
}

void a_thrown_hud::on_draw() {
  if (!plant_latszik) return;
  if (g().minecraft)
    draw_block_item(picture(), 0, time_sin);
  else
    draw().sprite(picture(), 0, x, y, tuning::kSlotScale, tuning::kSlotScale);
}

// ---- a_thrown ----

void a_thrown::on_create() {
  depth = tuning::kHeldDepth;
  spd = tuning::kThrownSpeed;
  angle_speed = rng().random(tuning::kThrownSpin) - tuning::kThrownSpin / 2;
  // Kept relative to the view, so a waiting weapon stays at the same screen spot while the view
  // moves.
  screen_x = x - view().x;
  screen_y = y - view().y;
  start_x = x;
  start_y = y;
  s_y = y;  // the item sets it; one made elsewhere leaves from where it is
  mouse_prev_x = pointer().x;
}

// With no bird the last radius is kept, so a flight whose bird has gone still ends in a hit test.
void a_thrown::refresh_radius() {
  if (const o_ruvo* bird = g().RUVO.get())
    radius = std::hypot(bird->x - start_x, bird->y - start_y);
}

void a_thrown::on_step() {
  if (waiting()) launch_or_drop();
  if (loves) {
    fly();
  } else if (zuhan) {
    x += x_speed;
    y += y_speed;
    y_speed += drop_gravity;
    depth = ease(depth, depth_cel, tuning::kThrownDropDepthEase);
  } else {
    refresh_radius();
    x = view().x + screen_x;
    y = view().y + screen_y;
  }
  // Updated after launch_or_drop(), because drop() needs the previous frame's finger position to
  // get its sideways speed.
  mouse_prev_x = pointer().x;
  if (y > view().y + view().h + tuning::kHeldGoneBelow) destroy();
}

void a_thrown::launch_or_drop() {
  const Vec2 f = pointer();
  const double sx = f.x - view().x, sy = f.y - view().y;
  // The larger of a pixel and a physical distance applies, so on a dense screen the swipe still
  // has to cover kThrownSwipeInches.
  const double need =
      std::max(tuning::kThrownSwipeMin, inch_to_pixel(ctx(), tuning::kThrownSwipeInches));
  if (std::hypot(sx - screen_x, sy - screen_y) <= need) return;
  if (sy < screen_y - tuning::kThrownSwipeUp)
    launch(point_direction(screen_x, screen_y, sx, sy));
  else
    drop();
}

void a_thrown::launch(double swipe_dir) {
  loves = true;
  y = s_y;
  start_x = x;
  if (const o_ruvo* bird = g().RUVO.get()) {
    // Measured from the touch point, as the swipe is, so the two angles can be compared. The bird
    // is taken kThrownBirdLead frames ahead along its x_speed.
    const double bird_dir = point_direction(
        screen_x, screen_y, bird->x + tuning::kThrownBirdLead * bird->x_speed - view().x,
        bird->y - view().y);
    const ThrowAim aim = assist_aim(swipe_dir, bird_dir);
    dir = aim.dir;
    pontos = aim.precise;
  } else {
    dir = swipe_dir;
  }
  refresh_radius();
  x_speed = spd * std::cos(dir * kRadPerDeg);
  // A farther bird adds more upward speed against the gravity in fly(). A homing shot loses this
  // lift, as fly() sets its speeds anew while the bird exists.
  y_speed = -spd * std::sin(dir * kRadPerDeg) - radius / tuning::kThrownLiftDivisor;
  depth_speed = -depth / tuning::kThrownDepthSteps;
  play_one_of(*this, snd_rockwish, tuning::kThrownWhooshPriority);
  launched();
}

void a_thrown::drop() {
  zuhan = true;
  // Moved to belt height before the search, so the nearest slot is sought from there and not from
  // the finger.
  y = s_y;
  if (const o_slot* slot = world().nearest<o_slot>(x, y))
    depth_cel = slot->depth + tuning::kThrownBehindSlot;
  else
    depth_cel = depth;
  depth = depth_cel;
  y_speed = -tuning::kThrowAwayUp - rng().random(tuning::kThrowAwayUpRange);
  x_speed = (pointer().x - mouse_prev_x) / tuning::kThrowAwaySwipe;
}

void a_thrown::fly() {
  const o_ruvo* bird = g().RUVO.get();
  if (pontos && bird != nullptr) {
    // A homing shot re-aims every frame at the bird's next x and feels no gravity. If the bird
    // disappears, it goes on with its last speeds under gravity.
    dir = point_direction(x, y, bird->x + bird->x_speed, bird->y);
    x_speed = spd * std::cos(dir * kRadPerDeg);
    y_speed = -spd * std::sin(dir * kRadPerDeg);
    x += x_speed;
    y += y_speed;
  } else {
    x += x_speed;
    y += y_speed;
    y_speed += tuning::kThrownGravity;
  }
  rot += angle_speed;
  // Linear in depth: kThrownScaleMin at kThrownDepthFar, and kThrownScaleShare more at
  // kThrownScaleDepth short of it.
  scale =
      (tuning::kThrownDepthFar - depth) / tuning::kThrownScaleDepth * tuning::kThrownScaleShare +
      tuning::kThrownScaleMin;
  refresh_radius();
  depth = std::min(depth + depth_speed, tuning::kThrownDepthFar);
  if (!tulment) {
    // radius follows the moving bird, so the distance to fly can change in flight. With a radius
    // of 300 and a kThrownTestEarly of 20, the test would come just past 280.
    if (std::hypot(x - start_x, y - start_y) > radius - tuning::kThrownTestEarly) {
      tulment = true;
      reached();
    }
  } else {
    x_speed = ease(x_speed, 0, tuning::kThrownSlowAfterTest);
  }
}

void a_thrown::on_pointer_released() {
  // A weapon already launched or dropped ignores the release.
  if (waiting()) drop();
}

double a_thrown::alpha() const {
  return (tuning::kThrownDepthFar - depth) / tuning::kThrownScaleDepth * tuning::kThrownAlphaShare +
         tuning::kThrownAlphaMin;
}

}  // namespace pp
