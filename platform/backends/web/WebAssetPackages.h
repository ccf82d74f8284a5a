#pragma once
// The packages the browser page fetches after its start: listed in <assets>/packages.json (each
// package's file on the server, its size, and where each of its files lies in it, with a
// picture's size). Those marked background (the rest of the first city, the music, the album) are
// fetched one after another from the first frame on; the others (later cities) when asked. What the
// game needs now is fetched at once, what it asks ahead waits its turn after them. A failed fetch
// is retried with a growing pause (said in the console each time); a package is written into the
// assets folder once whole, after which its files are here like any other.
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/AssetPackages.h"

namespace Engine {

class WebAssetPackages : public AssetPackages {
 public:
  // Reads root's list; without one every file counts as here (a broken list is said once).
  explicit WebAssetPackages(std::string root);

  bool Here(const std::string& path) const override;
  void Fetch(const std::string& path, bool neededNow) override;
  std::optional<PictureSize> ListedSize(const std::string& path) const override;
  Status StatusOf(const std::string& path) const override;
  std::vector<std::string> OnTheWay() const override;
  // Once a frame: the files of packages that arrived since are written into place, and the next
  // package waiting its turn is started when none is on its way.
  void NewFrame();

  struct File {
    std::string path;  // under the assets folder
    int64_t offset = 0;
    int64_t size = 0;
    int width = 0;
    int height = 0;
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit& visit) {
      visit("path", self.path);
      visit("offset", self.offset);
      visit("size", self.size);
      visit("width", self.width);
      visit("height", self.height);
    }
  };
  struct Package {
    std::string name;
    std::string title;
    std::string url;
    int64_t size = 0;
    bool background = false;  // fetched without being asked, after the start
    std::vector<File> files;
    bool fetching = false;
    bool here = false;
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit& visit) {
      visit("name", self.name);
      visit("title", self.title);
      visit("url", self.url);
      visit("size", self.size);
      visit("background", self.background);
      visit("files", self.files);
    }
  };

 private:
  struct Listed {
    size_t package = 0;
    PictureSize size;
  };
  const Listed* Find(const std::string& path) const;
  void Start(size_t package);
  bool AheadOnItsWay() const;

  std::string root_;
  std::vector<Package> packages_;
  std::unordered_map<std::string, Listed> listed_;  // by full path
  std::deque<size_t> turns_;  // packages waiting their turn, in order
  std::optional<size_t> ahead_;  // the one of them on its way
};

}  // namespace Engine
