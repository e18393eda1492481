#pragma once
// Audio through SDL2_mixer: one mixer channel per voice of the shared bookkeeping, one chunk
// per sound, the sound's gain as the chunk's volume. The device opens at the sound files' own
// rate and channel count, so that the chunks keep them. What is playing is decided by the
// bookkeeping, exactly as without a device.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio_mixer.h"

struct Mix_Chunk;

namespace pp {

class SdlAudio final : public AudioMixer {
 public:
  // nullptr with a clear error when no audio device opens; the program then plays without
  // one. A sound whose file does not load stays silent and is named in error, which is
  // otherwise left empty. Sounds are held in memory from their first play on.
  static std::unique_ptr<Audio> open(const Assets& assets, Trace& trace, std::string& error);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

 private:
  SdlAudio(const Assets& assets, Trace& trace) : AudioMixer(assets, trace) {}
  void load_chunks(std::string& error);
  // Loads the chunk of s; the problem, or empty.
  std::string load(SoundId s);
  // The chunk of s, loading it on first use; nullptr when it does not load (named on stderr
  // when the file went bad after the check at start).
  Mix_Chunk* chunk(SoundId s);

  void device_play(int voice, SoundId s, bool loop) override;
  void device_stop(int voice) override;
  void device_pause(int voice) override;
  void device_resume(int voice) override;
  void device_gain(SoundId s, double gain) override;

  std::vector<Mix_Chunk*> chunks_;  // by sound; nullptr until loaded or when it did not load
  std::vector<bool> tried_;         // by sound: loaded, or failed to
};

}  // namespace pp
