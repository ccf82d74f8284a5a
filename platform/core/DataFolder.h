#pragma once
// The per-user folder where the game keeps its record and preferences.
#include <string>

namespace Engine {

class DataFolder {
 public:
  // $XDG_DATA_HOME/spotless-city, else ~/.local/share/spotless-city; a runtime may be given another.
  static std::string DefaultPath();
};

}  // namespace Engine
