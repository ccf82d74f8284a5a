/*
 * Finds a file by climbing from the running executable's folder towards the root, so the nearest
 * match wins.
 */
#include "platform/core/BesideExecutable.h"

#include <filesystem>

namespace Engine {

std::string FindBesideExecutable(const std::string& name) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  for (std::filesystem::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (std::filesystem::exists(folder / name, error)) return (folder / name).string();
    // The root is its own parent, so without this the climb would never end.
    if (folder == folder.parent_path()) break;
  }
  return {};
}

}  // namespace Engine
