#pragma once
// Describes a sound to play: a player template, a clip, a mixer group (each optional).
#include <memory>
#include <string>

#include "platform/core/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "toolkit/effects/SFXInstance.h"

namespace Kesta::Toolkit {

struct SFX {
  Engine::Ref<SFXInstance> customPrefab;
  std::shared_ptr<const Engine::AudioClip> clip;
  std::string group;

  // Starts a player under parent (at its origin); nothing when there is nothing to play.
  SFXInstance* Play(Engine::Transform& parent) const;
};

}  // namespace Kesta::Toolkit
