#pragma once
// The city list: every city of every level, each opening the city popup when pressed; built again
// when a definition read again lists other cities.
#include <memory>
#include <vector>

#include "game/definitions/SurfaceDef.h"
#include "game/screens/UISurfaceSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

class AppController;
class UICityPopup;

class UISurfaces final : public Engine::ComponentT<UISurfaces> {
 public:
  Engine::Ref<UISurfaceSlot> slotPrefab;
  Engine::Ref<Engine::RectTransform> slotsCont;
  Engine::Ref<UICityPopup> cityPopup;
  std::vector<Engine::Ref<UISurfaceSlot>> slots;

  void Init(AppController& app);
  void RefreshAll(AppController& app);

  void VisitRefs(Engine::RefVisitor& visit) override;

 private:
  void Build(AppController& app, const std::vector<std::shared_ptr<const SurfaceDef>>& listed);
  void Rebuild(AppController& app);
};
