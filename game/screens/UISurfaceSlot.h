#pragma once
// One city of the city list or of a level-up: its thumbnail and title, whether it is unlocked and
// from which level, and the share of its stickers found.
#include <functional>
#include <memory>

#include "game/definitions/SurfaceDef.h"
#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

class AppController;

class UISurfaceSlot final : public Engine::ComponentT<UISurfaceSlot> {
 public:
  static constexpr int ANIM_STATE_ON = 0;
  static constexpr int ANIM_STATE_OFF = 1;
  static constexpr int ANIM_STATE_LOCKED = 2;
  static constexpr const char* StateParameter = "state";

  Engine::Ref<Engine::Image> surfaceImage;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> lockLevelCounter;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<TextWrapper> title;
  Engine::Ref<Engine::Button> button;
  // Its lower anchor rises with the share of stickers found.
  Engine::Ref<Engine::RectTransform> completionGauge;
  Engine::Ref<Engine::GameObject> completedObj;

  const std::shared_ptr<const SurfaceDef>& Def() const { return def_; }

  void Setup(std::shared_ptr<const SurfaceDef> def, std::function<void()> onClick);
  void Refresh(AppController& app);
  void SetUnlocked();

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(surfaceImage);
    visit(lockLevelCounter);
    visit(animator);
    visit(title);
    visit(button);
    visit(completionGauge);
    visit(completedObj);
  }

 protected:
  // Its title follows the language, while shown and when shown again.
  void Start() override;
  void OnEnable() override;

 private:
  void SetState(int state);
  void ShowTitle();

  std::shared_ptr<const SurfaceDef> def_;
};
