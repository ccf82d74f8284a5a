/*
 * Serves typed values from a JSON object held in memory, which mirrors the file at path_. Every
 * access goes through Values, which loads the file on first use and again when the data folder
 * gives another path. Getters pass through FindTyped, which filters by type; setters change the
 * object and then hand all of it to the file writer.
 */
#include "platform/core/Preferences.h"

#include <cstdlib>
#include <limits>

#include "platform/core/FileWriter.h"
#include "platform/core/Files.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {

bool IsInt(const Json& value) {
  if (!value.is_number_integer()) return false;
  // Unsigned values are compared as unsigned: 2^64 - 1 read as signed would become -1 and pass the
  // range check below. 3000000000 is above 2147483647 and so is no int here.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
  const int64_t number = value.get<int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}
// Whole numbers count too, so a key written by SetInt can be read by GetFloat.
bool IsNumber(const Json& value) { return value.is_number(); }
bool IsString(const Json& value) { return value.is_string(); }

}  // namespace

std::string Preferences::StorePath() const { return runtime_.dataFolder() + "/" + fileName; }

Json& Preferences::Values() {
  const std::string path = StorePath();
  if (path_ == path) return values_;
  // Set before the file is read, so a missing or unreadable file is tried once and not again on
  // each access.
  path_ = path;
  values_ = Json::object();
  mistyped_.clear();
  if (!Files::Exists(path)) return values_;
  try {
    Json read = JsonUtility::ParseFile(path);
    // Thrown inside the try so that valid JSON of the wrong shape is handled like a syntax error.
    // values_ is assigned only after this check and otherwise stays empty.
    if (!read.is_object()) throw JsonError("the preferences are not a JSON object");
    values_ = std::move(read);
  } catch (const std::exception& error) {
    Log::Error("Unreadable preferences {0}: {1}", path, error.what());
    // The next Write goes to this same path, so the old content is moved away first. If that
    // fails, it is only logged and the game goes on with empty preferences.
    try {
      Log::Warning("Kept the unreadable preferences as {0}", Files::KeepAside(path));
    } catch (const IoError& moveError) {
      Log::Error("{0}", moveError.what());
    }
  }
  return values_;
}

// Handed to the file writer, which reports a failure.
void Preferences::Write() {
  const ProfileScope profile(ProfileArea::Saving);
  // With replace, text that is not valid UTF-8 is written with substitute characters; the default
  // handler would throw.
  runtime_.fileWriter().Write(StorePath(), Values().dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json* Preferences::Find(const std::string& key) {
  const Json& values = Values();
  const auto found = values.find(key);
  // Points into values_, so it must be used before the next change or reload.
  return found == values.end() ? nullptr : &*found;
}

// The value when it has the type asked for. Another type reads as the default, like a missing key;
// it is said once, with what the file holds, and the file keeps it until the game sets that key.
template <class T>
const Json* Preferences::FindTyped(const std::string& key, bool (*fits)(const Json&), const char* wanted,
                                   const T& defaultValue) {
  const Json* value = Find(key);
  if (!value || fits(*value)) return value;
  // insert reports true only for a key not yet in the set, which limits the warning to one per key
  // until another file is loaded.
  if (mistyped_.insert(key).second) {
    constexpr size_t shown = 60;
    std::string held = value->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (held.size() > shown) held = held.substr(0, shown) + "...";
    Log::Warning("Preferences {0}: '{1}' holds {2}, not {3}; {4} is used instead", path_, key, held, wanted,
                 defaultValue);
  }
  return nullptr;
}


bool Preferences::HasKey(const std::string& key) { return Find(key) != nullptr; }

int Preferences::GetInt(const std::string& key, int defaultValue) {
  const Json* value = FindTyped(key, IsInt, "a whole number", defaultValue);
  return value ? static_cast<int>(value->get<int64_t>()) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
  const Json* value = FindTyped(key, IsNumber, "a number", defaultValue);
  return value ? static_cast<float>(value->get<double>()) : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  // The added quotes are for the warning only; the plain default is what gets returned.
  const Json* value = FindTyped(key, IsString, "a text", "\"" + defaultValue + "\"");
  return value ? value->get<std::string>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
  Values()[key] = value;
  Write();
}

void Preferences::SetFloat(const std::string& key, float value) {
  // Goes through text because widening 0.1f directly would store 0.10000000149011612.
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
  // Going through Values sets path_ first. Clearing values_ directly before any load would let
  // Write read the old file back and save it again.
  Values() = Json::object();
  Write();
}

}  // namespace Engine
