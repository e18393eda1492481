/*
 * Flies the bird one frame at a time and draws it. on_step runs either the self-steering flight or
 * the tap-driven classic one, then the shared easing of ring and tilt, and last the camera shake.
 * In the self-steering flight the next gate sets the target height cel_y, and flap kicks the bird
 * upwards whenever it is below that. The health bar's fills choose the body's damage frame and the
 * shield, and without a bar the bird counts as healthy and unshielded. While a spin object exists,
 * draw_bird leaves out the bird and draws only the fruit ring.
 */
#include "level/o_ruvo.h"

#include <algorithm>
#include <cmath>

#include "level/banners.h"
#include "level/defeat.h"
#include "level/o_gate.h"
#include "level/o_health_bar.h"
#include "level/op.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_ruvo_body{"s_ruvo_body"};
constexpr SpriteName s_ruvo_face{"s_ruvo_face"};
constexpr SpriteName s_ruvo_wing{"s_ruvo_wing"};
constexpr SpriteName s_ruvo_body_gold{"s_ruvo_body_gold"};
constexpr SpriteName s_ruvo_face_gold{"s_ruvo_face_gold"};
constexpr SpriteName s_ruvo_wing_gold{"s_ruvo_wing_gold"};
constexpr SpriteName s_ruvo_fire{"s_ruvo_fire"};
constexpr SpriteName s_ruvo_wing_fire{"s_ruvo_wing_fire"};
constexpr SpriteName s_shield{"s_shield"};
constexpr SpriteName s_shield_egypt{"s_shield_egypt"};
constexpr SpriteName s_shield_minecraft{"s_shield_minecraft"};
constexpr SpriteName s_bomb_hitbox{"s_bomb_hitbox"};
constexpr SpriteName s_bomb_hitbox_shadow{"s_bomb_hitbox_shadow"};
constexpr SpriteName s_bomb_hitbox_red{"s_bomb_hitbox_red"};
constexpr SoundName snd_birdflap{"snd_birdflap"};

// The main menu or a tutorial holds the bird at its place.
bool menu_or_tutorial_shown(const World& w) {
  return main_menu_up(w) || tutorial_running(w);
}

// A fruit-slicing phase keeps its handle in FRUIT_FOREGROUND while it lives.
bool fruit_slicing(const GameState& g) {
  return static_cast<bool>(g.FRUIT_FOREGROUND);
}

}  // namespace

double ruvo_health_fill(const GameState& g) {
  // The value comes unclamped and the eased fill can leave the range 0 to 1, so choose_mood clamps
  // it before picking a frame.
  const o_health_bar* bar = g.HEALTHBAR.get();
  return bar ? bar->c1 : 1;
}

double ruvo_shield_fill(const GameState& g) {
  const o_health_bar* bar = g.HEALTHBAR.get();
  return bar ? bar->c2 : 0;
}

bool ruvo_shield_up(const GameState& g) {
  return ruvo_shield_fill(g) > kShieldShown;
}

Color dungeon_darken(const GameState& g, Color c) {
  if (!g.minecraft) return c;
  // With dungeon_percent 0.5 and force 100 each channel loses 50: 200 becomes 150 and 30 stops at
  // 0. The clamp comes before the cast because a negative value does not fit a uint8_t.
  const double dark = g.dungeon_percent * g.force;
  const auto lower = [dark](uint8_t v) {
    return static_cast<uint8_t>(std::clamp(std::round(v - dark), 0.0, 255.0));
  };
  return {lower(c.r), lower(c.g), lower(c.b)};
}

void o_ruvo::on_create() {
  // Until a gate comes within reach, the bird holds the height it was made at.
  cel_y = y;
  create_y = y;
}

double o_ruvo::station_x() const {
  // Built on the game state's view_x, not on view().x, which carries the shake, so the shake does
  // not disturb the steering. A view 800 wide instead of 640 moves the station right by 80.
  return g().view_x + g().RUVO_VIEW_X + plusz_ruvo_x + (view().w - kRuvoStationViewWidth) / 2;
}

void o_ruvo::on_step() {
  if (g().classic_mode)
    fly_classic();
  else
    fly();

  time += 1;
  ease_fruit_ring();
  // The spins draw the bird while they last, and keep its angle.
  if (!world().exists<o_ruvo_rotate>() && !world().exists<o_ruvo_rotate2>())
    image_angle += (kRuvoTiltPerSpeed * y_speed - image_angle) / kRuvoTiltEase;
  // Comes after the flight because fly_classic can still set view_x in this frame.
  shake_view();
}

