/*
 * Gives the name of a consent status as text; a value that matches none of the enumerators,
 * possible after a cast, gives "Unknown".
 */
#include "platform/core/ads/AdMediationSdk.h"

namespace Engine {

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

}  // namespace Engine
