#pragma once
// The cleaners working on the current section: the player's hand cleaner and the crew of auto
// cleaners. The crew stops during a section change and restarts on the new section.
#include <memory>
#include <vector>

#include "game/cleaning/AutoCleaner.h"
#include "game/cleaning/CleanController.h"
#include "game/cleaning/HandCleaner.h"
#include "game/flow/CrewStats.h"
#include "platform/core/Prng.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class CleanerCrew {
 public:
  Engine::Ref<HandCleaner> handCleaner;
  Engine::Ref<AutoCleaner> autoCleanerPrefab;
  // In creation order.
  std::vector<Engine::Ref<AutoCleaner>> autoCleaners;

  // The hand's size, and the speed and size of every auto cleaner; their number is left as it is.
  void Resize(const CrewStats& stats);
  // Each new auto cleaner starts on the surface the clean controller cleans first.
  void Hire(int count, CleanController* cleanController, Engine::Transform* parent,
            const std::shared_ptr<Engine::Prng>& random);
  void DismissAll();
  void BindTo(CleanController& cleanController);
  void SendTo(CleanableSurface& target);
  void Stop();

  void VisitRefs(Engine::RefVisitor& visit);
};
