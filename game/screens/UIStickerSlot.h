#pragma once
// One sticker of the album, a city popup or a level-up: its picture, whether it was found, what
// it pays and, once found, its name.
#include <memory>

#include "game/definitions/StickerDefScript.h"
#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

class AppController;

class UIStickerSlot final : public Engine::ComponentT<UIStickerSlot> {
 public:
  // Values of the animator's int "state".
  static constexpr int ANIM_STATE_ON = 0;
  static constexpr int ANIM_STATE_OFF = 1;
  static constexpr int ANIM_STATE_LOCKED = 2;
  static constexpr const char* StateParameter = "state";

  Engine::Ref<Engine::Image> stickerImage;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> lockLevelCounter;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> rewardsCounter;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<TextWrapper> nameText;

  // The locale key of a sticker's name: "sticker.croissant" for sticker_croissant.
  static std::string NameKey(const StickerDefScript& sticker);

  const std::shared_ptr<const StickerDefScript>& Def() const { return def_; }

  void Setup(std::shared_ptr<const StickerDefScript> def);
  void Refresh(AppController& app);
  // Just made available: shown as not found yet.
  void SetUnlocked();

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(stickerImage);
    visit(lockLevelCounter);
    visit(rewardsCounter);
    visit(animator);
    visit(nameText);
  }

 private:
  void SetState(int state);
  void ShowRewards();
  void ShowName(bool found);

  std::shared_ptr<const StickerDefScript> def_;
};
