#pragma once
// One upgrade stat's button: its price, level and value, and the purchase when pressed (with
// currency, or after a rewarded video when the stat is the free upgrade). Presses are reported
// for the tool tip.
#include <string>

#include "game/definitions/LevelsHandler.h"
#include "game/meta/AppController.h"
#include "game/meta/SavedDataTUType.h"
#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/PointerEvents.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

class UIUpgradeButton final : public Engine::ComponentT<UIUpgradeButton>,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler {
 public:
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> cost;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> level;
  Engine::Ref<TextWrapper> value;
  // Localisation key of the value's format, with "{0}" for the value.
  std::string format;
  SavedDataTUType type;
  Engine::Ref<Engine::Button> button;
  // Bools "ready", "free", "locked", "max"; trigger "upgrade".
  Engine::Ref<Engine::Animator> animator;
  // Authored; not used by code.
  Engine::Ref<Engine::GameObject> eventTrigger;
  Engine::Event<> onDown;
  Engine::Event<> onUp;
  Engine::Event<> onUpgrade;

  // Whether the next level can be bought now (with currency, or for free).
  bool Refresh(const LevelsHandler& levels, AppController& app);
  std::string GetDescription() const;
  void SetLocked(bool locked);

  void OnPointerDown(const Engine::PointerEventData&) override { onDown.Invoke(); }
  void OnPointerUp(const Engine::PointerEventData&) override { onUp.Invoke(); }

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Start() override;

 private:
  void OnClick();

  Engine::Ref<AppController> app;
  bool missingStatLogged_ = false;
};
