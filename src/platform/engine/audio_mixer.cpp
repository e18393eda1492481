/*
 * Tracks which sound holds which voice, how far it has played and how loud each sound is, and
 * reports changes to a device through virtual hooks. A play is checked, traced, given a voice
 * (perhaps by stopping a weaker sound) and then written into the slot and started on the device.
 * Stops, pauses and resumes share one loop over the voices, whose count decides whether a call for
 * a single sound is traced. The frame update moves fades first and voice positions second.
 */
#include "platform/engine/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/engine/assets.h"
#include "platform/engine/trace.h"

namespace pp {

namespace {
// Slack for sums of frame times, so that a 1-second sound ends after exactly 30 frames.
constexpr double kTimeEpsilon = 1e-9;  // seconds
constexpr double kMillisPerSecond = 1000;
}  // namespace

AudioMixer::AudioMixer(const Assets& assets, Trace& trace) : assets_(assets), trace_(trace) {}

bool AudioMixer::valid(SoundId s) const {
  return s >= 0 && s < assets_.sound_count();
}

// Fills the gap up to s with default entries, so sound 7 in an empty table makes eight of them.
// The reference holds until a later call grows the vector. A negative s would become a huge index,
// so check valid() first.
AudioMixer::SoundGain& AudioMixer::gain_of(SoundId s) {
  const auto index = static_cast<size_t>(s);
  if (gains_.size() <= index) gains_.resize(index + 1);
  return gains_[index];
}

void AudioMixer::trace_name(const char* kind, SoundId s) const {
  trace_.effect(kind, {{"name", s == kNoAsset ? "*" : assets_.sound_info(s).name}});
}

// ---- Playing ----

// A free voice, or the one that this priority may take; -1 when the play is dropped.
int AudioMixer::voice_for(SoundId s, int priority) {
  const auto is_free = [](const Voice& v) { return v.sound == kNoAsset; };
  const auto free = std::find_if(voices_.begin(), voices_.end(), is_free);
  if (free != voices_.end()) return static_cast<int>(free - voices_.begin());
  // Among the lowest priorities the sound started first gives way.
  const auto victim =
      std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
        return std::tie(a.priority, a.started) < std::tie(b.priority, b.started);
      });
  // An equal priority loses: with every voice at 50, a play at 50 is dropped and one at 51 takes
  // the oldest.
  if (priority <= victim->priority) {
    trace_name("sound_drop", s);
    return -1;
  }
  trace_.effect("sound_steal", {{"name", assets_.sound_info(victim->sound).name},
                                {"by", assets_.sound_info(s).name}});
  const int voice = static_cast<int>(victim - voices_.begin());
  // This silences the device but leaves the old sound in the slot; play() must overwrite it next.
  device_stop(voice);
  return voice;
}

// A sound that is already playing gets a further voice rather than restarting. The play is traced
// before a voice is sought, so a dropped one leaves two trace lines.
void AudioMixer::play(SoundId s, int priority, bool loop) {
  if (!valid(s)) return;
  const SoundInfo& info = assets_.sound_info(s);
  trace_.effect(info.music ? "music" : "sound",
                {{"name", info.name}, {"priority", priority}, {"loop", loop}});
  const int voice = voice_for(s, priority);
  if (voice < 0) return;
  // A whole new Voice clears the position and pause of the former holder. Dropped plays use up no
  // start number.
  voices_[static_cast<size_t>(voice)] = Voice{s, loop, priority, 0, false, ++plays_};
  device_play(voice, s, loop);
}

bool AudioMixer::is_playing(SoundId s) const {
  return valid(s) &&
         std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == s; });
}

int AudioMixer::busy_voices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.sound != kNoAsset; }));
}

// ---- Stopping, pausing and resuming ----

