/*
 * Chooses the per-user folder from the environment and clears the way for the files the game
 * writes there. For each name, Tidy first moves aside whatever is not a regular file, then removes
 * leftover side files, even if the move failed.
 */
#include "platform/core/DataFolder.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Engine {

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset; otherwise the path would start at the root.
  if (dataHome && *dataHome) return std::string(dataHome) + "/spotless-city";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/spotless-city";
  return "spotless-city-data";
}

void DataFolder::Tidy(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    const std::string odd = Files::OddEntry(path);
    if (!odd.empty()) {
      try {
        // The move happens while the arguments are evaluated, so if it throws, this warning is not
        // logged and only the error below is.
        Log::Warning("{0} was {1}, not a file: it is moved aside to {2}, and the game keeps a file of its own there",
                     path, odd, Files::KeepAside(path, ".odd"));
      } catch (const IoError& error) {
        Log::Error("{0} is {1}, not a file, and cannot be moved aside ({2}): the game cannot write it until it is "
                   "removed",
                   path, odd, std::strerror(error.code()));
      }
    }
    const int leftovers = Files::RemoveLeftoverSideFiles(path);
    if (leftovers > 0) Log::Info("Removed {0} side files of {1} left by a run that was stopped mid-write", leftovers, path);
  }
}

}  // namespace Engine
