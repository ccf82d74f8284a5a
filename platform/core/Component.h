#pragma once
// A component lives on one scene object and receives the lifecycle callbacks in this order:
// Awake (created, on first activation), OnEnable, Start (before its first Update), Update every
// frame, OnDisable, OnDestroy; plus the application's pause, focus and quit notices.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

namespace Engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  // The services of this component's scene.
  Runtime& runtime() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledCalled_; }

  // This component as a T, or null; for component types the cast is made once per pair of types.
  template <class T>
  T* As() {
    if constexpr (std::is_base_of_v<Component, T>) {
      if (!indexBucket_) return dynamic_cast<T*>(this);
      return indexBucket_->Matches(LookupId<T>(), &IsComponentOf<T>, *this) ? static_cast<T*>(this) : nullptr;
    } else {
      return dynamic_cast<T*>(this);
    }
  }

  // A fresh copy of this component's fields (identity and lifecycle not copied).
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Every reference field, so that copies of a template point inside the copy.
  virtual void VisitRefs(RefVisitor&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // Before the scene is torn down, while everything still lives.
  virtual void OnApplicationQuit() {}
  // The object (or one above it) was moved under another parent.
  virtual void OnTransformParentChanged() {}

 private:
  friend class ComponentIndex;
  friend class GameObject;
  friend class Scene;

  void RunActivation();
  void RunDeactivation();

  GameObject* gameObject_ = nullptr;
  // Where the scene's index by type files this component (none while it is not in a scene).
  ComponentBucket* indexBucket_ = nullptr;
  size_t indexSlot_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
};

// Gives a component type its Clone: `class Foo : public Engine::ComponentT<Foo>`, or
// `class Bar : public Engine::ComponentT<Bar, Foo>` to derive from another component.
template <class Derived, class Base = Component>
class ComponentT : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace Engine
