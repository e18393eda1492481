/*
 * Sets the gain of each sound and lets the player's settings decide what may start. The mix is a
 * table of names grouped by volume, which sounds() looks up in the assets and applies to the
 * audio. play_sound and play_music test the flags in GameState only at the moment of starting, so
 * a later change of setting does not reach what already plays through them. For the menu themes
 * keep_menu_themes closes that gap, and has to be called again after a change.
 */
#include "shell/sounds.h"

#include <string_view>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "shell/game_state.h"
#include "shell/tuning.h"

namespace pp {

namespace {

// Sounds sharing one gain. The views point at string literals, which live as long as the program.
struct MixGroup {
  double volume;  // gain, 0 to 1
  std::vector<std::string_view> sounds;
};

// The normal mix: 111 sounds by volume.
const std::vector<MixGroup>& mix() {
  // Built on the first call and kept. Groups are applied from top to bottom, so a name listed
  // twice would end with the gain of the lower group.
  static const std::vector<MixGroup> groups = {
      {1,
       {"snd_bombexplosion", "snd_winrecord", "snd_timegive", "snd_birdonfire",
        "snd_lvlselect_click"}},
      {0.8,
       {"sound_scream", "snd_startbutton", "snd_rocksmack", "snd_columnpass", "snd_brickpunch",
        "snd_rocksmack2", "snd_tomatosmack", "snd_dynaexplode", "snd_plantselect",
        "snd_plantdown", "snd_theme_intro_egypt", "snd_theme_egypt", "snd_theme_menu_intro",
        "snd_theme_menu", "snd_lvlselect_unlocking", "snd_lvlselect_bonusstar",
        "snd_lvlselect_bonusstar2"}},
      {0.7,
       {"snd_loose", "snd_loose_recordreached", "snd_theme_intro_water", "snd_theme_water"}},
      {0.6,
       {"snd_win", "snd_flycoming", "snd_speedup", "snd_slowdown", "snd_flyeat",
        "snd_vasebreak", "snd_eggsmack1", "snd_eggsmack2", "snd_eggsmack3", "snd_eggcave1",
        "snd_eggcave2", "snd_eggcave3", "snd_snowball1", "snd_snowball2", "snd_snowball3",
        "snd_snowcave1", "snd_snowcave2", "snd_snowcave3", "snd_fruitcut1", "snd_fruitcut2",
        "snd_fruitcut3", "snd_plantshoot", "snd_abird_steel_pipe", "snd_machinedown",
        "snd_rollloop", "snd_machine2ndhalf", "snd_hayfall1", "snd_hayfall2", "snd_hayfall3",
        "snd_birdsplash", "snd_theme_intro", "snd_theme", "snd_theme_intro2", "snd_theme2",
        "snd_theme_intro3", "snd_theme3", "snd_theme_tutorial_intro", "snd_theme_tutorial",
        "snd_minecraftenvdest1", "snd_minecraftenvdest2", "snd_minecraftenvdest3",
        "snd_columnhelemet1", "snd_columnhelemet2", "snd_columnhelemet3", "snd_stars",
        "snd_cow1", "snd_cow2", "snd_lvlselect_starsdown", "snd_lvlselect_starsup",
        "snd_lvlselect_notif_up", "snd_lvlselect_notif_down"}},
      {0.5,
       {"snd_buttons"}},
      {0.4,
       {"snd_bombfuse", "snd_countdown", "snd_birdflap", "snd_birddeath", "snd_columnpunch1",
        "snd_columnpunch2", "snd_columnpunch3", "snd_columnbreak1", "snd_columnbreak2",
        "snd_columnbreak3", "snd_dynatick", "snd_fruitninjaselect", "snd_columncut1",
        "snd_columncut2", "snd_columncut3", "snd_steelpipefall1", "snd_steelpipefall2",
        "snd_steelpipefall3", "snd_steelpipehit1", "snd_steelpipehit2", "snd_steelpipehit3",
        "snd_lvlselect_locked"}},
      {0.2,
       {"snd_rockwish1", "snd_rockwish2", "snd_rockwish3", "snd_columnfall1", "snd_columnfall2",
        "snd_columnfall3", "snd_weaponselect", "snd_ninjaswoosh1", "snd_ninjaswoosh2",
        "snd_ninjaswoosh3", "snd_plant_fences"}},
  };
  return groups;
}

}  // namespace

// ---- The mix ----

void sounds(Ctx& ctx) {
  Audio& audio = *ctx.audio;
  const Assets& assets = *ctx.assets;
  for (const MixGroup& group : mix()) {
    for (std::string_view name : group.sounds) {
      // A name the assets do not hold is skipped, and the rest of the mix still applies.
      const SoundId s = assets.sound(name);
      if (s != kNoAsset) audio.set_gain(s, group.volume, 0);
    }
  }
  // The bird's song swells in.
  if (const SoundId song = assets.sound("snd_birdsing"); song != kNoAsset) {
    // Silence is set at once, so that the fade on the next line climbs from 0 and not from the
    // gain the song had. Each call of sounds() starts the swell anew.
    audio.set_gain(song, 0, 0);
    audio.set_gain(song, tuning::kBirdsingVolume, tuning::kBirdsingFadeMs);
  }
  GameState& g = *ctx.g;
  // These volumes are only stored here, for code that reads them from the game state; no gain is
  // set from them in this function.
  g.snd_music_volume = tuning::kMusicVolume;
  g.snd_loose_volume = tuning::kLooseVolume;
  g.abird_volume = tuning::kAbirdVolume;
}

// ---- Playing under the settings ----

bool sound_on(const GameState& g) {
  return g.sound;
}
// Sound is the master switch: with it off, music stays off whatever its own flag says.
bool music_on(const GameState& g) {
  return g.sound && g.music;
}

void play_sound(Ctx& ctx, SoundId s, int priority, bool loop) {
  if (sound_on(*ctx.g) && s != kNoAsset) ctx.audio->play(s, priority, loop);
}

void play_music(Ctx& ctx, SoundId s, int priority, bool loop) {
  if (music_on(*ctx.g) && s != kNoAsset) ctx.audio->play(s, priority, loop);
}

void keep_menu_themes(Ctx& ctx) {
  static constexpr SoundName kThemes[] = {
      SoundName{"snd_theme_menu_intro"}, SoundName{"snd_theme_menu"},
      SoundName{"snd_theme_tutorial_intro"}, SoundName{"snd_theme_tutorial"}};
  const GameState& s = *ctx.g;
  for (const SoundName& t : kThemes) {
    const SoundId id = ctx.assets->get(t);
    if (id == kNoAsset) continue;
    // The first test is the exact opposite of music_on, so a theme is either paused or resumed in
    // one call, never both. Asking is_paused first makes repeated calls harmless: a theme already
    // in the wanted state is left alone.
    if ((!s.music || !s.sound) && !ctx.audio->is_paused(id)) ctx.audio->pause(id);
    if (music_on(s) && ctx.audio->is_paused(id)) ctx.audio->resume(id);
  }
}

}  // namespace pp
