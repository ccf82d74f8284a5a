#pragma once
// A small key/value store kept as one JSON file in the runtime's data folder; every change goes to
// its file writer at once. A type mismatch reads as the default, like a missing key, and is said
// once per key with what the file holds.
#include <set>
#include <string>

#include "platform/core/JsonUtility.h"

namespace Engine {

class Runtime;

class Preferences {
 public:
  static constexpr const char* fileName = "preferences.json";

  explicit Preferences(const Runtime& runtime) : runtime_(runtime) {}
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(const std::string& key);
  int GetInt(const std::string& key, int defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0.0f);
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  std::string StorePath() const;
  // Reloads when the data folder changed since the last use.
  Json& Values();
  void Write();
  const Json* Find(const std::string& key);
  template <class T>
  const Json* FindTyped(const std::string& key, bool (*fits)(const Json&), const char* wanted, const T& defaultValue);

  const Runtime& runtime_;
  std::string path_;  // the file the values below were read from
  Json values_ = Json::object();
  std::set<std::string> mistyped_;  // keys already said to hold a value of another type
};

}  // namespace Engine
