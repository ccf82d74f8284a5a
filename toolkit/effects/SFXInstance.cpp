/*
 * Plays out one sound's life: Awake finds the audio source, Update watches for its end, and the
 * object is destroyed then or on disabling. The pitch methods turn a number of scale steps into
 * semitones and those into a playback rate.
 */
#include "toolkit/effects/SFXInstance.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "toolkit/core/ComponentsUtils.h"

namespace Kesta::Toolkit {

const std::vector<int> SFXInstance::majorScale = {2, 2, 1, 2, 2, 2, 1};
const std::vector<int> SFXInstance::majorScaleMirrored = {2, 2, 1, 2, 2, 2, 1, -1, -2, -2, -2, -1, -2, -2};
const std::vector<int> SFXInstance::majorScaleLoop = {2, 2, 1, 2, 2, 2, -13};
const std::vector<int> SFXInstance::test = {2, 2, 1, -5, 0, 2, 2, 1, 2, -7};

void SFXInstance::RisingPitchShiftingSemiTone(int semitoneCount) {
  if (Engine::AudioSource* source = audioSource.Get()) {
    // Twelve semitones give about 2.012, where an exact octave is 2.
    source->pitch = std::pow(1.06f, static_cast<float>(semitoneCount));
  }
}

void SFXInstance::RisingPitchShiftingScale(const std::vector<int>& scale, int count) {
  int semitones = 0;
  if (!scale.empty()) {
    // In majorScale a count of 3 gives 2 + 2 + 1 = 5 semitones, and 8 wraps to 12 + 2 = 14. A
    // count of 0 or less gives 0, so pitch 1.
    for (int i = 0; i < count; ++i) semitones += scale[static_cast<size_t>(i) % scale.size()];
  }
  RisingPitchShiftingSemiTone(semitones);
}

void SFXInstance::Awake() { ComponentsUtils::GetRequiredComponent(*this, audioSource); }

void SFXInstance::Update() {
  if (!autoDestroyOnEnd) return;
  const Engine::AudioSource* source = audioSource.Get();
  if (!source || !source->isPlaying()) scene().Destroy(gameObject());
}

void SFXInstance::OnDisable() {
  // A disabled component gets no Update, so the end of the sound would go unnoticed.
  if (autoDestroyOnEnd) scene().Destroy(gameObject());
}

}  // namespace Kesta::Toolkit
