/*
 * Clears a container by hiding each direct child before the scene destroys it.
 */
#include "game/screens/ScreenObjects.h"

#include "platform/core/Scene.h"

namespace ScreenObjects {

void Empty(Engine::GameObject& container) {
  for (const auto& child : container.children()) {
    child->SetActive(false);
    container.scene().Destroy(*child);
  }
}

}  // namespace ScreenObjects
