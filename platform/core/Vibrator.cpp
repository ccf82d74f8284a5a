#include "platform/core/Vibrator.h"

namespace Engine {

namespace {
std::shared_ptr<Vibrator>& Installed() {
  static std::shared_ptr<Vibrator> installed = std::make_shared<Vibrator>();
  return installed;
}
}  // namespace

Vibrator& Vibrator::Current() { return *Installed(); }

void Vibrator::Install(std::shared_ptr<Vibrator> vibrator) {
  Installed() = vibrator ? std::move(vibrator) : std::make_shared<Vibrator>();
}

}  // namespace Engine
