#pragma once
// Listener lists called synchronously in subscription order. Subscriptions can be removed, and a
// listener bound to an owner stops receiving once its owner is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> active) : active_(std::move(active)) {}
  // Stops the listener; harmless when the event is gone or the listener already removed.
  void Remove() {
    if (auto active = active_.lock()) *active = false;
  }

 private:
  std::weak_ptr<bool> active_;
};

// Removes its subscription when it goes away.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription subscription) : subscription_(subscription) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept : subscription_(other.subscription_) { other.subscription_ = {}; }
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      subscription_.Remove();
      subscription_ = other.subscription_;
      other.subscription_ = {};
    }
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { subscription_.Remove(); }

 private:
  Subscription subscription_;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  // Copying a component never copies who listens to it.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  Subscription AddListener(Listener listener) { return Add(std::move(listener), {}, false); }
  // The listener is skipped (and dropped) once the owner is destroyed.
  Subscription AddListener(const Object& owner, Listener listener) {
    return Add(std::move(listener), owner.LifeToken(), true);
  }

  void Invoke(Args... args) {
    // Listeners added while invoking wait for the next invocation.
    const std::vector<std::shared_ptr<Slot>> slots = slots_;
    for (const std::shared_ptr<Slot>& slot : slots) {
      if (slot->Alive()) slot->listener(args...);
    }
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& slot) { return !slot->Alive(); });
  }

 private:
  struct Slot {
    Listener listener;
    std::shared_ptr<bool> active = std::make_shared<bool>(true);
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    bool Alive() const { return *active && (!hasOwner || !owner.expired()); }
  };

  Subscription Add(Listener listener, std::weak_ptr<const void> owner, bool hasOwner) {
    auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    slot->owner = std::move(owner);
    slot->hasOwner = hasOwner;
    slots_.push_back(slot);
    return Subscription(slot->active);
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace Engine
