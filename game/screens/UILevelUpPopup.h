#pragma once
// The level-up popup: the levels before and after, the cities the new level unlocks with the
// stickers of the first one, and, in the ticket variant, a scratch ticket in the cleaning scene
// that must be cleaned before the reward can be taken.
#include <memory>

#include "game/definitions/SurfaceDef.h"
#include "game/screens/UIRewardsPopup.h"
#include "game/screens/UIStickerSlot.h"
#include "game/screens/UISurfaceSlot.h"
#include "toolkit/localization/LocalizedText.h"

class UILevelUpPopup final : public Engine::ComponentT<UILevelUpPopup, UIRewardsPopup> {
 public:
  static constexpr const char* TicketClearedTrigger = "Ticket_Cleared";
  static constexpr const char* MiddleTransitionEvent = "MiddleTransition";

  Engine::Ref<TextWrapper> levelBeforeTxt;
  Engine::Ref<TextWrapper> levelAfterTxt;
  Engine::Ref<UISurfaceSlot> surfaceSlotPrefab;
  Engine::Ref<Engine::GameObject> surfacesGroup;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> newSurfaces;
  Engine::Ref<Engine::RectTransform> surfacesCont;
  Engine::Ref<UIStickerSlot> stickerSlotPrefab;
  Engine::Ref<Engine::GameObject> stickersGroup;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> newStickers;
  Engine::Ref<Engine::RectTransform> stickersCont;
  bool withScratchingTicket = false;
  std::shared_ptr<const SurfaceDef> nextSurface;
  Engine::Ref<TextWrapper> newDestinationName;
  // The ticket's title and hint: a new city or a new building of a city already open, and once the
  // ticket is washed the hint says so.
  Engine::Ref<Kesta::Toolkit::Localization::LocalizedText> ticketTitle;
  Engine::Ref<Kesta::Toolkit::Localization::LocalizedText> ticketHint;

  void ShowWithRewards(int64_t currencyWon, const std::string& reasonMessage, std::function<void()> collect,
                       DoubleCallback doubleAction) override;
  void ShowWithLevel(int64_t currencyWon, const std::string& reasonMessage, int levelBefore, int levelAfter,
                     std::function<void()> collect, DoubleCallback doubleAction);
  // Bound to the ticket popup's animation, while the ticket covers the view.
  void MiddleTransition();
  // The scene is rebuilt on the new city before the reward is taken, even when no animation called
  // for it (a popup closed before its ticket animation played).
  void HideDone() override;

  bool OnAnimationEvent(const Engine::AnimationEvent& event) override;
  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void OnSetup() override;

 private:
  void OnTransitionCleaned();
  static void ShowUnlockedCount(Kesta::Toolkit::UI::UIIncrementableCounter* counter, int64_t number);
  // No building of the surface's city (its backdrop) was open at the level.
  bool OpensACity(const SurfaceDef& surface, int level) const;

  bool middleDone_ = false;
};
