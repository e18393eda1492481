/*
 * Runs a tap-to-flap game over the ordinary level room, with o_classic_mode as the controller. Its
 * clock ido draws the veil, turns the view and fires set_up() once on the way, which clears the
 * ordinary course and creates the hint, the counter and the first gates. When an o_ruvo_rotate
 * appears, the controller sends the counter away and brings in the board. The board either
 * restarts the room with classic_mode still on or calls leave(), after which the controller fades
 * out and restores the title state. The score itself is shared through g().classic_point.
 */
#include "menus/o_classic_mode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/defeat.h"
#include "level/flies.h"
#include "level/o_gate.h"
#include "level/pipes.h"
#include "level/tuning.h"
#include "shell/screens.h"
#include "menus/o_menu.h"
#include "menus/o_menu_effect.h"
#include "menus/o_options.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screen.h"
#include "shell/sounds.h"
#include "weapons/o_slot.h"
#include "world/ground_layers.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_classic_shade{"s_classic_shade"};
constexpr SpriteName s_classic_get_ready{"s_classic_get_ready"};
constexpr SpriteName s_classic_ruvo{"s_classic_ruvo"};
constexpr SpriteName s_machine_hand{"s_machine_hand"};
constexpr SpriteName s_classic_tap{"s_classic_tap"};
constexpr SpriteName s_classic_glow{"s_classic_glow"};
constexpr SpriteName s_calssic_board{"s_calssic_board"};
constexpr SpriteName s_classic_back_to_main_menu{"s_classic_back_to_main_menu"};
constexpr SpriteName s_gameover_restart{"s_gameover_restart"};
constexpr SoundName snd_buttons{"snd_buttons"};

// A clock advanced in steps of 0.75 may miss 15 by a rounding hair.
constexpr double kClockSlack = 1e-9;

void close_options(GameState& g) {
  if (o_options* panel = g.OPTIONS.get()) panel->on = false;
}

// The view's own pixels of the pointer (the view may be turned).
Vec2 pointer_in_view(const Entity& e, const View& v) {
  // The board's areas are measured from the view's top left corner, so the view's own position
  // comes off here.
  const Vec2 p = e.pointer();
  return {p.x - v.x, p.y - v.y};
}

}  // namespace

// ---- The controller ----

void o_classic_mode::on_create() {
  depth = kClassicVeilDepth;
  ido = 0;
  alp = 0;
  // Set for the entry from the menu; a creator that wants the resumed entry has to clear it after
  // this has run.
  from_menu = true;
  delete_ = false;
  close_options(g());
  g().classic_point = 0;
}

void o_classic_mode::on_step() {
  GameState& s = g();
  // Tested before the clock moves on, so set_up() runs in a single frame. The step sizes have to
  // land on this value: 20 steps of 0.75 reach 15, while a step that jumped across it would leave
  // the course unbuilt.
  if (std::abs(ido - kClassicSetupClock) < kClockSlack) set_up();
  ido = std::min(kClassicClockEnd, ido + (from_menu ? kClassicClockStepMenu : kClassicClockStepResumed));

  if (delete_) {
    if (del_time >= kClassicLeaveFrames) {
      // Back to the ordinary title, after a short fade in from black.
      s.classic_mode = false;
      // The fields set here, with classic_mode above, are the ones reset_for_title() in o_menu.cpp
      // sets; a change to one belongs in the other too.
      s.splash_time = 1;
      s.level = 1;
      s.timeleft = get_timeleft(0);
      s.menu_autostart = 0;
      // turn_view() stops running once delete_ is set, so the last angle would stay on the view if
      // it were not put back here.
      view().angle = 0;
      world().restart_room();
      return;
    }
    del_time += 1;
    // del_time is a whole count; the cast makes the division fractional, so 5 frames out of 15
    // give a veil of 0.33 and not 0.
    alp = static_cast<double>(del_time) / kClassicLeaveFrames;
  } else {
    turn_view();
  }

  if (s.classic_mode) {
    // Repeated each frame while the mode is on, which also catches ones created later.
    // classic_mode is already true here, so o_menu::on_destroy creates no pipes and sends no
    // tutorial time.
    world().destroy_all<o_menu>();
    world().destroy_all<o_menu_effect>();
    world().destroy_all<o_fly>();
    // The second test keeps this to one board: without it the counter would be told to go and a
    // board asked for in every later frame.
    if (world().exists<o_ruvo_rotate>() && !world().exists<o_classic_board>()) {
      world().each<o_classic_mode_number>([](o_classic_mode_number& n) { n.delete_ = true; });
      world().create<o_classic_board>();
    }
  }
  watch_exit();
}

