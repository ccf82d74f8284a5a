#pragma once
// The SDL audio device, fed from the main thread: each frame tops the device's queue up with the
// mix of the scene's audio sources, a few frames ahead. No callback thread, nothing to lock.
#include <cstdint>
#include <memory>

#include "platform/core/AudioSourceMixer.h"
#include "platform/core/Scene.h"

namespace Engine {

class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  // Without a sound device the game stays silent: logged, and false.
  bool Init();
  void NewFrame(const Scene& scene);
  void Shutdown();

 private:
  uint32_t device_ = 0;
  int rate_ = 0;
  std::unique_ptr<AudioSourceMixer> mixer_;
};

}  // namespace Engine
