#pragma once
// A marker that follows the finger while it is down.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

class DebugFingerTracking final : public Engine::ComponentT<DebugFingerTracking> {
 public:
  Engine::Ref<Engine::RectTransform> rect;

  void VisitRefs(Engine::RefVisitor& visit) override { visit(rect); }

 protected:
  void Update() override;
};
