#pragma once
// The sticker album: the stickers of every level's first new city, refreshed on every find, level
// change and cohort change.
#include <vector>

#include "game/screens/UIStickerSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

class AppController;

class UIStickers final : public Engine::ComponentT<UIStickers> {
 public:
  Engine::Ref<UIStickerSlot> slotPrefab;
  Engine::Ref<Engine::RectTransform> slotsCont;
  std::vector<Engine::Ref<UIStickerSlot>> slots;

  void Init(AppController& app);
  void RefreshAll(AppController& app);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(slotPrefab);
    visit(slotsCont);
    for (auto& slot : slots) visit(slot);
  }
};
