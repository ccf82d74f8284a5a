#pragma once
// Pictures in use whose files changed, read again away from the frames (on the picture loader's
// thread where it has one): each shows its old pixels until the new ones are read, then takes
// them, at their size, on the next frame that asks.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FileProblem.h"
#include "platform/core/PictureLoader.h"
#include "platform/core/Texture2D.h"

namespace Engine {

class AssetDatabase;

class PictureReloads {
 public:
  struct Swapped {
    std::string name;
    ReloadOutcome outcome;
    double milliseconds = 0;  // from the start of the read to the swap
  };

  // The outcome at once for a picture not in use or a file refused from its header; none while its
  // pixels are read. A read started before for the same picture is given up.
  std::optional<ReloadOutcome> Start(AssetDatabase& assets, const std::string& name);
  // The pictures whose reads are done, swapped in (or refused), in the order they were started.
  std::vector<Swapped> SwapRead(AssetDatabase& assets);
  bool Reading() const { return !reading_.empty(); }

 private:
  struct Read {
    std::string name;
    std::shared_ptr<Texture2D> fresh;
    std::shared_ptr<AsideRead> read;
    std::chrono::steady_clock::time_point started;
  };
  std::vector<Read> reading_;
};

}  // namespace Engine
