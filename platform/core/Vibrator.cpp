/*
 * Holds the one installed vibrator, never null, and a counter that grows with each Install, even
 * of the same object, so that cached answers can be recognised as stale.
 */
#include "platform/core/Vibrator.h"

namespace Engine {

namespace {
std::shared_ptr<Vibrator>& Installed() {
  static std::shared_ptr<Vibrator> installed = std::make_shared<Vibrator>();
  return installed;
}
uint64_t generation = 0;
}  // namespace

Vibrator& Vibrator::Current() { return *Installed(); }

void Vibrator::Install(std::shared_ptr<Vibrator> vibrator) {
  Installed() = vibrator ? std::move(vibrator) : std::make_shared<Vibrator>();
  ++generation;
}

uint64_t Vibrator::Generation() { return generation; }

}  // namespace Engine