void o_ruvo::fly() {
  GameState& gs = g();
  const double view_w = view().w;
  if (!main_menu_up(world())) frame_numb += 1;

  // Near the view's edges the bird regains control at once.
  if (kileng_ido > 0) kileng_ido -= 1;
  if (x > gs.view_x + kRuvoControlRightEdge * view_w ||
      x < gs.view_x + kRuvoControlLeftEdge * view_w)
    kileng_ido = 0;

  const bool held = menu_or_tutorial_shown(world());
  const double offset_aim = gs.tablet
                                ? (held ? kRuvoStationOffsetTabletHeld : kRuvoStationOffsetTablet)
                                : (held ? kRuvoStationOffsetHeld : kRuvoStationOffset);
  // Closes a fixed share of the gap per frame, so the station glides to its new place when a menu
  // or tutorial opens or closes.
  plusz_ruvo_x += (offset_aim - plusz_ruvo_x) / kRuvoStationEase;

  // During this spin x_speed is left alone, but the bird still moves, falls and flaps below.
  if (!world().exists<o_ruvo_rotate>()) {
    // At the station the pull is 0 and x_speed settles at kScrollSpeed. A swing suspends this
    // pull, so a knock keeps its speed until kileng_ido runs out. Once timeleft is used up the
    // bird flees whether it swings or not: to a point in the view, or on level 0 simply at a set
    // speed.
    if (gs.timeleft > 0) {
      // The view's speed plus a pull towards the station.
      if (kileng_ido == 0)
        x_speed += (kScrollSpeed + (station_x() - x) / kRuvoStationPull - x_speed) / kRuvoSpeedEase;
    } else if (gs.level != 0) {
      const double refuge = gs.view_x + kRuvoFleeViewFraction * view_w;
      x_speed += (kScrollSpeed + (refuge - x) / kRuvoStationPull - x_speed) / kRuvoFleeEase;
    } else {
      x_speed += (kRuvoBonusFleeSpeed - x_speed) / kRuvoFleeEase;
    }
  }

  // The health test comes first, so a healthy bird uses up no random number here.
  if (gs.heart / gs.max_heart < kRuvoFeatherHealth && rng().random(100) < kRuvoFeatherChance)
    world().create<o_ruvo_feather>(x, y);

  choose_mood();

  // ido_oszto divides the distance moved, not the speeds: at 2 the bird covers half as much in a
  // frame. The same holds for y below.
  x += x_speed / gs.ido_oszto;
  // The order matters: the gate test uses the new x, flap needs the fresh cel_y, and gravity is
  // added before flap so that a flap's speed is not reduced in its own frame.
  follow_next_gate();
  y_speed += kileng_ido > 0 ? kRuvoSwingGravity : kRuvoGravity;
  if (kileng_ido == 0) flap();
  // Replaces the falling speed before y is moved, so a bird below the ground starts back up in
  // this same frame.
  if (y > gs.GROUND_Y) y_speed = -kRuvoGroundBounceSpeed;
  y += y_speed / gs.ido_oszto;
  y = std::max(y, kRuvoCeilingY);
}

// Each rule overrides the ones before it.
void o_ruvo::choose_mood() {
  const GameState& gs = g();
  const World& w = world();
  const bool alarmed =
      std::abs(station_x() - x) > kRuvoAlarmDistance && frame_numb > kRuvoAlarmAfterFrames;
  im_wing_spd = alarmed ? kRuvoWingAlarmed : kRuvoWingCalm;
  im_face = alarmed ? 1 : 0;
  // The first frames of a level, and fruit slicing off the fruit level.
  if (w.exists<o_szam>() || (fruit_slicing(gs) && !gs.fruit_ninja_map)) {
    im_face = 1;
    im_wing_spd = kRuvoWingAlarmed;
  }
  if (menu_or_tutorial_shown(w)) {
    im_wing_spd = kRuvoWingCalm;
    im_face = 0;
  }
  // The body shows more damage as the last segment empties.
  const double fill = std::clamp(ruvo_health_fill(gs), 0.0, 1.0);
  // A full segment gives frame 0 and an empty one kRuvoWorstBody. If that were 4, a fill of 0.6
  // would give floor(1.6) = 1.
  im_body = std::floor((1 - fill) * kRuvoWorstBody);
  if (gs.heart / gs.max_heart < kRuvoPanicHealth || w.count<o_ruvo_smoke>() > 1) {
    im_wing_spd = kRuvoWingAlarmed;
    im_face = 1;
  }
  // Changes the face only, not the wing speed. It counts down here, so it stands still in classic
  // mode, which does not call choose_mood.
  if (scared > 0) {
    scared -= 1;
    im_face = 1;
  }
  beat_wing();
}

