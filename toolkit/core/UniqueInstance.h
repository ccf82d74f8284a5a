#pragma once
// Base of singleton components: the first live one of its scene registers as T's instance there;
// a second one logs a warning and stays unregistered. Each scene has its own, so two games in one
// process do not share them. Derived types set themselves up in AwakeInstance.
#include <string>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace Kesta::Toolkit {

// T names itself with `static constexpr const char* FullTypeName = "Namespace::Type";`.
template <class T>
class UniqueInstance : public Engine::Component {
 public:
  // The scene's registered instance, or nothing once it is destroyed.
  static T* Instance(const Engine::Scene& scene) {
    return static_cast<T*>(scene.UniqueOf(std::type_index(typeid(T))));
  }

 protected:
  virtual void AwakeInstance() {}

  void Awake() override {
    Engine::Ref<Engine::Component>& slot = scene().UniqueSlot(std::type_index(typeid(T)));
    if (slot) {
      Engine::Log::Warning("There is more than one instance of type {0}", T::FullTypeName);
    } else {
      slot = this;
    }
    AwakeInstance();
  }
};

}  // namespace Kesta::Toolkit
