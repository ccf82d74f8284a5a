/*
 * Spawns from the root downwards, so spawners inside a freshly made copy are found and run too.
 */
#include "toolkit/pooling/GenericPrefabSpawner.h"

namespace Kesta::Toolkit {

void PrefabSpawner::RecursiveSpawn(Engine::GameObject& root) {
  if (auto* own = root.GetComponent<PrefabSpawner>()) own->Spawn();
  // Held as references and resolved one by one, because a nested spawn releases old children and
  // may remove spawners listed here.
  std::vector<Engine::Ref<PrefabSpawner>> below;
  for (PrefabSpawner* spawner : root.GetComponentsInChildren<PrefabSpawner>(true)) {
    if (&spawner->gameObject() != &root) below.emplace_back(spawner);
  }
  for (const auto& spawner : below) {
    if (PrefabSpawner* alive = spawner.Get()) RecursiveSpawn(alive->gameObject());
  }
}

}  // namespace Kesta::Toolkit
