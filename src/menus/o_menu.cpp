/*
 * Runs the title and the intro that leads from it into a level. eltolas_y tells the two apart: at
 * 0 the title waits for the start button, the back key or the classic gesture; above 0 the intro
 * clock ido runs and run_timeline() fires its events. Those set targets and create helpers, while
 * the easing in on_step() does the moving. When the clock is through and no tutorial or bonus
 * setup is running, begin_level() releases the level and destroys the menu, and on_destroy()
 * creates the pipes.
 */
#include "menus/o_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "level/o_foreground.h"
#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "menus/o_menu_effect.h"
#include "menus/o_menu_tutorial_btn.h"
#include "menus/o_music_start.h"
#include "menus/o_temp_continue_from_menu.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "shell/screen.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/level_tables.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_menu_logo{"s_menu_logo"};
constexpr SpriteName s_menu_start{"s_menu_start"};
constexpr SpriteName s_menu_start_flash{"s_menu_start_flash"};
constexpr SpriteName s_menu_level{"s_menu_level"};
constexpr SpriteName s_menu_ready{"s_menu_ready"};
constexpr SpriteName s_menu_steady{"s_menu_steady"};
constexpr SpriteName s_menu_zedidiz{"s_menu_zedidiz"};
constexpr FontName FONT_medium{"FONT_medium"};
constexpr SoundName snd_birdsing{"snd_birdsing"};
constexpr SoundName snd_countdown{"snd_countdown"};
constexpr SoundName snd_startbutton{"snd_startbutton"};
constexpr SoundName snd_buttons{"snd_buttons"};
constexpr SoundName snd_theme_tutorial_intro{"snd_theme_tutorial_intro"};
constexpr SoundName snd_theme_tutorial{"snd_theme_tutorial"};

// Every tutorial: its flag, the save key of the flag, the level it runs on and where it starts.
struct ScheduledTutorial {
  // Flags and levels are pointers to members, so one table can read and set them in whichever
  // GameState it is given.
  bool GameState::*flag;
  const SaveKey* save_key;
  int64_t GameState::*level;
  std::string_view controller;
  void (*create)(Ctx&);
};

// The intro creates due tutorials in this order. The size has to match the number of rows: a spare
// row would hold null pointers, which due() and on_create() follow.
constexpr std::array<ScheduledTutorial, 8> kTutorials = {{
    {&GameState::tut_rock, &save::tutorial_rock, &GameState::tut_rock_level,
     "o_tutorial_stone_bomb", create_tutorial_stone_bomb},
    {&GameState::tut_fly, &save::tutorial_fly, &GameState::tut_fly_level, "o_tutorial_fly",
     create_tutorial_fly},
    {&GameState::tut_abird, &save::tutorial_abird, &GameState::tut_abird_level, "o_tutorial_abird",
     create_tutorial_abird},
    {&GameState::tut_abird2, &save::tutorial_abird2, &GameState::tut_abird2_level,
     "o_tutorial_abird", create_tutorial_abird},
    {&GameState::tut_plants, &save::tutorial_plants, &GameState::tut_plants_level,
     "o_tutorial_plants", create_tutorial_plants},
    {&GameState::tut_tomato, &save::tutorial_tomato, &GameState::tut_tomato_level,
     "o_tutorial_tomato", create_tutorial_tomato},
    {&GameState::tut_fruit, &save::tutorial_fruit, &GameState::tut_fruit_level, "o_tutorial_fruit",
     create_tutorial_fruit},
    {&GameState::tut_tnt, &save::tutorial_tnt, &GameState::tut_tnt_level, "o_tutorial_tnt",
     create_tutorial_tnt},
}};

// The second slingshot tutorial is only for the A/B group that has it; the other group would
// otherwise meet it at every start of its level, its flag never being the one cleared.
bool due(const ScheduledTutorial& t, const GameState& g) {
  if (t.flag == &GameState::tut_abird2 && !g.dobule_abird_tut) return false;
  // A set flag means the tutorial is still to come. With tut_fly set and tut_fly_level at 7 it is
  // due at level 7 and at no other.
  return g.*t.flag && g.*t.level == g.level;
}

}  // namespace

