/*
 * File chores around saved records: deleting one, moving an unreadable one aside, and copying one
 * before it is repaired. File errors are logged here and not passed on.
 */
#include "toolkit/persistence/PersitantDataUtils.h"

namespace Kesta::Toolkit {

void PersitantDataUtils::RemoveData(const Engine::Runtime& runtime, const std::string& subPath) {
  const std::string full = GetFullPersitantPath(runtime, subPath);
  try {
    Engine::Files::Remove(full);
  } catch (const Engine::IoError& error) {
    Engine::Log::Exception("{0}", error.what());
  }
}

void PersitantDataUtils::KeepAside(const std::string& full) {
  try {
    Engine::Log::Warning("Kept the unreadable file as {0}", Engine::Files::KeepAside(full));
  } catch (const Engine::IoError& error) {
    Engine::Log::Error("{0}", error.what());
  }
}

// The result is pasted onto the end of each repair warning in LoadData, so an empty string simply
// ends that message early.
std::string PersitantDataUtils::KeepCopy(const std::string& full, const std::string& text) {
  try {
    return ", and the file as it was is kept as " + Engine::Files::KeepCopy(full, text);
  } catch (const Engine::IoError& error) {
    Engine::Log::Error("{0}", error.what());
    return {};
  }
}

}  // namespace Kesta::Toolkit
