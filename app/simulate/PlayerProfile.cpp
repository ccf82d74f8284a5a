/*
 * Turns a profile text into the settings of one simulated player. ParseProfile looks the text up
 * among the built-in profiles and otherwise splits it at colons, checks the fields from left to
 * right and stops at the first bad one with a message in error. Its numbers go through
 * ParseNumber, which leaves the output alone unless the whole text is a number in range.
 */
#include "app/simulate/PlayerProfile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

// Both bounds are allowed values. Text left over after the number fails, so "5min" is refused at
// the 'm'.
bool ParseNumber(const std::string& text, double low, double high, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // strtod also reads "nan", which compares false with both bounds. The negated test rejects it,
  // where value < low || value > high would let it through.
  if (errno != 0 || *end != '\0' || !(value >= low && value <= high)) return false;
  out = value;
  return true;
}

}  // namespace

const std::vector<PlayerProfile>& StandardProfiles() {
  // Finger speeds in world units per second: the wall is 7.7 units wide.
  static const std::vector<PlayerProfile> profiles = {
      {"casual", {4.0f, 0.25f, false}, 8, 180},
      {"average", {6.0f, 0.12f, true}, 15, 60},
      {"expert", {10.0f, 0.04f, true}, 30, 30},
  };
  return profiles;
}

std::optional<PlayerProfile> ParseProfile(const std::string& text, std::string& error) {
  for (const PlayerProfile& profile : StandardProfiles()) {
    if (profile.name == text) return profile;
  }
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, ':');) parts.push_back(part);
  // A misspelled built-in name gives a single part, so it ends here too.
  if (parts.size() != 6 || parts[0].empty()) {
    error = "profile '" + text + "' is neither casual, average nor expert, nor name:speed:miss:videos:session:break";
    return std::nullopt;
  }
  PlayerProfile profile;
  profile.name = parts[0];
  for (const char c : profile.name) {
    // The cast matters for bytes above 127: they can be negative as plain char, and isalnum is
    // undefined for those.
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) {
      error = "profile name '" + profile.name + "' may hold only letters, digits, '-' and '_' (it names files)";
      return std::nullopt;
    }
  }
  double speed = 0, miss = 0;
  if (!ParseNumber(parts[1], 0.1, 100, speed)) {
    error = "profile '" + text + "': speed must be 0.1 to 100 world units per second, not '" + parts[1] + "'";
    return std::nullopt;
  }
  if (!ParseNumber(parts[2], 0, 0.95, miss)) {
    error = "profile '" + text + "': miss rate must be 0 to 0.95, not '" + parts[2] + "'";
    return std::nullopt;
  }
  if (parts[3] != "yes" && parts[3] != "no") {
    error = "profile '" + text + "': videos must be yes or no, not '" + parts[3] + "'";
    return std::nullopt;
  }
  if (!ParseNumber(parts[4], 0.5, 24 * 60, profile.sessionMinutes)) {
    error = "profile '" + text + "': session must be 0.5 to 1440 minutes, not '" + parts[4] + "'";
    return std::nullopt;
  }
  if (!ParseNumber(parts[5], 0, 7 * 24 * 60, profile.breakMinutes)) {
    error = "profile '" + text + "': break must be 0 to 10080 minutes, not '" + parts[5] + "'";
    return std::nullopt;
  }
  profile.skill = {static_cast<float>(speed), static_cast<float>(miss), parts[3] == "yes"};
  return profile;
}
