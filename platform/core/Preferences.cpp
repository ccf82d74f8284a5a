/*
 * Keeps the preferences as one JSON object in memory and reads the file only on first use or when
 * its path changes. Getters look a key up through Find; setters change the object and hand the
 * whole of it to the file writer. Edits made to the file by others are therefore not noticed while
 * the path stays the same.
 */
#include "platform/core/Preferences.h"

#include <cstdlib>
#include <limits>

#include "platform/core/DataFolder.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Files.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

struct Store {
  std::string path;  // the file the values below were read from
  Json values = Json::object();
};

std::string StorePath() { return DataFolder::Path() + "/" + Preferences::fileName; }

// Reloads when the data folder changed since the last use.
Json& Values() {
  static Store store;
  const std::string path = StorePath();
  if (store.path == path) return store.values;
  // The path is recorded before reading, so a missing or unreadable file is tried once and not
  // again at each access.
  store.path = path;
  store.values = Json::object();
  if (!Files::Exists(path)) return store.values;
  try {
    Json read = JsonUtility::ParseFile(path);
    if (!read.is_object()) throw JsonError("the preferences are not a JSON object");
    store.values = std::move(read);
  } catch (const std::exception& error) {
    Log::Error("Unreadable preferences {0}: {1}", path, error.what());
    try {
      // The next write goes to this same path, so the unreadable file is put aside first. If that
      // fails as well, the store still starts out empty.
      Log::Warning("Kept the unreadable preferences as {0}", Files::KeepAside(path));
    } catch (const IoError& moveError) {
      Log::Error("{0}", moveError.what());
    }
  }
  return store.values;
}

// Handed to the file writer, which reports a failure.
void Write() {
  const ProfileScope profile(ProfileArea::Saving);
  // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
  // default handler would throw.
  FileWriter::Current().Write(StorePath(), Values().dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The pointer leads into the shared store, so use it before the next change or reload.
const Json* Find(const std::string& key) {
  const Json& values = Values();
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &*found;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Find(key) != nullptr; }

int Preferences::GetInt(const std::string& key, int defaultValue) {
  const Json* value = Find(key);
  if (!value || !value->is_number_integer()) return defaultValue;
  // Read wide and then checked, so a stored 3000000000 gives the default instead of a wrapped
  // number.
  const int64_t number = value->get<int64_t>();
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
  const Json* value = Find(key);
  return value && value->is_number() ? static_cast<float>(value->get<double>()) : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
  Values()[key] = value;
  Write();
}

void Preferences::SetFloat(const std::string& key, float value) {
  // Going through text stores the double nearest to the float's printed form. Widened directly,
  // 0.1f would appear in the file as 0.10000000149011612.
  Values()[key] = std::strtod(ToText(value).c_str(), nullptr);
  Write();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Values()[key] = value;
  Write();
}

void Preferences::DeleteKey(const std::string& key) {
  if (Values().erase(key) > 0) Write();
}

void Preferences::DeleteAll() {
  Values() = Json::object();
  Write();
}

}  // namespace Engine
