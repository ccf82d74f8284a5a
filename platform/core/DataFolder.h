#pragma once
// The per-user folder where the game keeps its record and preferences.
#include <string>
#include <vector>

namespace Engine {

class DataFolder {
 public:
  // $XDG_DATA_HOME/spotless-city, else ~/.local/share/spotless-city; a runtime may be given another.
  static std::string DefaultPath();
  // Readies the files named in folder for a run that holds the folder's lock: one that is not a
  // regular file (a link, a folder, a named pipe...) is moved aside to "<name>.odd" with a warning
  // (or named in an error when it cannot be), and side files left by a killed run are removed.
  static void Tidy(const std::string& folder, const std::vector<std::string>& names);
};

}  // namespace Engine
