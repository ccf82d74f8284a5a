#include "platform/backends/web/WebAssetPackages.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

// The top level of packages.json: one object whose "packages" array is read through VisitFields.
struct PackageList {
  std::vector<WebAssetPackages::Package> packages;
  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("packages", self.packages);
  }
};

// clang-format off
// Module.spotlessPackages[index]: what the page knows of each fetch (the tests read it too).
EM_JS(void, StartPackageFetch, (int index, const char* urlText, double size), {
  var packages = Module.spotlessPackages || (Module.spotlessPackages = []);
  var entry = packages[index] = {url: UTF8ToString(urlText), size: size, loaded: 0, tries: 0, failure: "", data: null, written: false};
  var fetchOnce = function() {
    entry.tries++;
    entry.loaded = 0;
    var request = new XMLHttpRequest();
    request.open("GET", entry.url);
    request.responseType = "arraybuffer";
    request.timeout = 120000;
    var failed = function(why) {
      entry.failure = why;
      // Doubles with each failed try up to a ceiling: 1, 2, 4, 8, 16, then 30 seconds. There is no
      // last try, so a fetch once started goes on until it succeeds.
      var pause = Math.min(30, Math.pow(2, entry.tries - 1));
      console.error("Fetching " + entry.url + " failed (" + why + "); trying again in " + pause + " s");
      setTimeout(fetchOnce, pause * 1000);
    };
    request.onprogress = function(event) { entry.loaded = event.loaded; };
    request.onload = function() {
      if (request.status !== 200) return failed("HTTP " + request.status);
      var bytes = request.response.byteLength;
      // The offsets in the list hold only for a body of exactly the listed length, so a shorter or
      // longer answer counts as a failure and is fetched again.
      if (bytes !== entry.size) return failed(bytes + " bytes where " + entry.size + " were listed");
      entry.loaded = bytes;
      entry.failure = "";
      // Arrival is judged by this field alone, so it is set only after the status and length have
      // passed.
      entry.data = new Uint8Array(request.response);
    };
    request.onerror = function() { failed("no answer from the server"); };
    request.ontimeout = function() { failed("no answer within 2 minutes"); };
    request.send();
  };
  fetchOnce();
});

EM_JS(int, PackageArrived, (int index), {
  var entry = Module.spotlessPackages && Module.spotlessPackages[index];
  return entry && entry.data ? 1 : 0;
});

EM_JS(double, PackageLoadedBytes, (int index), {
  var entry = Module.spotlessPackages && Module.spotlessPackages[index];
  return entry ? entry.loaded : 0;
});

// The text is cut to fit capacity, its closing zero included; an index never fetched gives an
// empty text.
EM_JS(void, PackageFailure, (int index, char* buffer, int capacity), {
  var entry = Module.spotlessPackages && Module.spotlessPackages[index];
  stringToUTF8(entry ? entry.failure : "", buffer, capacity);
});

// Needs the package's data, so it has to run before ReleasePackage. Missing parent folders are
// made first, since writeFile does not make them.
EM_JS(void, WritePackageFile, (int index, double offset, double size, const char* pathText), {
  var path = UTF8ToString(pathText);
  FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
  FS.writeFile(path, Module.spotlessPackages[index].data.subarray(offset, offset + size));
});

// Dropping the reference lets the browser reclaim the package's bytes, which would otherwise stay
// beside the written copies.
EM_JS(void, ReleasePackage, (int index), {
  var entry = Module.spotlessPackages[index];
  entry.data = null;
  entry.written = true;
});
// clang-format on

}  // namespace

WebAssetPackages::WebAssetPackages(std::string root) : root_(std::move(root)) {
  const std::string path = root_ + "/packages.json";
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  try {
    PackageList list;
    JsonUtility::FromJsonOverwrite(Files::ReadAllText(path, JsonUtility::MaxTextBytes), list);
    for (const Package& package : list.packages) {
      for (const File& file : package.files) {
        // Compared by subtraction, since offset + size could overflow for a huge offset. In a
        // package of 100 bytes, a file of 30 may start at 70 but not at 71.
        if (file.offset < 0 || file.size <= 0 || file.offset > package.size - file.size) {
          throw JsonError("the file " + file.path + " lies outside its package " + package.name);
        }
      }
    }
    // Taken over only after every file has passed: one bad entry rejects the whole list.
    packages_ = std::move(list.packages);
  } catch (const std::exception& problem) {
    Log::Error("{0}: {1}; later cities cannot be fetched", path, problem.what());
    packages_.clear();
  }
  for (size_t index = 0; index < packages_.size(); ++index) {
    for (const File& file : packages_[index].files) {
      // A path listed twice belongs to the later package.
      listed_[root_ + "/" + file.path] = Listed{index, PictureSize{file.width, file.height}};
    }
    if (packages_[index].background) turns_.push_back(index);
  }
}

