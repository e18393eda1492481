#include "weapons/o_tnt.h"

#include <cmath>

#include "level/level_parts.h"
#include "level/o_gate.h"
#include "level/op.h"
#include "level/tuning.h"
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
#include "shell/handovers.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/o_slot.h"
#include "weapons/o_tnt_explosion2.h"

namespace pp {

namespace {

constexpr SpriteName s_tnt{"s_tnt"};
constexpr SpriteName s_tnt_hud{"s_tnt_hud"};
constexpr SoundName snd_dynatick{"snd_dynatick"};
constexpr SoundName snd_dynaexplode{"snd_dynaexplode"};

// The pipe of kind T whose centre line is nearest to x (the oldest among equals): the column
// a TNT is over, wherever along the pipe it is. The nearest by distance could be the next
// gate's pipe when the TNT is beside its own pipe's far end.
template <class T>
T* pipe_at(World& world, double x) {
  T* best = nullptr;
  double best_d = 0;
  world.each<T>([&](T& p) {
    const double d = std::abs(p.x + p.w / 2 - x);
    if (best == nullptr || d < best_d) {
      best = &p;
      best_d = d;
    }
  });
  return best;
}

// Whether (x, y) lies below the centre of the gap it is at: the gap of the gate whose pipes
// stand there, or, once the bird has passed that gate and it has gone, the middle between the
// ends of the pipes standing there.
bool below_gap_centre(World& world, double x, double y) {
  const o_pipe* column = pipe_at<o_pipe>(world, x);
  if (column == nullptr) return false;
  const auto in_column = [column](const Entity* e) {
    return e != nullptr && std::abs(e->x - column->x) < column->w;
  };
  const o_gate* gate = nullptr;
  world.each<o_gate>([&](const o_gate& e) {
    if (gate == nullptr && in_column(&e)) gate = &e;
  });
  if (gate != nullptr) return y > gate->y;
  const o_pipe_down* upper = pipe_at<o_pipe_down>(world, x);
  const o_pipe_up* lower = pipe_at<o_pipe_up>(world, x);
  if (!in_column(upper)) return in_column(lower);
  if (!in_column(lower)) return false;
  return y > (upper->y + lower->y) / 2;
}

}  // namespace

// ---- o_tnt_hud ----

void o_tnt_hud::on_pointer_pressed() {
  pick_weapon<o_tnt>();
}

void o_tnt_hud::on_draw() {
  if (!plant_latszik) return;
  draw().sprite(assets().get(s_tnt_hud), 0, x, y, tuning::kSlotScale, tuning::kSlotScale);
}

// ---- o_tnt ----

void o_tnt::on_create() {
  depth = tuning::kHeldDepth;
  im = rng().irandom(static_cast<int>(tuning::kTntFrames));
  mouse_prev_x = pointer().x;
  g().stat_tnt += 1;
  play_sound(ctx(), assets().get(snd_dynatick), tuning::kTntTickPriority, true);
}

// Only a TNT still in the hand ticks: stopping the shared sound for a planted or dropped one
// would silence the next TNT already held.
void o_tnt::on_destroy() {
  if (held()) stop_tick();
}

void o_tnt::stop_tick() {
  if (ctx().audio != nullptr) audio().stop(assets().get(snd_dynatick));
}

void o_tnt::on_step() {
  const Vec2 f = pointer();
  if (robbanhat) {
    ++timer;
    depth = tuning::kTntPlantedDepth;
    const bool chain_done = chain_step();
    const SoundId boom = assets().get(snd_dynaexplode);
    if (ctx().audio != nullptr && !audio().is_playing(boom))
      play_sound(ctx(), boom, tuning::kTntBlastPriority);
    if (chain_done) {
      Entity::destroy();
      return;
    }
  } else if (esik) {
    fall_step(*this);
  } else {
    x = f.x;
    y = f.y;
    // A finger still on screen moves with the view, 12 pixels a frame: no swing.
    rot = ease(rot, (mouse_prev_x - (f.x - tuning::kScrollSpeed)) / tuning::kTntTiltDivisor,
               tuning::kTntTiltEase);
    scale = ease(scale, tuning::kHeldScale, tuning::kHeldScaleEase);
  }
  im = std::fmod(im + tuning::kTntFrameStep, tuning::kTntFrames);
  mouse_prev_x = f.x;
  if (y > view().y + view().h + tuning::kHeldGoneBelow || x < view().x - tuning::kTntGoneLeft)
    Entity::destroy();
}

// The chain runs from 30 pixels inside the pipe's end along it, down a lower pipe until 50
// pixels below the ground line, up an upper pipe to the top of the view.
bool o_tnt::chain_step() {
  const double along = irany ? 1 : -1;  // the way the chain runs, in y
  if (!irany) end_tnt_tutorial(world());
  if (const o_pipe* pipe = pipe_.get()) {
    x = ease(x, pipe->x + pipe->w / 2, tuning::kTntSlideEase);
    const double start = pipe->y + along * tuning::kTntInsideEnd;
    if ((start - y) * along > 0) y = ease(y, start, tuning::kTntSlideEase);
  }
  if (timer > tuning::kTntFirstBlast) {
    world().create<o_explosion2>(x - tuning::kTntBlastLeft + rng().random(tuning::kTntBlastSpread),
                                 y + along * yy);
    timer = tuning::kTntBlastRearm;
    yy += tuning::kTntBlastStep;
    latszik = false;
  }
  return irany ? y + yy > g().GROUND_Y + tuning::kTntChainBelowGround : y - yy < view().y;
}

void o_tnt::on_pointer_released() {
  if (!held()) return;
  const Vec2 f = pointer();
  x = f.x;
  y = f.y;
  if (f.y >= g().GROUND_Y) {
    // Thrown away, like a bomb: neither a hit nor a miss.
    throw_away(*this, f);
  } else {
    plant_or_drop();
  }
  set_aiming(world(), false);
  stop_tick();
}

void o_tnt::plant_or_drop() {
  GameState& s = g();
  // The gap's centre, not the nearer pipe, says which pipe is attacked.
  irany = below_gap_centre(world(), x, y);
  o_pipe* pipe = irany ? static_cast<o_pipe*>(pipe_at<o_pipe_up>(world(), x))
                       : pipe_at<o_pipe_down>(world(), x);
  const bool inside = pipe != nullptr && pipe->holds(x, y, tuning::kTntPipeReach);
  if (inside && pipe->steel()) {
    depth = tuning::kTntFallDepth;
    esik = true;
    send_event(ctx(), "tnt vasoszlop");
    ++s.tnt_miss;
  } else if (inside) {
    robbanhat = true;
    pipe_ = pipe->handle();
    s.flash_alpha = 1;
    send_event(ctx(), "tnt hit");
    s.tnt_miss = 0;
  } else {
    esik = true;
    send_event(ctx(), "tnt miss");
    ++s.tnt_miss;
  }
  if (s.first_tnt) {
    s.first_tnt = false;
    send_event(ctx(), "first tnt");
  }
  // A failed planting drops straight down from where it was let go.
  x_speed = y_speed = 0;
  depth_cel = tuning::kTntFallDepth;
}

void o_tnt::on_draw() {
  if (!latszik) return;
  const double sc = tuning::kSlotScale * scale;
  draw().sprite(assets().get(s_tnt), im, x, y, sc, sc, rot);
}

// ---- What the pipes meet ----

std::optional<TntSeen> nearest_tnt(const World& world, double x, double y) {
  const o_tnt* tnt = world.nearest<o_tnt>(x, y);
  if (tnt == nullptr) return std::nullopt;
  return TntSeen{tnt->x, tnt->y, tnt->held()};
}

}  // namespace pp
