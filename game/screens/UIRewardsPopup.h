#pragma once
// A popup handing out currency: the amount with a reason, a collect button and, when a double
// action is given, a double button (a rewarded video). The collect action runs once, after the
// popup has closed; the popup itself changes no game state.
#include <cstdint>
#include <functional>
#include <string>

#include "game/screens/UIMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

class UIRewardsPopup : public Engine::ComponentT<UIRewardsPopup, UIMenu> {
 public:
  using DoubleCallback = std::function<void(std::function<void(bool)>)>;
  static constexpr const char* HideDoneEvent = "HideDone";

  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> currency;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> currencyBtn;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> doubleCurrencyBtn;
  Engine::Ref<Engine::GameObject> collectBtn;
  Engine::Ref<Engine::GameObject> doubleBtn;
  Engine::Ref<TextWrapper> reasonTxt;
  Engine::Ref<Engine::RectTransform> coinPrefab;
  Engine::Ref<Engine::RectTransform> coinsSpawnPos;
  Engine::Ref<Engine::GameObject> crossPromoSpace;
  bool collected = false;
  Engine::Ref<Engine::GameObject> lastCoins;
  // When set, the double button shows only while it answers true: a video that becomes ready
  // while the popup is open brings the button.
  std::function<bool()> canDouble;

  virtual void ShowWithRewards(int64_t currencyWon, const std::string& reasonMessage, std::function<void()> collect,
                               DoubleCallback doubleAction);
  virtual void HideDone();
  // Without a hide animation the popup is off at once, and its end comes at once too.
  void Hide() override;
  // Bound to the collect button.
  void CollectAndQuit();
  // Bound to the double button.
  void DoubleAndQuit();

  bool HasDoubleCallback() const { return static_cast<bool>(doubleCallback); }
  bool OnAnimationEvent(const Engine::AnimationEvent& event) override;
  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Update() override;

  std::function<void()> collectCallback;
  DoubleCallback doubleCallback;
};
