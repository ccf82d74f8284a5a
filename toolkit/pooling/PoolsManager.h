#pragma once
// The object pool: one pool per template, keyed by the template object's instance id. Copies of
// templates that carry a PooledObject are recycled oldest-free-first; other templates are copied
// plainly and destroyed on release.
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "toolkit/core/UniqueInstance.h"
#include "toolkit/pooling/PooledObject.h"

namespace Kesta::Toolkit::Pooling {

class PoolsManager final : public Engine::ComponentT<PoolsManager, UniqueInstance<PoolsManager>> {
 public:
  static constexpr const char* FullTypeName = "Kesta::Toolkit::Pooling::PoolsManager";

  struct PreloadPrefab {
    Engine::Ref<PooledObject> prefab;
    int preloadCount = 0;
  };

  struct Pool {
    int id = -1;
    Engine::Ref<PooledObject> prefab;
    std::deque<Engine::Ref<PooledObject>> freeObjects;
    std::unordered_map<int, Engine::Ref<PooledObject>> usedObjets;  // by instance id
    int totalObjectsCount = 0;
  };

  Engine::Ref<Engine::Transform> poolsContainer;
  std::vector<PreloadPrefab> preloadPrefabs;
  std::map<int, Pool> pools;

  // A copy of the template holding prefab, under parent (nothing = scene root), at a local
  // position and angle, active or not; returns the T of the copy's root.
  template <class T>
  static T* InstantiatePrefab(const T& prefab, Engine::Transform* parent, Engine::Vec3 position = {}, float angle = 0,
                              bool startActive = false) {
    Engine::GameObject& copy = HandOut(prefab.gameObject(), parent, position, angle, startActive);
    return copy.GetComponent<T>();
  }

  static void ReleaseObject(Engine::GameObject& obj);
  static void ReleasePooledObject(PooledObject& pooledObject);
  // Releases every handed-out pooled object in parent's subtree, parent included.
  static void ReleaseAllPooledChildren(Engine::Transform& parent);
  // A routine for the caller to run: waits delay seconds of game time, releases, waits a frame.
  static Engine::Routine DelayReleaseObject(Engine::Ref<Engine::GameObject> go, float delay);

  // Sets the preload list to what this run created, pool by pool in creation order.
  void SaveCurrentToPreloading();

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void AwakeInstance() override;
  void OnDestroy() override { Clear(); }
  void OnApplicationQuit() override { Clear(); }

 private:
  static Engine::GameObject& HandOut(Engine::GameObject& prefab, Engine::Transform* parent, Engine::Vec3 position,
                                     float angle, bool startActive);
  Pool& FindOrCreatePool(PooledObject& prefab);
  Engine::GameObject& CreateCopy(Pool& pool, Engine::Transform* parent, bool startActive);
  void Grow(Pool& pool, int count);
  void ReleaseToPool(PooledObject& pooledObject);
  void Clear();

  std::vector<int> poolCreationOrder_;
};

}  // namespace Kesta::Toolkit::Pooling
