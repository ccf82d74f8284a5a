/*
 * Resamples the clips of the scene's playing sources and sums them into one mono block per call.
 * Mix walks the object tree through Visit, which finds or makes the voice of each audible source,
 * and Play adds that voice's samples to the shared block. Voices outlive the call, so the next
 * block goes on where this one ended.
 */
#include "platform/core/AudioSourceMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace Engine {

std::vector<float> AudioSourceMixer::Mix(const Scene& scene, int frameCount) {
  std::vector<float> out(static_cast<size_t>(std::max(0, frameCount)), 0.0f);
  for (auto& [id, voice] : voices_) voice.seen = false;
  const AudioMixer* mixer = scene.FindObjectOfType<AudioMixer>();
  for (const auto& root : scene.roots()) Visit(*root, mixer, out);
  // A voice left unmarked by the walk belongs to a source that stopped, was disabled or is gone.
  // Should the source be heard again, it gets a new voice at sample 0.
  std::erase_if(voices_, [](const auto& entry) { return !entry.second.seen; });
  // Clamped only once all sources are summed: two at 0.75 make 1.5, which becomes 1.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
  return out;
}

void AudioSourceMixer::Visit(const GameObject& object, const AudioMixer* mixer, std::vector<float>& out) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const auto* source = dynamic_cast<const AudioSource*>(component.get());
    if (!source || !source->isActiveAndEnabled() || !source->isPlaying() || !source->clip) continue;
    auto [entry, isNew] = voices_.try_emplace(source->GetInstanceID());
    Voice& voice = entry->second;
    if (isNew || voice.playCount != source->playCount()) {
      // From the first sample, though the source's clock has run a frame already: pops keep their attack.
      voice = Voice{source->playCount(), 0};
    }
    voice.seen = true;
    Play(*source, mixer ? mixer->GroupGain(source->outputAudioMixerGroup) : 1.0f, voice, out);
  }
  for (const auto& child : object.children()) Visit(*child, mixer, out);
}

void AudioSourceMixer::Play(const AudioSource& source, float groupGain, Voice& voice, std::vector<float>& out) const {
  const std::vector<float>& samples = source.clip->samples;
  if (voice.finished || samples.empty()) return;
  const double length = static_cast<double>(samples.size());
  // Clip samples per output sample: a 44100 Hz clip at pitch 1 on a 48000 Hz device steps by
  // 0.91875. A negative pitch counts as 0, which holds the voice in place.
  const double step = static_cast<double>(std::max(0.0f, source.pitch)) * source.clip->sampleRate / outputRate_;
  const float gain = Clamp01(source.volume) * groupGain;
  for (float& sample : out) {
    if (voice.position >= length) {
      if (!source.loop) {
        voice.finished = true;
        return;
      }
      // A step can be longer than the clip, so one subtraction might not be enough: position 250
      // in a clip of 100 goes on from 50.
      voice.position = std::fmod(voice.position, length);
    }
    const size_t index = static_cast<size_t>(voice.position);
    const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
    // The last sample blends into the first when looping, so the seam is smooth, and into silence
    // otherwise.
    const float next = index + 1 < samples.size() ? samples[index + 1] : (source.loop ? samples[0] : 0.0f);
    sample += gain * (samples[index] + (next - samples[index]) * fraction);
    voice.position += step;
  }
}

}  // namespace Engine
