#include "toolkit/core/RandomExtensions.h"

#include "platform/core/Log.h"

namespace Kesta::Toolkit {

bool RandomExtensions::Bool(Engine::Prng& random) { return random.NextDouble() >= 0.5; }

int RandomExtensions::MinMax(Engine::Prng& random, int n1, int n2) {
  if (n1 == n2) return n1;
  const int64_t lo = n1 < n2 ? n1 : n2;
  const int64_t hi = n1 < n2 ? n2 : n1;
  const int64_t a = random.Next();
  return static_cast<int>(lo + a % (hi - lo + 1));
}

float RandomExtensions::MinMax(Engine::Prng& random, float min, float max) {
  const double d = random.NextDouble();
  return static_cast<float>((static_cast<double>(max) - min) * d + min);
}

int RandomExtensions::ListIndex(Engine::Prng& random, int listCount) {
  return MinMax(random, 0, listCount - 1);
}

RandomState RandomExtensions::Save(const Engine::Prng& random) { return RandomState(random.SaveState()); }

Engine::Prng RandomExtensions::Restore(const RandomState& state) {
  if (auto restored = Engine::Prng::FromState(state.State)) return *restored;
  Engine::Log::Error("Random state of {0} bytes cannot be restored", state.State.size());
  return Engine::Prng::FromClock();
}

}  // namespace Kesta::Toolkit
