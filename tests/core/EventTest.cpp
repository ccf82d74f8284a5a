/*
 * Checks who hears an Event: listeners are called in the order they were added, until their
 * subscription is removed, their scope ends or their owning component is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/core/Text.h"

using namespace Engine;

namespace {
class Listener : public ComponentT<Listener> {};
}  // namespace

TEST(Event, CallsListenersInOrderAndHonoursRemoval) {
  Event<int> event;
  std::vector<std::string> calls;
  event.AddListener([&](int v) { calls.push_back(Engine::Format("a{0}", v)); });
  // This listener adds another while the event is being invoked. The first round therefore gives
  // a1 and b1 only; with b removed, the second gives a2 and c2.
  Subscription second = event.AddListener([&](int v) {
    calls.push_back(Engine::Format("b{0}", v));
    // Added while invoking: heard from the next invocation on.
    event.AddListener([&](int w) { calls.push_back(Engine::Format("c{0}", w)); });
  });
  event.Invoke(1);
  second.Remove();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "c2"}));

  Event<int> copy(event);
  copy.Invoke(3);
  EXPECT_EQ(calls.size(), 4u) << "a copy starts without listeners";
}

TEST(Event, OwnedListenersStopWithTheirOwnerAndScopedOnesWithTheirScope) {
  Scene scene;
  HeadlessRunner runner(scene);
  Event<> event;
  int owned = 0;
  int scoped = 0;
  GameObject& object = scene.CreateObject("listener");
  event.AddListener(object.AddComponent<Listener>(), [&] { ++owned; });
  {
    // The subscription ends with this block, so only the invocation inside it is counted.
    ScopedSubscription subscription = event.AddListener([&] { ++scoped; });
    event.Invoke();
  }
  scene.Destroy(object);
  // The frame lets the destruction go through before the event is raised again.
  runner.Frame(0.016f);
  event.Invoke();
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(scoped, 1);
}
