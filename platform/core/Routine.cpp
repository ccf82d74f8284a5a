/*
 * Manages a coroutine's frame and records its waits. A Routine destroys its frame unless Scene has
 * taken the handle through Release. SetWait stores what Scene later compares with its clock.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Engine {

// Rethrows to learn the type. Returning normally takes the coroutine to its final suspend, so
// Scene sees it as done.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Exception("Routine stopped by an exception: {0}", error.what());
  } catch (...) {
    Log::Exception("Routine stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {

void SetWait(RoutineState& state, RoutineWait wait, float seconds) {
  const Time& time = state.scene->time();
  state.wait = wait;
  // Even a wait of zero seconds lasts until the next frame.
  state.readyFrame = time.frameCount + 1;
  state.until = (wait == RoutineWait::RealSeconds ? time.unscaledTime : time.time) + static_cast<double>(seconds);
}

}  // namespace detail

}  // namespace Engine
