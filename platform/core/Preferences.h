#pragma once
// A small key/value store kept as one JSON file in the data folder; every change goes to the
// file writer at once. A type mismatch reads as the default, like a missing key, and is said once
// per key with what the file holds.
#include <string>

namespace Engine {

class Preferences {
 public:
  static constexpr const char* fileName = "preferences.json";

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace Engine
