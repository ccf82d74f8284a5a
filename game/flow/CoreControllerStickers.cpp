// The stickers hidden in a new section: a rarity the surface offers, then one of its stickers of
// that rarity, at random spots kept apart from each other.
#include <algorithm>

#include "game/cleaning/Cleaner.h"
#include "game/flow/CoreController.h"
#include "platform/core/Log.h"
#include "toolkit/core/RandomExtensions.h"
#include "toolkit/core/RandomPoolUtils.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/vibration/VibrationManager.h"

using Engine::Vec3;
using Kesta::Toolkit::RandomExtensions;
using Kesta::Toolkit::RandomPoolUtils;
using Kesta::Toolkit::Pooling::PoolsManager;
using Kesta::Toolkit::Vibration::VibrationManager;

namespace {

// Limit on the spots tried for one sticker, so a crowded wall cannot keep the placement loop
// running.
constexpr int PlacementAttempts = 300;

bool Offers(const SurfaceDef& surface, Rarity rarity) {
  return std::any_of(surface.stickers.begin(), surface.stickers.end(),
                     [rarity](const auto& sticker) { return sticker && sticker->rarity == rarity; });
}

}  // namespace

// Rarities the surface has no sticker for are dropped before the draw, so it cannot land on one of
// them. The result is null when nothing is offered and the surface has no COMMON sticker either.
std::shared_ptr<const StickerDefScript> CoreController::DrawSticker(const SurfaceDef& surface) {
  std::vector<RarityElem> offered;
  for (const RarityElem& entry : def->rarity) {
    if (Offers(surface, entry.element)) offered.push_back(entry);
  }
  // Nothing drawable gives COMMON.
  const Rarity rarity = RandomPoolUtils::DrawElementFromPool(*random, offered);
  std::vector<std::shared_ptr<const StickerDefScript>> ofRarity;
  for (const auto& sticker : surface.stickers) {
    if (sticker && sticker->rarity == rarity) ofRarity.push_back(sticker);
  }
  if (ofRarity.empty()) return nullptr;
  return ofRarity[static_cast<size_t>(RandomExtensions::ListIndex(*random, ofRarity))];
}

// Places up to stickerCount stickers on the wall. A draw that yields no definition is skipped
// without a replacement, so fewer may appear.
void CoreController::InitStickers(int stickerCount, const SurfaceDef& surfaceDef, CleanableSurface& surface) {
  if (stickerCount < 1) return;
  if (!stickerPrefab) {
    Engine::Log::Warning("CoreController has no sticker template; section stickers are skipped");
    return;
  }
  const int r = stickerPrefab->radius;
  // One sticker diameter in world units, the distance at which two stickers just touch. A radius
  // of 50 pixels at 100 pixels per unit would give 1.0. The check compares squares, which spares a
  // square root per pair.
  const float spacing = 2.0f * static_cast<float>(r) / Cleaner::PPU;
  const float minSqrSpacing = spacing * spacing;
  std::vector<Vec3> placed;
  for (int i = 0; i < stickerCount; ++i) {
    const std::shared_ptr<const StickerDefScript> stickerDef = DrawSticker(surfaceDef);
    if (!stickerDef) continue;
    Vec3 p;
    // When every attempt is too close, the last one is used.
    for (int attempt = 0; attempt < PlacementAttempts; ++attempt) {
      // Keeping the centre a radius away from each edge keeps the whole sticker on the wall: a
      // width of 800 and a radius of 50 leave 50 to 750.
      const int px = RandomExtensions::MinMax(*random, r, surface.Width() - r);
      const int py = RandomExtensions::MinMax(*random, r, surface.Height() - r);
      p = Vec3(surface.PixelToWorldPos(px, py), 0);
      // For the first sticker the list is empty, so the test holds and its first spot is taken.
      if (std::all_of(placed.begin(), placed.end(), [&](Vec3 q) { return (q - p).SqrMagnitude() >= minSqrSpacing; })) break;
    }
    Sticker* sticker = PoolsManager::InstantiatePrefab(*stickerPrefab, &surface.transform());
    sticker->transform().SetPosition(p);
    sticker->Setup(stickerDef, surface);
    // Activated last, once the sticker has its place and definition.
    sticker->gameObject().SetActive(true);
    Listen(surface, sticker->onCleaned.AddListener(*this, [this](Sticker& found) { OnStickerFound(found); }));
    placed.push_back(p);
  }
}

// Passes the find on through onStickerCleaned, where AppController pays the reward and
// AnalyticsController reports it.
void CoreController::OnStickerFound(Sticker& s) {
  onStickerCleaned.Invoke(s);
  VibrationManager::Vibrate(VibrationManager::VibrationType::MEDIUM);
}
