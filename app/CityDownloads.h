#pragma once
// Keeps the cities' pictures ahead of the game where they arrive while it runs (the browser page
// fetches each later city in the background). Every picture the cleaning scene shows of the
// unlocked buildings must be here before the game is stepped or drawn (their thumbnails, shown only
// by screens, may come later), and so must the next level's once a level-up can be pressed; the
// next two levels that bring buildings are fetched ahead meanwhile, so that waiting is rare. Asked
// once a frame; with every file here (desktop) it is always ready.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AssetPackages.h"
#include "platform/core/Runtime.h"

class AppController;
class SurfaceDef;

class CityDownloads {
 public:
  // Starts the fetches that are due; false while a picture the game may show now is not here.
  bool Ready(const AppController& app);
  // What the game waits for while not ready: the package holding the first missing picture.
  const Engine::AssetPackages::Status& Awaited() const { return awaited_; }

 private:
  // The first picture of the surfaces that is not here (its fetch asked for), or empty.
  static std::string FirstMissing(const Engine::Runtime& runtime,
                                  const std::vector<std::shared_ptr<const SurfaceDef>>& surfaces, bool neededNow);

  // What the game was at when everything it needed was last found here.
  struct ReadyKey {
    int level = 0;
    bool canLevelUp = false;
    const SurfaceDef* forcedSurface = nullptr;
    bool operator==(const ReadyKey&) const = default;
  };

  Engine::AssetPackages::Status awaited_;
  std::optional<ReadyKey> readyFor_;
};