const WebAssetPackages::Listed* WebAssetPackages::Find(const std::string& path) const {
  const auto found = listed_.find(path);
  return found == listed_.end() ? nullptr : &found->second;
}

// A path in no package counts as here, since no fetch would ever bring it.
bool WebAssetPackages::Here(const std::string& path) const {
  const Listed* listed = Find(path);
  return !listed || packages_[listed->package].here;
}

void WebAssetPackages::Fetch(const std::string& path, bool neededNow) {
  const Listed* listed = Find(path);
  if (!listed) return;
  const Package& package = packages_[listed->package];
  // Makes repeated requests for the same file, or for others of its package, harmless.
  if (package.here || package.fetching) return;
  if (neededNow) {
    // Does not take the package out of turns_ if it was waiting there; NewFrame copes with that
    // when its turn comes.
    Start(listed->package);
  } else if (std::find(turns_.begin(), turns_.end(), listed->package) == turns_.end()) {
    turns_.push_back(listed->package);
  }
}

// Callers first check that the package is neither here nor fetching: a second start would replace
// the page's entry and lose its progress.
void WebAssetPackages::Start(size_t index) {
  Package& package = packages_[index];
  package.fetching = true;
  StartPackageFetch(static_cast<int>(index), package.url.c_str(), static_cast<double>(package.size));
}

std::vector<std::string> WebAssetPackages::OnTheWay() const {
  std::vector<std::string> paths;
  for (const Package& package : packages_) {
    // Packages nobody has asked for yet are included too, not just those being fetched.
    if (package.here) continue;
    for (const File& file : package.files) paths.push_back(root_ + "/" + file.path);
  }
  return paths;
}

// ahead_ is not cleared on arrival; the package's here flag is what frees the place for the next
// one.
bool WebAssetPackages::AheadOnItsWay() const { return ahead_ && !packages_[*ahead_].here; }

std::optional<AssetPackages::PictureSize> WebAssetPackages::ListedSize(const std::string& path) const {
  const Listed* listed = Find(path);
  if (!listed) return std::nullopt;
  return listed->size;
}

AssetPackages::Status WebAssetPackages::StatusOf(const std::string& path) const {
  const Listed* listed = Find(path);
  if (!listed) return {};
  const Package& package = packages_[listed->package];
  Status status;
  status.title = package.title;
  if (package.here) return status;
  const int index = static_cast<int>(listed->package);
  // 250 bytes loaded of 1000 give 0.25. Before the fetch starts the page has no entry to ask, so
  // the share is 0.
  status.arrivedShare = package.fetching && package.size > 0 ? PackageLoadedBytes(index) / static_cast<double>(package.size) : 0;
  char failure[256] = {};
  // The reason stays set while a new try runs and is emptied only by success, so a retrying
  // package still reports its last failure.
  if (package.fetching) PackageFailure(index, failure, sizeof failure);
  status.lastFailure = failure;
  return status;
}

void WebAssetPackages::NewFrame() {
  for (size_t index = 0; index < packages_.size(); ++index) {
    Package& package = packages_[index];
    if (!package.fetching || package.here || !PackageArrived(static_cast<int>(index))) continue;
    for (const File& file : package.files) {
      WritePackageFile(static_cast<int>(index), static_cast<double>(file.offset), static_cast<double>(file.size),
                       (root_ + "/" + file.path).c_str());
    }
    ReleasePackage(static_cast<int>(index));
    package.here = true;
    package.fetching = false;
    // Announced last, when all the package's files are written and Here already answers true for
    // them.
    for (const File& file : package.files) Arrived(root_ + "/" + file.path);
  }
  // One package at a time ahead of the game, so that each comes as soon as it can.
  while (!AheadOnItsWay() && !turns_.empty()) {
    const size_t next = turns_.front();
    turns_.pop_front();
    // A package fetched at once in the meantime may still be queued. If it is here, the loop moves
    // on to the next; if it is still loading, it becomes the one ahead without a second start.
    if (packages_[next].here) continue;
    if (!packages_[next].fetching) Start(next);
    ahead_ = next;
  }
}

}  // namespace Engine
