#pragma once
// A decoration in a section's backdrop that stands for one sticker: lit once that sticker has ever
// been found, and playing "found" each time one of its kind is found in play. It changes nothing.
#include <memory>

#include "game/definitions/StickerDefScript.h"
#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class AppController;

class BuildingSticker final : public Engine::ComponentT<BuildingSticker> {
 public:
  static constexpr const char* OnBool = "on";
  static constexpr const char* FoundTrigger = "found";
  // The lit copy of the picture drawn over the component's own one.
  static constexpr const char* LitChildName = "new";

  std::shared_ptr<const StickerDefScript> sticker;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<AppController> app;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(anim);
    visit(app);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Identity of the asset: two loads of one name are one object.
  bool IsMine(const StickerDefScript& def) const { return sticker && &def == sticker.get(); }
};