// The veil follows the clock; from a menu the view turns under it, where the screen may not
// turn to landscape.
void o_classic_mode::turn_view() {
  GameState& s = g();
  if (ido <= kClassicVeilRise)
    alp = ido / kClassicVeilRise;
  else if (ido <= kClassicVeilFall)
    alp = 1;
  else
    alp = (kClassicClockEnd - ido) / (kClassicClockEnd - kClassicVeilFall);
  // A resumed game has the full turn from its first frame and uses the veil computed from the
  // clock above.
  double angle = kClassicTurn;
  if (from_menu) {
    angle = smooth_move2(ido / kClassicClockEnd) * kClassicTurn;
    // From the menu the veil follows the angle instead of the clock: half way to kClassicTurnVeil
    // it is 0.5, it is full through the middle of the turn, and it thins out again over the last
    // kClassicTurnVeil degrees.
    if (angle < kClassicTurnVeil)
      alp = angle / kClassicTurnVeil;
    else if (angle <= kClassicTurn - kClassicTurnVeil)
      alp = 1;
    else
      alp = (kClassicTurn - angle) / kClassicTurnVeil;
    if (ido < kClassicClockEnd)
      if (o_options* panel = s.OPTIONS.get()) panel->create = false;  // out of sight meanwhile
  }
  // Without CALSSIC_ROTATE the view stays upright, yet the veil above still follows the computed
  // angle.
  view().angle = s.CALSSIC_ROTATE ? angle : 0;
}

void o_classic_mode::set_up() {
  GameState& s = g();
  // Has to be true before on_step() destroys the menu later in the same frame, because the menu's
  // on_destroy reads it.
  s.classic_mode = true;
  s.classic_wait_for_action = true;
  send_event<"classic mode:on">(ctx());
  close_options(s);
  // The old gates go before the loop below creates new ones; the other way round the new ones
  // would be destroyed with them.
  world().destroy_all<o_gate>();
  world().destroy_all<o_pipe_down>();
  world().destroy_all<o_pipe_up>();
  world().create<o_classic_mode_tap>();
  world().create<o_classic_mode_number>();
  lower_ground();
  const double k = s.tablet ? kClassicFirstGateTablet : 0;
  // Gate i stands i spacings to the right of the first, so the third is two spacings away. Each
  // gets its own random height, counted from kClassicGateYMin.
  for (int i = 0; i < kClassicFirstGates; ++i)
    world().create<o_gate>(kClassicFirstGateX + k + kClassicFirstGateSpacing * i,
                           kClassicGateYMin + rng().random(kClassicGateYRange));
}

// The ground drops to the classic line; the belt goes with it where the view is tall enough
// to show it, and goes away where it is not.
void o_classic_mode::lower_ground() {
  GameState& s = g();
  // Taken before GROUND_Y is overwritten at the end. With the ground at 700 and a classic line at
  // 760 the drop is 60; a second call would find a drop of 0 and move nothing.
  const double drop = kClassicGroundY - s.GROUND_Y;
  world().each<a_ground>([drop](a_ground& layer) { layer.y += drop; });
  if (view().h > kClassicBeltTallView) {
    world().each<o_slot>([drop](o_slot& slot) {
      // create_y and y move by the same amount, so their difference is kept.
      slot.create_y += drop;
      slot.y += drop;
    });
  } else {
    world().destroy_all<o_slot>();
  }
  s.GROUND_Y = kClassicGroundY;
}

// The exit tilt, the same physical motion on every system; in landscape it leaves at once.
void o_classic_mode::watch_exit() {
  // Once leaving has begun nothing here can start it again, whether the tilt or the board's back
  // button asked for it.
  if (delete_) return;
  if (g().landscape) {
    leave();
    return;
  }
  const double tilt = tilt_sign(ctx().device->facts()) * input().tilt_y;
  if (tilt <= kClassicExitTilt) {
    // The tilt has to be held without a break: one frame at or below the limit starts the count
    // from zero.
    classic_mode_szamlalo = 0;
    return;
  }
  classic_mode_szamlalo += 1;
  if (classic_mode_szamlalo > kClassicExitFrames) leave();
}

void o_classic_mode::on_draw() {
  // Below this strength the surround is skipped together with the veil.
  if (alp <= kClassicVeilShown) return;
  const View& v = view();
  // Reaches one view width and height past each edge, nine views in all, so a turned view is still
  // covered.
  draw().rect(v.x - v.w, v.y - v.h, v.x + 2 * v.w, v.y + 2 * v.h, kBlack, std::min(1.0, alp));
  draw_surround();
}

