#pragma once
// Keeps one pooled copy of a template as its child, respawned whenever the spawner is reused.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace Kesta::Toolkit {

template <class T>
class GenericPrefabSpawner : public Engine::Component, public PooledObjectListener {
 public:
  Engine::Ref<T> prefab;

  void Spawn() {
    T* source = prefab.Get();
    if (!source) return;
    Clean();
    T* copy = Pooling::PoolsManager::InstantiatePrefab(*source, &this->transform());
    Engine::Transform& placed = copy->transform();
    placed.localPosition = {};
    placed.localAngle = 0;
    placed.localScale = {1, 1, 1};
    copy->gameObject().SetActive(true);
    instance = copy;
    OnSpawned();
  }

  void OnRelease() override { Clean(); }
  void OnReset() override { Spawn(); }

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(prefab);
    visit(instance);
  }

 protected:
  Engine::Ref<T> instance;

  virtual void OnSpawned() {}
  void Awake() override { Spawn(); }

 private:
  void Clean() {
    if (T* spawned = instance.Get(); spawned && spawned->gameObject().parent() == &this->gameObject()) {
      Pooling::PoolsManager::ReleaseObject(spawned->gameObject());
      instance = nullptr;
    }
    std::vector<Engine::Ref<Engine::GameObject>> children;
    for (const auto& child : this->gameObject().children()) children.emplace_back(child.get());
    for (const auto& child : children) {
      if (Engine::GameObject* alive = child.Get(); alive && alive->parent() == &this->gameObject()) {
        Pooling::PoolsManager::ReleaseObject(*alive);
      }
    }
  }
};

// Spawns any template (its root transform).
class PrefabSpawner final : public Engine::ComponentT<PrefabSpawner, GenericPrefabSpawner<Engine::Transform>> {
 public:
  void RecursiveSpawn() { RecursiveSpawn(gameObject()); }
  // The spawner on root spawns, then every spawner below root, each with its own subtree.
  static void RecursiveSpawn(Engine::GameObject& root);
};

}  // namespace Kesta::Toolkit