// The level and its time belong together: get_timeleft() takes an index from 0, so level 1 uses 0.
// menu_autostart 0 makes the next menu stay on the title.
void reset_for_title(GameState& s) {
  s.classic_mode = false;
  s.splash_time = 1;
  s.level = 1;
  s.timeleft = get_timeleft(0);
  s.menu_autostart = 0;
}

// Uses the same table and test as the intro, so the answer matches what run_timeline() would
// create for this state. The names are views of string literals and stay valid.
std::vector<std::string_view> due_tutorials(const GameState& g) {
  std::vector<std::string_view> out;
  for (const ScheduledTutorial& t : kTutorials)
    if (due(t, g)) out.push_back(t.controller);
  return out;
}

// ---- Creation and destruction ----

void o_menu::on_create() {
  GameState& s = g();
  depth = kMenuDepth;
  s.music_snd = kNoAsset;
  // The view position at creation is kept, because hold_bird_and_view() writes it back each frame.
  cam_x = s.view_x;
  if (o_ruvo* bird = s.RUVO.get()) {
    madar_x = bird->x;
    bird->cel_y = s.GROUND_Y - kMenuBirdAboveGround;
  }
  ido = kMenuClockStart;
  last_time = static_cast<double>(ctx().clock->micros());

  // menu_autostart carries the choice across the room restart. Any value above 0 also becomes the
  // first eltolas_y and so starts the intro at once.
  from_lvl_select = s.menu_autostart == kMenuAutostart;
  eltolas_y = static_cast<double>(s.menu_autostart);

  if (auto button = world().create<o_menu_tutorial_btn>()) button->owner = handle();
  // Just a visit to the title reads the tutorial flags from the save file. An intro started at
  // once keeps the flags in memory, so a tutorial cleared there does not return with a retry.
  if (eltolas_y == 0) {
    world().create<o_menu_effect>();
    SaveAccess file(ctx());
    for (const ScheduledTutorial& t : kTutorials)
      s.*t.flag = save_read_flag(file.store(), *t.save_key);
  }
  // One flag is enough, whatever level it belongs to; the level's music then waits for
  // begin_level().
  tutorial_now = std::any_of(kTutorials.begin(), kTutorials.end(),
                             [&](const ScheduledTutorial& t) { return s.*t.flag; });

  // With classic_mode on, on_destroy() skips the pipes, so this early end leaves the course to the
  // classic controller.
  if (s.classic_mode) {
    destroy();
    return;
  }
  starcount = get_number_of_stars(ctx());
  s.item_time = 0;
}

void o_menu::on_destroy() {
  GameState& s = g();
  if (!s.classic_mode) {
    // The two tutorials that set these flags, and an open level select, keep the menu from adding
    // pipes of its own.
    if (!tut_tnt_pipes && !tut_abird_pipes && !level_select_open(world())) create_pipes(ctx());
    // The time is counted in frames at 30 a second: 100 frames are reported as 3 seconds. Very
    // short times are not sent.
    const auto seconds = static_cast<int64_t>(std::lround(tutorial_analitics_time / 30.0));
    if (seconds > kTutorialTimeMinSeconds)
      send_event<"tutorial_time", "level", "time">(ctx(), s.level, seconds);
  }
  // on_step() changes this divisor with the frame rate; it goes back to 1 when the menu ends.
  s.ido_oszto = 1;
}

// ---- Input ----

