#include "toolkit/core/RandomExtensions.h"

#include "platform/core/Log.h"

namespace Kesta::Toolkit {

float RandomExtensions::MinMax(Engine::Prng& random, float min, float max) {
  const double d = random.NextDouble();
  // The range is computed in double, so subtracting far-apart float bounds cannot overflow. Bounds
  // 2 and 6 with a draw of 0.25 give 3.
  return static_cast<float>((static_cast<double>(max) - min) * d + min);
}

int RandomExtensions::ListIndex(Engine::Prng& random, int listCount) {
  // The integer range is closed, hence the minus one. The count must be at least 1, because
  // reordered bounds would turn 0 into a draw from -1 to 0.
  return MinMax(random, 0, listCount - 1);
}

RandomState RandomExtensions::Save(const Engine::Prng& random) { return RandomState(random.SaveState()); }

Engine::Prng RandomExtensions::Restore(const RandomState& state) {
  if (auto restored = Engine::Prng::FromState(state.State)) return *restored;
  Engine::Log::Error("Random state of {0} bytes cannot be restored", state.State.size());
  return Engine::Prng::FromClock();
}

}  // namespace Kesta::Toolkit
