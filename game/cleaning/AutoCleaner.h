#pragma once
// An autonomous washer: sweeps horizontal lanes of its surface at its speed, picking a new lane
// (through a random dirty pixel) at the lane's end or once its lane ahead holds no more dirt, and
// hides when no dirt is left.
#include <memory>

#include "game/cleaning/CleanableSurface.h"
#include "game/cleaning/Cleaner.h"
#include "game/cleaning/SkinDef.h"
#include "platform/core/Prng.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"

class KarcherSprite;

class AutoCleaner final : public Engine::ComponentT<AutoCleaner, Cleaner> {
 public:
  SkinDef skinDef;
  // World units per second.
  float maxSpeed = 0;
  // Seconds of cleaning nothing before the lane ahead is checked for dirt.
  float maxEmptyCleanTime = 0;

  using Cleaner::Setup;
  // While the cleaner is still inactive; random is shared with the caller.
  void Setup(CleanController& controller, std::shared_ptr<Engine::Prng> generator);
  // Rebuilds the visual and the effect from the cleaner's own skinDef.
  void SetSkin(const SkinDef& skin);
  void InitTarget(CleanableSurface& newTarget);

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Update() override;

 private:
  // Places the cleaner on a lane through a random dirty pixel; returns its new position.
  Engine::Vec3 InitPos();
  const KarcherSprite* FindKarcherSprite() const;
  Engine::Transform* TakeCopy(const Engine::Ref<Engine::GameObject>& prefab, const char* what);

  Engine::Vec3 target;
  Engine::Ref<CleanableSurface> currentlyCleaning;
  int tx = 0;
  int ty = 0;
  float emptyCleanTime = 0;
  std::shared_ptr<Engine::Prng> random;
  Engine::Ref<Engine::SpriteRenderer> karcherSprite;
  Engine::Ref<Engine::Transform> currentVisual;
  Engine::Ref<Engine::Transform> currentFx;
  bool laneWarningGiven_ = false;
};
