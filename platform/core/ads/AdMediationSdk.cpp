#include "platform/core/ads/AdMediationSdk.h"

namespace Engine {

namespace {
// Per thread, so that simulations running a scene on each thread keep their own.
thread_local AdMediationSdk* installed = nullptr;
}  // namespace

const char* ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::Denied:
      return "Denied";
    case ConsentStatus::DoNotTrack:
      return "DoNotTrack";
    case ConsentStatus::PotentialWhitelist:
      return "PotentialWhitelist";
    case ConsentStatus::Consented:
      return "Consented";
  }
  return "Unknown";
}

AdMediationSdk* AdMediationSdk::Current() { return installed; }
void AdMediationSdk::Install(AdMediationSdk* sdk) { installed = sdk; }

}  // namespace Engine
