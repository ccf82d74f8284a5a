#pragma once
// Fill a component reference once, from the same object, its children or its parents.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Kesta::Toolkit {

class ComponentsUtils {
 public:
  template <class T>
  static T* GetRequiredComponent(const Engine::Component& parent) {
    return parent.gameObject().GetComponent<T>();
  }

  // A reference to a destroyed component counts as empty here.
  template <class T>
  static bool GetRequiredComponent(const Engine::Component& parent, Engine::Ref<T>& componentToFind) {
    if (componentToFind) return true;
    componentToFind = GetRequiredComponent<T>(parent);
    return static_cast<bool>(componentToFind);
  }

  // Any assigned reference, even to a destroyed component, is kept.
  template <class T>
  static bool GetRequiredComponentInChildren(const Engine::Component& parent, Engine::Ref<T>& componentToFind) {
    if (componentToFind.IsAssigned()) return true;
    componentToFind = parent.gameObject().GetComponentInChildren<T>(false);
    return static_cast<bool>(componentToFind);
  }

  template <class T>
  static bool GetRequiredComponentInParent(const Engine::Component& parent, Engine::Ref<T>& componentToFind) {
    if (componentToFind.IsAssigned()) return true;
    componentToFind = parent.gameObject().GetComponentInParent<T>();
    return static_cast<bool>(componentToFind);
  }
};

}  // namespace Kesta::Toolkit
