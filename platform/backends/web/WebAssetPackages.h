#pragma once
// The later cities' packages of the browser page: listed in <assets>/packages.json (each package's
// file on the server, its size, and where each of its files lies in it, with a picture's size),
// fetched in the background when asked, retried with a growing pause when a fetch fails (said in
// the console each time), and written into the assets folder once whole, after which their files
// are here like any other.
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
  void Fetch(const std::string& path) override;
  std::optional<PictureSize> ListedSize(const std::string& path) const override;
  Status StatusOf(const std::string& path) const override;
  // Once a frame: the files of packages that arrived since are written into place.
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
    std::vector<File> files;
    bool fetching = false;
    bool here = false;
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit& visit) {
      visit("name", self.name);
      visit("title", self.title);
      visit("url", self.url);
      visit("size", self.size);
      visit("files", self.files);
    }
  };

 private:
  struct Listed {
    size_t package = 0;
    PictureSize size;
  };
  const Listed* Find(const std::string& path) const;

  std::string root_;
  std::vector<Package> packages_;
  std::unordered_map<std::string, Listed> listed_;  // by full path
};

}  // namespace Engine
