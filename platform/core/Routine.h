#pragma once
// Multi-frame routines as coroutines. A routine runs at once until its first wait, then the scene
// resumes it: `co_await WaitForEndOfFrame{}`, `co_await WaitForNextFrame{}`,
// `co_await WaitForSeconds{s}` (game time) or `co_await WaitForSecondsRealtime{s}`.
#include <memory>
#include <utility>

#include "platform/core/Coroutine.h"

namespace Engine {

class Scene;

enum class RoutineWait { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds };

struct RoutineState {
  Scene* scene = nullptr;
  RoutineWait wait = RoutineWait::None;
  double until = 0;     // clock value at which a seconds wait ends
  int readyFrame = 0;   // first frame in which the wait may end
  bool finished = false;
  bool running = false;
  bool stopRequested = false;
  int ownerId = 0;      // instance id of the owning component, 0 for none
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class Scene;
  explicit Routine(co::coroutine_handle<promise_type> handle) : handle_(handle) {}
  co::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

  co::coroutine_handle<promise_type> handle_;
};

// Watches a started routine; empty once it has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished;
  }
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class Scene;
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
void SetWait(RoutineState& state, RoutineWait wait, float seconds);
}

template <RoutineWait Kind>
struct RoutineAwaiter {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<Routine::promise_type> handle) const {
    detail::SetWait(*handle.promise().state, Kind, seconds);
  }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame : RoutineAwaiter<RoutineWait::EndOfFrame> {};
struct WaitForNextFrame : RoutineAwaiter<RoutineWait::NextFrame> {};
struct WaitForSeconds : RoutineAwaiter<RoutineWait::GameSeconds> {
  explicit WaitForSeconds(float s) { seconds = s; }
};
struct WaitForSecondsRealtime : RoutineAwaiter<RoutineWait::RealSeconds> {
  explicit WaitForSecondsRealtime(float s) { seconds = s; }
};

}  // namespace Engine
