#pragma once
// Points out the last dirt: when the wall being cleaned is nearly clean and the player has washed
// nothing new for a few seconds, glowing markers pulse over the dirtiest spots left, until the
// next pixel is washed.
#include <vector>

#include "game/cleaning/CleanController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SpriteRenderer.h"

class LastSpotsHint final : public Engine::ComponentT<LastSpotsHint> {
 public:
  Engine::Ref<CleanController> cleanController;
  // One per spot pointed out, switched off while there is nothing to point out.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> markers;
  // The clean share from which the hint may come, and the seconds without progress it waits.
  float nearlyClean = 0.85f;
  float quietSeconds = 3;
  // Side of the squares the wall is cut into to find where the dirt is left, in mask pixels.
  int cellPixels = 64;
  // The markers' size at rest, as a scale of their picture.
  float markerScale = 1;

  bool Showing() const { return showing_; }

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(cleanController);
    for (auto& marker : markers) visit(marker);
  }

 protected:
  void Update() override;

 private:
  void Show(const CleanableSurface& surface);
  void Hide();
  void Pulse();

  const CleanableSurface* watched_ = nullptr;
  float lastRatio_ = -1;
  double lastProgress_ = 0;
  bool showing_ = false;
};
