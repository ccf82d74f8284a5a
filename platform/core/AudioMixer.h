#pragma once
// The scene's audio mixer: named groups that audio sources play through, each with an exposed
// volume parameter in decibels (0 dB plays as authored; -80 dB and below is silence).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Engine {

class AudioMixer final : public ComponentT<AudioMixer> {
 public:
  struct Group {
    std::string name;
    std::string volumeParameter;
    // The group's own fixed level, added to its parameter's.
    float attenuationDecibels = 0;
  };

  std::vector<Group> groups;

  // False, and nothing set, for a parameter that no group exposes.
  bool SetFloat(const std::string& parameter, float decibels);
  std::optional<float> GetFloat(const std::string& parameter) const;
  // The linear gain of the sources playing through a group; 1 for no group or an unknown one.
  float GroupGain(const std::string& group) const;

  static float DecibelsToGain(float decibels);

 private:
  std::map<std::string, float> decibels_;
};

}  // namespace Engine
