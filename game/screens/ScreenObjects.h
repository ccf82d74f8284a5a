#pragma once
// What the screens do with the objects they spawn: copies handed out by the pool under a container,
// and containers emptied by destroying their children.
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "toolkit/pooling/PoolsManager.h"

namespace ScreenObjects {

// A copy of the template's object under the container, switched on.
template <class T>
T* Spawn(const T& prefab, Engine::GameObject& container) {
  T* copy = Kesta::Toolkit::Pooling::PoolsManager::InstantiatePrefab(prefab, &container.transform());
  if (copy) copy->gameObject().SetActive(true);
  return copy;
}

// Destroys every child; they are switched off at once, so they never show beside their successors.
void Empty(Engine::GameObject& container);

}  // namespace ScreenObjects
