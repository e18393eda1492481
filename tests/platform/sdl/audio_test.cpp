/*
 * Drives the audio mixers through plays, pauses, fades and stops, then checks the state they
 * report and the JSON lines they trace. Sounds are registered in an Assets table first and played
 * by id; time moves only through update(), one thirtieth of a second per call, so results depend
 * on frame counts and not on a clock. The fixture tests run on HeadlessAudio. The SdlAudio tests
 * then run one script on both backends and compare them, and check which device format is chosen.
 * Calls to trace.take() empty the trace, so where they stand decides which lines a check sees.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/headless/audio_headless.h"
#include "platform/sdl/audio_sdl.h"
#include "support/trace_file.h"

namespace pp {
namespace {

using Json = nlohmann::ordered_json;
using testing::TraceFile;
// Thirty updates make one second, so a sound of length 1 lasts 30 frames and a fade of 500 ms
// lasts 15.
constexpr double kFrame = 1.0 / 30;  // seconds

class AudioTest : public ::testing::Test {
 protected:
  // Leaves the file path empty: the headless mixer times a voice by `seconds` alone. The `music`
  // flag changes the kind of the trace line, as EveryEffectIsTraced shows.
  SoundId add(const std::string& name, double seconds, bool music = false) {
    return assets.add_sound({name, music, {}, seconds});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) audio.update(kFrame);
  }

  // Members are built in this order and destroyed in reverse. `audio` is built from the other two,
  // so it must stay last.
  Assets assets;
  TraceFile trace;
  HeadlessAudio audio{assets, trace.trace};
};

// ---- Voices and priorities ----

// Every voice busy: the oldest and a younger sound at 50, the rest at 80.
TEST_F(AudioTest, FullVoicesGiveWayOnlyToAHigherPriority) {
  struct Case {
    int priority;
    bool plays;  // if so, it takes the oldest priority-50 voice
  };
  // The comparison is strict: 51 beats the lowest voice at 50, but an equal 50 is dropped, so a
  // sound cannot push out its peers.
  const std::vector<Case> cases = {{100, true}, {51, true}, {50, false}, {49, false}, {20, false}};
  std::vector<SoundId> fillers;
  for (int i = 0; i < AudioMixer::kVoices; ++i) {
    fillers.push_back(add("s" + std::to_string(i), 10));
  }
  const SoundId arrival = add("arrival", 10);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.priority);
    // A new mixer for each case, because an arrival that won a voice in one case would spoil the
    // fill of the next.
    HeadlessAudio mixer(assets, trace.trace);
    for (int i = 0; i < AudioMixer::kVoices; ++i) mixer.play(fillers[i], i < 2 ? 50 : 80, false);
    // Throws away the lines of the fill, leaving only what the arrival causes.
    trace.take();

    mixer.play(arrival, c.priority, false);
    EXPECT_EQ(mixer.is_playing(arrival), c.plays);
    EXPECT_EQ(mixer.is_playing(fillers[0]), !c.plays) << "the oldest of the lowest gives way";
    EXPECT_TRUE(mixer.is_playing(fillers[1]));
    // A steal swaps one voice for another and a drop changes nothing, so the count stays full
    // either way.
    EXPECT_EQ(mixer.busy_voices(), AudioMixer::kVoices);
    const std::vector<Json> lines = trace.take();
    // The play request is traced first, even when it is then dropped; the outcome follows as the
    // second line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.plays ? Json({{"kind", "sound_steal"}, {"name", "s0"}, {"by", "arrival"}})
                                : Json({{"kind", "sound_drop"}, {"name", "arrival"}}));
  }
}

// The arrival at 40 beats only the paused voice at 30, not the others at 60. If paused voices were
// spared, it would be dropped.
TEST_F(AudioTest, APausedSoundCanLoseItsVoice) {
  const SoundId paused = add("paused", 10), other = add("other", 10), arrival = add("arrival", 10);
  audio.play(paused, 30, true);
  audio.pause(paused);
  // Starts at 1 because the paused sound already holds a voice. Each play of `other` takes a voice
  // of its own, though the sound is the same.
  for (int i = 1; i < AudioMixer::kVoices; ++i) audio.play(other, 60, false);
  audio.play(arrival, 40, false);
  EXPECT_FALSE(audio.is_playing(paused));
  EXPECT_TRUE(audio.is_playing(arrival));
}

TEST_F(AudioTest, UnknownSoundsAreIgnored) {
  add("only", 1);
  // Only one sound is registered, so none of these ids belongs to it. The gain must still read the
  // default 1 after set_gain, and not even the refused play may leave a trace line.
  for (SoundId s : {kNoAsset, 1, 99}) {
    audio.play(s, 50, false);
    audio.set_gain(s, 0.5, 0);
    audio.stop(s);
    EXPECT_FALSE(audio.is_playing(s));
    EXPECT_EQ(audio.gain(s), 1);
  }
  EXPECT_EQ(audio.busy_voices(), 0);
  EXPECT_TRUE(trace.take().empty());
}

// ---- Time ----

TEST_F(AudioTest, AOnceSoundEndsWithItsLengthALoopDoesNot) {
  // At 30 frames a second `once` ends on its 30th update: 1 + 28 leaves it playing at 29, one more
  // ends it. `instant` has no length, yet it holds its voice until the first update, since voices
  // are released there and not in play().
  const SoundId once = add("once", 1), loop = add("loop", 1), instant = add("instant", 0);
  audio.play(once, 50, false);
  audio.play(loop, 50, true);
  audio.play(instant, 50, false);
  EXPECT_TRUE(audio.is_playing(instant)) << "until the next update";
  frames(1);
  EXPECT_FALSE(audio.is_playing(instant));
  frames(28);
  EXPECT_TRUE(audio.is_playing(once)) << "29 frames of a 30-frame sound";
  frames(1);
  EXPECT_FALSE(audio.is_playing(once));
  // Ten times the loop's length, so it has wrapped repeatedly without giving up its voice.
  frames(300);
  EXPECT_TRUE(audio.is_playing(loop));
  audio.stop(loop);
  EXPECT_FALSE(audio.is_playing(loop));
  EXPECT_EQ(audio.busy_voices(), 0);
}

// The first play runs over frames 0 to 30 and the second over 15 to 45. At frame 30 one voice is
// freed, and the sound counts as playing until the last one ends.
TEST_F(AudioTest, TwoPlaysOfOneSoundEachKeepTheirOwnTime) {
  const SoundId s = add("s", 1);
  audio.play(s, 50, false);
  frames(15);
  audio.play(s, 50, false);
  frames(15);
  EXPECT_TRUE(audio.is_playing(s)) << "the second play has 15 frames left";
  EXPECT_EQ(audio.busy_voices(), 1);
  frames(15);
  EXPECT_FALSE(audio.is_playing(s));
}

// Time spent paused does not count towards the length: 10 frames before the pause plus 19 after
// make 29 of 30, and one more ends the sound. A paused voice still counts as playing.
TEST_F(AudioTest, PausedVoicesHoldTheirPlace) {
  const SoundId a = add("a", 1), b = add("b", 1);
  audio.play(a, 50, false);
  frames(10);
  audio.pause(a);
  frames(100);
  EXPECT_TRUE(audio.is_playing(a));
  EXPECT_TRUE(audio.is_paused(a));
  audio.resume(a);
  EXPECT_FALSE(audio.is_paused(a));
  frames(19);
  EXPECT_TRUE(audio.is_playing(a));
  frames(1);
  EXPECT_FALSE(audio.is_playing(a));

  audio.play(a, 50, true);
  // Pauses the voices that exist now; it is not a mode that later plays inherit.
  audio.pause_all();
  audio.play(b, 50, true);
  EXPECT_TRUE(audio.is_paused(a));
  EXPECT_FALSE(audio.is_paused(b)) << "a play after pause_all runs";
  audio.resume_all();
  EXPECT_FALSE(audio.is_paused(a));
  EXPECT_FALSE(audio.is_paused(add("never", 1))) << "a sound that holds no voice";
}

// pause() reaches only the voices held at the time of the call, so the second play runs until the
// sound is paused again.
TEST_F(AudioTest, IsPausedOnlyWhenEveryVoiceOfTheSoundIs) {
  const SoundId s = add("s", 10);
  audio.play(s, 50, false);
  audio.pause(s);
  audio.play(s, 50, false);
  EXPECT_FALSE(audio.is_paused(s));
  audio.pause(s);
  EXPECT_TRUE(audio.is_paused(s));
}

// ---- Gain ----

TEST_F(AudioTest, FadesMoveLinearlyAndStopAtTheTarget) {
  struct Case {
    double from, to;
    int ms;
    int frames_to_half;
  };
  // The middle is rounded down to whole frames: 1500 ms is 45 frames, so 22 are run first and 23
  // after. At frame 22 the fade from 1 to 0 is 22/45 done and the gain is about 0.511.
  const std::vector<Case> cases = {
      {1, 0, 1500, 22},    // the level music faded out
      {0, 0.4, 3000, 45},  // the bird's song faded in
      {0.6, 0.6, 500, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    const SoundId s = add("s" + std::to_string(c.ms), 60);
    // A time of 0 sets the gain at once. It comes before play() to show that starting a sound does
    // not reset its gain.
    audio.set_gain(s, c.from, 0);
    audio.play(s, 50, true);
    audio.set_gain(s, c.to, c.ms);
    EXPECT_EQ(audio.gain(s), c.from) << "a fade starts from where the gain is";
    frames(c.frames_to_half);
    const double done = c.frames_to_half * kFrame / (c.ms / 1000.0);
    EXPECT_NEAR(audio.gain(s), c.from + (c.to - c.from) * done, 1e-9);
    frames(c.ms * 30 / 1000 - c.frames_to_half);
    // Compared without tolerance, so the last step must land on the target itself, not on a sum of
    // steps that carries rounding error.
    EXPECT_EQ(audio.gain(s), c.to) << "exactly on the target when the time is up";
    frames(30);
    EXPECT_EQ(audio.gain(s), c.to);
    EXPECT_TRUE(audio.is_playing(s)) << "a fade never stops the sound";
  }
}

// Gain is held to 0..1 and belongs to the sound, not to a voice: it can be set while nothing
// plays, and other sounds keep the default 1.
TEST_F(AudioTest, GainIsClampedAndAppliesToLaterPlays) {
  const SoundId s = add("s", 1);
  audio.set_gain(s, 2, 0);
  EXPECT_EQ(audio.gain(s), 1);
  audio.set_gain(s, -1, 0);
  EXPECT_EQ(audio.gain(s), 0);
  audio.set_gain(s, 0.3, 0);
  audio.play(s, 50, false);
  EXPECT_EQ(audio.gain(s), 0.3);
  EXPECT_EQ(audio.gain(add("fresh", 1)), 1);
}

// Half of the first fade brings the gain from 1 to 0.5, and the second climbs from there to 1 in
// its 15 frames. Nothing is playing, so fades also advance without a voice.
TEST_F(AudioTest, ANewFadeTakesOverFromWhereTheOldOneIs) {
  const SoundId s = add("s", 1);
  audio.set_gain(s, 0, 1000);
  frames(15);
  audio.set_gain(s, 1, 500);
  frames(15);
  EXPECT_EQ(audio.gain(s), 1);
  audio.set_gain(s, 0.5, 1000);
  frames(3);
  audio.set_gain(s, 0.2, 0);
  // Long enough for the replaced fade to have reached 0.5, had it still been running.
  frames(30);
  EXPECT_EQ(audio.gain(s), 0.2) << "setting at once ends a running fade";
}

// ---- Trace ----

TEST_F(AudioTest, EveryEffectIsTraced) {
  const SoundId bomb = add("snd_bombexplosion", 1), theme = add("snd_theme", 30, true);
  audio.play(bomb, 50, false);
  audio.play(theme, 100, true);
  audio.set_gain(theme, 0, 1500);
  audio.pause(theme);
  audio.resume(theme);
  audio.stop(theme);
  audio.stop(theme);  // nothing left to stop
  audio.pause(bomb);
  audio.pause_all();
  audio.resume_all();
  audio.stop_all();
  // Eleven calls give ten lines, as the second stop finds no voice. A gain line holds the target
  // and time, not the present gain. Calls on the whole mixer use the name "*", and pause_all is
  // traced although the bomb is already paused.
  const std::vector<Json> expected = {
      {{"kind", "sound"}, {"name", "snd_bombexplosion"}, {"priority", 50}, {"loop", false}},
      {{"kind", "music"}, {"name", "snd_theme"}, {"priority", 100}, {"loop", true}},
      {{"kind", "sound_gain"}, {"name", "snd_theme"}, {"gain", 0}, {"ms", 1500}},
      {{"kind", "sound_pause"}, {"name", "snd_theme"}},
      {{"kind", "sound_resume"}, {"name", "snd_theme"}},
      {{"kind", "sound_stop"}, {"name", "snd_theme"}},
      {{"kind", "sound_pause"}, {"name", "snd_bombexplosion"}},
      {{"kind", "sound_pause"}, {"name", "*"}},
      {{"kind", "sound_resume"}, {"name", "*"}},
      {{"kind", "sound_stop"}, {"name", "*"}},
  };
  EXPECT_EQ(trace.take(), expected);
}

// ---- The SDL backend agrees with the headless one ----

// A WAV file of `seconds` of silence: 8 kHz, 8-bit, mono.
void write_wav(const std::filesystem::path& file, double seconds) {
  // One byte per sample, so this is also the size of the data: 8000 for one second.
  const auto samples = static_cast<uint32_t>(seconds * 8000);
  std::string data = "RIFF";
  // WAV numbers are little-endian: 8000 is 0x1F40 and is written as 40 1F 00 00.
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) data += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto u16 = [&](uint16_t v) {
    data += static_cast<char>(v & 0xFF);
    data += static_cast<char>(v >> 8);
  };
  // The RIFF size counts everything after itself: 4 bytes of "WAVE", 24 of format chunk and 8 of
  // data header make 36, plus the samples.
  u32(36 + samples);
  data += "WAVEfmt ";
  u32(16);
  u16(1);     // PCM
  u16(1);     // mono
  u32(8000);  // samples per second
  u32(8000);  // bytes per second
  u16(1);     // bytes per frame
  u16(8);     // bits per sample
  data += "data";
  u32(samples);
  // Unsigned 8-bit audio is silent at its midpoint 0x80; zero bytes would be the lowest level.
  data += std::string(samples, static_cast<char>(0x80));
  testing::write_file(file, data);
}

// Plays the same calls on a mixer and notes what is playing each frame.
std::string run_script(Audio& audio, SoundId short_sound, SoundId long_sound) {
  std::string seen;
  for (int frame = 0; frame < 90; ++frame) {
    if (frame == 0) audio.play(short_sound, 50, false);
    if (frame == 5) audio.play(long_sound, 80, true);
    if (frame == 10) audio.pause_all();
    if (frame == 20) audio.resume(short_sound);
    if (frame == 30) audio.set_gain(long_sound, 0, 1000);
    if (frame == 60) audio.resume_all();
    audio.update(kFrame);
    seen += audio.is_playing(short_sound) ? 'S' : '-';
    // Paused is asked first, because a paused voice also counts as playing and would show as 'L'.
    seen += audio.is_paused(long_sound) ? 'p' : audio.is_playing(long_sound) ? 'L' : '-';
    seen += std::to_string(static_cast<int>(audio.gain(long_sound) * 100)) + " ";
  }
  return seen;
}

TEST(SdlAudio, KeepsTheSameBookkeepingAsHeadless) {
  // Must be set before the device is opened, when SDL picks its driver; the dummy driver needs no
  // sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TraceFile trace;
  write_wav(trace.dir / "short.wav", 1);
  write_wav(trace.dir / "long.wav", 2);
  testing::write_file(trace.dir / "broken.wav", "not a sound");
  Assets assets;
  const SoundId short_sound = assets.add_sound({"short", false, trace.dir / "short.wav", 1});
  const SoundId long_sound = assets.add_sound({"long", true, trace.dir / "long.wav", 2});
  assets.add_sound({"broken", false, trace.dir / "broken.wav", 1});

  std::string error;
  std::unique_ptr<Audio> sdl = SdlAudio::open(assets, trace.trace, error);
  // Only a null result means the device failed. A mixer that did open can still fill `error` with
  // the sounds it could not load.
  if (sdl == nullptr) GTEST_SKIP() << error;
  EXPECT_NE(error.find("broken"), std::string::npos) << "a sound that does not load is named";
  EXPECT_EQ(error.find("short"), std::string::npos);

  HeadlessAudio headless(assets, trace.trace);
  const std::string with_device = run_script(*sdl, short_sound, long_sound);
  // Both mixers write to one trace, so the SDL lines are taken before the headless run adds its
  // own.
  const auto sdl_lines = trace.take();
  EXPECT_EQ(with_device, run_script(headless, short_sound, long_sound));
  EXPECT_EQ(sdl_lines, trace.take());
  sdl->play(assets.sound("broken"), 50, false);
  EXPECT_TRUE(sdl->is_playing(assets.sound("broken"))) << "silent, but played all the same";
  // The script leaves the long sound looping; without this, Mix_Playing would count its channel
  // too.
  sdl->stop_all();
  sdl->play(short_sound, 50, false);
  EXPECT_EQ(Mix_Playing(-1), 1) << "loaded on its first play";
}

// Chunks converted at load to another format take up to four times the memory.
TEST(SdlAudio, OpensTheDeviceAtTheSoundFilesOwnFormat) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Format {
    int rate, channels;
  };
  struct Case {
    std::vector<Format> files;
    Format device;
  };
  // The device takes the highest rate and the most channels among the files, with channels capped
  // at 2. With no known rate or channels it falls back to 44100 Hz stereo.
  const std::vector<Case> cases = {
      {{{22050, 1}, {22050, 1}}, {22050, 1}},
      {{{22050, 1}, {44100, 2}, {11025, 1}}, {44100, 2}},  // none loses quality
      {{{48000, 6}}, {48000, 2}},                          // no more than stereo
      {{{0, 0}}, {44100, 2}},                              // nothing known
  };
  TraceFile trace;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.size());
    Assets assets;
    for (const Format& f : c.files) {
      // No file is written at this path: the format has to come from `rate` and `channels` in the
      // SoundInfo, and sounds that fail to load do not keep the device from opening.
      SoundInfo info{"s" + std::to_string(assets.sound_count()), false, trace.dir / "none.wav", 1};
      info.rate = f.rate;
      info.channels = f.channels;
      assets.add_sound(info);
    }
    std::string error;
    std::unique_ptr<Audio> sdl = SdlAudio::open(assets, trace.trace, error);
    if (sdl == nullptr) GTEST_SKIP() << error;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how often the device has been opened. Exactly 1 means the mixer of the
    // previous case closed it when it was destroyed at the end of the loop body.
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(rate, c.device.rate);
    EXPECT_EQ(channels, c.device.channels);
  }
}

}  // namespace
}  // namespace pp
