/*
 * Reuses copies of templates instead of creating and destroying them. Each template has its own
 * pool, made on first need, and a copy moves between the pool's used and free collections as it is
 * handed out and released. Free copies are switched off and parked under poolsContainer. The
 * static entry points find the manager through the scene, and fall back to plain instantiation or
 * destruction when there is none or the object belongs to no pool.
 */
#include "toolkit/pooling/PoolsManager.h"

#include <algorithm>

namespace Kesta::Toolkit::Pooling {

using Engine::GameObject;
using Engine::Log;
using Engine::Ref;
using Engine::Transform;

void PoolsManager::AwakeInstance() {
  pools.clear();
  poolCreationOrder_.clear();
  for (const PreloadPrefab& preload : preloadPrefabs) {
    // An entry whose template is gone is skipped; the others are filled to their preload count.
    if (PooledObject* prefab = preload.prefab.Get()) Grow(FindOrCreatePool(*prefab), preload.preloadCount);
  }
}

void PoolsManager::VisitRefs(Engine::RefVisitor& visit) {
  visit(poolsContainer);
  for (PreloadPrefab& preload : preloadPrefabs) visit(preload.prefab);
}

// Pools are keyed by the instance id of the template's object, so two templates with the same name
// keep separate pools.
PoolsManager::Pool& PoolsManager::FindOrCreatePool(PooledObject& prefab) {
  const int id = prefab.gameObject().GetInstanceID();
  const auto found = pools.find(id);
  if (found != pools.end()) return found->second;
  Pool& pool = pools[id];
  pool.id = id;
  pool.prefab = &prefab;
  poolCreationOrder_.push_back(id);
  return pool;
}

// The copy starts out registered as used, even when it is meant for the free list; Grow releases
// it right after.
GameObject& PoolsManager::CreateCopy(Pool& pool, Transform* parent, bool startActive) {
  GameObject& prefab = pool.prefab->gameObject();
  const bool authoredActive = prefab.activeSelf();
  // The copy is born with the template's flag: set it as asked for the copy, then restore it.
  if (authoredActive != startActive) prefab.SetActive(startActive);
  GameObject& copy = scene().Instantiate(prefab, parent ? &parent->gameObject() : nullptr);
  if (authoredActive != startActive) prefab.SetActive(authoredActive);
  PooledObject* pooled = copy.GetComponent<PooledObject>();
  pooled->AddToPool(pool.id);
  // Numbered before the total goes up, so the first copy of "Coin" is "Coin_0" and the second
  // "Coin_1".
  copy.name = prefab.name + "_" + std::to_string(pool.totalObjectsCount);
  pool.usedObjets[pooled->GetInstanceID()] = pooled;
  ++pool.totalObjectsCount;
  return copy;
}

void PoolsManager::Grow(Pool& pool, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject& copy = CreateCopy(pool, poolsContainer.Get(), false);
    ReleaseToPool(*copy.GetComponent<PooledObject>());
  }
}

GameObject& PoolsManager::HandOut(GameObject& prefab, Transform* parent, Engine::Vec3 position, float angle,
                                  bool startActive) {
  PooledObject* pooledPrefab = prefab.GetComponent<PooledObject>();
  PoolsManager* manager = Instance(prefab.scene());
  GameObject* copy = nullptr;
  // Pooling needs both a PooledObject on the template and a manager in its scene; otherwise the
  // caller gets a plain copy.
  if (pooledPrefab && manager) {
    Pool& pool = manager->FindOrCreatePool(*pooledPrefab);
    if (pool.freeObjects.empty()) {
      copy = &manager->CreateCopy(pool, parent, startActive);
    } else {
      PooledObject* reused = pool.freeObjects.front().Get();
      // Taken from the front while releases add at the back, so the copy that has been free
      // longest goes out first.
      pool.freeObjects.pop_front();
      pool.usedObjets[reused->GetInstanceID()] = reused;
      reused->transform().SetParent(parent);
      copy = &reused->gameObject();
    }
  } else {
    if (pooledPrefab) Log::Warning("Trying to instantiate a pooled object whereas ther is no PoolsManager in the scene");
    copy = &prefab.scene().Instantiate(prefab, parent ? &parent->gameObject() : nullptr);
  }
  // Set after parenting, because these values are relative to the parent, and on reused copies
  // too, which still carry their last placement.
  copy->transform().localPosition = position;
  copy->transform().localAngle = angle;
  copy->SetActive(startActive);
  // Comes last, so the copy is already parented, placed and in its requested active state.
  if (pooledPrefab && manager) copy->GetComponent<PooledObject>()->Use();
  return *copy;
}

