/*
 * Copies the named files into a fresh temporary folder and removes that folder with the object, so
 * the object must outlive all use of path().
 */
#include "app/ScratchDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

ScratchDataFolder::ScratchDataFolder(const std::string& folder, const std::vector<std::string>& names) {
  std::error_code noTemp;
  std::string pattern = (std::filesystem::temp_directory_path(noTemp) / "spotless-unsaved-XXXXXX").string();
  // mkdtemp replaces the six X's in the string itself, so pattern then holds the real name.
  if (!::mkdtemp(pattern.data())) {
    Engine::Log::Error("No scratch folder for a game that is not saved: {0}", std::strerror(errno));
    return;
  }
  path_ = pattern;
  for (const std::string& name : names) {
    const std::string from = folder + "/" + name;
    if (!Engine::Files::Exists(from)) continue;
    try {
      Engine::Files::WriteAllText(path_ + "/" + name, Engine::Files::ReadAllText(from));
    } catch (const Engine::IoError& error) {
      // One unreadable file does not stop the others being copied.
      Engine::Log::Warning("This game starts without {0}: {1}", from, error.what());
    }
  }
}

ScratchDataFolder::~ScratchDataFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}
