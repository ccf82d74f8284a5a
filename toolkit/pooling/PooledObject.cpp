/*
 * Switches the used flag first and then tells the listeners, so a listener that reads Used() sees
 * the new state.
 */
#include "toolkit/pooling/PooledObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace Kesta::Toolkit::Pooling {

void PooledObject::Use() {
  used = true;
  for (PooledObjectListener* listener : gameObject().GetComponentsInChildren<PooledObjectListener>(true)) {
    listener->OnReset();
  }
}

void PooledObject::Release() {
  used = false;
  // PoolsManager has already switched the object off by now, so inactive objects must be searched
  // too.
  for (PooledObjectListener* listener : gameObject().GetComponentsInChildren<PooledObjectListener>(true)) {
    listener->OnRelease();
  }
}

void PooledObject::OnDestroy() {
  // PoolsManager::Clear resets the id before destroying a copy, which keeps its own cleanup from
  // warning here.
  if (poolId == -1) return;
  Engine::Log::Warning("Pooled object {0}destroyed whereas not ready. You should not destroy a pooled , but use the PoolsManager",
                       name());
}

}  // namespace Kesta::Toolkit::Pooling
