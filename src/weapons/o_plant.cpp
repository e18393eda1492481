/*
 * Runs the plant shooter from its rise to its sinking, together with the crosshair it owns by
 * reference. raise_plant makes a plant or renews the standing one; on_end_step then counts its
 * service, places it in the view, moves the aim, turns the head towards the aim and fires. The
 * pointer handlers only record where the grab circle lies and which aim the finger asks for; aim()
 * and shoot() act on it later, through grabbed(). plant_active in the game state is raised here
 * and dropped again as the plant sinks.
 */
#include "weapons/o_plant.h"

#include <algorithm>
#include <cmath>

#include "level/defeat.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "weapons/o_plant_ball.h"
#include "weapons/o_rock.h"

namespace pp {

namespace {

constexpr SpriteName s_plant_foot{"s_plant_foot"};
constexpr SpriteName s_plant_mouth{"s_plant_mouth"};
constexpr SpriteName s_plant_head{"s_plant_head"};
constexpr SpriteName s_plant_leaf{"s_plant_leaf"};
constexpr SpriteName s_plant_grab{"s_plant_grab"};
constexpr SpriteName s_tutorial_pvz_help{"s_tutorial_pvz_help"};
constexpr SpriteName s_crosshair{"s_crosshair"};
constexpr SoundName snd_plantdown{"snd_plantdown"};
constexpr SoundName snd_plantshoot{"snd_plantshoot"};
constexpr std::string_view path_plant_idle = "path_plant_idle";

}  // namespace

void raise_plant(Ctx& ctx, double ttl, double grab_no_time) {
  o_plant* plant = ctx.world->first<o_plant>();
  if (plant == nullptr) {
    const View& v = *ctx.view;
    plant = ctx.world->create<o_plant>(v.x + v.w / 2, v.y + v.h + tuning::kPlantStartBelow).get();
    if (plant == nullptr) return;
    // Only a new plant takes the caller's value; a plant that already stands keeps its own hint
    // timer.
    plant->grab_no_time = grab_no_time;
  }
  // A plant still sinking from its last service rises again; while it serves, the belt hides.
  plant->ttl = ttl;
  // Armed again so that a plant caught while sinking plays its sound the next time it goes down.
  plant->sound_mehet = true;
  ctx.g->plant_active = true;
}

// ---- o_plant_crosshair ----

void o_plant_crosshair::on_create() {
  depth = tuning::kCrosshairDepth;
  cr_xx = x;
  cr_yy = y;
}

// The crosshair watches for the plant itself, so the plant needs no clean-up code for it when it
// is destroyed.
void o_plant_crosshair::on_step() {
  if (!world().exists<o_plant>()) {
    destroy();
    return;
  }
  // The turn is scaled by the opacity, so the crosshair slows as it fades and stands still at 0.
  forgat += tuning::kCrosshairTurn * crosshair_alp;
}

void o_plant_crosshair::on_draw() {
  if (crosshair_alp <= 0) return;
  const SpriteId piece = assets().get(s_crosshair);
  // The four pieces close in as the crosshair appears: kCrosshairNear plus kCrosshairOpen from the
  // centre at opacity 0, kCrosshairNear alone at 1.
  const double r = tuning::kCrosshairNear + tuning::kCrosshairOpen * (1 - crosshair_alp);
  for (int k = 0; k < 4; ++k) {
    const double a = forgat + 90 * k;
    draw().sprite(piece, 0, cr_xx + r * std::cos(a * kRadPerDeg),
                  cr_yy - r * std::sin(a * kRadPerDeg), tuning::kSlotScale, tuning::kSlotScale, a,
                  kWhite, std::min(1.0, crosshair_alp));
  }
}

// ---- o_plant ----

void o_plant::on_create() {
  depth = tuning::kPlantDepth;
  const View& v = view();
  cel_x = crosshair_x = v.x + v.w / 2;
  cel_y = crosshair_y = v.y + v.h / 2;
  xx = x;
  yy = y - tuning::kPlantHeadAbove;
  last_view_x = v.x;
  if (auto cross = world().create<o_plant_crosshair>(cel_x, cel_y)) o_crosshair = cross;
  g().stat_zombies += 1;
}

// The order matters. serve() may destroy the plant, so the handle is tested before anything else
// runs; the head is placed before it is turned, and turned before a shot leaves its mouth.
// last_view_x is renewed last because aim() needs the view's position of the frame before.
void o_plant::on_end_step() {
  const GameState& s = g();
  dont_y = (s.doles * tuning::kPlantStandTilt + tuning::kPlantStand) * tuning::kPlantStandScale;
  serve();
  if (!handle()) return;
  follow_view();
  path_ind += tuning::kPlantIdleStep;
  if (path_ind >= 1) path_ind = 0;
  aim();
  turn_head();
  shoot();
  update_hint();
  last_view_x = view().x;
}

// While ttl lasts, bejon_y eases to 0 and the plant stands in place; afterwards it eases to
// kPlantSinkTo and carries the plant down. The belt is given back as soon as the plant is far
// enough below the view, before the plant itself goes.
void o_plant::serve() {
  GameState& s = g();
  if (ttl > 0) {
    ttl -= 1;
    bejon_y = ease(bejon_y, 0, tuning::kPlantRiseEase);
    return;
  }
  if (sound_mehet) {
    sound_mehet = false;
    play_sound(ctx(), assets().get(snd_plantdown), tuning::kPlantDownPriority);
  }
  bejon_y = ease(bejon_y, tuning::kPlantSinkTo, tuning::kPlantSinkEase);
  if (y > view().y + view().h + tuning::kPlantReleaseBelow) s.plant_active = false;
  if (bejon_y > tuning::kPlantGoneAt) {
    s.plant_active = false;  // never leaves the belt hidden, however the plant sank
    destroy();
  }
}

void o_plant::follow_view() {
  const GameState& s = g();
  const View& v = view();
  const double room = s.GROUND_Y + tuning::kPlantGroundRoom;
  // A view shorter than room pushes the plant down by the difference, which puts its resting place
  // at v.y + room. With a room of 1000 and a view 900 high the offset is 100.
  const double y_offset = v.h < room ? room - v.h : 0;
  x += (v.x + v.w / 2 - s.doles_x * depth - x) * tuning::kPlantFollowShare + tuning::kScrollSpeed;
  y += (v.y + v.h - s.doles * depth + y_offset + bejon_y - y) * tuning::kPlantFollowShare;
  // The recoil is added before it eases, so a kick set by shoot() shows at full strength on the
  // next frame.
  xx = x + bumm_x;
  yy = y - tuning::kPlantHeadAbove + bumm_y;
  bumm_x = ease(bumm_x, 0, tuning::kPlantRecoilEase);
  bumm_y = ease(bumm_y, 0, tuning::kPlantRecoilEase);
  bumm_z = ease(bumm_z, 0, tuning::kPlantRecoilTiltEase);
}

// Held, the aim eases to the point the finger asks for and takes the crosshair with it. Let go,
// the crosshair fades where it was, shifted only with the view, while the aim wanders back to the
// idle path.
void o_plant::aim() {
  const GameState& s = g();
  const View& v = view();
  const double moved = v.x - last_view_x;
  o_plant_crosshair* cross = o_crosshair.get();
  if (grabbed()) {
    grab_no_time = 0;
    cel_x = ease(cel_x, crosshair_x, tuning::kPlantAimEase) + tuning::kScrollSpeed;
    cel_y = ease(cel_y, crosshair_y, tuning::kPlantAimEase);
    if (cross != nullptr) {
      cross->crosshair_alp =
          ease(cross->crosshair_alp, s.plant_active ? 1 : 0, tuning::kPlantCrosshairIn);
      cross->cr_xx = cel_x;
      cross->cr_yy = cel_y;
    }
    return;
  }
  if (cross != nullptr) {
    cross->cr_xx += moved;
    cross->crosshair_alp = ease(cross->crosshair_alp, 0, tuning::kPlantCrosshairOut);
  }
  const Vec2 p = assets().path_point(assets().path(path_plant_idle), path_ind);
  cel_x =
      ease(cel_x, v.x + v.w / 2 + p.x - tuning::kPlantIdlePathX, tuning::kPlantIdleEase) + moved;
  cel_y =
      ease(cel_y, v.y + s.GROUND_Y / 2 + 2 * p.y - tuning::kPlantIdlePathY, tuning::kPlantIdleEase);
}

void o_plant::turn_head() {
  // Counted down whether or not the plant is held, so the wait also passes between grabs. A reload
  // of 10 lets the next shot go ten frames later.
  loves -= 1;
  // The arctangent keeps the angle bounded however far away the aim lies.
  const double alpha = std::atan((cel_y - yy) / tuning::kPlantTurnScale * tuning::kPlantTurnLift /
                                 tuning::kPlantTurnSpan) -
                       tuning::kPlantTurnRest * kRadPerDeg;
  const double beta = std::atan((cel_x - xx) / tuning::kPlantTurnScale / tuning::kPlantTurnSpan);
  // The turn grows as the aim rises above the head; a head at y 0 would divide by zero.
  const double head_y = std::abs(yy) < 1 ? 1 : yy;
  d_x = tuning::kPlantHeadTurn * std::sin(beta * (2 - (yy - cel_y) / head_y));
  d_y = tuning::kPlantHeadTurn * std::sin(alpha - bumm_z);
}

void o_plant::shoot() {
  const View& v = view();
  // No shot without a finger in reach, while the plant is still too far below the view, or before
  // the reload has run out.
  if (!grabbed() || y >= v.y + v.h + tuning::kPlantShootBelow || loves > 0) return;
  loves = tuning::kPlantReload;
  // mouth_factor is negative, so its sign is turned here. At -1.35 and a d_x of 20 the smoke
  // starts 27 pixels right of the head, where on_draw puts the snout.
  const double mouth = -mouth_factor;
  world().create<o_plant_smoke>(xx + mouth * d_x, yy + mouth * d_y);
  if (auto ball = world().create<o_plant_ball>(xx + tuning::kPlantBallAhead * d_x,
                                               yy + mouth * d_y - tuning::kPlantBallAbove)) {
    // The ball keeps the aim of this moment; moving the finger later does not bend its flight.
    ball->depth = tuning::kBallStartDepth;
    ball->cel_x = cel_x;
    ball->cel_y = cel_y;
  }
  play_sound(ctx(), assets().get(snd_plantshoot), tuning::kPlantShootPriority);
  // The angle runs from the aim to the head, so the head is kicked away from the target. For an
  // aim straight above, the angle is 270 and bumm_y comes out positive: downward.
  const double r = point_direction(cel_x, cel_y, xx, yy) * kRadPerDeg;
  bumm_x = tuning::kPlantRecoil * std::cos(r);
  bumm_y = -tuning::kPlantRecoil * std::sin(r);
  bumm_z = tuning::kPlantRecoilTilt * kRadPerDeg;
}

void o_plant::update_hint() {
  grab_no_time += 1;
  if (grab_no_time > tuning::kPlantHintAfter && !world().exists<o_ruvo_rotate>())
    grab_alp = ease(grab_alp, tuning::kPlantHintHigh, tuning::kPlantHintIn);
  else
    grab_alp = ease(grab_alp, tuning::kPlantHintLow, tuning::kPlantHintOut);
}

// Measured from the view's corner, so that a resting finger keeps its distance from the grab
// circle while the view scrolls.
Vec2 o_plant::finger_on_screen() const {
  const Vec2 f = view().window_to_world(input().window_x, input().window_y);
  return {f.x - view().x, f.y - view().y};
}

bool o_plant::grabbed() const {
  if (press_mouse_x == -1 && press_mouse_y == -1) return false;
  const Vec2 f = finger_on_screen();
  return std::hypot(f.x - press_mouse_x, f.y - press_mouse_y) <= tuning::kPlantGrabReach;
}

void o_plant::on_pointer_held() {
  const View& v = view();
  const Vec2 f = finger_on_screen();
  // The first held frame fixes the circle by the head, not under the finger. A press out of its
  // reach moves the hint timer forward, so the hint comes sooner.
  if (press_mouse_x == -1 && press_mouse_y == -1) {
    press_mouse_x = xx - v.x;
    press_mouse_y = yy - v.y + tuning::kPlantGrabBelowHead;
    if (std::hypot(f.x - press_mouse_x, f.y - press_mouse_y) > tuning::kPlantGrabReach)
      grab_no_time = std::max(grab_no_time, tuning::kPlantGrabMissedTime);
  }
  // A slingshot: the aim goes three times as far as the finger, the other way.
  crosshair_x =
      v.x + v.w / 2 - std::clamp(tuning::kPlantAimLever * (f.x - press_mouse_x), -v.w / 2, v.w / 2);
  // With the lever at three, a finger 40 pixels below the circle's centre raises the aim 120
  // pixels, within kPlantAimReachY.
  crosshair_y = v.y + g().GROUND_Y / 2 - tuning::kPlantAimAboveMiddle -
                std::clamp(tuning::kPlantAimLever * (f.y - press_mouse_y), -tuning::kPlantAimReachY,
                           tuning::kPlantAimReachY);
}

void o_plant::on_pointer_released() {
  press_mouse_x = press_mouse_y = -1;
}

void o_plant::on_draw() {
  const GameState& s = g();
  const View& v = view();
  const double sc = tuning::kSlotScale;
  if (s.landscape) {
    // Taken from the back picture and used for the front one too, so both start at the same left
    // edge.
    const double half_w =
        s.img_plant_slot_bg == kNoAsset ? 0 : assets().sprite_info(s.img_plant_slot_bg).w * sc / 2;
    draw().sprite(s.img_plant_slot_bg, 0, x - half_w, y - dont_y / 2, sc, sc);
    draw().sprite(s.img_plant_slot, 0, x - half_w, y + dont_y / 2, sc, sc);
  } else {
    const auto stretch = [&](SpriteId img, double top) {
      if (img == kNoAsset) return;
      draw().sprite_stretched(img, 0, v.x, top, v.w, assets().sprite_info(img).h * sc);
    };
    stretch(s.img_plant_slot_bg_portrait, y - dont_y / 2);
    stretch(s.img_plant_slot_portrait, y + dont_y / 2);
  }
  draw().sprite(assets().get(s_plant_foot), 0, x, y, sc, sc);
  // The neck (the snout's second frame) joins the snout to the head, however far it turns.
  const SpriteId snout = assets().get(s_plant_mouth);
  const double mouth_x = xx - mouth_factor * d_x, mouth_y = yy - mouth_factor * d_y;
  for (double t : {0.25, 0.5, 0.75})
    draw().sprite(snout, 1, xx + (mouth_x - xx) * t, yy + (mouth_y - yy) * t, sc, sc);
  draw().sprite(snout, 0, mouth_x, mouth_y, sc, sc);
  draw().sprite(assets().get(s_plant_head), 0, xx, yy, sc, sc);
  // The leaf sits opposite the snout: both hang on d_x and d_y, with opposite signs.
  const double leaf_x = xx - d_x, leaf_y = yy - d_y;
  draw().sprite(assets().get(s_plant_leaf), 0, leaf_x, leaf_y, sc, sc);
  if (grab_alp <= 0) return;
  // The arrows close in as the hint appears; the clamp keeps their distance within kPlantArrowFar
  // of the nearest one.
  const double r =
      tuning::kPlantArrowNear + tuning::kPlantArrowFar * (1 - std::clamp(grab_alp, 0.0, 1.0));
  const SpriteId arrow = assets().get(s_plant_grab);
  for (int k = 0; k < 4; ++k) {
    const double a = 90 * k;
    draw().sprite(arrow, k, leaf_x + r * std::cos(a * kRadPerDeg),
                  leaf_y - tuning::kPlantArrowAbove - r * std::sin(a * kRadPerDeg), sc, sc, a,
                  kWhite, std::min(1.0, grab_alp));
  }
}

void o_plant::on_draw_screen() {
  // bejon_y holds the help back while the plant is low: at kPlantHelpRiseShare pixels below its
  // place a full 1 is taken off the opacity.
  const double alpha = std::clamp(grab_alp - bejon_y / tuning::kPlantHelpRiseShare, 0.0, 1.0);
  if (alpha <= 0 || plants_tutorial_running(world())) return;
  draw().sprite(assets().get(s_tutorial_pvz_help), 0, view().w / 2,
                tuning::kPlantHelpY + tuning::kPlantHelpDrop * (1 - std::max(0.0, grab_alp)),
                tuning::kPlantHelpScale, tuning::kPlantHelpScale, 0, kWhite, alpha);
}

}  // namespace pp
