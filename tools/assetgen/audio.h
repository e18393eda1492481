#pragma once
// Sound recipes: effects, jingles and music synthesised as 16-bit mono PCM.
#include <cstdint>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

constexpr int kSampleRate = 22050;

struct Sound {
  std::vector<float> samples;  // -1 .. 1
};

// Synthesises a sound or music entry. Returns false (with a message) for an unknown recipe.
bool synth(const Entry& e, Sound& out, std::string& error);

bool write_wav(const std::string& path, const Sound& s);

// What the sound listing and the tests measure in a 16-bit PCM WAV file.
struct WavInfo {
  int rate = 0, channels = 0, bits = 0;
  int64_t frames = 0;
  int peak = 0;  // largest absolute sample value
};
bool read_wav_info(const std::string& path, WavInfo& info, std::string& error);

}  // namespace assetgen
