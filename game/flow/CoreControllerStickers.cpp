// The stickers hidden in a new section: a rarity the surface offers, then one of its stickers of
// that rarity, at random spots kept apart from each other.
#include <algorithm>

#include "game/flow/CoreController.h"
#include "game/flow/StickerSpots.h"
#include "platform/core/Log.h"
#include "toolkit/core/RandomExtensions.h"
#include "toolkit/core/RandomPoolUtils.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/vibration/VibrationManager.h"

using Kesta::Toolkit::RandomExtensions;
using Kesta::Toolkit::RandomPoolUtils;
using Kesta::Toolkit::Pooling::PoolsManager;
using Kesta::Toolkit::Vibration::VibrationManager;

namespace {

// Null entries in the surface's list are skipped, so a rarity counts as offered only when a real
// sticker carries it.
bool Offers(const SurfaceDef& surface, Rarity rarity) {
  return std::any_of(surface.stickers.begin(), surface.stickers.end(),
                     [rarity](const auto& sticker) { return sticker && sticker->rarity == rarity; });
}

}  // namespace

// Filtering the pool by what the surface holds keeps the first draw from landing on a rarity with
// no sticker behind it. If the pool has three rarities and the surface has stickers of two, the
// third entry is left out and the draw is between the other two.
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
  // Empty when the fallback rarity has no sticker on this surface either; InitStickers then skips
  // that turn.
  if (ofRarity.empty()) return nullptr;
  return ofRarity[static_cast<size_t>(RandomExtensions::ListIndex(*random, ofRarity))];
}

void CoreController::InitStickers(int stickerCount, const SurfaceDef& surfaceDef, CleanableSurface& surface) {
  if (stickerCount < 1) return;
  if (!stickerPrefab) {
    Engine::Log::Warning("CoreController has no sticker template; section stickers are skipped");
    return;
  }
  // One instance for the whole section, so each spot is checked against those taken earlier in the
  // loop.
  StickerSpots spots(stickerPrefab->radius);
  for (int i = 0; i < stickerCount; ++i) {
    const std::shared_ptr<const StickerDefScript> stickerDef = DrawSticker(surfaceDef);
    // A failed draw still uses up its turn, so a section can end up with fewer stickers than
    // stickerCount.
    if (!stickerDef) continue;
    const Engine::Vec3 spot = spots.Take(*random, surface);
    Sticker* sticker = PoolsManager::InstantiatePrefab(*stickerPrefab, &surface.transform());
    sticker->transform().SetPosition(spot);
    sticker->Setup(stickerDef, surface);
    // Activated last, when its position and definition are already in place.
    sticker->gameObject().SetActive(true);
    // Filed under the section rather than the sticker, so the listener leaves together with the
    // section.
    Listen(surface, sticker->onCleaned.AddListener(*this, [this](Sticker& found) { OnStickerFound(found); }));
  }
}

// Passes the sticker's event on as the controller's own, so outside listeners subscribe once
// instead of to each sticker.
void CoreController::OnStickerFound(Sticker& s) {
  onStickerCleaned.Invoke(s);
  VibrationManager::Vibrate(scene(), VibrationManager::VibrationType::MEDIUM);
}
