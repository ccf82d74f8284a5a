#pragma once
// Base of singleton components: the first live one registers as T's instance; a second one logs a
// warning and stays unregistered. Derived types set themselves up in AwakeInstance.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace Kesta::Toolkit {

// T names itself with `static constexpr const char* FullTypeName = "Namespace::Type";`.
template <class T>
class UniqueInstance : public Engine::Component {
 public:
  // The registered instance, or nothing once it is destroyed.
  static T* Instance() { return Slot().Get(); }

 protected:
  virtual void AwakeInstance() {}

  void Awake() override {
    if (Slot()) {
      Engine::Log::Warning("There is more than one instance of type {0}", T::FullTypeName);
    } else {
      Slot() = static_cast<T*>(this);
    }
    AwakeInstance();
  }

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace Kesta::Toolkit
