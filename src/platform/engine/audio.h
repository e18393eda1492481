#pragma once
// Sounds and music, by asset. Every effect is reported to the trace.
#include "platform/engine/types.h"

namespace pp {

class Audio {
 public:
  virtual ~Audio() = default;
  // Priority 20 to 100: when voices run out, a higher priority takes the voice of the
  // lowest-priority sound playing.
  virtual void play(SoundId s, int priority, bool loop) = 0;
  virtual bool is_playing(SoundId s) const = 0;
  virtual void stop(SoundId s) = 0;
  virtual void stop_all() = 0;
  virtual void pause(SoundId s) = 0;
  virtual void pause_all() = 0;
  virtual void resume(SoundId s) = 0;
  virtual void resume_all() = 0;
  virtual bool is_paused(SoundId s) const = 0;
  // Gain 0 to 1 of every voice of s, now (ms = 0) or faded over ms milliseconds; it also
  // applies to later plays of s.
  virtual void set_gain(SoundId s, double gain, int ms) = 0;
  virtual double gain(SoundId s) const = 0;
  // Advances fades and finished voices by one frame of dt seconds.
  virtual void update(double dt) = 0;
};

}  // namespace pp
