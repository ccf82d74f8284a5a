#include "platform/core/AudioSource.h"

#include "platform/core/Scene.h"

namespace Engine {

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  playing_ = clip != nullptr;
  playbackTime_ = 0;
  ++playCount_;
}

void AudioSource::Stop() { playing_ = false; }

void AudioSource::Update() {
  if (!playing_ || !clip) return;
  playbackTime_ += scene().time().unscaledDeltaTime * pitch;
  const float length = clip->length();
  // A clip whose samples are on their way plays once they come.
  if (length <= 0 || playbackTime_ < length) return;
  if (loop) {
    while (playbackTime_ >= length) playbackTime_ -= length;
  } else {
    playing_ = false;
  }
}

}  // namespace Engine
