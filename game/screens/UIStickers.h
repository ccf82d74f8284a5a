#pragma once
// The sticker album: the stickers of every level's first new city, refreshed on every find, level
// change and cohort change, and built again when a definition read again lists other stickers.
#include <memory>
#include <vector>

#include "game/definitions/StickerDefScript.h"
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
  // How many times the slots were built: the same count, the same slots.
  int Builds() const { return builds_; }

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(slotPrefab);
    visit(slotsCont);
    for (auto& slot : slots) visit(slot);
  }

 private:
  void Build(AppController& app, const std::vector<std::shared_ptr<const StickerDefScript>>& listed);
  void Rebuild(AppController& app);

  int builds_ = 0;
};
