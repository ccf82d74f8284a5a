#pragma once
// Marks the root of a poolable template and of each of its copies.
#include "platform/core/Component.h"

namespace Kesta::Toolkit::Pooling {

class PooledObject final : public Engine::ComponentT<PooledObject> {
 public:
  int poolId = -1;  // the owning pool; -1 for templates and plain copies
  bool used = true;

  int PoolId() const { return poolId; }
  bool Used() const { return used; }

  // Listeners on the object and all its descendants (inactive ones included), object first.
  void Use();
  void Release();
  void AddToPool(int id) { poolId = id; }
  void RemoveFromPool() { poolId = -1; }

 protected:
  void OnDestroy() override;
};

}  // namespace Kesta::Toolkit::Pooling
