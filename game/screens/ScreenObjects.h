#pragma once
// What the screens do with the objects they spawn: copies handed out by the pool under a container,
// and containers emptied by destroying their children.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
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

// Whether the slots show these definitions, in this order.
template <class Def, class Slot>
bool Shows(const std::vector<std::shared_ptr<const Def>>& listed, const std::vector<Engine::Ref<Slot>>& slots) {
  return std::equal(listed.begin(), listed.end(), slots.begin(), slots.end(),
                    [](const auto& def, const auto& slot) { return slot && slot->Def() == def; });
}

// Destroys every child; they are switched off at once, so they never show beside their successors.
void Empty(Engine::GameObject& container);

}  // namespace ScreenObjects
