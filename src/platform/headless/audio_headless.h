#pragma once
// Audio without a device: the shared bookkeeping alone. A voice plays for its sound's length
// in the time that update() is given, so what is playing is the same frame by frame on every
// run. SDL is never touched.
#include "platform/engine/audio_mixer.h"

namespace pp {

class HeadlessAudio final : public AudioMixer {
 public:
  using AudioMixer::AudioMixer;
};

}  // namespace pp
