/*
 * Reaches the scene through the owning object and turns changes of state into lifecycle callbacks.
 * RunActivation and RunDeactivation share enabledCalled_, which makes OnEnable and OnDisable
 * alternate however often the two are called.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentIndex.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Engine {

// The object, index slot and lifecycle flags keep their defaults, so a copy is unfiled and gets an
// Awake of its own.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() { ComponentIndex::Remove(*this); }

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

Runtime& Component::runtime() const { return gameObject_->scene().runtime(); }
const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    RunActivation();
  } else {
    RunDeactivation();
  }
}

void Component::RunActivation() {
  if (!gameObject_->activeInHierarchy()) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have disabled this component or deactivated its object, so both are checked after
  // it. A disabled component still gets its Awake.
  if (enabled_ && !enabledCalled_ && gameObject_->activeInHierarchy()) {
    enabledCalled_ = true;
    gameObject_->scene().NoteShapeChange();
    OnEnable();
  }
}

void Component::RunDeactivation() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  gameObject_->scene().NoteShapeChange();
  OnDisable();
}

}  // namespace Engine
