/*
 * Keeps one decibel value per exposed parameter and turns it into linear gain on request. Groups
 * that name the same parameter share its value, while each adds its own attenuation before the
 * conversion.
 */
#include "platform/core/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Engine {

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  const bool exposed = std::any_of(groups.begin(), groups.end(),
                                   [&](const Group& group) { return group.volumeParameter == parameter; });
  if (!exposed) {
    Log::Warning("The audio mixer exposes no parameter {0}", parameter);
    return false;
  }
  decibels_[parameter] = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
  const auto found = decibels_.find(parameter);
  if (found != decibels_.end()) return found->second;
  // A parameter that is exposed but never set reads as 0 dB; only an unknown one gives nullopt.
  for (const Group& group : groups) {
    if (group.volumeParameter == parameter) return 0.0f;
  }
  return std::nullopt;
}

float AudioMixer::GroupGain(const std::string& group) const {
  for (const Group& candidate : groups) {
    if (candidate.name == group) {
      return DecibelsToGain(candidate.attenuationDecibels + GetFloat(candidate.volumeParameter).value_or(0.0f));
    }
  }
  return 1;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // Written as a negation so that NaN also ends up silent.
  if (!(decibels > -80.0f)) return 0;
  // Decibels here are amplitude: -20 gives 0.1, and the cap at 20 limits gain to 10.
  return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

}  // namespace Engine
