#pragma once
// Sound through the page's Web Audio context, fed from the frame loop: each frame queues the mix
// of the scene's audio sources a few frames ahead as one short buffer. Browsers start a page's
// sound only after the player touches, clicks or types, so the context waits for that first.
#include <memory>

#include "platform/core/AudioSourceMixer.h"
#include "platform/core/Scene.h"

namespace Engine {

class WebAudio {
 public:
  // Without Web Audio the game stays silent: logged, and false.
  bool Init();
  void NewFrame(const Scene& scene);

 private:
  int rate_ = 0;
  std::unique_ptr<AudioSourceMixer> mixer_;
};

}  // namespace Engine
