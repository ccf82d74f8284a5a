#pragma once
// Draws a copy of scene scenery (a city's backdrop with its building stickers) inside an interface
// rectangle: one image per sprite of the copy, placed and scaled so the copy's first picture fits
// the rectangle, and following the sprites' colours and scales every frame (signs light up and
// bounce in the popup as they do in the street).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/SpriteRenderer.h"

class UIWorldCopyView final : public Engine::ComponentT<UIWorldCopyView> {
 public:
  // Replaces what is shown by the copy rooted at `copy` (a child of this object).
  void Show(Engine::GameObject& copy);

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Update() override { Follow(); }

 private:
  void Follow();

  struct Mirror {
    Engine::Ref<Engine::SpriteRenderer> source;
    Engine::Ref<Engine::Image> image;
  };

  Engine::Ref<Engine::GameObject> copy_;
  std::vector<Mirror> mirrors_;
  // Canvas units per unit of the copy.
  float scale_ = 1;
};
