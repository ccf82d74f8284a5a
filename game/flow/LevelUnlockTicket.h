#pragma once
// The level-unlock transition: a ticket the player scratches clean, with a cleaner of its own, to
// reveal a newly unlocked city. It stands in for the sections until the next reset.
#include <memory>

#include "game/cleaning/CleanController.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/cleaning/HandCleaner.h"
#include "game/definitions/SurfaceDef.h"
#include "platform/core/Math.h"
#include "platform/core/PictureLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class LevelUnlockTicket {
 public:
  Engine::Ref<CleanableSurface> levelUnlockTranstionPrefab;
  Engine::Ref<HandCleaner> levelUnlockHandCleaner;
  // Width and height, in surface pixels, of the ticket's cleaner.
  int levelUnlockCleanerSize = 0;

  // From Lay to Withdraw.
  bool Shown() const { return shown_; }
  // The ticket shows the city's thumbnail over the template's own dirt, the only surface the clean
  // controller cleans, with the ticket's cleaner set up on it. Needs both templates.
  CleanableSurface& Lay(const SurfaceDef& city, Engine::Transform* parent, Engine::Vec3 position,
                        float fullCleanPercent, CleanController& cleanController);
  void PutCleanerAway();
  // Hints the template's own dirt to the picture loader, before a ticket may be laid.
  void PrefetchTicketPictures(Engine::PictureLoader& loader) const;
  void Withdraw() { shown_ = false; }

  void VisitRefs(Engine::RefVisitor& visit);

 private:
  bool shown_ = false;
};
