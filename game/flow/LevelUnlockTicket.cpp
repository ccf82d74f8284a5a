/*
 * Builds the scratch ticket from a pooled template and points the clean controller and a hand
 * cleaner at it. Lay sets up the ticket first and the cleaner second, then marks the ticket as
 * shown. PutCleanerAway only deactivates the cleaner, so the shown flag stays set until Withdraw.
 */
#include "game/flow/LevelUnlockTicket.h"

#include "platform/core/GameObject.h"
#include "platform/core/PictureLoader.h"
#include "platform/core/SpriteRenderer.h"
#include "toolkit/pooling/PoolsManager.h"

using Kesta::Toolkit::Pooling::PoolsManager;

CleanableSurface& LevelUnlockTicket::Lay(const SurfaceDef& city, Engine::Transform* parent, Engine::Vec3 position,
                                         float fullCleanPercent, CleanController& cleanController) {
  // Only the clean picture changes: the template keeps its own dirt.
  auto ticketDef = std::make_shared<SurfaceDef>();
  // The thumbnail goes into a fresh definition, so the city's own SurfaceDef stays as it is.
  ticketDef->surfaceSprite = city.thumbSprite;
  CleanableSurface* ticket = PoolsManager::InstantiatePrefab(*levelUnlockTranstionPrefab, parent, position);
  ticket->gameObject().SetActive(true);
  ticket->Setup(ticketDef, fullCleanPercent);
  cleanController.Reset({ticket});

  levelUnlockHandCleaner->gameObject().SetActive(true);
  levelUnlockHandCleaner->Setup(cleanController);
  levelUnlockHandCleaner->SetSize(levelUnlockCleanerSize, levelUnlockCleanerSize);
  shown_ = true;
  return *ticket;
}

void LevelUnlockTicket::PrefetchTicketPictures(Engine::PictureLoader& loader) const {
  // A template without a dirt picture is accepted and simply hints nothing.
  if (levelUnlockTranstionPrefab && levelUnlockTranstionPrefab->dirtSprite) {
    loader.PrefetchSprites({levelUnlockTranstionPrefab->dirtSprite->sprite.get()});
  }
}

void LevelUnlockTicket::PutCleanerAway() {
  if (levelUnlockHandCleaner) levelUnlockHandCleaner->gameObject().SetActive(false);
}

void LevelUnlockTicket::VisitRefs(Engine::RefVisitor& visit) {
  visit(levelUnlockTranstionPrefab);
  visit(levelUnlockHandCleaner);
}