// Black beyond the view's edges, softened by shade strips inside them, so that the corners a
// turning view uncovers stay dark.
void o_classic_mode::draw_surround() {
  const View& v = view();
  const double l = v.x, t = v.y, r = v.x + v.w, b = v.y + v.h;
  // The left and right blocks run past the top and bottom and so take the corners; the two blocks
  // after them fill just the width between.
  draw().rect(l - v.w, t - v.h, l, b + v.h, kBlack, 1);
  draw().rect(r, t - v.h, r + v.w, b + v.h, kBlack, 1);
  draw().rect(l, t - v.h, r, t, kBlack, 1);
  draw().rect(l, b, r, b + v.h, kBlack, 1);
  const SpriteId shade = assets().get(s_classic_shade);
  if (shade == kNoAsset) return;
  const SpriteInfo& info = assets().sprite_info(shade);
  const double across = static_cast<double>(info.h), along = static_cast<double>(info.w);
  // These scales make the strip kClassicSideShade or kClassicEdgeShade pixels deep whatever the
  // size of the art. The other scale stretches it along the edge: a sprite 32 pixels high in a
  // view 960 high gets 30.
  const double side = kClassicSideShade / along, edge = kClassicEdgeShade / along;
  // The four placements rely on the sprite's origin being its top left corner: turned by 180 about
  // the bottom right corner, the strip reaches inwards from the right edge. The quarter turns swap
  // the axes, which is why those two are stretched by v.w.
  draw().sprite(shade, 0, l, t, side, v.h / across);            // dark at the left edge
  draw().sprite(shade, 0, r, b, side, v.h / across, 180);       // ... the right
  draw().sprite(shade, 0, r, t, edge, v.w / across, -90);       // ... the top
  draw().sprite(shade, 0, l, b, edge, v.w / across, 90);        // ... the bottom
}

// ---- The get-ready hint ----

void o_classic_mode_tap::on_create() {
  depth = kClassicHudDepth;
}

void o_classic_mode_tap::on_step() {
  // A sawtooth: the target climbs from 0 towards kClassicHintBob and drops back at the end of each
  // period. Half way through a period it is half of kClassicHintBob.
  const double target = static_cast<double>(world().frame_number() % kClassicHintBobFrames) /
                        kClassicHintBobFrames * kClassicHintBob;
  // Following the target by a fraction each frame rounds off its sudden drop.
  bob += (target - bob) * kClassicHintBobEase;
  if (!delete_) return;
  alp -= kClassicHintFade;
  if (alp <= 0) destroy();
}

void o_classic_mode_tap::on_draw() {
  const View& v = view();
  const double cx = v.x + v.w / 2, top = v.y;
  const double a = std::clamp(alp, 0.0, 1.0);
  draw().sprite(assets().get(s_classic_get_ready), 0, cx, top + kClassicHintTitleY, 1, 1, 0, kWhite, a);
  draw().sprite(assets().get(s_classic_ruvo), 0, cx, top + kClassicHintBirdY, 1, 1, 0, kWhite, a);
  draw().sprite(assets().get(s_machine_hand), 0, cx, top + kClassicHintHandY + bob, kClassicArtScale,
                kClassicArtScale, 180, kWhite, a);
  draw().sprite(assets().get(s_classic_tap), 0, cx + kClassicHintTapX, top + kClassicHintTapY, 1, 1,
                0, kWhite, a);
}

// ---- The score counter ----

void o_classic_mode_number::on_create() {
  depth = kClassicHudDepth;
}

void o_classic_mode_number::on_step() {
  // The counter stays put until the controller sets delete_ on the defeat, then waits
  // kClassicNumberWait frames before it lifts.
  if (!delete_) return;
  if (wait < kClassicNumberWait) {
    wait += 1;
    return;
  }
  // Closes a fraction of the remaining way and so only nears 1; that is why the next test uses a
  // limit and not 1 itself.
  offset += (1 - offset) / kClassicNumberEase;
  if (offset > kClassicNumberGone) destroy();
}

void o_classic_mode_number::on_draw() {
  const View& v = view();
  const double cx = v.x + v.w / 2, cy = v.y + kClassicNumberY - offset * kClassicNumberLift;
  // Read from the game state at each draw, so a point scored shows without the counter being told.
  const std::string text = std::to_string(g().classic_point);
  const FontId font = g().FONT_large;
  draw().sprite(assets().get(s_classic_glow), 0, cx, cy);
  draw().text(font, cx + kClassicNumberShadow, cy + kClassicNumberShadow, text, HAlign::center,
              VAlign::middle, kBlack, kClassicNumberShadowAlpha);
  draw().text(font, cx, cy, text, HAlign::center, VAlign::middle, kWhite, 1);
}

// ---- The end board ----

