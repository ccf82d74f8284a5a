/*
 * Resolves the data folder on first use and keeps the result, so later changes to the environment
 * have no effect; an explicitly set path takes precedence.
 */
#include "platform/core/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace Engine {

namespace {

std::optional<std::string>& Chosen() {
  static std::optional<std::string> path;
  return path;
}

}  // namespace

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset.
  if (dataHome && *dataHome) return std::string(dataHome) + "/spotless-city";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/spotless-city";
  return "spotless-city-data";
}

const std::string& DataFolder::Path() {
  std::optional<std::string>& path = Chosen();
  if (!path) path = DefaultPath();
  return *path;
}

void DataFolder::SetPath(std::string path) { Chosen() = std::move(path); }

}  // namespace Engine
