#pragma once
// Mixes what the scene's audio sources play into mono samples at the device's rate. Each playing
// source gets a voice that follows it: a new Play restarts it, Stop or the end of a one-shot clip
// silences it, pitch resamples it; the scene's audio mixer sets each group's volume. Knows no audio device, so it runs in tests too.
#include <unordered_map>
#include <vector>

#include "platform/core/AudioMixer.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Scene.h"

namespace Engine {

class AudioSourceMixer {
 public:
  explicit AudioSourceMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 48000) {}

  // frameCount samples of everything playing now, clipped to -1..1.
  std::vector<float> Mix(const Scene& scene, int frameCount);
  size_t VoiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    int playCount = 0;
    double position = 0;  // in clip samples
    bool finished = false;
    bool seen = false;
  };

  void Visit(const GameObject& object, const AudioMixer* mixer, std::vector<float>& out);
  void Play(const AudioSource& source, float groupGain, Voice& voice, std::vector<float>& out) const;

  int outputRate_;
  std::unordered_map<int, Voice> voices_;  // by the source's instance id
};

}  // namespace Engine