void o_classic_board::on_create() {
  depth = kClassicHudDepth;
  GameState& s = g();
  const double vh = view().h;
  const double restart_line = vh - kClassicBoardRestartUp;
  // The rest height is chosen so that both buttons end at fixed distances from the view's edges.
  // With a restart line at 800, a top of 100 and a middle of 20, rest_y is 460, restart_dy 340 and
  // back_dy -360, which puts the buttons at 800 and 100.
  rest_y = kClassicBoardTop + (restart_line + kClassicBoardMiddle - kClassicBoardTop) / 2;
  restart_dy = restart_line - rest_y;
  back_dy = kClassicBoardTop - rest_y;
  // Starts below the view's bottom edge, whatever the height of the view.
  board_y = vh + kClassicBoardStart;
  // Only a better score is written: an equal one leaves the record and the file alone.
  if (s.classic_point > s.classic_point_record) {
    s.classic_point_record = s.classic_point;
    SaveAccess file(ctx());
    save_write_count(file.store(), save::classic_point_record, s.classic_point_record);
  }
  // Sent after the record is updated, so a new best reports the same number twice.
  send_event<"classic mode", "point", "record">(ctx(), s.classic_point, s.classic_point_record);
}

o_classic_board::Area o_classic_board::restart_area() const {
  // Built from board_y and not rest_y, so the tap area travels with the board while it slides in.
  const double line = board_y + restart_dy;
  return {(view().w - kClassicRestartW) / 2, line + kClassicRestartBelow, kClassicRestartW,
          kClassicRestartH};
}
o_classic_board::Area o_classic_board::back_area() const {
  const double line = board_y + back_dy;
  return {(view().w - kClassicBackW) / 2, line - kClassicBackAbove, kClassicBackW, kClassicBackH};
}

bool o_classic_board::in(const Area& a) const {
  const Vec2 p = pointer_in_view(*this, view());
  return rect_contains_point(a.x, a.y, a.w, a.h, p.x, p.y);
}

void o_classic_board::on_step() {
  time += 1;
  // The wait comes first, then the board covers a fraction of the remaining way per frame, slowing
  // as it nears rest_y.
  if (time > kClassicBoardWait) board_y += (rest_y - board_y) / kClassicBoardEase;
  back_alp += back_btn ? (1 - back_alp) / kClassicBackPressEase
                       : (kClassicBackAlpha - back_alp) / kClassicBackReleaseEase;
  // fade doubles as the restart flag: 0 means no restart was asked for, and a released restart
  // button lifts it to the first step.
  if (fade <= 0) return;
  fade += kClassicRestartFade;
  if (fade >= 1 - kClockSlack) {
    // A new classic game: classic_mode stays on, so the level controller resumes the mode.
    g().splash_time = 1;
    world().restart_room();
  }
}

void o_classic_board::on_pointer_pressed() {
  if (fade > 0 || options_panel_open(world())) return;
  if (in(restart_area())) restart_btn = true;
  if (in(back_area())) back_btn = true;
}

void o_classic_board::on_pointer_released() {
  const bool restart_marked = restart_btn, back_marked = back_btn;
  // Cleared before the fade test, so no button stays drawn as pressed. The copies above keep what
  // was marked, and a tap counts when it is released in the area where it began.
  restart_btn = back_btn = false;
  if (fade > 0) return;
  if (restart_marked && in(restart_area())) {
    play_sound(ctx(), assets().get(snd_buttons), kClassicButtonPriority);
    fade = kClassicRestartFade;
  } else if (back_marked && in(back_area())) {
    play_sound(ctx(), assets().get(snd_buttons), kClassicButtonPriority);
    // Going back is left to the controller, which fades out and resets the game state; the board
    // just passes the request on.
    world().each<o_classic_mode>([](o_classic_mode& m) { m.leave(); });
  }
}

void o_classic_board::on_draw() {
  const View& v = view();
  const GameState& s = g();
  const double cx = v.x + v.w / 2, cy = v.y + board_y;
  draw().sprite(assets().get(s_calssic_board), 0, cx, cy, kClassicArtScale, kClassicArtScale);
  draw().text(s.FONT_large, cx, cy - kClassicBoardScoreUp, std::to_string(s.classic_point),
              HAlign::center, VAlign::middle);
  draw().text(s.FONT_large, cx, cy + kClassicBoardRecordDown,
              std::to_string(s.classic_point_record), HAlign::center, VAlign::middle);
  draw().sprite(assets().get(s_classic_back_to_main_menu), 0, cx, cy + back_dy, kClassicArtScale,
                kClassicArtScale, 0, kWhite, back_alp);
  // The sprite is placed at the middle of the tap area, so the picture and the area cannot drift
  // apart.
  const Area r = restart_area();
  draw().sprite(assets().get(s_gameover_restart), restart_btn ? 1 : 0, cx, v.y + r.y + r.h / 2,
                kClassicArtScale, kClassicArtScale);
  // Drawn last, so the fade covers the board and its buttons as well.
  if (fade > 0) draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, kBlack, std::min(1.0, fade));
}

}  // namespace pp
