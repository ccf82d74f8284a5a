#pragma once
// Asset files that arrive while the game runs. A browser page starts with what the first city
// needs and fetches each later city's package in the background; a picture of a package known
// from its list has its size before its file is here. By default every file is here (desktop).
#include <memory>
#include <optional>
#include <string>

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
  // Starts fetching the package holding the file, unless it is here or under way.
  virtual void Fetch(const std::string& /*path*/) {}
  // The size of a picture listed in a package, before its file is here.
  virtual std::optional<PictureSize> ListedSize(const std::string& /*path*/) const { return std::nullopt; }
  virtual Status StatusOf(const std::string& /*path*/) const { return {}; }

  static AssetPackages& Current();
  // Nothing puts the default back.
  static void Install(std::shared_ptr<AssetPackages> packages);
};

}  // namespace Engine
