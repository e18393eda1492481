/*
 * Prepares the hearts for a level and, on level 0, runs the slot machine that leads into the bonus
 * game. One frame clock, ido, drives the whole sequence: on_step() advances it, timeline() fires
 * events at exact values, and the reels, sounds and hint follow from it. The clock loops in a
 * waiting stretch until STOP has been released, which is what lets the reels stop on a weapon
 * chosen beforehand. The last step starts timer and music, removes the menu and destroys this
 * entity.
 */
#include "menus/o_bonus_level.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "level/level_parts.h"
#include "level/o_foreground.h"
#include "level/o_health_bar.h"
#include "level/op.h"
#include "menus/bonus_variant.h"
#include "menus/o_menu.h"
#include "menus/tuning.h"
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
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "weapons/o_machine_dollar.h"
#include "weapons/o_slot.h"

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_bonus_menu_bg{"s_bonus_menu_bg"};
constexpr SpriteName s_bonus_ol{"s_bonus_ol"};
constexpr SpriteName s_bonus_level{"s_bonus_level"};
constexpr SpriteName s_machine_stop{"s_machine_stop"};
constexpr SpriteName s_machine_hand{"s_machine_hand"};
constexpr SpriteName s_machine_reel{"s_machine_reel"};
constexpr SpriteName s_machine_reel_blur{"s_machine_reel_blur"};
constexpr SoundName snd_lvlselect_bonusstar2{"snd_lvlselect_bonusstar2"};
constexpr SoundName snd_machinedown{"snd_machinedown"};
constexpr SoundName snd_rollloop{"snd_rollloop"};
constexpr SoundName snd_machine2ndhalf{"snd_machine2ndhalf"};
constexpr SoundName snd_buttons{"snd_buttons"};

// Where each weapon's symbol sits on the reels, in symbols.
constexpr double kReelOffset[kBonusWeapons] = {0, -4, -9, -7, -8};

// Rounds down rather than toward zero, so negative positions work too: -0.25 gives 0.75. The reel
// offsets make such positions possible.
double frac(double v) {
  return v - std::floor(v);
}

int symbol_at(double v) {
  return std::clamp(
      static_cast<int>(std::floor(kReelSymbols - frac(v / kReelSymbols) * kReelSymbols)), 0,
      kReelSymbols - 1);
}

}  // namespace

ReelWindow reel_window(double p) {
  // The lower symbol is the one a position earlier. At p = 1.25 the upper symbol is 4, the lower 5
  // and f is 0.25, so the window shows the bottom quarter of 4 above the top three quarters of 5.
  return {symbol_at(p), symbol_at(p - 1), frac(p)};
}

// ---- Set-up ----

void o_bonus_level::on_create() {
  GameState& s = g();
  // Filled in and read on level 0 only; the other levels leave before plant_map is looked at.
  BonusDraw variant;
  if (s.level == 0) {
    variant = draw_bonus_variant(s, [this](double n) { return rng().random(n); });
    s.timeleft_max = s.timeleft;  // the sand-glass measures the bonus game's own clock
    reel_weapon = variant.reel_weapon;
  }
  if (o_health_bar* bar = s.HEALTHBAR.get()) bar->setup_segments();
  s.heart = s.last_heart = s.last_heart2 = s.max_heart;
  if (OP* op = world().first<OP>()) op->fly_check_in(kBonusFirstFlyCheck);
  // Other levels need just the health bar, hearts and fly check above, so the entity goes before
  // any machine part is made.
  if (s.level != 0) {
    destroy();
    return;
  }
  depth = kBonusMachineDepth;
  set_up_machine();
  if (variant.plant_map) create_pvz_map(ctx());
}

void o_bonus_level::set_up_machine() {
  const GameState& s = g();
  for (int i = 0; i < kBonusDollars; ++i)
    world().create<o_machine_dollar>(
        view().x + view().w + kBonusDollarAhead + kBonusDollarSpacing * i,
        s.GROUND_Y + kBonusDollarBelowGround);
  // The reels travel the same distance in every game, apart from whole turns spent waiting.
  // Shifting all three starts by the weapon's offset therefore shifts where they land, and the
  // outcome is fixed before the player touches STOP.
  const double offset = kReelOffset[reel_weapon];
  a_num = offset + kReelStartA;
  b_num = offset + kReelStartB;
  c_num = offset + kReelStartC;
  stop_arany = stop_cel_arany = kStopStartShare;
  // Puts STOP level with the slot, converted from world to view coordinates because the button is
  // drawn and hit-tested in the view.
  if (const o_slot* slot = world().first<o_slot>()) stop_y = slot->y - view().y;
}

// ---- Each frame ----

