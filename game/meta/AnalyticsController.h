#pragma once
// Reports the player's progress to the analytics service as design events; it only listens.
#include "game/cleaning/Sticker.h"
#include "game/meta/AppController.h"
#include "game/meta/SavedDataTUType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AnalyticsController final : public Engine::ComponentT<AnalyticsController> {
 public:
  Engine::Ref<AppController> app;

  void VisitRefs(Engine::RefVisitor& visit) override { visit(app); }

 protected:
  void Start() override;

 private:
  void OnStickerCleaned(Sticker& sticker);
  void OnWallCleaned();
  void onUpgradeStat(const SavedDataTUType& type);
  void OnLevelChanged();
};
