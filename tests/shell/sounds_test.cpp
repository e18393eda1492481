/*
 * Checks the mix that sounds() applies and the two switches that gate playback. FakeAudio records
 * gains and plays instead of making noise, so the tests compare its records with tables of
 * expected results. Sounds are registered before the code under test runs, because it looks them
 * up by name.
 */
#include "shell/sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

TEST(Sounds, MixSetsEachSoundsVolumeAndFadesTheBirdSongIn) {
  TestGame t;
  struct Case {
    std::string name;
    double volume;
  };
  const std::vector<Case> cases = {
      {"snd_bombexplosion", 1},    {"snd_lvlselect_bonusstar2", 0.8}, {"snd_theme_water", 0.7},
      {"snd_eggsmack2", 0.6},      {"snd_theme3", 0.6},               {"snd_buttons", 0.5},
      {"snd_steelpipehit3", 0.4},  {"snd_plant_fences", 0.2},         {"snd_ninjaswoosh1", 0.2},
  };
  std::vector<SoundId> ids;
  for (const auto& c : cases) ids.push_back(t.add_sound(c.name));
  const SoundId song = t.add_sound("snd_birdsing");
  t.g.snd_music_volume = t.g.snd_loose_volume = t.g.abird_volume = 0;
  // Starts from a gain that no case expects, so a sound the mix skips fails the check.
  for (const SoundId s : ids) t.audio.set_gain(s, 0.01, 0);

  sounds(t.ctx);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(t.audio.gain(ids[i]), cases[i].volume) << cases[i].name;
  // The fake takes a fade's target at once, so this is the gain the song has after the 3000 ms.
  EXPECT_EQ(t.audio.gain(song), 0.4);
  EXPECT_EQ(t.audio.voices[song].fade_ms, 3000);
  ASSERT_GE(t.audio.gain_log.size(), 2u);
  EXPECT_EQ(t.audio.gain_log[t.audio.gain_log.size() - 2], std::make_pair(song, 0.0));  // silent first
  EXPECT_EQ(t.g.snd_music_volume, 0.6);
  EXPECT_EQ(t.g.snd_loose_volume, 0.7);
  EXPECT_EQ(t.g.abird_volume, 0.4);
}

TEST(Sounds, EffectsNeedSoundAndMusicNeedsBoth) {
  struct Case {
    bool sound, music;
    bool effect_plays, music_plays;
  };
  const std::vector<Case> cases = {{true, true, true, true},
                                   {true, false, true, false},
                                   {false, true, false, false},
                                   {false, false, false, false}};
  for (const auto& c : cases) {
    TestGame t;
    const SoundId s = t.add_sound("snd_buttons");
    t.g.sound = c.sound;
    t.g.music = c.music;
    play_sound(t.ctx, s, 50);
    EXPECT_EQ(t.audio.plays.size(), c.effect_plays ? 1u : 0u) << c.sound << c.music;
    // Drops the effect's play so that the music call is counted alone.
    t.audio.plays.clear();
    play_music(t.ctx, s, 100);
    EXPECT_EQ(t.audio.plays.size(), c.music_plays ? 1u : 0u) << c.sound << c.music;
  }
}

}  // namespace
}  // namespace pp