void o_bonus_level::on_step() {
  ido += 1;
  if (ido >= kMachineDropFrom && ido <= kMachineDropUntil) {
    // The elastic drop and the wobble are added together. The wobble shrinks by a constant factor
    // each frame and is revived by the kicks from timeline() as the reels stop.
    y = move_easeOutElastic(static_cast<double>(ido - kMachineDropStart) / kMachineDropFrames) *
            kMachineDropHeight +
        std::sin(leng_ido) * leng_ampl;
    leng_ampl *= kMachineWobbleDecay;
    leng_ido += 2 * std::numbers::pi / kMachineWobblePeriod;
  }
  if (ido >= kMachineRiseFrom) y = ease(y, kMachineHidden, kMachineRiseEase);
  // Runs before the reels and the roll sound, so they see the clock after any rewind made here.
  timeline();
  roll_sound();
  level_x = ease(level_x, level_cel_x, kBonusBannerEase);
  move_reels();
  stop_arany = ease(stop_arany, stop_cel_arany, kStopEase);
  move_hint();
  // Comes last because begin_game() destroys this entity.
  if (ido == kBonusGameStart) begin_game();
}

void o_bonus_level::timeline() {
  const bool sound = sound_on(g());
  // Cases match exact clock values, so the clock has to advance one frame at a time; a skipped
  // value would lose its event.
  switch (ido) {
    case kBannerIn:
      level_cel_x = view().w / 2;
      if (sound) play_sound(ctx(), assets().get(snd_lvlselect_bonusstar2), kBonusSoundPriority);
      break;
    case kBannerOut:
      level_cel_x = -view().w;
      break;
    case kMachineIn:
      stop_cel_arany = kStopShownShare;
      if (sound) play_sound(ctx(), assets().get(snd_machinedown), kBonusSoundPriority);
      break;
    case kWaitEnd:
      // One turn of the reels is 18 frames: waiting here never changes where they stop.
      if (stopped == 1)
        stopped = 2;
      else if (stopped == 0)
        ido = kWaitStart;
      break;
    case kReelsStop:
      audio().stop(assets().get(snd_rollloop));
      if (sound) play_sound(ctx(), assets().get(snd_machine2ndhalf), kBonusSoundPriority);
      [[fallthrough]];  // the first reel's kick
    case kReelBKick:
    case kReelCKick:
      // Restarting the phase at 0 makes the sine begin at 0, so the kick swings the machine
      // without a sudden jump.
      leng_ido = 0;
      leng_ampl = kMachineKick;
      break;
    default:
      break;
  }
}

// The roll waits for the drop sound to finish. The countdown is set and reduced in the same step,
// so the next start comes exactly kRollRepeat steps later, and it runs with sound off as well.
void o_bonus_level::roll_sound() {
  if (ido >= kMachineDropFrom && ido <= kRollUntil && time_rollloop == 0 &&
      !audio().is_playing(assets().get(snd_machinedown))) {
    if (sound_on(g())) play_sound(ctx(), assets().get(snd_rollloop), kBonusSoundPriority);
    time_rollloop = kRollRepeat;
  }
  if (time_rollloop > 0) time_rollloop -= 1;
}

// Each reel turns a third of a symbol per frame until its counter runs, then stops elastically.
void o_bonus_level::move_reels() {
  // The counters start one frame after each reel's kick, in the order a, b, c. While a counter is
  // 0 its reel keeps full speed.
  if (ido >= kReelsStop + 1) a_num_time += 1;
  if (ido >= kReelBKick + 1) b_num_time += 1;
  if (ido >= kReelCKick + 1) c_num_time += 1;
  const auto step = [](int64_t counter) {
    // The curve sets the speed, not the position: as it nears 1 the reel slows to a halt, and
    // wherever it overshoots 1 the step is negative and the reel rolls back a little.
    return (1 - move_easeOutElastic(static_cast<double>(counter) / kReelStopFrames)) /
           kReelFramesPerSymbol;
  };
  a_num += step(a_num_time);
  b_num += step(b_num_time);
  c_num += step(c_num_time);
}

void o_bonus_level::move_hint() {
  GameState& s = g();
  if (!s.bonus_hand) {
    hand_alp = 0;
    return;
  }
  const double stop_x = stop_arany * view().w, centre = view().w / 2;
  // The hand fades in while STOP is near the centre and out once STOP has passed to the left.
  // While STOP is still approaching from the right, the opacity stays as it is.
  if (std::abs(stop_x - centre) <= kHandNearCentre)
    hand_alp = ease(hand_alp, 1, kHandEase);
  else if (stop_x < centre)
    hand_alp = ease(hand_alp, 0, kHandEase);
  if (hand_alp > kHandBobAbove) hand_time += 2 * std::numbers::pi / kHandBobPeriod;
  // Once STOP has left the view the hint is spent: the next bonus game goes without it.
  if (stop_x < -kStopHalfWidth) {
    // Clearing the flag makes later steps return early above, so the save is written once and not
    // on every remaining frame.
    s.bonus_hand = false;
    SaveAccess file(ctx());
    save_write_flag(file.store(), save::bonus_hand, false);
  }
}

