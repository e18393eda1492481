/*
 * Hands the music over to the level once, then destroys itself. on_create picks the delay, one
 * frame or long enough to follow a tutorial, and on_timer does the switch.
 */
#include "menus/o_music_start.h"

#include "menus/o_menu.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {
constexpr int kActTimer = 0;
constexpr SoundName snd_theme_tutorial_intro{"snd_theme_tutorial_intro"};
constexpr SoundName snd_theme_tutorial{"snd_theme_tutorial"};
}  // namespace

void o_music_start::on_create() {
  // Until the timer fires there is no current track for other code to pause or resume.
  g().music_snd = kNoAsset;
  // After a tutorial (running, or just ended and so holding the menu back until now) the
  // tutorial theme fades out before the level's music comes in.
  const o_menu* menu = world().first<o_menu>();
  const bool after_tutorial = tutorial_running(world()) || (menu && menu->tut_start);
  if (!after_tutorial) {
    set_timer(kActTimer, 1);
    return;
  }
  for (const SoundId theme :
       {assets().get(snd_theme_tutorial_intro), assets().get(snd_theme_tutorial)})
    if (theme != kNoAsset) audio().set_gain(theme, 0, tuning::kTutorialThemeFadeMs);
  // This wait has to outlast the fade, because on_timer stops the themes outright.
  set_timer(kActTimer, tuning::kMusicStartAfterTutorial);
}

void o_music_start::on_timer(int n) {
  if (n != kActTimer) return;
  for (const SoundId theme :
       {assets().get(snd_theme_tutorial_intro), assets().get(snd_theme_tutorial)})
    if (theme != kNoAsset) audio().stop(theme);
  GameState& s = g();
  s.music_snd = s.snd_music_theme_intro;
  // An intro already playing is left to run on instead of starting over.
  if (s.music_snd != kNoAsset && !audio().is_playing(s.music_snd))
    play_music(ctx(), s.music_snd, tuning::kLevelMusicPriority);
  destroy();
}

}  // namespace pp