void o_ruvo::beat_wing() {
  // Subtracting keeps the fraction: with 8 frames, 8.4 wraps to 0.4. im_wing can be at or past the
  // frame count for one frame before it wraps.
  if (im_wing < kRuvoWingFrames)
    im_wing += im_wing_spd;
  else
    im_wing -= kRuvoWingFrames;
}

// Gates destroy themselves once passed, so the one furthest left is the next. The bird drops
// into a lower gap at once and climbs to a higher one gradually.
void o_ruvo::follow_next_gate() {
  const o_gate* next = nullptr;
  world().each<o_gate>([&next](o_gate& gate) {
    if (!next || gate.x < next->x) next = &gate;
  });
  // With no gate, or none near enough, the last cel_y stays in force.
  if (!next || x <= next->x - kRuvoGateLookAhead) return;
  const double aim = next->y + kRuvoGateAimBelowCentre;
  // y grows downwards, so a larger aim is a lower gap.
  if (aim > cel_y)
    cel_y = aim;
  else
    cel_y += (aim - cel_y) / kRuvoClimbEase;
}

// time grows by 1 every frame, so the check runs every frame.
void o_ruvo::flap() {
  if (time < 1) return;
  time = 0;
  // Flaps only from below the target height; at or above it gravity does the work.
  if (y <= cel_y) return;
  // Keeps a faster climb if the bird already has one, for instance from a knock.
  y_speed = std::min(-kRuvoFlapSpeed, y_speed);
  // The flap stays quiet under the splash screen.
  const SoundId s = assets().get(snd_birdflap);
  if (!audio().is_playing(s) && !splash_showing(world())) play_sound(ctx(), s, kRuvoFlapPriority);
}

void o_ruvo::fly_classic() {
  GameState& gs = g();
  im_wing_spd = kRuvoWingCalm;
  im_face = 2;
  beat_wing();
  if (gs.classic_wait_for_action) {
    // Hovers in place until the first tap.
    gs.view_x = 0;
    x = gs.view_x + kClassicHoverX * view().w;
    // The phase is in degrees, so one bob takes 360 / kClassicHoverPhase frames. time keeps
    // growing here because flap, which resets it, is not called in classic mode.
    y = create_y + kClassicHoverDrop +
        kClassicHoverAmplitude *
            std::sin(kClassicHoverPhase * static_cast<double>(time) * M_PI / 180);
    y_speed = 0;
    // Set while waiting and not eased afterwards, so the bird sets off at this speed on the first
    // tap.
    x_speed = kScrollSpeedClassic;
  } else if (gs.heart < gs.max_heart) {
    // A pipe was hit: the bird falls at once.
    if (!world().exists<o_ruvo_rotate>())
      if (auto fall = world().create<o_ruvo_rotate>(x, y)) fall->zuhan = true;
  } else {
    x += x_speed / gs.ido_oszto;
    y += y_speed / gs.ido_oszto;
    // Limits the height only; y_speed is kept, and gravity brings the bird down again.
    y = std::max(y, gs.view_y + kClassicCeiling);
    if (y > gs.GROUND_Y) {
      gs.heart = kClassicGroundHeart * gs.max_heart;  // it crashes in the next frame
      y -= y_speed;
      y_speed = -kClassicGroundBounce * y_speed;
    }
    y_speed += kClassicGravity;
  }
}

void o_ruvo::on_pointer_pressed() {
  GameState& gs = g();
  if (!gs.classic_mode) return;
  if (gs.classic_wait_for_action) {
    // The top-left corner holds the pause button, and taps wait while the options panel is
    // open; the first tap sends the get-ready hint away.
    const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
    const bool in_corner = p.x < kClassicCorner && p.y < kClassicCorner;
    if (!in_corner && !options_panel_open(world())) {
      gs.classic_wait_for_action = false;
      dismiss_classic_tap_hint(world());
    }
  }
  // The tap that ends the wait flaps as well. During the hover fly_classic sets y_speed back to 0,
  // so a tap gives no lift until the wait is over. Unlike flap, this replaces the speed whatever
  // it was.
  y_speed = -kClassicTapSpeed;
  play_sound(ctx(), assets().get(snd_birdflap), kClassicFlapPriority);
}

void o_ruvo::ease_fruit_ring() {
  fruit_hitrot += kRingSpin;
  if (fruit_hit_numb > 0) {
    fruit_hit_numb -= kRingPulseDecay;
    // While the pulse lasts the red closes half its gap to kRingRedAim per frame, with the opacity
    // held at 1 at most; afterwards it fades out.
    fruit_hit_red_alp = std::min(1.0, fruit_hit_red_alp + (kRingRedAim - fruit_hit_red_alp) / 2);
  } else {
    fruit_hit_red_alp += (0 - fruit_hit_red_alp) / kRingRedFade;
  }
  // The ring also shrinks away while the bird spins, and grows back if the slicing is still on.
  if (fruit_slicing(g()) && !world().exists<o_ruvo_rotate>())
    fruit_hitsize += (1 - fruit_hitsize) / kRingGrow;
  else
    fruit_hitsize += (0 - fruit_hitsize) / kRingShrink;
}

