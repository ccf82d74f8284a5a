#pragma once
// Plays one sound and, by default, removes its object when the sound ends or it is disabled.
#include <vector>

#include "platform/core/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Kesta::Toolkit {

class SFXInstance final : public Engine::ComponentT<SFXInstance> {
 public:
  static const std::vector<int> majorScale;
  static const std::vector<int> majorScaleMirrored;
  static const std::vector<int> majorScaleLoop;
  static const std::vector<int> test;

  bool autoDestroyOnEnd = true;
  Engine::Ref<Engine::AudioSource> audioSource;

  // Pitch 1.06 to the power of the count (not the exact semitone ratio).
  void RisingPitchShiftingSemiTone(int semitoneCount);
  // Sums the first count steps of scale, wrapping around it.
  void RisingPitchShiftingScale(const std::vector<int>& scale, int count);

  void VisitRefs(Engine::RefVisitor& visit) override { visit(audioSource); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace Kesta::Toolkit
