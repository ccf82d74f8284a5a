#pragma once
// The scene owns every scene object, runs the frame (Start, Update, routines, end of frame,
// deferred destruction) and keeps the clocks and the input of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentIndex.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {


class Scene {
 public:
  // A scene on a runtime of its own, every service at its default (tests, tools).
  Scene();
  // The runtime outlives the scene.
  explicit Scene(Runtime& runtime);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Templates live in an inactive holder: they never run and are only copied.
  GameObject& CreateTemplate(std::string name);
  // A deep copy of the tree; references inside it point to the copy's counterparts. The copy
  // keeps the original's local placement and active flag and runs its callbacks if active.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  bool IsTemplate(const GameObject& object) const;

  // Deferred to the end of the frame; an object takes its subtree with it.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // Runs the routine until its first wait; an owner stops it when deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine, const Component* owner = nullptr);
  void StopRoutine(RoutineHandle& handle);
  void StopRoutinesOf(const Component& owner);

  // One frame of deltaSeconds real time (scaled by timeScale for game time).
  void Step(float deltaSeconds);
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);

  // The services this scene's components use.
  Runtime& runtime() const { return runtime_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  // The language code of the interface's texts ("ja", "ar"): the renderer picks fonts and line
  // breaks by it. Empty until the game sets one.
  const std::string& textLanguage() const { return textLanguage_; }
  void SetTextLanguage(std::string code) { textLanguage_ = std::move(code); }

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* Find(const std::string& name) const;
  // A component of type T on an active object (templates excluded); which one, when several
  // are, is not defined.
  template <class T>
  T* FindObjectOfType() const {
    for (const ComponentBucket* bucket : componentIndex_.BucketsOf<T>()) {
      for (Component* component : bucket->components()) {
        if (component->gameObject().activeInHierarchy()) return static_cast<T*>(component);
      }
    }
    return nullptr;
  }
  size_t ObjectCount() const;
  // Counts the changes of the scene's shape: objects or components made, copied, destroyed,
  // moved, or switched on or off. While it stays the same, a find by type gives the same answer.
  uint64_t shapeChanges() const { return shapeChanges_; }

  // The registered component of a singleton kind (UniqueInstance): one per scene.
  Ref<Component>& UniqueSlot(std::type_index kind) { return uniques_[kind]; }
  Component* UniqueOf(std::type_index kind) const {
    const auto found = uniques_.find(kind);
    return found == uniques_.end() ? nullptr : found->second.Get();
  }

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  // runtime: nullptr for the one owned.
  Scene(std::unique_ptr<Runtime> owned, Runtime* runtime);

  void Reparent(GameObject& object, GameObject* parent);
  void RefreshActivation(GameObject& object);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void ProcessDestroyQueue();
  void ResumeRoutines(bool endOfFrame);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);
  void NoteShapeChange() { ++shapeChanges_; }
  // The enabled components of active objects in hierarchy order, as the scene's shape last was.
  // Shared, so that a callback changing the shape does not pull the list from under its caller.
  std::shared_ptr<const std::vector<Component*>> ActiveComponents();

  struct RunningRoutine {
    std::shared_ptr<RoutineState> state;
    co::coroutine_handle<Routine::promise_type> handle;
  };

  std::unique_ptr<Runtime> ownRuntime_;
  Runtime& runtime_;
  std::unordered_map<std::type_index, Ref<Component>> uniques_;
  // Before the objects: they leave it as they go.
  mutable ComponentIndex componentIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  GameObject* templates_ = nullptr;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<RunningRoutine> routines_;
  Time time_;
  Input input_;
  std::string textLanguage_;
  bool tearingDown_ = false;
  uint64_t shapeChanges_ = 0;
  std::shared_ptr<const std::vector<Component*>> activeComponents_;
  uint64_t activeComponentsShape_ = 0;
};

}  // namespace Engine
