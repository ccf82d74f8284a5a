/*
 * Finds components by type on an object, down through its children or up through its parents, by
 * asking each component whether it is the wanted type. AddComponent builds a component and hands
 * it to Attach, which links, registers and activates it. Lookups give raw pointers to components
 * the object still owns, and null or an empty list when nothing matches.
 */
#pragma once
// A scene object: a name, an activation flag, a transform, components and children, all owned.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {

class Scene;
class Transform;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  // Components and the transform point back to this address, so the object can be neither copied
  // nor moved.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  std::string name;
  std::string tag;
  int layer = 0;

  Scene& scene() const { return *scene_; }
  Transform& transform() const { return *transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True once Destroy was asked for; the object still lives until the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // ref is taken beforehand because the move empties component. Activation has been run by the
    // time the caller gets the reference.
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    // The first match in list order wins when several components have the type.
    for (const auto& component : components_) {
      if (T* found = component->template As<T>()) return found;
    }
    return nullptr;
  }

  // Depth first from this object; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object ends the search for its whole branch, children included.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  // This object and its ancestors, nearest first.
  template <class T>
  T* GetComponentInParent() const {
    // Activation is not checked on the way up, so inactive ancestors are searched too.
    for (const GameObject* object = this; object; object = object->parent_) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  bool IsChildOf(const GameObject& ancestor) const;

 private:
  friend class Scene;
  friend class Transform;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
      if (T* typed = component->template As<T>()) found.push_back(typed);
    }
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);

  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  // Starts false although activeSelf_ starts true, so searches that skip inactive objects find
  // nothing here until the object is activated in its hierarchy.
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
};

}  // namespace Engine
