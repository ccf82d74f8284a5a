#pragma once
// Asset files that arrive while the game runs. A browser page starts with what its first minute
// shows and fetches the rest in packages while the player washes; a picture of a package known
// from its list has its size before its file is here, and whatever was read of a file before it
// came (a picture drawn as nothing, a silent sound) is read again when it comes. By default every
// file is here (desktop).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class AssetPackages {
 public:
  struct PictureSize {
    int width = 0;
    int height = 0;
  };
  // Where the package holding a file stands, for a loading screen.
  struct Status {
    std::string title;         // what the package brings (a city's name)
    double arrivedShare = 1;   // 0 to 1
    std::string lastFailure;   // why the last fetch failed (it is retried), or empty
  };

  virtual ~AssetPackages() = default;

  // True when the file can be read now.
  virtual bool Here(const std::string& /*path*/) const { return true; }
  // Starts fetching the package holding the file, unless it is here or under way: at once when
  // the game needs it now, else after what was asked before (fetched ahead, one at a time).
  virtual void Fetch(const std::string& /*path*/, bool /*neededNow*/) {}
  // The size of a picture listed in a package, before its file is here.
  virtual std::optional<PictureSize> ListedSize(const std::string& /*path*/) const { return std::nullopt; }
  virtual Status StatusOf(const std::string& /*path*/) const { return {}; }
  // Every listed file that is not here yet.
  virtual std::vector<std::string> OnTheWay() const { return {}; }

  // Calls arrived once the file is here (at once when it is already).
  void WhenHere(const std::string& path, std::function<void()> arrived);

 protected:
  // For the packages' owner: the file has just been written into place.
  void Arrived(const std::string& path);

 private:
  std::unordered_map<std::string, std::vector<std::function<void()>>> waiting_;
};

}  // namespace Engine
