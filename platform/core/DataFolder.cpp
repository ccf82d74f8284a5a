#include "platform/core/DataFolder.h"

#include <cstdlib>

namespace Engine {

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::string(dataHome) + "/spotless-city";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/spotless-city";
  return "spotless-city-data";
}

}  // namespace Engine