// A phone's back button quits at once. On a desktop Escape is pressed for many things, so
// the first one asks and only a second one, while the question shows, quits.
void o_menu::on_key_pressed(Key key) {
  // During the intro the key does nothing here; quitting belongs to the resting title.
  if (key != Key::back || eltolas_y != 0) return;
  if (mobile_system(ctx().device->facts()) || quit_asked > 0) {
    world().quit();
    return;
  }
  // on_step() counts this down, and a second press counts as the answer while it is above 0.
  quit_asked = kQuitConfirmFrames;
  ctx().messages->show(kQuitQuestion, false);
}

bool o_menu::start_button_hit() const {
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  const double cx = view().w / 2;
  // The ground height is a world position, so view().y comes off to compare it with the pointer in
  // screen pixels. x needs no such step, being half of the view's width.
  const double cy = g().GROUND_Y + kStartButtonBelowGround - view().y;
  return rect_contains_point(cx - kStartButtonW / 2, cy - kStartButtonH / 2, kStartButtonW,
                             kStartButtonH, p.x, p.y);
}

void o_menu::on_pointer_pressed() {
  if (start_button_hit() && !options_panel_open(world())) btn = true;
}

void o_menu::on_pointer_released() {
  const bool was_pressed = btn;
  // Cleared before the tests below, so a release that leads nowhere still lets the button up.
  btn = false;
  // leaving() stops a second tap during the fade; it would create another fade and count another
  // game.
  if (!was_pressed || !start_button_hit() || from_lvl_select || leaving()) return;
  if (splash_showing(world()) || tutorial_running(world())) return;

  SaveAccess file(ctx());  // the star count and the games counted: one read, one write-back
  if (get_number_of_stars(ctx()) == 0) {
    // A new player goes straight into level 1 with the rock tutorial.
    if (eltolas_y == 0) {
      fade_rays();
      play_sound(ctx(), assets().get(snd_startbutton), kMenuButtonPriority);
    }
    // The rock tutorial comes by its saved flag: one left half-way does not come back.
    start_new_game();
  } else {
    play_sound(ctx(), assets().get(snd_buttons), kMenuButtonPriority);
    // Without to_level_intro set, unlike in start_new_game(), which is what tells the two ways on
    // apart.
    world().create<o_temp_continue_from_menu>();
  }
  if (const SoundId song = assets().get(snd_birdsing); song != kNoAsset)
    audio().set_gain(song, 0, kBirdsingStartFadeMs);
  send_event(ctx(), "start button");
  // Reached on both paths, so a game is counted for new and returning players alike.
  count_game_started(file.store());
}

// ---- What the buttons share ----

void o_menu::start_new_game() {
  g().level = 1;
  // create() may give nothing back, and then there is no fade to mark.
  if (auto fade = world().create<o_temp_continue_from_menu>()) fade->to_level_intro = true;
}

// The caller passes the store it already has open. The saved number is the base, and the copy in
// the game state is set to the same value.
void o_menu::count_game_started(SaveStore& store) {
  const int64_t games = save_read_count(store, save::number_of_jatek) + 1;
  save_write_count(store, save::number_of_jatek, games);
  g().jatek_number = games;
}

void o_menu::fade_rays() {
  world().each<o_menu_effect>([](o_menu_effect& rays) { rays.fading = true; });
}

bool o_menu::leaving() const {
  return world().exists<o_temp_continue_from_menu>();
}

// ---- Each frame ----

