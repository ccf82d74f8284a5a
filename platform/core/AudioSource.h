#pragma once
// Plays an audio clip. Playback time advances in real time, so a sound ends on its own even
// without an audio device; a backend mixes what is playing.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1 to 1
  float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0; }
};

class AudioSource final : public ComponentT<AudioSource> {
 public:
  std::shared_ptr<const AudioClip> clip;
  std::string outputAudioMixerGroup;
  float volume = 1;
  float pitch = 1;
  float spatialBlend = 0;
  bool loop = false;
  bool playOnAwake = true;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float playbackTime() const { return playbackTime_; }
  int playCount() const { return playCount_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
  float playbackTime_ = 0;
  int playCount_ = 0;
};

}  // namespace Engine