void o_bonus_level::begin_game() {
  GameState& s = g();
  if (o_foreground* foreground = s.FOREGROUND.get()) {
    foreground->timer = true;
    foreground->sziv_beuszas_cel = 1;
  }
  // Set even when music is off, so the state still names the current track; only the playing
  // depends on the setting.
  s.music_snd = s.snd_music_theme_intro;
  if (music_on(s) && s.music_snd != kNoAsset && !audio().is_playing(s.music_snd))
    play_music(ctx(), s.music_snd, kBonusMusicPriority);
  // The menu's going lays out the course.
  if (o_menu* menu = world().first<o_menu>()) world().destroy(menu);
  if (s.fruit_ninja_map) create_fruit_foreground(ctx());
  destroy();
}

// ---- STOP ----

bool o_bonus_level::stop_hit() const {
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  return rect_contains_point(stop_arany * view().w - kStopAreaW / 2, stop_y - kStopAreaH / 2,
                             kStopAreaW, kStopAreaH, p.x, p.y);
}

void o_bonus_level::on_pointer_pressed() {
  if (stop_hit()) stop_im = true;
}

void o_bonus_level::on_pointer_released() {
  const bool marked = stop_im;
  // The mark is cleared on every release, so the button is drawn unpressed again even if the
  // pointer has slid off it.
  stop_im = false;
  if (!marked || !stop_hit() || stopped != 0) return;
  // This only records the request and sends STOP off to the side; timeline() lets the reels stop
  // at the end of the waiting loop.
  stopped = 1;
  stop_cel_arany = kStopGoneShare;
  if (sound_on(g())) play_sound(ctx(), assets().get(snd_buttons), kBonusSoundPriority);
}

// ---- Drawing, in view pixels, shifted with the tilt ----

void o_bonus_level::on_draw_screen() {
  const GameState& s = g();
  Draw& d = draw();
  const double sx = -kBonusMachineTiltDepth * s.doles_x;
  const double sy = -kBonusMachineTiltDepth * s.doles;
  const double cx = view().w / 2 + sx;
  // Drawing order matters: background, banner and reels come first, then the frame art over the
  // reels, with STOP and the hand on top.
  d.sprite(assets().get(s_bonus_menu_bg), 0, cx, y + sy, kMachineScale, kMachineScale);
  d.sprite(assets().get(s_bonus_level), 0, level_x + sx, kBonusBannerY + sy);
  const double top = y + sy - kReelTopAboveMachine;
  draw_reel(a_num, a_num_time, cx - kReelALeft, top);
  draw_reel(b_num, b_num_time, cx - kReelBLeft, top);
  draw_reel(c_num, c_num_time, cx + kReelCLeft, top);
  d.sprite(assets().get(s_bonus_ol), 0, cx, y + sy - kMachineFrameAbove, kMachineScale,
           kMachineScale);
  d.sprite(assets().get(s_machine_stop), stop_im ? 1 : 0, stop_arany * view().w + sx, stop_y + sy,
           kMachineScale, kMachineScale);
  // The hand comes down into place as it appears: at opacity 0.5 it is still half of kHandDrop
  // above its resting height.
  if (hand_alp > 0)
    d.sprite(
        assets().get(s_machine_hand), 0, cx,
        stop_y + sy - kHandAboveStop - (1 - hand_alp) * kHandDrop + kHandBob * std::sin(hand_time),
        kMachineScale, kMachineScale, 0, kWhite, hand_alp);
}

// The window shows parts of two symbols; blurred art while the reel still runs fast.
void o_bonus_level::draw_reel(double p, int64_t counter, double left, double top) const {
  const SpriteId art =
      assets().get(counter <= kReelBlurredUntil ? s_machine_reel_blur : s_machine_reel);
  if (art == kNoAsset) return;
  const ReelWindow w = reel_window(p);
  // Rows are cut to whole numbers. If a symbol had 100 rows and f were 0.25, the lower symbol's
  // first 75 rows would start 25 scaled rows down, with the upper symbol's last 25 rows above
  // them.
  const double lower_rows = std::floor((1 - w.f) * kReelSymbolRows);
  const double upper_rows = std::floor(w.f * kReelSymbolRows);
  Draw& d = draw();
  if (lower_rows > 0)
    d.sprite_part(art, w.lower, 0, 0, kReelSymbolCols, lower_rows, left,
                  top + w.f * kReelSymbolRows * kMachineScale, kMachineScale, kMachineScale);
  // At f = 0 the lower symbol fills the window and no upper rows remain, so an empty part is not
  // drawn.
  if (upper_rows > 0)
    d.sprite_part(art, w.upper, 0, kReelSymbolRows - upper_rows, kReelSymbolCols, upper_rows, left,
                  top, kMachineScale, kMachineScale);
}

}  // namespace pp
