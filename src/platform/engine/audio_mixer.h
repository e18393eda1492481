#pragma once
// The bookkeeping of sounds that both audio backends share, so that they agree on what is
// playing frame by frame: a fixed set of voices, priorities, per-sound gain and fades.
//
// - A sound plays on a free voice. When none is free, a higher priority takes the voice of
//   the lowest-priority sound (paused ones included); among equals the one started first
//   gives way. A priority lower than or equal to that lowest one is dropped.
// - A voice advances by update(dt) while not paused and is freed once its position reaches
//   the sound's length (SoundInfo::seconds), unless it loops.
// - is_playing() is true while a sound holds a voice, paused or not; is_paused() while it
//   holds at least one and all of them are paused.
// - Gain is per sound, 1 at first, and applies to its later plays as well.
//
// Trace lines (texts are asset names):
//   {"kind": "sound" (or "music" for music assets), "name", "priority", "loop"}  every play
//   {"kind": "sound_steal", "name": the sound that lost its voice, "by": the new one}
//   {"kind": "sound_drop", "name"}   a play that found no voice
//   {"kind": "sound_stop" / "sound_pause" / "sound_resume", "name"}   "*" for all sounds
//   {"kind": "sound_gain", "name", "gain", "ms"}
// Stopping, pausing or resuming one sound is traced only when it touched a voice (the level
// music stops its idle tracks every frame); the calls for all sounds always are.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/audio.h"

namespace pp {

class Assets;
class Trace;

class AudioMixer : public Audio {
 public:
  static constexpr int kVoices = 32;

  AudioMixer(const Assets& assets, Trace& trace);

  void play(SoundId s, int priority, bool loop) override;
  bool is_playing(SoundId s) const override;
  void stop(SoundId s) override;
  void stop_all() override;
  void pause(SoundId s) override;
  void pause_all() override;
  void resume(SoundId s) override;
  void resume_all() override;
  bool is_paused(SoundId s) const override;
  void set_gain(SoundId s, double gain, int ms) override;
  double gain(SoundId s) const override;
  void update(double dt) override;

  // Voices that hold a sound, paused or not.
  int busy_voices() const;

 protected:
  // What a device does when the bookkeeping changes. Voice numbers run from 0 to
  // kVoices - 1. A voice that reaches its end is not stopped: the next play on it replaces it.
  virtual void device_play(int /*voice*/, SoundId /*s*/, bool /*loop*/) {}
  virtual void device_stop(int /*voice*/) {}
  virtual void device_pause(int /*voice*/) {}
  virtual void device_resume(int /*voice*/) {}
  virtual void device_gain(SoundId /*s*/, double /*gain*/) {}

  const Assets& assets() const { return assets_; }

 private:
  struct Voice {
    SoundId sound = kNoAsset;  // kNoAsset: free
    bool loop = false;
    int priority = 0;
    double position = 0;  // seconds
    bool paused = false;
    uint64_t started = 0;  // order of plays, for the tie rule
  };
  struct SoundGain {
    double gain = 1;
    double target = 1;
    double fade_left = 0;  // seconds; 0 when no fade runs
  };
  enum class Change { stop, pause, resume };

  bool valid(SoundId s) const;
  int voice_for(SoundId s, int priority);
  // Applies a change to the voices of s (kNoAsset: every voice); how many it touched.
  int change(SoundId s, Change what);
  SoundGain& gain_of(SoundId s);
  void trace_name(const char* kind, SoundId s) const;

  const Assets& assets_;
  Trace& trace_;
  std::vector<Voice> voices_ = std::vector<Voice>(kVoices);
  std::vector<SoundGain> gains_;  // by sound; grows as sounds are used
  uint64_t plays_ = 0;
};

}  // namespace pp
