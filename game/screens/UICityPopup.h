#pragma once
// A city's card: its backdrop with the building stickers, its name (hidden while locked), its
// stickers, a locked cover with the unlock level and a completed mark; arrows step through cities.
#include <memory>

#include "game/definitions/SurfaceDef.h"
#include "game/flow/Background.h"
#include "game/screens/UIMenu.h"
#include "game/screens/UIStickerSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

class UICityPopup final : public Engine::ComponentT<UICityPopup, UIMenu> {
 public:
  static constexpr const char* LockedName = "????";
  // The interface's object layer: the main camera leaves it to the interface.
  static constexpr int InterfaceLayer = 5;
  static constexpr const char* InterfaceSortingLayer = "UI";
  static constexpr int SortingOrderRaise = 1000;

  Engine::Ref<Engine::RectTransform> bgCont;
  Engine::Ref<TextWrapper> cityName;
  Engine::Ref<Engine::RectTransform> stickersCont;
  Engine::Ref<UIStickerSlot> stickerSlotPrefab;
  Engine::Ref<Engine::GameObject> lockedFront;
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> locekdLevel;
  Engine::Ref<Engine::GameObject> completedObj;
  Engine::Ref<Background> lastBg;
  std::shared_ptr<const SurfaceDef> currentSurface;

  void OpenCity(std::shared_ptr<const SurfaceDef> surface);
  // -1 for the previous city, +1 for the next; wraps around.
  void MoveNext(int direction);

  void VisitRefs(Engine::RefVisitor& visit) override;

 private:
  void ShowBackground(const SurfaceDef& surface);
};
