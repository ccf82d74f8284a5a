#pragma once
// Records kept as JSON files in the persistent data folder of a runtime.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FileWriter.h"
#include "platform/core/Files.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Kesta::Toolkit {

class PersitantDataUtils {
 public:
  static std::string GetFullPersitantPath(const Engine::Runtime& runtime, const std::string& subPath) {
    return runtime.dataFolder() + "/" + subPath;
  }

  // False with no record when there is no file or it cannot be read; an unreadable file is moved
  // aside first, so replacing it with a fresh record destroys nothing. A field that cannot be read
  // takes its default, said once with its name; the file as it was is copied aside and *repaired
  // (when given) set, so that the caller writes the repaired record over it.
  template <class T>
  static bool LoadData(const Engine::Runtime& runtime, const std::string& subPath, std::unique_ptr<T>& obj,
                       bool* repaired = nullptr) {
    const std::string full = GetFullPersitantPath(runtime, subPath);
    obj.reset();
    if (repaired) *repaired = false;
    if (!Engine::Files::Exists(full)) return false;
    Engine::Log::Info("Loading {0}", full);
    try {
      auto read = std::make_unique<T>();
      const std::string text = Engine::Files::ReadAllText(full, Engine::JsonUtility::MaxTextBytes);
      std::vector<std::string> repairs;
      Engine::JsonUtility::ReadRecordRepairing(Engine::JsonUtility::Parse(text), *read, repairs);
      if (!repairs.empty()) {
        const std::string copy = KeepCopy(full, text);
        for (const std::string& repair : repairs) {
          Engine::Log::Warning("{0}: {1}; it takes its default value, the rest is kept{2}", full, repair, copy);
        }
        if (repaired) *repaired = true;
      }
      obj = std::move(read);
      return true;
    } catch (const std::exception& error) {
      Engine::Log::Exception("Cannot read {0}: {1}", full, error.what());
      KeepAside(full);
      return false;
    }
  }

  // The text goes to the file writer; a failed write is reported by it, the record in memory is
  // untouched and the next save tries again.
  template <class T>
  static void SaveData(const Engine::Runtime& runtime, const std::string& subPath, T& obj) {
    const Engine::ProfileScope profile(Engine::ProfileArea::Saving);
    const std::string full = GetFullPersitantPath(runtime, subPath);
    try {
      runtime.fileWriter().Write(full, Engine::JsonUtility::ToJson(obj));
    } catch (const std::exception& error) {
      Engine::Log::Exception("Cannot save {0}: {1}", full, error.what());
    }
  }

  static void RemoveData(const Engine::Runtime& runtime, const std::string& subPath);

 private:
  static void KeepAside(const std::string& full);
  // ", and the file as it was is kept as COPY", or "" when no copy could be written (said).
  static std::string KeepCopy(const std::string& full, const std::string& text);
};

}  // namespace Kesta::Toolkit
