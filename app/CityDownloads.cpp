#include "app/CityDownloads.h"

#include "game/definitions/CoreGameDef.h"
#include "game/definitions/SurfacePictures.h"
#include "game/flow/CoreController.h"
#include "game/meta/AppController.h"
#include "platform/core/AssetDatabase.h"

namespace {
constexpr int LevelsAhead = 2;
}  // namespace

std::string CityDownloads::FirstMissing(const Engine::Runtime& runtime,
                                        const std::vector<std::shared_ptr<const SurfaceDef>>& surfaces, bool neededNow) {
  Engine::AssetPackages& packages = runtime.assetPackages();
  for (const std::shared_ptr<const SurfaceDef>& surface : surfaces) {
    if (!surface) continue;
    for (const Engine::Sprite* sprite : SurfacePictures::Of(*surface)) {
      // A thumbnail shows only in screens, which draw it once it comes.
      if (!sprite || !sprite->texture() || sprite == surface->thumbSprite.get()) continue;
      const std::string path = runtime.assets().PicturePath(sprite->texture()->name);
      if (packages.Here(path)) continue;
      packages.Fetch(path, neededNow);
      return path;
    }
  }
  return {};
}

bool CityDownloads::Ready(const AppController& app) {
  const CoreController* core = app.coreGame.Get();
  if (!core || !core->def) return true;
  const CoreGameDef& def = *core->def;
  const int level = core->CurrentLevelIdx();
  // Once here, files stay: nothing to look at again until the game asks for more.
  const ReadyKey key{level, app.CanLevelUp(), core->forcedSurface.get()};
  if (readyFor_ && *readyFor_ == key) return true;
  // A level-up may be pressed on the next frame: what it brings must be here by then.
  std::vector<std::shared_ptr<const SurfaceDef>> needed = def.GetAllSurfacesUpToLevel(key.canLevelUp ? level + 1 : level);
  if (core->forcedSurface) needed.push_back(core->forcedSurface);
  const Engine::Runtime& runtime = app.runtime();
  const std::string missing = FirstMissing(runtime, needed, true);
  // The next two levels that bring buildings are fetched while the player is busy.
  for (int later = level + 1, ahead = 0; ahead < LevelsAhead && later < static_cast<int>(def.levels.size()); ++later) {
    const std::vector<std::shared_ptr<const SurfaceDef>>& brought = def.levels[static_cast<size_t>(later)].newSurfaces;
    if (brought.empty()) continue;
    FirstMissing(runtime, brought, false);
    ++ahead;
  }
  awaited_ = missing.empty() ? Engine::AssetPackages::Status{} : runtime.assetPackages().StatusOf(missing);
  if (missing.empty()) readyFor_ = key;
  return missing.empty();
}