void o_menu::on_step() {
  GameState& s = g();
  if (quit_asked > 0) --quit_asked;

  // How many frames fit into a thirtieth of a second of real time, at least 1. A frame that
  // took no measurable time counts as an ordinary one.
  const auto now = static_cast<double>(ctx().clock->micros());
  elapsed_time = now - last_time;
  last_time = now;
  // At 60 frames a second about 16667 microseconds pass, which gives 2, and the intro clock moves
  // by 0.5 per frame. At 20 frames a second the quotient is about 0.67 and is raised to 1.
  s.ido_oszto = elapsed_time > 0 ? std::max(1.0, kFrameMicros / elapsed_time) : 1.0;
  s.item_time += kMenuItemTimeStep;

  hold_bird_and_view();
  ease_words_and_plate();

  const bool splash = splash_showing(world());
  const SoundId song = assets().get(snd_birdsing);
  if (eltolas_y == 0 && !splash && !s.classic_mode && s.level == 1 && song != kNoAsset &&
      !audio().is_playing(song))
    play_music(ctx(), song, kBirdsingPriority);

  // Each visit to the menu starts from the normal mix.
  if (!sounds_reset_) {
    // The flag belongs to this menu object, so the reset happens once for each menu created.
    sounds_reset_ = true;
    audio().stop_all();
    sounds(ctx());
  }

  // The intro clock counts one unit per thirtieth of a second, at most one per frame.
  if (eltolas_y > 0 && !splash) {
    // The shift grows by an amount proportional to the clock, so the logo and the button speed up
    // as they leave. It is added before the clock moves on.
    eltolas_y += kMenuIntroSpeed * ido;
    ido += 1 / s.ido_oszto;
  }
  // Rounding makes the clock pass each tick once: 4.5 runs tick 5, and 5.0 then finds it done. The
  // loop catches up tick by tick, so no event is skipped or repeated.
  const auto clock = static_cast<int>(std::lround(ido));
  while (timeline_done_ < clock) run_timeline(++timeline_done_);

  // Read after the timeline has run, as it may have started a bonus setup or a tutorial in this
  // very frame.
  const bool bonus_setup = bonus_setup_running(world());
  if (bonus_setup) {
    // Value and target are set together, so the words and the plate vanish at once and do not
    // slide away.
    ready_x = ready_x_cel = steady_x = steady_x_cel = zedidiz_x = zedidiz_x_cel = kMenuWordHidden;
    level_y = level_y_cel = kMenuPlateHidden;
  }
  const bool tutorial = tutorial_running(world());
  if (tutorial) {
    tutorial_analitics_time += 1;
    // Stays set after the tutorial ends, so the bird is not put back at its starting place.
    tut_start = true;
  }
  if (eltolas_y > 0 || tutorial)
    starcount_y += (kMenuStarcountGone - starcount_y) / kMenuStarcountEase;

  flash_start_button();
  watch_classic_gesture();
  keep_tutorial_theme();

  // The clock runs on while a tutorial or bonus setup holds the level back, hence the test for at
  // least kIntroEnd and not for equality.
  if (clock >= kIntroEnd && !tutorial && !bonus_setup) begin_level();
}

void o_menu::hold_bird_and_view() {
  // Half of what the view is wider than the layout: a view of 800 with a layout of 640 moves the
  // bird by 80.
  const double centring = (view().w - kMenuLayoutWidth) / 2;
  if (o_ruvo* bird = g().RUVO.get()) {
    if (!tut_start)
      bird->x = madar_x + centring;
    else  // a tutorial lets the bird drift towards the left; measured from the held view
      bird->x += (cam_x + centring - bird->x) / kMenuBirdFollow;
  }
  // Written last and in each frame, which undoes any scrolling since the previous one.
  g().view_x = cam_x;
}

// The timeline changes just the targets; here each value closes a fraction of its gap per frame,
// fast at first and then slower.
void o_menu::ease_words_and_plate() {
  ready_x += (ready_x_cel - ready_x) / kMenuWordEase;
  steady_x += (steady_x_cel - steady_x) / kMenuWordEase;
  zedidiz_x += (zedidiz_x_cel - zedidiz_x) / kMenuWordEase;
  level_y += (level_y_cel - level_y) / kMenuPlateEase;
}

