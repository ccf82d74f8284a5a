#pragma once
// Gives the renderer on its object a sorting layer and order when created.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"

namespace Kesta::Toolkit {

class SortingLayer final : public Engine::ComponentT<SortingLayer> {
 public:
  std::string SortingLayerName = "Default";
  int SortingOrder = 0;

 protected:
  void Awake() override {
    auto* renderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    if (!renderer) {
      Engine::Log::Error("SortingLayer on {0} needs a renderer on the same object", gameObject().name);
      return;
    }
    renderer->sortingLayerName = SortingLayerName;
    renderer->sortingOrder = SortingOrder;
  }
};

}  // namespace Kesta::Toolkit