void PoolsManager::ReleaseToPool(PooledObject& pooledObject) {
  // Stops a copy from entering the free list twice, which would let two callers be handed the same
  // object.
  if (!pooledObject.used) {
    Log::Warning("Releasing a non used object");
    return;
  }
  const auto found = pools.find(pooledObject.poolId);
  if (found == pools.end()) {
    Log::Warning("Releasing used object but no pool found");
    return;
  }
  Pool& pool = found->second;
  pool.usedObjets.erase(pooledObject.GetInstanceID());
  pool.freeObjects.emplace_back(&pooledObject);
  pooledObject.gameObject().SetActive(false);
  pooledObject.transform().SetParent(poolsContainer.Get());
  pooledObject.Release();
}

void PoolsManager::ReleaseObject(GameObject& obj) {
  PooledObject* pooled = obj.GetComponent<PooledObject>();
  if (pooled) {
    ReleasePooledObject(*pooled);
    return;
  }
  obj.scene().Destroy(obj);
}

void PoolsManager::ReleasePooledObject(PooledObject& pooledObject) {
  PoolsManager* manager = Instance(pooledObject.scene());
  // An id of -1 means no pool owns the object, so it is destroyed instead.
  if (manager && pooledObject.poolId != -1) {
    manager->ReleaseToPool(pooledObject);
  } else {
    pooledObject.scene().Destroy(pooledObject.gameObject());
  }
}

void PoolsManager::ReleaseAllPooledChildren(Transform& parent) {
  for (PooledObject* pooled : parent.gameObject().GetComponentsInChildren<PooledObject>(true)) {
    // The search includes inactive objects, so copies that are already released can turn up and
    // are passed over.
    if (pooled->Used()) ReleasePooledObject(*pooled);
  }
}

Engine::Routine PoolsManager::DelayReleaseObject(Ref<GameObject> go, float delay) {
  co_await Engine::WaitForSeconds{delay};
  // The object may have been destroyed during the wait; the reference then gives null and nothing
  // is released.
  if (GameObject* alive = go.Get()) ReleaseObject(*alive);
  co_await Engine::WaitForNextFrame{};
}

// Turns the present pools into the preload list, in the order they were created. The count covers
// used and free copies alike: 3 in use and 2 free are saved as 5.
void PoolsManager::SaveCurrentToPreloading() {
  preloadPrefabs.clear();
  for (int id : poolCreationOrder_) {
    const Pool& pool = pools.at(id);
    preloadPrefabs.push_back({pool.prefab, pool.totalObjectsCount});
  }
}

// Destroys the copies but keeps the pools and their creation order, so a later request finds its
// pool empty and numbers its copies from 0 again.
void PoolsManager::Clear() {
  for (auto& [id, pool] : pools) {
    auto discard = [this](const Ref<PooledObject>& copy) {
      if (PooledObject* alive = copy.Get()) {
        // With the id back at -1, a later release of this copy no longer leads to the pool.
        alive->RemoveFromPool();
        scene().Destroy(alive->gameObject());
      }
    };
    for (const Ref<PooledObject>& copy : pool.freeObjects) discard(copy);
    for (const auto& [copyId, copy] : pool.usedObjets) discard(copy);
    pool.totalObjectsCount = 0;
    pool.freeObjects.clear();
    pool.usedObjets.clear();
  }
}

}  // namespace Kesta::Toolkit::Pooling
