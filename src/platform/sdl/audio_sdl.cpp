#include "platform/sdl/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/assets.h"

namespace pp {

namespace {

constexpr int kFallbackRate = 44100;  // Hz, when no sound file names its own
constexpr int kMaxRate = 192000;      // Hz
constexpr int kMaxChannels = 2;       // SDL_mixer's channels are mixed to stereo at most
constexpr double kBufferSeconds = 0.023;

struct DeviceFormat {
  int rate = 0, channels = 0, buffer_samples = 0;
};

// The highest rate and the most channels among the sound files, so that SDL_mixer converts
// none of them at load (a 22.05 kHz mono sound turned into 44.1 kHz stereo takes four times
// the memory, and converting every sound was most of the start-up time) and none loses
// quality. The device may still ask for another format; SDL_mixer then converts to it.
DeviceFormat device_format(const Assets& assets) {
  DeviceFormat f;
  for (SoundId s = 0; s < assets.sound_count(); ++s) {
    const SoundInfo& info = assets.sound_info(s);
    f.rate = std::max(f.rate, std::min(info.rate, kMaxRate));
    f.channels = std::max(f.channels, std::min(info.channels, kMaxChannels));
  }
  if (f.rate <= 0) f.rate = kFallbackRate;
  if (f.channels <= 0) f.channels = kMaxChannels;
  // A power of two near kBufferSeconds: 512 samples at 22.05 kHz, 1024 at 44.1 kHz.
  f.buffer_samples = 256;
  while (f.buffer_samples * 2 <= f.rate * kBufferSeconds * 1.5) f.buffer_samples *= 2;
  return f;
}

}  // namespace

std::unique_ptr<Audio> SdlAudio::open(const Assets& assets, Trace& trace, std::string& error) {
  error.clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it .ogg sounds stay silent; .wav needs nothing
  const DeviceFormat format = device_format(assets);
  if (Mix_OpenAudio(format.rate, MIX_DEFAULT_FORMAT, format.channels, format.buffer_samples) != 0) {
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
  tried_.assign(static_cast<size_t>(count), false);
  // Every file is decoded once here, so that one SDL_mixer cannot read is named at start,
  // and then let go of until its first play: a level plays few of them.
  for (SoundId s = 0; s < count; ++s) {
    const auto index = static_cast<size_t>(s);
    if (std::string why = load(s); !why.empty()) {
      error += (error.empty() ? "" : "; ") + why;
      continue;
    }
    Mix_FreeChunk(chunks_[index]);
    chunks_[index] = nullptr;
    tried_[index] = false;
  }
}

std::string SdlAudio::load(SoundId s) {
  const auto index = static_cast<size_t>(s);
  const SoundInfo& info = assets().sound_info(s);
  tried_[index] = true;
  chunks_[index] = Mix_LoadWAV(info.file.string().c_str());
  if (chunks_[index] == nullptr)
    return "sound " + info.name + " (" + info.file.string() + ") is silent: " + Mix_GetError();
  Mix_VolumeChunk(chunks_[index], static_cast<int>(std::lround(gain(s) * MIX_MAX_VOLUME)));
  return {};
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- The device side of the bookkeeping ----

Mix_Chunk* SdlAudio::chunk(SoundId s) {
  const auto index = static_cast<size_t>(s);
  if (s < 0 || index >= chunks_.size()) return nullptr;
  if (!tried_[index])
    if (std::string why = load(s); !why.empty()) std::fprintf(stderr, "pobbin: %s\n", why.c_str());
  return chunks_[index];
}

void SdlAudio::device_play(int voice, SoundId s, bool loop) {
  Mix_Chunk* c = chunk(s);
  if (c == nullptr) {
    Mix_HaltChannel(voice);  // whatever the voice played before has given way
    return;
  }
  Mix_PlayChannel(voice, c, loop ? -1 : 0);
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
  const auto index = static_cast<size_t>(s);
  // A chunk not loaded yet takes the gain when it loads.
  if (s >= 0 && index < chunks_.size() && chunks_[index] != nullptr)
    Mix_VolumeChunk(chunks_[index], static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace pp