void o_menu::run_timeline(int clock) {
  GameState& s = g();
  // A word slides to the middle of the view and leaves to the left, one full view width past the
  // edge.
  const double word_in = view().w / 2 + kMenuWordNudge;
  const double word_out = -view().w;
  switch (clock) {
    case kIntroBonusSetup:
      create_bonus_level(ctx());
      break;
    case kIntroCountdown:
      // A bonus setup gets neither the countdown nor the fade of the birdsong.
      if (!bonus_setup_running(world())) {
        const SoundId countdown = assets().get(snd_countdown);
        if (countdown != kNoAsset && !audio().is_playing(countdown))
          play_sound(ctx(), countdown, kCountdownPriority);
        if (const SoundId song = assets().get(snd_birdsing); song != kNoAsset)
          audio().set_gain(song, 0, kBirdsingIntroFadeMs);
      }
      break;
    case kIntroMusic:
      // With a tutorial pending, the level music waits until the level begins.
      if (!tutorial_now && music_on(s) && !world().exists<o_music_start>())
        world().create<o_music_start>();
      break;
    case kIntroReady:
      level_y_cel = kMenuPlateShown;
      ready_x_cel = word_in;
      // Level 1 has no level before it, so a performance update is made from level 2 on.
      if (s.level > 1 && s.performance > 0) create_performance_update(ctx());
      break;
    case kIntroSteady:
      // Each word's exit is set in the same tick as the next one's entry, so the two slide
      // together.
      ready_x_cel = word_out;
      steady_x_cel = word_in;
      break;
    case kIntroGo:
      steady_x_cel = word_out;
      zedidiz_x_cel = word_in;
      break;
    case kIntroTutorials:
      zedidiz_x_cel = word_out;
      level_y_cel = kMenuPlateGone;
      // More than one tutorial can start here. Until they finish, on_step() does not call
      // begin_level().
      for (const ScheduledTutorial& t : kTutorials)
        if (due(t, s)) t.create(ctx());
      break;
    default:
      break;
  }
  // Flips between images 0 and 1. As each tick runs once, a period of 4 between ticks 60 and 68
  // would flip at 60, 64 and 68.
  if (clock >= kIntroBlinkFirst && clock <= kIntroBlinkLast && clock % kIntroBlinkPeriod == 0)
    im_zedidiz = 1 - im_zedidiz;
}

void o_menu::begin_level() {
  GameState& s = g();
  if (o_foreground* foreground = s.FOREGROUND.get()) {
    foreground->timer = true;
    foreground->sziv_beuszas_cel = 1;
  }
  if (s.fruit_ninja_map) create_fruit_foreground(ctx());
  if (const SoundId song = assets().get(snd_birdsing); song != kNoAsset) audio().stop(song);
  // The music held back at kIntroMusic starts here; the test avoids a second starter.
  if (tutorial_now && !world().exists<o_music_start>()) world().create<o_music_start>();
  // Comes last, since on_destroy() then creates the pipes and sends the tutorial time.
  destroy();
}

void o_menu::flash_start_button() {
  // A negative value switches the flash off for good, because the clamp below never yields one by
  // itself.
  if (flesh_alp < 0) return;
  flesh += 1;
  // Subtracts the cycle and does not reset to 0, so a part left over is carried into the next
  // round.
  if (flesh > kFlashCycle) flesh -= kFlashCycle;
  if (flesh < kFlashRiseUntil)
    flesh_alp += kFlashAlphaStep;
  else if (flesh > kFlashFallAfter)
    flesh_alp -= kFlashAlphaStep;
  flesh_alp = std::clamp(flesh_alp, 0.0, 1.0);
}

void o_menu::watch_classic_gesture() {
  // Forward tilt, the same physical motion on every system.
  const double tilt = ctx().device->facts().os == "android" ? input().tilt_y : -input().tilt_y;
  // The gesture has two parts: a tilt beyond the arming limit first, then a tilt below the trigger
  // limit held for kClassicHoldFrames. Being armed is remembered, while the hold starts again at
  // each break.
  if (tilt > kClassicArmTilt) classic_mode_lehet = true;
  if (!classic_mode_lehet || splash_showing(world()) || tilt >= kClassicTriggerTilt) {
    classic_mode_szamlalo = 0;
    return;
  }
  if (classic_mode_szamlalo < kClassicHoldFrames)
    ++classic_mode_szamlalo;
  else if (!tutorial_running(world()) && eltolas_y == 0 && !g().landscape)
    create_classic_mode(ctx(), 0, true);
}

