/*
 * Sets a level up and then drives it frame by frame. on_create fills the shared game state, arms
 * the fly and frame-rate timers and creates the entities; set_theme has to run before
 * create_level_entities, which reads its flags. on_step scrolls, starts a defeat when the hearts
 * are gone, runs the clock and compares heart with two remembered copies to find hits and combos.
 * Combos feed back: their ticks are hit numbers that lower heart a frame later, and that loss
 * enters the same window. on_end_step eases the belt speed and refits the screen after a change of
 * size.
 */
#include "level/op.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "level/banners.h"
#include "level/defeat.h"
#include "level/flies.h"
#include "level/level_parts.h"
#include "level/o_foreground.h"
#include "level/o_gate.h"
#include "level/o_health_bar.h"
#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/pipes.h"
#include "level/tuning.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/calm.h"
#include "shell/handovers.h"
#include "shell/level_tables.h"
#include "shell/math_helpers.h"
#include "shell/op_music.h"
#include "shell/save_file.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "shell/tuning.h"

namespace pp {

namespace {

constexpr int kFlyTimer = 0;
constexpr int kFpsTimer = 2;

// Levels of the themes.
constexpr int64_t kEgyptLevel = 12;
constexpr int64_t kWheatLevel = 7;
constexpr int64_t kOceanLevel = 3;
constexpr int64_t kCastleLevel = 5;
constexpr int64_t kMinecraftLevel = 9;
constexpr int64_t kFruitLevel = 6;
constexpr int64_t kHullaLevel = 11;
constexpr int64_t kGardenLevel = 4;
constexpr int64_t kAbirdLevel = 2;
constexpr int64_t kRuinsLevel = 1;

constexpr SoundName snd_loose{"snd_loose"};
constexpr SoundName snd_loose_recordreached{"snd_loose_recordreached"};
constexpr SoundName snd_birdonfire{"snd_birdonfire"};

constexpr FontName FONT_21{"FONT_21"};
constexpr FontName FONT_21_bg{"FONT_21_bg"};
constexpr FontName FONT_large{"FONT_large"};
constexpr FontName FONT_medium{"FONT_medium"};
constexpr FontName FONT_lvl_select{"FONT_lvl_select"};
constexpr FontName FONT_lvl_select_small{"FONT_lvl_select_small"};
constexpr FontName FONT_starcount{"FONT_starcount"};
constexpr FontName FONT_bonus_level{"FONT_bonus_level"};

// The display size that a change is judged by (the window's on desktops); a 0 counts as 1.
ScreenSize display_size(const Device& device) {
  const DeviceFacts& facts = device.facts();
  ScreenSize s = mobile_system(facts) ? ScreenSize{facts.display_w, facts.display_h}
                                      : ScreenSize{device.window_w(), device.window_h()};
  return {std::max(s.w, 1), std::max(s.h, 1)};
}

}  // namespace

void appsurface_draw(Ctx& ctx) {
  ctx.loop->auto_present = true;
}

// The flag is stored inverted: celzas is 1 while nothing is aimed, and tilt_parallax uses 1 -
// celzas as the aiming factor. Without a controller in the world the call does nothing.
void set_aiming(World& world, bool aiming) {
  if (OP* op = world.first<OP>()) op->celzas = !aiming;
}

// ---- Level start ----

void OP::on_create() {
  GameState& s = g();
  SaveAccess file(ctx());  // the start's play count, written and read back: one access
  world().create<OP_music>();
  level_play_number_add(ctx(), s.level);
  s.start_level();
  fit_screen();
  performance_chance = tuning::kPerformanceChances;

  s.view_x = view().x;
  s.view_y = view().y;
  rng().randomize();
  if (ctx().haptics != nullptr) ctx().haptics->stop_all();
  if (!s.classic_mode && ctx().draw != nullptr) draw().release_unused_textures();
  set_theme();
  pipe_sprites(ctx());
  slot_sprites(ctx());
  send_event<"performance", "level_start">(ctx(), s.performance);
  if (s.level == 0) create_bigstar(ctx());
  if (s.classic_mode) create_classic_mode(ctx(), tuning::kClassicModeClock, false);
  create_level_entities();
  start_tilt();

  s.max_heart = get_max_heart(s, s.level);
  // Both remembered copies start equal to heart, so the first frame's hit_reaction and combo see
  // no loss and the level does not open with feathers or a combo.
  s.heart = s.last_heart = s.last_heart2 = s.max_heart;
  celzas = true;

  // The belt, lowered on tall views so that it stays at the bottom.
  double slot_y = s.GROUND_Y + tuning::kSlotBelowGround;
  if (view().h > tuning::kSlotTallView)
    slot_y += (view().h - tuning::kSlotTallBase) * tuning::kSlotTallShare;
  for (int i = 0; i < tuning::kSlots; ++i)
    create_slot(ctx(), tuning::kSlotSpacing * i + tuning::kSlotFirstX, slot_y);

  s.last_mouse_x = pointer().x;
  s.FONT_21 = assets().get(FONT_21);
  s.FONT_21_bg = assets().get(FONT_21_bg);
  s.FONT_large = assets().get(FONT_large);
  s.FONT_medium = assets().get(FONT_medium);
  s.FONT_lvl_select = assets().get(FONT_lvl_select);
  s.FONT_lvl_select_small = assets().get(FONT_lvl_select_small);
  s.FONT_starcount = assets().get(FONT_starcount);
  s.FONT_bonus_level = assets().get(FONT_bonus_level);

  txt_so_close = true;
  txt_half = true;
  s.shine_x = rng().random(view().w);

  // A result of -1 means no fly is due, so the timer stays unarmed, as it does on level 0. Once
  // armed, on_timer sets the following waits itself, without the extra frames added here.
  if (get_next_fly(s, rng(), s.level) != -1 && s.level > 0)
    set_timer(kFlyTimer, static_cast<int>(std::lround(get_next_fly(s, rng(), s.level))) +
                             tuning::kFlyTimerExtra);

  elapsed_time_fps = 0;
  // The baseline for the first measurement, so that it covers the frames since this point and not
  // the whole run time of the clock.
  last_time_fps = static_cast<double>(ctx().clock->micros());
  set_timer(kFpsTimer, tuning::kFpsWatchFrames);
  measure_number = 0;
  ronthat = true;
  cow_ido = 0;

  raise_quality_flags(s);

  ruvo_combo = 0;
  if (const o_ruvo* bird = s.RUVO.get()) {
    ruvo_last_smoke_x = bird->x;
    ruvo_last_smoke_y = bird->y;
  }
  ruvo_combo_window.fill(0);
  ruvo_combo_window_index = 0;
  combo_timer = 0;
  damage(s);
  if (s.level >= 0)
    send_event<"level_start", "level", "count">(ctx(), s.level, level_play_number(ctx(), s.level));
}

// Each flag is 1 on its level only; some themes bring a map entity of their own.
void OP::set_theme() {
  GameState& s = g();
  const int64_t level = s.level;
  s.egyipt = level == kEgyptLevel;
  s.buza_map = level == kWheatLevel;
  s.ocean = level == kOceanLevel;
  s.castle = level == kCastleLevel;
  if (s.castle) create_castle_map(ctx());
  s.minecraft = level == kMinecraftLevel;
  if (s.minecraft) create_minecraft_map(ctx());
  s.fruit_ninja_map = level == kFruitLevel;
  s.hulla = level == kHullaLevel;
  s.zombie_back = level == kGardenLevel;
  if (s.zombie_back) create_pvz_map(ctx());
  s.abird_map = s.pipe_ruins_in_map = level == kAbirdLevel;
  if (s.abird_map) create_abird_map(ctx());
}

// The bird, the HUD, the world and the buttons, in the order the level draws them when their
// depths are equal.
void OP::create_level_entities() {
  GameState& s = g();
  s.RUVO = world().create<o_ruvo>(s.RUVO_VIEW_X + tuning::kRuvoStartDx, tuning::kRuvoStartY);
  create_sky(ctx(), tuning::kBackgroundY);
  s.FOREGROUND = world().create<o_foreground>(0, 0);
  s.HEALTHBAR = world().create<o_health_bar>(0, 0);
  create_ground_layers(ctx());
  create_low_clouds(ctx(), tuning::kLowCloudsY);
  const double view_right = view().x + view().w;
  if (s.egyipt) create_pyramid(ctx(), view_right + tuning::kPyramidAheadX, tuning::kPyramidY);
  create_pause_button(ctx());
  create_options_button(ctx());
  create_slot_overlay(ctx());
  if (s.egyipt) create_egypt_box(ctx());
  if (s.level == kRuinsLevel && s.stat_ruvo > 1) {
    for (int i = 0; i < tuning::kRuinRow; ++i)
      world().create<o_pipe_ruins>(view().w * tuning::kRuinRowSpacing * i + tuning::kRuinsDx,
                                   s.GROUND_Y + tuning::kRuinsBelowGround);
  }
  create_options_panel(ctx());
  if (s.easter_dude) create_easter_dude(ctx());
  create_top_clouds(ctx(), tuning::kTopCloudsY, tuning::kRearCloudsY);
  world().create<o_szam>(0, 0);
}

// The level starts neutral at the angle the device is held.
void start_tilt_parallax(Ctx& ctx, TiltDrive t) {
  t.y_ios_szorzo = t.x_ios_szorzo = tilt_sign(ctx.device->facts());
  ctx.g->doles = tuning::kDolesAtLevelStart;
  // The present reading, clamped, becomes the neutral angle that run_tilt_parallax subtracts from
  // the measured one. It uses the phone gain on tablets too.
  const double a = std::clamp(-t.y_ios_szorzo * ctx.input->tilt_z * tuning::kTiltGainPhone,
                              -tuning::kTiltMaxReading, tuning::kTiltMaxReading);
  t.doles_offset_2 = tilt_angle(a);
  t.doles_szog = 0;
  t.doles_y = 0;
  t.y_arany = tuning::kYArany;
}

void OP::start_tilt() {
  start_tilt_parallax(ctx(), tilt());
  plant_offset = 0;
  bomb_offset = 0;
  ruvo_piros_villanas = 0;
}

// ---- Each frame ----

void OP::on_step() {
  GameState& s = g();
  // The absolute value lets a caller set a negative shake. The cap comes before the easing, so a
  // huge value still starts from kShakeMax, and below kShakeRest the remainder is left alone.
  s.kamera_shake_dist = std::min(std::abs(s.kamera_shake_dist), tuning::kShakeMax);
  if (s.kamera_shake_dist > tuning::kShakeRest)
    s.kamera_shake_dist -= s.kamera_shake_dist / tuning::kShakeEase;

  s.frame_number += 1;
  s.view_x += s.classic_mode ? tuning::kScrollSpeedClassic : tuning::kScrollSpeed;

  // A kill in the clock's last moments is no win: the level runs out instead.
  if (s.heart <= 0 && std::max(0.0, s.timeleft) > tuning::kDefeatMinClock &&
      !world().exists<o_ruvo_rotate>() && !level_select_open(world())) {
    if (const o_ruvo* bird = s.RUVO.get()) world().create<o_ruvo_rotate>(bird->x, bird->y);
  }

  if (!s.classic_mode && !main_menu_up(world()) && !tutorial_running(world())) run_clock();

  s.flash_alpha -= s.flash_alpha / tuning::kFlashEase;
  tilt_parallax();
  hit_reaction();

  s.shine_x -= tuning::kShineSpeed;
  if (s.shine_x > view().w) s.shine_x = 0;
  if (s.shine_x < 0) s.shine_x = view().w;

  // These run after the clock and after the defeat check, so a loss of hearts seen there in this
  // frame still gets its reaction, text and combo entry here.
  half_health_texts();
  cows();
  combo();

  if (!main_menu_up(world()) && !tutorial_running(world())) s.ruvo_time_all_combo += 1;
  s.fly_warning_ido += 1;
}

void OP::run_clock() {
  GameState& s = g();
  if (s.timeleft > tuning::kClockEnd) {
    const double clock = std::max(0.0, s.timeleft);
    // Rising above the warning limit, as after a time bonus, arms the warning again. The flag is
    // needed besides the is_playing tests because a sound shorter than the remaining time would
    // otherwise start over when it ends.
    if (clock > tuning::kLowTimeWarning) low_time_warned_ = false;
    const SoundId loose = assets().get(snd_loose), record = assets().get(snd_loose_recordreached);
    if (sound_on(s) && clock <= tuning::kLowTimeWarning && !low_time_warned_ &&
        !audio().is_playing(loose) && !audio().is_playing(record) &&
        !world().exists<o_ruvo_rotate>()) {
      low_time_warned_ = true;
      // The gains are restored before playback, with no fade, while the music is faded out over
      // kMusicFadeOutMs. Both music slots are handled because either the intro or the main theme
      // may be sounding, and an empty slot is skipped.
      audio().set_gain(loose, s.snd_loose_volume, 0);
      audio().set_gain(record, s.snd_loose_volume, 0);
      play_sound(ctx(), loose, tuning::kLowTimeSoundPriority);
      for (const SoundId music : {s.snd_music_theme_intro, s.snd_music_theme})
        if (music != kNoAsset) audio().set_gain(music, 0, tuning::kMusicFadeOutMs);
    }
    // The clock stands still during a defeat. timeleft and time_used_in_level move by the same
    // amount, so a change to one step must be made to the other.
    if (!world().exists<o_ruvo_rotate>()) {
      s.timeleft -= tuning::kFrameSeconds;
      s.time_used_in_level += tuning::kFrameSeconds;
    }
    return;
  }
  // Time is out; on levels 1 to 12 the screen has faded to black meanwhile.
  if (sound_on(s)) {
    for (const SoundId music : {s.snd_music_theme_intro, s.snd_music_theme})
      if (music != kNoAsset) audio().stop(music);
  }
  if (s.level != 0) {
    open_lose_menu(ctx());
  } else {
    start_bonus_level_loss(ctx());
  }
}

void run_tilt_parallax(Ctx& ctx, TiltDrive t, double extra_angle) {
  GameState& s = *ctx.g;
  const InputState& in = *ctx.input;
  const double gain = s.tablet ? tuning::kTiltGainTablet : tuning::kTiltGainPhone;
  // Moves doles_y a fixed fraction of the remaining distance towards the reading each frame, which
  // smooths sensor jitter. A result at or beyond 1 or -1 is replaced by kTiltMaxReading with the
  // same sign before tilt_angle converts it.
  t.doles_y += (-t.y_ios_szorzo * in.tilt_z * gain - t.doles_y) / tuning::kTiltEase;
  if (t.doles_y >= 1) t.doles_y = tuning::kTiltMaxReading;
  if (t.doles_y <= -1) t.doles_y = -tuning::kTiltMaxReading;
  t.doles_szog = tilt_angle(t.doles_y);
  // With parallax off the device's angle and its neutral both drop out, but extra_angle still
  // counts in the target below, so aiming and plant shooters go on tilting the scene.
  if (!s.parallax) {
    t.doles_szog = 0;
    t.doles_offset_2 = 0;
  }
  const double target = t.y_arany * degrees_sin(t.doles_szog - t.doles_offset_2 +
                                                tuning::kDolesRestAngle + extra_angle);
  s.doles += (target - s.doles) / tuning::kDolesEase;
  // The neutral angle drifts towards the angle held now, so a tilt that is kept up slowly fades
  // and the new posture becomes the rest position. It moves after the target is computed, so this
  // frame still uses the old neutral.
  t.doles_offset_2 += (t.doles_szog - t.doles_offset_2) / tuning::kNeutralEase;

  double x = t.x_ios_szorzo * in.tilt_x;
  // In landscape the sideways reading comes from the other axis, and the sign of tilt_x tells
  // which way round the device is turned. This replaces the value made with x_ios_szorzo above.
  if (s.landscape) x = in.tilt_x < 0 ? in.tilt_y : -in.tilt_y;
  s.doles_x += ((s.classic_mode ? x : -x) - s.doles_x) / tuning::kTiltEase;
  if (!s.parallax) s.doles_x = 0;
}

void OP::tilt_parallax() {
  GameState& s = g();
  // While aiming, the higher the finger above the ground line, the more the scene tilts.
  const double pointer_y = pointer().y;
  // With a weapon in hand and the pointer halfway up from the ground line, so pointer_y / GROUND_Y
  // is 0.5, this gives half of kAimTiltMax. At or below the line the min holds it at 0, and when
  // nothing is aimed the first factor makes it 0.
  const double aim =
      (1.0 - celzas) * (1 - std::min(1.0, pointer_y / s.GROUND_Y)) * tuning::kAimTiltMax;
  // Both offsets ease towards their targets, so letting go of a weapon or losing the plant brings
  // the scene back gradually instead of with a jump.
  bomb_offset += (aim - bomb_offset) / tuning::kTiltEase;
  plant_offset +=
      ((s.plant_active ? tuning::kPlantTilt : 0) - plant_offset) / tuning::kPlantTiltEase;
  run_tilt_parallax(ctx(), tilt(), bomb_offset + plant_offset);
}

void OP::hit_reaction() {
  GameState& s = g();
  o_ruvo* bird = s.RUVO.get();
  // last_heart belongs to this method alone and is updated at its end; combo keeps last_heart2 for
  // the same comparison. Sharing one copy would hide the loss from whichever method ran second.
  if (s.heart < s.last_heart && bird != nullptr) {
    const int feathers =
        tuning::kFeathersMin + static_cast<int>(std::floor(rng().random(tuning::kFeathersSpread)));
    for (int i = 0; i < feathers; ++i) world().create<o_ruvo_feather>(bird->x, bird->y);
    ruvo_piros_villanas = tuning::kRedTintFrames;
    bird->scared = tuning::kScaredFrames;
  }
  // The counter is set above before it is tested, so the red starts in the frame of the hit and
  // lasts kRedTintFrames frames; another hit starts it afresh. Outside the tint the bird is set to
  // white each frame, so a colour given to it elsewhere does not last.
  if (ruvo_piros_villanas > 0) {
    if (bird != nullptr) bird->col = Color{255, 0, 0};
    ruvo_piros_villanas -= 1;
  } else {
    if (bird != nullptr) bird->col = kWhite;
    ruvo_piros_villanas = 0;
  }
  s.last_heart = s.heart;
}

// Once per level each; both can come in one frame.
void OP::half_health_texts() {
  const GameState& s = g();
  // A maximum of 0 gives a share of 0 and avoids the division.
  const double share = s.max_heart > 0 ? s.heart / s.max_heart : 0;
  if (share < tuning::kHalfTextShare && s.max_heart >= tuning::kHalfTextMinHearts && txt_half) {
    txt_half = false;
    if (auto text = world().create<o_half_text>(0, 0)) text->im = 0;
  }
  if (share < tuning::kSoCloseTextShare && txt_so_close) {
    txt_so_close = false;
    if (auto text = world().create<o_half_text>(0, 0)) text->im = 1;
  }
}

void OP::cows() {
  const GameState& s = g();
  if (!s.buza_map || main_menu_up(world())) return;
  cow_ido += 1;
  // The chance is rolled only on multiples of kCowEvery, because the first test cuts the second
  // short. The counter stands still while the main menu is up.
  if (cow_ido % tuning::kCowEvery != 0 || rng().random(100) >= tuning::kCowChance) return;
  const double cow_x =
      view().x + view().w + tuning::kCowAheadX + rng().random(tuning::kCowAheadSpread);
  const double cow_y =
      s.GROUND_Y - tuning::kCowAboveGround + std::floor(rng().random(tuning::kCowHeightSpread));
  create_cow(ctx(), cow_x, cow_y);
}

// A combo is a burst of damage: 0.3 hearts or more lost within 60 frames.
void OP::combo() {
  GameState& s = g();
  // The window is a ring: with 60 slots, index 60 lands on slot 0 again and overwrites the loss of
  // 60 frames ago. A frame without damage must therefore still write its 0, or old losses would
  // stay in the sum.
  const auto slot = static_cast<size_t>(ruvo_combo_window_index % kComboWindowFrames);
  // Healing counts as 0 and not as a negative loss, so hearts gained do not cancel damage taken
  // earlier in the window.
  ruvo_combo_window[slot] = std::max(s.last_heart2 - s.heart, 0.0);
  ruvo_combo_window_index += 1;
  s.last_heart2 = s.heart;

  const double lost = std::accumulate(ruvo_combo_window.begin(), ruvo_combo_window.end(), 0.0);
  // A running combo is judged by its own threshold, which decides whether it is prolonged.
  const double threshold = ruvo_combo > 0 ? tuning::kComboExtendThreshold : tuning::kComboThreshold;
  // Hearts are sums of tenths and hundredths: forgive the last bits of the subtraction.
  constexpr double kRounding = 1e-9;
  const o_ruvo* bird = s.RUVO.get();
  if (lost + kRounding >= threshold) {
    // Reaching the threshold sets the remaining frames back to kComboFrames, without adding to
    // them. The text, the sound and the combo count come only when few or no frames are left, so
    // steady damage does not announce itself again and again.
    if (ruvo_combo <= tuning::kComboAnnounceBelow) {
      if (bird != nullptr) {
        // The trail's start is moved to the bird, or lay_smoke_trail would draw puffs all the way
        // from where the previous combo ended.
        ruvo_last_smoke_x = bird->x;
        ruvo_last_smoke_y = bird->y;
        if (!classic_mode_running(world()))
          world().create<o_ruvo_combo>(bird->x + tuning::kComboTextDx,
                                       bird->y + tuning::kComboTextDy);
      }
      s.ruvo_number_combo += 1;
      play_sound(ctx(), assets().get(snd_birdonfire), tuning::kComboSoundPriority);
    }
    ruvo_combo = tuning::kComboFrames;
  }

  combo_timer += 1;
  if (ruvo_combo <= 0) return;
  lay_smoke_trail();
  if (o_health_bar* bar = s.HEALTHBAR.get()) bar->hit_alp = 1;
  // combo_timer also runs between combos, so the first tick comes at the next matching count and
  // not a fixed time after the combo begins.
  if (combo_timer % tuning::kComboTickEvery == 1 && bird != nullptr) {
    // The result is tested because a hit number destroys itself on creation during a defeat or in
    // classic mode. number has to be set here at once, since the timer subtracts it one frame
    // later.
    if (auto tick = world().create<o_szam_sebzes>(bird->x, bird->y)) {
      tick->number = s.damage_combo;
      tick->combo = true;
    }
  }
  ruvo_combo -= 1;
  s.ruvo_time_in_combo += 1;
}

// Puffs every 30 pixels back to the last one, just behind the bird's tail; those of a fresh
// combo start young, those of a dying one old.
void OP::lay_smoke_trail() {
  const o_ruvo* bird = g().RUVO.get();
  if (bird == nullptr) return;
  const double dx = ruvo_last_smoke_x - bird->x, dy = ruvo_last_smoke_y - bird->y;
  const double dist = std::hypot(dx, dy);
  // A shorter move leaves the last point unchanged, so slow flight adds up over several frames
  // until a puff is due.
  if (dist <= tuning::kSmokeSpacing) return;
  const double tail_x = bird->x - tuning::kSmokeBehind * degrees_cos(bird->image_angle);
  // Screen y grows downwards, so the sine is added where the cosine is subtracted; together they
  // give a point behind the bird along its angle.
  const double tail_y = bird->y + tuning::kSmokeBehind * degrees_sin(bird->image_angle);
  // A gap of 95 pixels at a spacing of 30 gives 3 puffs, at 0, 30 and 60 pixels from the tail
  // towards the old point. The early return above keeps dist above the spacing, so the division by
  // dist below cannot meet a zero.
  const int puffs = static_cast<int>(std::floor(dist / tuning::kSmokeSpacing));
  // Many frames left make this 0; as the combo runs out it rises towards kSmokeOldest. Adding i
  // makes puffs farther back older, and the min below holds im to the oldest image.
  const double age = std::max(0.0, tuning::kSmokeOldest - ruvo_combo * tuning::kSmokeAgePerFrame);
  for (int i = 0; i < puffs; ++i) {
    const double along = tuning::kSmokeSpacing * i / dist;
    if (auto puff = world().create<o_ruvo_smoke>(tail_x + dx * along, tail_y + dy * along))
      puff->im = std::floor(std::min(tuning::kSmokeOldest, i + age));
  }
  ruvo_last_smoke_x = bird->x;
  ruvo_last_smoke_y = bird->y;
}

// ---- Timers ----

void OP::on_timer(int n) {
  if (n == kFpsTimer) watch_frame_rate();
  if (n != kFlyTimer) return;
  const GameState& s = g();
  const double next = get_next_fly(s, rng(), s.level);
  // Returning without setting the timer ends the chain of flies until fly_check_in starts it
  // again.
  if (next == -1) return;
  // The timer is set again before the checks, so a fly held back by a menu or a defeat is skipped
  // and later ones still come on schedule.
  set_timer(kFlyTimer, static_cast<int>(std::lround(next)));
  if (!main_menu_up(world()) && !world().exists<o_ruvo_rotate>() && !level_select_open(world()) &&
      !s.classic_mode)
    launch_fly();
}

void OP::fly_check_in(int frames) {
  set_timer(kFlyTimer, frames);
}

// From the gate nearest to the middle of the view's right edge.
void OP::launch_fly() {
  const o_gate* gate = world().nearest<o_gate>(view().x + view().w, view().y + view().h / 2);
  if (gate != nullptr) create_fly(ctx(), gate->x + tuning::kFlyAheadOfGate, gate->y);
}

// A level lowers the quality at most once, after four slow judgements.
void OP::watch_frame_rate() {
  GameState& s = g();
  // Time in the menus does not count towards kFpsJudgeAfter, but the clock is still read below, so
  // the next measurement covers just its own interval.
  if (!main_menu_up(world()) && !level_select_open(world())) measure_number += 1;
  const auto now = static_cast<double>(ctx().clock->micros());
  elapsed_time_fps = now - last_time_fps;
  last_time_fps = now;
  const double fps =
      elapsed_time_fps > 0 ? std::round(1000000 / elapsed_time_fps * tuning::kFpsWatchFrames) : -1;
  if (fps < tuning::kSlowFps && ronthat && measure_number > tuning::kFpsJudgeAfter) {
    if (performance_chance > 0) {
      performance_chance -= 1;
      // Each forgiven judgement sets the count back, so further measurements must pass before the
      // next one. Clearing ronthat below ends the judging for this level; a higher performance
      // value means lower quality.
      measure_number = tuning::kFpsRetryFrom;
    } else {
      ronthat = false;
      s.performance = std::min(s.performance + 1, tuning::kPerformanceMax);
      send_event<"performance", "corrected_down_to">(ctx(), s.performance);
    }
  }
  set_timer(kFpsTimer, tuning::kFpsWatchFrames);
}

// ---- End of frame ----

void OP::on_end_step() {
  GameState& s = g();
  const InputState& in = input();
  s.last_mouse_x = pointer().x;
  if (s.pipepass > 0) s.pipepass -= 1;
  if (in.key_went_down(Key::back) || in.key_went_down(Key::p)) open_pause_menu(ctx());
  if (in.os_paused && !level_select_open(world())) open_pause_menu(ctx());
  // The belt speed returns to normal by itself, except while something is changing it on purpose;
  // easing then would pull against that change.
  if (!belt_speed_changing(world()))
    s.slot_speed += (tuning::kSlotSpeed - s.slot_speed) / tuning::kBeltEase;
  const ScreenSize now = display_size(*ctx().device);
  if (now.w != display_width || now.h != display_height) fit_screen();
}

// Frames around a change of size are not judged by the frame-rate watch.
void OP::fit_screen() {
  // Storing the size just fitted is what stops on_end_step from calling this again on the next
  // frame.
  resize(ctx());
  measure_number = 0;
  const ScreenSize now = display_size(*ctx().device);
  display_width = now.w;
  display_height = now.h;
}

void OP::on_draw_screen() {
  appsurface_draw(ctx());
}

// ---- Debug keys ----

void OP::on_key_held(Key key) {
  GameState& s = g();
  switch (key) {
    case Key::a:
      s.timeleft -= tuning::kDebugClockStep;
      break;
    case Key::up:
      s.doles += tuning::kDebugTiltStep;
      break;
    case Key::down:
      s.doles -= tuning::kDebugTiltStep;
      break;
    case Key::space:
      s.doles = s.doles_x = 0;
      break;
    default:
      break;
  }
}

// Debug keys, and the calm setting's key (the one player's key among them).
void OP::on_key_pressed(Key key) {
  GameState& s = g();
  // Handled ahead of the switch because it is a setting for players and must keep working apart
  // from the debug keys.
  if (key == kCalmKey) {
    set_calm(ctx(), !s.calm);
    return;
  }
  switch (key) {
    case Key::s:
      s.timeleft = tuning::kDebugShortClock;
      break;
    case Key::r:
      world().restart_game();
      break;
    case Key::l:
      ask_for_level();
      break;
    case Key::d:
      s.heart = 0;
      // Starts no defeat by itself: the next on_step finds no hearts left and applies its usual
      // conditions, and the sudden loss also sets off the hit reaction.
      break;
    case Key::c:
      create_classic_mode(ctx(), 0, true);
      break;
    case Key::b:
      launch_fly();
      break;
    default:
      break;
  }
}

// The chosen level's intro at once, with its own clock, as the map's play button does; a
// retry after a loss plays it again.
void OP::ask_for_level() {
  GameState& s = g();
  const double answer = ctx().messages->prompt_number("level?", 1);
  s.splash_time = 1;
  // An answer that is not a finite number falls back to level 1; others are rounded, so 2.6 opens
  // level 3. The clock lookup below takes the level less one.
  s.level = std::isfinite(answer) ? std::llround(answer) : 1;
  s.temp_actual_level = s.level;
  s.timeleft = get_timeleft(s.level - 1);
  s.timeleft_max = s.timeleft;
  s.menu_autostart = 1000;
  world().restart_room();
  // The rest of this frame must not run the old level's clock on the new level's state.
  destroy();
}

}  // namespace pp
