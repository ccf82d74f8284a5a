/*
 * Builds scene objects, entering their components both in their own list and in the scene's
 * component index. The transform is added during construction, later components come through
 * Attach, and a changed active flag is passed to the scene to work out its effect.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  scene.componentIndex_.Add(*transform);
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children go first so that nothing below outlives its parent's components.
  children_.clear();
  components_.clear();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->RefreshActivation(*this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* object = parent_; object; object = object->parent_) {
    if (object == &ancestor) return true;
  }
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.gameObject_ = this;
  scene_->componentIndex_.Add(added);
  components_.push_back(std::move(component));
  scene_->NoteShapeChange();
  // Comes last, so that activation code already finds the component linked to its object, listed
  // and indexed.
  added.RunActivation();
}

}  // namespace Engine