void o_ruvo::shake_view() {
  // Taking off s / 2 centres the shake on 0: a distance of 10 gives -5 to 5 before the axis
  // factors. The offset is added afresh to the steady view_x and view_y, so shakes do not pile up.
  const double s = g().kamera_shake_dist;
  // The draws happen with the calm setting too, so a replay runs the same either way.
  const double dx = (rng().random(s) - s / 2) * kRuvoShakeX;
  const double dy = (rng().random(s) - s / 2) * kRuvoShakeY;
  view().x = g().view_x + (g().calm ? 0 : dx);
  view().y = g().view_y + (g().calm ? 0 : dy);
}

void o_ruvo::on_draw() {
  // Without an OP the bird is drawn as if no combo were running.
  const OP* op = world().first<OP>();
  draw_bird(op ? op->ruvo_combo : 0, op ? op->combo_timer : 0);
}

void o_ruvo::draw_bird(int64_t ruvo_combo, int64_t combo_timer) {
  const GameState& gs = g();
  Draw& d = draw();
  // The easing only approaches 0, so a threshold decides when the ring is gone.
  if (fruit_hitsize > kRingShown) {
    // The ring grows from 0.8 to 1 of its full scale as it fades in: a fruit_hitsize of 0.5 gives
    // 0.9.
    const double scale = (0.8 + 0.2 * fruit_hitsize) * kRingScale;
    d.sprite(assets().get(s_bomb_hitbox_shadow), 0, x + kRingShadowOffset, y + kRingShadowOffset,
             scale, scale, fruit_hitrot, kWhite, kRingShadowAlpha * fruit_hitsize);
    d.sprite(assets().get(s_bomb_hitbox), 0, x, y, scale, scale, fruit_hitrot, kWhite,
             fruit_hitsize);
    if (fruit_hit_red_alp > 0)
      d.sprite(assets().get(s_bomb_hitbox_red), 0, x, y, scale, scale, fruit_hitrot, kWhite,
               fruit_hitsize * fruit_hit_red_alp);
  }
  if (world().exists<o_ruvo_rotate>() || world().exists<o_ruvo_rotate2>()) return;

  const bool burning = ruvo_combo > kRuvoBurnAfterComboFrames;
  // A burning bird ignores col, so a hit tint does not show on its shield, but the block world
  // still darkens it.
  const Color tint = dungeon_darken(gs, burning ? kWhite : col);
  const bool golden = gs.level == 0;
  if (burning) {
    const double frame = std::floor(static_cast<double>(combo_timer) / kRuvoFireFrameTime);
    d.sprite(assets().get(s_ruvo_fire), frame, x, y, kRuvoArtScale, kRuvoArtScale);
  } else {
    // Once the time is up the calm face is shown, whatever choose_mood picked.
    const double face = gs.timeleft > 0 ? static_cast<double>(im_face) : 0;
    d.sprite(assets().get(golden ? s_ruvo_body_gold : s_ruvo_body), im_body, x, y, 1, 1,
             image_angle, tint);
    d.sprite(assets().get(golden ? s_ruvo_face_gold : s_ruvo_face), face, x, y, 1, 1, image_angle,
             tint);
  }

  const double shield = ruvo_shield_fill(gs);
  if (shield > kShieldShown) {
    // The shield's frame follows its wear: a fill of 0.25 is 0.75 worn, so it shows the frame
    // three quarters of the way through, up to the last one allowed.
    const double wear = 1 - shield;
    const SpriteName& sprite = gs.egyipt      ? s_shield_egypt
                               : gs.minecraft ? s_shield_minecraft
                                              : s_shield;
    const double frames = gs.egyipt ? kRuvoShieldWearFramesEgypt : kRuvoShieldWearFrames;
    d.sprite(assets().get(sprite), std::min(kRuvoShieldLastFrame, std::floor(wear * frames)), x, y,
             kRuvoArtScale, kRuvoArtScale, 0, tint);
    // Without a shield the fire has no wing.
    if (burning)
      d.sprite(assets().get(s_ruvo_wing_fire), std::floor(im_wing), x, y, kRuvoArtScale,
               kRuvoArtScale);
  }
  if (!burning)
    d.sprite(assets().get(golden ? s_ruvo_wing_gold : s_ruvo_wing), std::floor(im_wing), x, y, 1, 1,
             image_angle, tint);
}

}  // namespace pp