int AudioMixer::change(SoundId s, Change what) {
  int touched = 0;
  for (int i = 0; i < kVoices; ++i) {
    Voice& v = voices_[static_cast<size_t>(i)];
    if (v.sound == kNoAsset || (s != kNoAsset && v.sound != s)) continue;
    switch (what) {
      case Change::stop:
        v = Voice{};
        device_stop(i);
        break;
      case Change::pause:
        // The continue skips the count below, so pausing a paused sound again leaves no trace.
        if (v.paused) continue;
        v.paused = true;
        device_pause(i);
        break;
      case Change::resume:
        if (!v.paused) continue;
        v.paused = false;
        device_resume(i);
        break;
    }
    ++touched;
  }
  return touched;
}

void AudioMixer::stop(SoundId s) {
  if (valid(s) && change(s, Change::stop) > 0) trace_name("sound_stop", s);
}

void AudioMixer::stop_all() {
  change(kNoAsset, Change::stop);
  trace_name("sound_stop", kNoAsset);
}

void AudioMixer::pause(SoundId s) {
  if (valid(s) && change(s, Change::pause) > 0) trace_name("sound_pause", s);
}

void AudioMixer::pause_all() {
  change(kNoAsset, Change::pause);
  trace_name("sound_pause", kNoAsset);
}

void AudioMixer::resume(SoundId s) {
  if (valid(s) && change(s, Change::resume) > 0) trace_name("sound_resume", s);
}

void AudioMixer::resume_all() {
  change(kNoAsset, Change::resume);
  trace_name("sound_resume", kNoAsset);
}

bool AudioMixer::is_paused(SoundId s) const {
  if (!valid(s)) return false;
  bool any = false;
  for (const Voice& v : voices_) {
    if (v.sound != s) continue;
    if (!v.paused) return false;
    any = true;
  }
  return any;
}

// ---- Gain and fades ----

void AudioMixer::set_gain(SoundId s, double gain, int ms) {
  if (!valid(s)) return;
  // clamp() would let NaN through, and NaN would then spread into every later fade step.
  gain = std::isnan(gain) ? 0 : std::clamp(gain, 0.0, 1.0);
  trace_.effect("sound_gain", {{"name", assets_.sound_info(s).name}, {"gain", gain}, {"ms", ms}});
  SoundGain& g = gain_of(s);
  g.target = gain;
  g.fade_left = ms > 0 ? ms / kMillisPerSecond : 0;
  // With a fade, the gain stays where it is and update() moves it. Without one, a fade still
  // running is cancelled.
  if (g.fade_left == 0 && g.gain != gain) {
    g.gain = gain;
    device_gain(s, gain);
  }
}

double AudioMixer::gain(SoundId s) const {
  const auto index = static_cast<size_t>(s);
  return s >= 0 && index < gains_.size() ? gains_[index].gain : 1;
}

// ---- Time ----

void AudioMixer::update(double dt) {
  if (!(dt > 0)) return;
  for (size_t s = 0; s < gains_.size(); ++s) {
    SoundGain& g = gains_[s];
    if (g.fade_left == 0) continue;
    // Linear towards the target, landing on it exactly when the fade's time is up.
    if (dt >= g.fade_left - kTimeEpsilon) {
      g.gain = g.target;
      g.fade_left = 0;
    } else {
      // The step is the share of the remaining time that dt takes, which keeps the slope even:
      // from 1 to 0 in 1 s with dt 0.25 gives 0.75, then 0.75 - 0.75 * 0.25 / 0.75 = 0.5. It needs
      // fade_left from before the subtraction.
      g.gain += (g.target - g.gain) * dt / g.fade_left;
      g.fade_left -= dt;
    }
    device_gain(static_cast<SoundId>(s), g.gain);
  }
  for (Voice& v : voices_) {
    if (v.sound == kNoAsset || v.paused) continue;
    const double length = assets_.sound_info(v.sound).seconds;
    v.position += dt;
    if (v.position < length - kTimeEpsilon) continue;
    if (!v.loop) {
      v = Voice{};
    } else if (length > 0) {
      // Keeps the overshoot, so a 1-second loop at 1.02 goes on from 0.02. The max() covers a
      // position within the slack just short of the end, and fmod() a frame longer than the sound.
      v.position = std::fmod(std::max(0.0, v.position - length), length);
    }
  }
}

}  // namespace pp
