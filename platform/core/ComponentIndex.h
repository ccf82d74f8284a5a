#pragma once
// Component types without a cast on every look-up. Every live component of a scene is filed by its
// exact type; whether an exact type is (or derives from) a looked-up type is tested once, with a
// cast, and kept. Finding a component of a type in the scene reads the list of exact types that
// match it; finding one on an object reads each component's kept answer.
#include <cstddef>
#include <deque>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

// A number per looked-up type, the same in every scene.
size_t NewLookupId();
template <class T>
size_t LookupId() {
  static const size_t id = NewLookupId();
  return id;
}

// The components of one exact type, in no particular order.
class ComponentBucket {
 public:
  using Test = bool (*)(const Component&);

  // Whether this exact type is the looked-up one or derives from it; sample is one of its components.
  bool Matches(size_t lookupId, Test test, const Component& sample) {
    if (lookupId >= answers_.size()) answers_.resize(lookupId + 1, Unknown);
    if (answers_[lookupId] == Unknown) answers_[lookupId] = test(sample) ? Yes : No;
    return answers_[lookupId] == Yes;
  }

  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class ComponentIndex;
  enum Answer : signed char { Unknown, Yes, No };

  std::vector<Component*> components_;
  std::vector<Answer> answers_;
  // How many of the scene's lists by type have considered this bucket.
  size_t listsSeen_ = 0;
};

template <class T>
bool IsComponentOf(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

class ComponentIndex {
 public:
  ComponentIndex() = default;
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  // The component must be fully built; it leaves the index when it is destroyed.
  void Add(Component& component);
  static void Remove(Component& component);

  // The buckets whose type is T or derives from it.
  template <class T>
  const std::vector<ComponentBucket*>& BucketsOf() {
    static_assert(std::is_base_of_v<Component, T>, "only components are filed by type");
    return List(LookupId<T>(), &IsComponentOf<T>);
  }

 private:
  struct TypeList {
    size_t lookupId;
    ComponentBucket::Test test;
    std::vector<ComponentBucket*> buckets;
  };

  const std::vector<ComponentBucket*>& List(size_t lookupId, ComponentBucket::Test test);
  // Files the bucket under every list made since it was last considered.
  void CatchUp(ComponentBucket& bucket, const Component& sample);

  std::unordered_map<std::type_index, ComponentBucket> buckets_;
  // Where each lookup id's list is in lists_ (npos: not made yet).
  std::vector<size_t> listByLookup_;
  // A deque, so that lists stay in place as more are made.
  std::deque<TypeList> lists_;
};

}  // namespace Engine
