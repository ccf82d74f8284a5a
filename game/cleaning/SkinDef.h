#pragma once
// The look of an auto cleaner: a visual template holding a KarcherSprite somewhere, and an effect.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct SkinDef {
  Engine::Ref<Engine::GameObject> visualPrefab;
  Engine::Ref<Engine::GameObject> fxPrefab;
};
