/*
 * Owns the object tree through unique pointers and drives its components frame by frame. Callbacks
 * may create, move or destroy things, so loops work on snapshots or by index, and Destroy only
 * queues its target until ProcessDestroyQueue runs at the end of Step. Routines live in one list
 * and are found by their shared state, which outlives the coroutine frame for whoever still holds
 * it. Changes to the tree or its activation raise a shape counter, which tells ActiveComponents
 * when its cached list is stale.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Engine {

namespace {

// Lists the object itself first, and parents before their children. The pointers do not own
// anything, so they hold only until something in the subtree is destroyed.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (const auto& child : object.children()) CollectSubtree(*child, out);
}

class RemapVisitor final : public RefVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
  void Visit(RefBase& ref) override {
    const auto found = map_.find(ref.GetObject());
    // References to objects outside the copied tree stay as they are, as do empty and dead ones:
    // they read as null, which is never a key of the map.
    if (found != map_.end()) ref.Reset(found->second);
  }

 private:
  const std::unordered_map<const Object*, Object*>& map_;
};

}  // namespace

Scene::Scene() : Scene(std::make_unique<Runtime>(), nullptr) {}

Scene::Scene(Runtime& runtime) : Scene(nullptr, &runtime) {}

// ownRuntime_ is declared before runtime_, so it already holds the runtime when the reference is
// bound to it.
Scene::Scene(std::unique_ptr<Runtime> owned, Runtime* runtime)
    : ownRuntime_(std::move(owned)), runtime_(runtime ? *runtime : *ownRuntime_) {
  // The holder is the first root and stays off, so whatever is created under it starts inactive in
  // the hierarchy.
  GameObject& holder = CreateObject("[templates]");
  holder.activeSelf_ = false;
  holder.activeInHierarchy_ = false;
  templates_ = &holder;
}

Scene::~Scene() {
  const auto active = ActiveComponents();
  for (Component* component : *active) component->OnApplicationQuit();
  // Whatever was saved on the way out is on the disk before the game ends.
  runtime_.fileWriter().Flush();
  // Destructions requested while quitting are carried out before tearingDown_ is set, since from
  // then on Destroy ignores objects.
  ProcessDestroyQueue();
  tearingDown_ = true;
  while (!roots_.empty()) {
    // Taken from the back, so the template holder, the first root, goes last. Components can still
    // be queued by the callbacks, hence the queue pass after each root.
    DestroyNow(*roots_.back());
    ProcessDestroyQueue();
  }
  // What remains are routines that no destroyed component owned; their suspended frames must be
  // freed by hand, as a coroutine handle does not own its frame.
  for (RunningRoutine& routine : routines_) {
    if (!routine.state->finished) routine.handle.destroy();
  }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  created.parent_ = parent;
  auto& container = parent ? parent->children_ : roots_;
  container.push_back(std::move(object));
  // Sets the flag without running callbacks. A child of an inactive parent starts inactive even
  // though its own flag is on.
  created.activeInHierarchy_ = created.activeSelf_ && (!parent || parent->activeInHierarchy_);
  NoteShapeChange();
  return created;
}

GameObject& Scene::CreateTemplate(std::string name) { return CreateObject(std::move(name), templates_); }

bool Scene::IsTemplate(const GameObject& object) const { return object.IsChildOf(*templates_); }

// Works in three steps: copy the whole tree while noting each original's counterpart, redirect the
// references, then attach and activate. Redirecting waits for the full map because a component may
// refer to an object copied later, such as a following sibling.
GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  std::unordered_map<const Object*, Object*> counterparts;
  std::vector<Component*> copiedComponents;

  auto copyTree = [&](auto& self, const GameObject& source) -> std::unique_ptr<GameObject> {
    auto copy = std::make_unique<GameObject>(*this, source.name);
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->activeSelf_ = source.activeSelf_;
    counterparts[&source] = copy.get();
    // The clones replace whatever the constructor put in, so the copy does not end up with two
    // transforms.
    copy->components_.clear();
    for (const auto& component : source.components_) {
      std::unique_ptr<Component> clone = component->Clone();
      clone->gameObject_ = copy.get();
      componentIndex_.Add(*clone);
      counterparts[component.get()] = clone.get();
      copiedComponents.push_back(clone.get());
      copy->components_.push_back(std::move(clone));
    }
    // Relies on the transform being the first component of an object.
    copy->transform_ = static_cast<Transform*>(copy->components_.front().get());
    for (const auto& child : source.children_) {
      std::unique_ptr<GameObject> childCopy = self(self, *child);
      childCopy->parent_ = copy.get();
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
  };

  std::unique_ptr<GameObject> root = copyTree(copyTree, original);
  RemapVisitor remap(counterparts);
  for (Component* component : copiedComponents) component->VisitRefs(remap);

  GameObject& created = *root;
  created.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(root));
  NoteShapeChange();
  // Comes last, so that activation callbacks see a complete, attached tree with its references
  // already redirected.
  RefreshActivation(created);
  return created;
}

void Scene::Reparent(GameObject& object, GameObject* parent) {
  // Setting the same parent again changes nothing: no callbacks run and the order among siblings
  // is kept.
  if (object.parent_ == parent) return;
  auto& from = object.parent_ ? object.parent_->children_ : roots_;
  const auto slot = std::find_if(from.begin(), from.end(), [&](const auto& owned) { return owned.get() == &object; });
  // Ownership is taken out before the slot is erased; otherwise the erase would destroy the
  // object. It then goes in as the last child of its new parent.
  std::unique_ptr<GameObject> owned = std::move(*slot);
  from.erase(slot);
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(owned));
  NoteShapeChange();
  std::vector<GameObject*> moved;
  CollectSubtree(object, moved);
  for (GameObject* current : moved) {
    // Walked by index with the size read each time, since a callback may add components and move
    // the vector's storage.
    for (size_t i = 0; i < current->components_.size(); ++i) current->components_[i]->OnTransformParentChanged();
  }
  RefreshActivation(object);
}

void Scene::RefreshActivation(GameObject& object) {
  // Flags first for the whole subtree, then the callbacks, so every callback sees the final state.
  std::vector<std::pair<GameObject*, bool>> changed;
  auto collect = [&](auto& self, GameObject& current) -> void {
    const bool active = current.activeSelf_ && (!current.parent_ || current.parent_->activeInHierarchy_);
    // An unchanged flag means nothing below changes either, so the branch is skipped. If a parent
    // is switched on while its child's own flag is off, the child stays inactive and its subtree
    // is not visited.
    if (active == current.activeInHierarchy_) return;
    current.activeInHierarchy_ = active;
    changed.emplace_back(&current, active);
    for (const auto& child : current.children_) self(self, *child);
  };
  collect(collect, object);
  if (!changed.empty()) NoteShapeChange();

  for (const auto& [current, active] : changed) {
    for (size_t i = 0; i < current->components_.size(); ++i) {
      // A callback has switched this object again, and the nested call has dealt with its
      // components; going on would apply an outdated state.
      if (current->activeInHierarchy_ != active) break;
      Component& component = *current->components_[i];
      if (active) {
        component.RunActivation();
      } else {
        component.RunDeactivation();
        StopRoutinesOf(component);
      }
    }
  }
}

void Scene::Destroy(GameObject& object) {
  // The pending flag keeps an object from being queued twice.
  if (object.pendingDestroy_ || tearingDown_) return;
  object.pendingDestroy_ = true;
  destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (&component == &component.gameObject().transform()) {
    Log::Error("The transform of {0} cannot be destroyed; destroy the object instead", component.name());
    return;
  }
  // No duplicate check is needed: once the first entry has destroyed the component, a second one
  // reads as null and is skipped.
  componentDestroyQueue_.emplace_back(&component);
}

// Deactivates the whole subtree before the first OnDestroy, and frees memory only after the last,
// so OnDestroy can still reach the other objects of the subtree.
void Scene::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* current : subtree) {
    current->activeInHierarchy_ = false;
    for (const auto& component : current->components_) {
      component->RunDeactivation();
      StopRoutinesOf(*component);
    }
  }
  for (GameObject* current : subtree) {
    for (size_t i = 0; i < current->components_.size(); ++i) {
      Component& component = *current->components_[i];
      // A component that never awoke gets no OnDestroy. Clearing the flag before the call keeps it
      // from running twice.
      if (!component.awoken_) continue;
      component.awoken_ = false;
      component.OnDestroy();
    }
  }
  auto& container = object.parent_ ? object.parent_->children_ : roots_;
  // Erasing the owning pointer frees the object with all its children and components.
  std::erase_if(container, [&](const auto& owned) { return owned.get() == &object; });
  NoteShapeChange();
}

void Scene::DestroyNow(Component& component) {
  component.RunDeactivation();
  StopRoutinesOf(component);
  if (component.awoken_) {
    component.awoken_ = false;
    component.OnDestroy();
  }
  auto& components = component.gameObject_->components_;
  std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
  NoteShapeChange();
}

void Scene::ProcessDestroyQueue() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The batch is moved out first, because callbacks may queue more while it is processed; the
    // outer loop repeats until both queues stay empty.
    std::vector<Ref<Component>> components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (const Ref<Component>& component : components) {
      if (Component* alive = component.Get()) DestroyNow(*alive);
    }
    std::vector<Ref<GameObject>> objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const Ref<GameObject>& object : objects) {
      // If a parent and its child are both queued, destroying the parent takes the child along,
      // and the child's reference then reads as null.
      if (GameObject* alive = object.Get()) DestroyNow(*alive);
    }
  }
}

RoutineHandle Scene::StartRoutine(Routine routine, const Component* owner) {
  // Takes the coroutine away from the Routine, whose destructor then has nothing to free. A
  // moved-from routine gives an empty handle.
  auto handle = routine.Release();
  if (!handle) return {};
  std::shared_ptr<RoutineState> state = handle.promise().state;
  state->scene = this;
  state->ownerId = owner ? owner->GetInstanceID() : 0;
  // Listed before the first run, since Resume looks the routine up in this list.
  routines_.push_back({state, handle});
  Resume(state);
  return RoutineHandle(state);
}

void Scene::Resume(const std::shared_ptr<RoutineState>& state) {
  const auto found = std::find_if(routines_.begin(), routines_.end(),
                                  [&](const RunningRoutine& routine) { return routine.state == state; });
  if (found == routines_.end() || state->finished) return;
  // Copied out of the list: the routine may start others while it runs, and the growing vector
  // would invalidate the iterator.
  auto handle = found->handle;  // not const: older libraries resume only a mutable handle
  state->wait = RoutineWait::None;
  state->running = true;
  handle.resume();
  state->running = false;
  // A stop requested from inside the routine takes effect here, once it has reached its next wait
  // or its end.
  if (handle.done() || state->stopRequested) Finish(state);
}

void Scene::Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  // A coroutine cannot be destroyed while it executes, so the stop is only noted and Resume
  // completes it.
  if (state->running) {
    state->stopRequested = true;
    return;
  }
  state->finished = true;
  const auto found = std::find_if(routines_.begin(), routines_.end(),
                                  [&](const RunningRoutine& routine) { return routine.state == state; });
  if (found != routines_.end()) {
    found->handle.destroy();
    routines_.erase(found);
  }
}

void Scene::StopRoutine(RoutineHandle& handle) {
  if (auto state = handle.state_.lock()) Finish(state);
  handle = {};
}

void Scene::StopRoutinesOf(const Component& owner) {
  const int ownerId = owner.GetInstanceID();
  // Collected first, because Finish erases from the list being searched.
  std::vector<std::shared_ptr<RoutineState>> owned;
  for (const RunningRoutine& routine : routines_) {
    if (routine.state->ownerId == ownerId) owned.push_back(routine.state);
  }
  for (const auto& state : owned) Finish(state);
}

void Scene::ResumeRoutines(bool endOfFrame) {
  // Routines started during this pass are not in the snapshot, and those stopped during it are
  // skipped by their finished flag.
  std::vector<std::shared_ptr<RoutineState>> waiting;
  for (const RunningRoutine& routine : routines_) waiting.push_back(routine.state);
  for (const auto& state : waiting) {
    if (state->finished) continue;
    bool ready = false;
    switch (state->wait) {
      // No frame check here: a routine resumed in the first pass that then waits for the end of
      // frame continues in the second pass of the same Step.
      case RoutineWait::EndOfFrame: ready = endOfFrame; break;
      case RoutineWait::NextFrame: ready = !endOfFrame && time_.frameCount >= state->readyFrame; break;
      case RoutineWait::GameSeconds:
        // Game time stands still at a time scale of 0, so this wait does not end then, while a
        // real-time wait still does.
        ready = !endOfFrame && time_.frameCount >= state->readyFrame && time_.time >= state->until;
        break;
      case RoutineWait::RealSeconds:
        ready = !endOfFrame && time_.frameCount >= state->readyFrame && time_.unscaledTime >= state->until;
        break;
      case RoutineWait::None: break;
    }
    if (ready) Resume(state);
  }
}

// Rebuilds the list only when the shape counter has moved. A new list is made rather than the old
// one changed, so callers still looping over the old one are not disturbed.
std::shared_ptr<const std::vector<Component*>> Scene::ActiveComponents() {
  if (activeComponents_ && activeComponentsShape_ == shapeChanges_) return activeComponents_;
  auto active = std::make_shared<std::vector<Component*>>();
  active->reserve(activeComponents_ ? activeComponents_->size() : 0);
  auto collect = [&](auto& self, const std::vector<std::unique_ptr<GameObject>>& objects) -> void {
    for (const auto& object : objects) {
      // Skips the whole subtree, since nothing under an inactive object is active.
      if (!object->activeInHierarchy_) continue;
      for (const auto& component : object->components_) {
        if (component->enabledCalled_) active->push_back(component.get());
      }
      self(self, object->children_);
    }
  };
  collect(collect, roots_);
  activeComponents_ = std::move(active);
  activeComponentsShape_ = shapeChanges_;
  return activeComponents_;
}

void Scene::Step(float deltaSeconds) {
  time_.unscaledDeltaTime = deltaSeconds;
  // With 0.02 seconds and a time scale of 0.5, game time advances by 0.01 and real time by 0.02.
  time_.deltaTime = deltaSeconds * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += deltaSeconds;
  ++time_.frameCount;

  // One list serves both loops, so components added during this frame first get Start and Update
  // in the next one.
  const auto active = ActiveComponents();
  for (Component* component : *active) {
    if (component->enabledCalled_ && !component->started_) {
      component->started_ = true;
      component->Start();
    }
  }
  for (Component* component : *active) {
    // Checked again because an earlier callback in this frame may have disabled it.
    if (component->enabledCalled_) component->Update();
  }
  ResumeRoutines(false);
  ResumeRoutines(true);
  // Destruction follows both routine passes, so objects destroyed during Update still exist for
  // them. Input is closed last, so updates and routines read the same frame's input.
  ProcessDestroyQueue();
  input_.EndFrame();
}

void Scene::SetApplicationPaused(bool paused) {
  const auto active = ActiveComponents();
  for (Component* component : *active) component->OnApplicationPause(paused);
  // A phone may end a game in the background without a word: its saves must be done by then.
  if (paused) runtime_.fileWriter().Flush();
}

void Scene::SetApplicationFocus(bool focused) {
  const auto active = ActiveComponents();
  for (Component* component : *active) component->OnApplicationFocus(focused);
}

// Searches depth first and returns the first match, inactive objects included, or null when there
// is none.
GameObject* Scene::Find(const std::string& name) const {
  auto search = [&](auto& self, GameObject& object) -> GameObject* {
    if (object.name == name) return &object;
    for (const auto& child : object.children_) {
      if (GameObject* found = self(self, *child)) return found;
    }
    return nullptr;
  };
  for (const auto& root : roots_) {
    if (root.get() == templates_) continue;
    if (GameObject* found = search(search, *root)) return found;
  }
  return nullptr;
}

// Counts inactive objects too, but neither the template holder nor its contents: a new scene has
// 0, and one root with two children makes 3.
size_t Scene::ObjectCount() const {
  size_t count = 0;
  auto countTree = [&](auto& self, const GameObject& object) -> void {
    ++count;
    for (const auto& child : object.children_) self(self, *child);
  };
  for (const auto& root : roots_) {
    if (root.get() != templates_) countTree(countTree, *root);
  }
  return count;
}

}  // namespace Engine
