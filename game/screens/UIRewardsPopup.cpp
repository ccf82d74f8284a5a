#include "game/screens/UIRewardsPopup.h"

#include "game/screens/ScreenObjects.h"
#include "platform/core/Scene.h"
#include "platform/core/Wrapping.h"
#include "toolkit/localization/LocalizationManager.h"

void UIRewardsPopup::VisitRefs(Engine::RefVisitor& visit) {
  UIMenu::VisitRefs(visit);
  visit(currency);
  visit(currencyBtn);
  visit(doubleCurrencyBtn);
  visit(collectBtn);
  visit(doubleBtn);
  visit(reasonTxt);
  visit(coinPrefab);
  visit(coinsSpawnPos);
  visit(crossPromoSpace);
  visit(lastCoins);
}

void UIRewardsPopup::ShowWithRewards(int64_t currencyWon, const std::string& reasonMessage,
                                     std::function<void()> collect, DoubleCallback doubleAction) {
  collectCallback = std::move(collect);
  doubleCallback = std::move(doubleAction);
  if (currency) currency->SetTargetValue(currencyWon);
  if (currencyBtn) currencyBtn->SetTargetValue(currencyWon);
  if (doubleCurrencyBtn) doubleCurrencyBtn->SetTargetValue(Engine::WrappingMul(currencyWon, int64_t{2}));
  if (reasonTxt) reasonTxt->SetText(Kesta::Toolkit::Localization::LocalizationManager::LocalizeWithInstance(scene(), reasonMessage));
  if (doubleBtn) doubleBtn->SetActive(HasDoubleCallback() && (!canDouble || canDouble()));
  collected = false;
  if (crossPromoSpace) crossPromoSpace->SetActive(false);
  Show();
}

void UIRewardsPopup::Update() {
  if (canDouble && doubleBtn && HasDoubleCallback() && !collected) doubleBtn->SetActive(canDouble());
}

void UIRewardsPopup::CollectAndQuit() {
  if (collected) return;
  collected = true;
  if (coinPrefab) {
    if (Engine::RectTransform* coins = ScreenObjects::Spawn(*coinPrefab, gameObject())) {
      if (coinsSpawnPos) coins->SetAnchoredPosition(coinsSpawnPos->anchoredPosition());
      lastCoins = &coins->gameObject();
    }
  }
  Hide();
}

void UIRewardsPopup::DoubleAndQuit() {
  if (collected || !doubleCallback) return;
  // The reference is tested when the action reports back, because the popup may be gone by then.
  // Failure leaves it open and collectable.
  Engine::Ref<UIRewardsPopup> self(this);
  // A copy: the video may end after this popup was shown again with other callbacks.
  DoubleCallback start = doubleCallback;
  start([self](bool success) {
    if (success && self) self->CollectAndQuit();
  });
}

void UIRewardsPopup::Hide() {
  UIMenu::Hide();
  if (!gameObject().activeSelf()) HideDone();
}

void UIRewardsPopup::HideDone() {
  DisableNow();
  // The callback is moved out and cleared before it runs, so a second HideDone pays nothing and a
  // callback that shows this popup again can store a new one.
  std::function<void()> collect = std::move(collectCallback);
  collectCallback = nullptr;
  if (collect) collect();
  if (lastCoins) scene().Destroy(*lastCoins);
}

bool UIRewardsPopup::OnAnimationEvent(const Engine::AnimationEvent& event) {
  if (event.functionName == HideDoneEvent) {
    HideDone();
    return true;
  }
  return UIMenu::OnAnimationEvent(event);
}