void o_menu::keep_tutorial_theme() {
  const GameState& s = g();
  if (!music_on(s) || !tutorial_now || s.level == 0 || !tutorial_running(world())) return;
  const SoundId intro = assets().get(snd_theme_tutorial_intro);
  const SoundId loop = assets().get(snd_theme_tutorial);
  // Acts just when both are silent: the intro plays the first time, and after it ends the loop
  // takes over and is started again should it stop.
  if (audio().is_playing(intro) || audio().is_playing(loop)) return;
  play_music(ctx(), tutorial_theme_played_ ? loop : intro, kTutorialThemePriority);
  tutorial_theme_played_ = true;
}

// ---- Drawing, in view pixels ----

void o_menu::on_draw_screen() {
  const GameState& s = g();
  Draw& d = draw();
  const double cx = view().w / 2;

  // With a fade length of 200 and a shift of 50 the logo is at 0.75, and beyond 200 it is not
  // drawn.
  const double logo_alpha = std::max(0.0, 1 - eltolas_y / kMenuLogoFadeLength);
  if (logo_alpha > 0)
    d.sprite(assets().get(s_menu_logo), 0, cx - kMenuLogoParallaxDepth * s.doles_x,
             kMenuLogoY - eltolas_y - kMenuLogoParallaxDepth * s.doles, kMenuArtScale,
             kMenuArtScale, 0, kWhite, logo_alpha);

  // The shift that lifts the logo pushes the button down, so the two part as the intro begins.
  const double button_y = s.GROUND_Y + kStartButtonBelowGround + eltolas_y - view().y;
  const SpriteId start = assets().get(s_menu_start);
  d.sprite(start, btn ? 1 : 0, cx, button_y, kMenuArtScale, kMenuArtScale);
  d.sprite(start, btn ? 3 : 2, cx + kStartButtonCompanionX, button_y, kMenuArtScale, kMenuArtScale);
  if (!s.no_shade && flesh_alp > 0)
    d.sprite(assets().get(s_menu_start_flash), std::clamp(flesh, 0.0, kFlashLastFrame), cx,
             button_y, kMenuArtScale, kMenuArtScale, 0, kWhite, flesh_alp);

  d.sprite(assets().get(s_menu_level), 0, cx, level_y, kMenuArtScale, kMenuArtScale);
  char number[24];
  // Pads to two digits, so level 7 reads 07. 24 characters hold the longest 64-bit number with its
  // sign and the closing zero.
  std::snprintf(number, sizeof number, "%02lld", static_cast<long long>(s.level));
  const FontId font = assets().get(FONT_medium);
  const double number_y = level_y + kMenuPlateNumberY;
  // The shadow goes first, so that the white number lies on top of it.
  d.text(font, cx + kMenuShadowOffset, number_y + kMenuShadowOffset, number, HAlign::center,
         VAlign::middle, kBlack, kMenuShadowAlpha, kMenuPlateNumberScale, kMenuPlateNumberScale);
  d.text(font, cx, number_y, number, HAlign::center, VAlign::middle, kWhite, 1,
         kMenuPlateNumberScale, kMenuPlateNumberScale);

  if (!bonus_setup_running(world())) {
    d.sprite(assets().get(s_menu_ready), 0, ready_x, kMenuWordY, kMenuArtScale, kMenuArtScale);
    d.sprite(assets().get(s_menu_steady), 0, steady_x, kMenuWordY, kMenuArtScale, kMenuArtScale);
    d.sprite(assets().get(s_menu_zedidiz), static_cast<double>(im_zedidiz), zedidiz_x, kMenuWordY,
             kMenuArtScale, kMenuArtScale);
  }
}

}  // namespace pp
