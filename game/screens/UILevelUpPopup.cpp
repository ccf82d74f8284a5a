#include "game/screens/UILevelUpPopup.h"

#include <string>

#include "game/screens/ScreenObjects.h"
#include "game/screens/SurfaceTitle.h"

void UILevelUpPopup::VisitRefs(Engine::RefVisitor& visit) {
  UIRewardsPopup::VisitRefs(visit);
  visit(levelBeforeTxt);
  visit(levelAfterTxt);
  visit(surfaceSlotPrefab);
  visit(surfacesGroup);
  visit(newSurfaces);
  visit(surfacesCont);
  visit(stickerSlotPrefab);
  visit(stickersGroup);
  visit(newStickers);
  visit(stickersCont);
  visit(newDestinationName);
  visit(ticketTitle);
  visit(ticketHint);
}

void UILevelUpPopup::OnSetup() {
  if (appController && appController->coreGame) {
    appController->coreGame->onTranstionCleaned.AddListener(*this, [this] { OnTransitionCleaned(); });
  }
}

void UILevelUpPopup::ShowWithRewards(int64_t currencyWon, const std::string& reasonMessage,
                                     std::function<void()> collect, DoubleCallback doubleAction) {
  UIRewardsPopup::ShowWithRewards(currencyWon, reasonMessage, std::move(collect), std::move(doubleAction));
}

void UILevelUpPopup::ShowUnlockedCount(Kesta::Toolkit::UI::UIIncrementableCounter* counter, int64_t number) {
  if (!counter) return;
  counter->gameObject().SetActive(number > 0);
  if (number > 0) counter->Init(number);
}

void UILevelUpPopup::ShowWithLevel(int64_t currencyWon, const std::string& reasonMessage, int levelBefore,
                                   int levelAfter, std::function<void()> collect, DoubleCallback doubleAction) {
  ShowWithRewards(currencyWon, reasonMessage, std::move(collect), std::move(doubleAction));
  if (levelBeforeTxt) levelBeforeTxt->SetText(std::to_string(static_cast<int64_t>(levelBefore) + 1));
  if (levelAfterTxt) levelAfterTxt->SetText(std::to_string(static_cast<int64_t>(levelAfter) + 1));
  nextSurface = nullptr;
  middleDone_ = false;
  if (!appController || !appController->coreGame || !appController->coreGame->def) return;
  const auto unlocked = appController->coreGame->def->GetNewSurfaces(levelBefore, levelAfter);
  if (!unlocked.empty()) nextSurface = unlocked.front();
  if (surfacesCont) {
    ShowUnlockedCount(newSurfaces.Get(), static_cast<int64_t>(unlocked.size()));
    if (surfacesGroup) surfacesGroup->SetActive(!unlocked.empty());
    ScreenObjects::Empty(surfacesCont->gameObject());
    for (const auto& surface : unlocked) {
      if (!surfaceSlotPrefab) break;
      if (UISurfaceSlot* slot = ScreenObjects::Spawn(*surfaceSlotPrefab, surfacesCont->gameObject())) {
        slot->Setup(surface, nullptr);
        slot->SetUnlocked();
      }
    }
  }
  if (nextSurface && stickersCont) {
    ShowUnlockedCount(newStickers.Get(), static_cast<int64_t>(nextSurface->stickers.size()));
    ScreenObjects::Empty(stickersCont->gameObject());
    for (const auto& sticker : nextSurface->stickers) {
      if (!stickerSlotPrefab) break;
      if (UIStickerSlot* slot = ScreenObjects::Spawn(*stickerSlotPrefab, stickersCont->gameObject())) {
        slot->Setup(sticker);
        slot->SetUnlocked();
      }
    }
  }
  if (withScratchingTicket && nextSurface) {
    if (collectBtn) collectBtn->SetActive(false);
    if (doubleBtn) doubleBtn->SetActive(false);
    appController->coreGame->ShowLevelTransition(nextSurface);
    if (newDestinationName) newDestinationName->SetText(LocalizedTitle(scene(), *nextSurface));
    const bool city = OpensACity(*nextSurface, levelBefore);
    if (ticketTitle) ticketTitle->ChangeKey(city ? "popup.newCity" : "popup.newBuilding");
    if (ticketHint) ticketHint->ChangeKey(city ? "popup.scratchTicket" : "popup.scratchTicket.building");
  }
}

bool UILevelUpPopup::OpensACity(const SurfaceDef& surface, int level) const {
  for (const auto& open : appController->coreGame->def->GetAllSurfacesUpToLevel(level)) {
    if (open && open->bgPrefab.Get() == surface.bgPrefab.Get()) return false;
  }
  return true;
}

void UILevelUpPopup::OnTransitionCleaned() {
  if (!withScratchingTicket) return;
  if (collectBtn) collectBtn->SetActive(true);
  if (doubleBtn) doubleBtn->SetActive(HasDoubleCallback());
  if (ticketHint) ticketHint->ChangeKey("popup.ticketWashed");
  if (animator) animator->SetTrigger(TicketClearedTrigger);
}

void UILevelUpPopup::MiddleTransition() {
  if (!withScratchingTicket || !nextSurface || !appController || !appController->coreGame) return;
  middleDone_ = true;
  CoreController& core = *appController->coreGame;
  core.forcedSurface = nextSurface;
  appController->ResetNewLevel();
  core.forcedSurface = nullptr;
}

void UILevelUpPopup::HideDone() {
  if (withScratchingTicket && nextSurface && !middleDone_) MiddleTransition();
  UIRewardsPopup::HideDone();
}

bool UILevelUpPopup::OnAnimationEvent(const Engine::AnimationEvent& event) {
  if (event.functionName == MiddleTransitionEvent) {
    MiddleTransition();
    return true;
  }
  return UIRewardsPopup::OnAnimationEvent(event);
}
