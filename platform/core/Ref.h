#pragma once
// Liveness-checked references: a reference to a destroyed object reads as absent, never dangles.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* target) : target_(target), life_(target ? target->LifeToken() : std::weak_ptr<const void>{}) {}

  // The referenced object when it is still alive.
  Object* GetObject() const { return life_.expired() ? nullptr : target_; }
  // Whether anything was ever assigned, alive or not.
  bool IsAssigned() const { return target_ != nullptr; }
  void Reset(Object* target = nullptr) { *this = RefBase(target); }

 protected:
  Object* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(ToObject(target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : RefBase(ToObject(static_cast<T*>(other.Get()))) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const {
    T* target = Get();
    assert(target && "dereferencing a reference to a destroyed or absent object");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  static Object* ToObject(T* target) { return target ? static_cast<Object*>(target) : nullptr; }
};

// Lets the engine reach every reference a component holds (to remap them in copies).
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void Visit(RefBase& ref) = 0;
  void operator()(RefBase& ref) { Visit(ref); }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (Ref<T>& ref : refs) Visit(ref);
  }
};

}  // namespace Engine
