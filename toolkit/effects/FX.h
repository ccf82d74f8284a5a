#pragma once
// A pooled one-shot effect: animation, particles, a sound and an optional camera trigger.
#include <string>
#include <vector>

#include "platform/core/Animator.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Transform.h"
#include "toolkit/effects/SFX.h"

namespace Kesta::Toolkit {

class FX final : public Engine::ComponentT<FX> {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::ParticleSystem> particles;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particlesArray;
  SFX soundFx;
  std::string cameraTrigger;
  Engine::Ref<Engine::Transform> defaultSpawningCont;

  SFXInstance* SfxInstance() const { return sfxInstance_.Get(); }

  // Called on a template: hands out a copy placed at the spawner and plays it.
  FX* PlayInstance(Engine::Transform* spawnerObj = nullptr, Engine::Transform* otherParent = nullptr);
  static FX* TryPlayInstance(FX* fx, Engine::Transform* spawnerObj = nullptr, Engine::Transform* otherParent = nullptr);
  FX* PlayNow() { return PlayInstance(nullptr, nullptr); }
  void PlayParticles();
  void StopParticles();

  void VisitRefs(Engine::RefVisitor& visit) override;

 private:
  void Play();
  Engine::Ref<SFXInstance> sfxInstance_;
};

}  // namespace Kesta::Toolkit
