#include "platform/sdl/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/engine/assets.h"

namespace pp {

namespace {
constexpr int kSampleRate = 44100;    // Hz
constexpr int kOutputChannels = 2;    // stereo
constexpr int kBufferSamples = 1024;  // per channel; about 23 ms
}  // namespace

std::unique_ptr<Audio> SdlAudio::open(const Assets& assets, Trace& trace, std::string& error) {
  error.clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it .ogg sounds stay silent; .wav needs nothing
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  std::unique_ptr<SdlAudio> audio(new SdlAudio(assets, trace));
  audio->load_chunks(error);
  return audio;
}

void SdlAudio::load_chunks(std::string& error) {
  const int count = assets().sound_count();
  chunks_.assign(static_cast<size_t>(count), nullptr);
  for (SoundId s = 0; s < count; ++s) {
    const SoundInfo& info = assets().sound_info(s);
    Mix_Chunk* chunk = Mix_LoadWAV(info.file.string().c_str());
    if (chunk == nullptr) {
      error += (error.empty() ? "" : "; ") + std::string("sound ") + info.name + " (" +
               info.file.string() + ") is silent: " + Mix_GetError();
      continue;
    }
    chunks_[static_cast<size_t>(s)] = chunk;
  }
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- The device side of the bookkeeping ----

Mix_Chunk* SdlAudio::chunk(SoundId s) const {
  const auto index = static_cast<size_t>(s);
  return s >= 0 && index < chunks_.size() ? chunks_[index] : nullptr;
}

void SdlAudio::device_play(int voice, SoundId s, bool loop) {
  if (chunk(s) == nullptr) {
    Mix_HaltChannel(voice);  // whatever the voice played before has given way
    return;
  }
  Mix_PlayChannel(voice, chunk(s), loop ? -1 : 0);
}

void SdlAudio::device_stop(int voice) {
  Mix_HaltChannel(voice);
}

void SdlAudio::device_pause(int voice) {
  Mix_Pause(voice);
}

void SdlAudio::device_resume(int voice) {
  Mix_Resume(voice);
}

void SdlAudio::device_gain(SoundId s, double gain) {
  if (chunk(s) != nullptr)
    Mix_VolumeChunk(chunk(s), static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace pp
