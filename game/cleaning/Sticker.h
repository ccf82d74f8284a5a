#pragma once
// A collectible hidden under the dirt: found, once per placement, as soon as the square around it
// is clean enough or its surface has been declared cleaned.
#include <memory>
#include <string>

#include "game/cleaning/CleanableSurface.h"
#include "game/definitions/StickerDefScript.h"
#include "platform/core/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/SpriteRenderer.h"
#include "toolkit/effects/FX.h"

class Sticker final : public Engine::ComponentT<Sticker> {
 public:
  using StickerCleanedEvent = Engine::Event<Sticker&>;

  Engine::Ref<Engine::SpriteRenderer> sprite;
  // Side of the found test's square, in mask pixels (half of it on each side).
  int radius = 0;
  // Has the bool parameter "Cleaned".
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Kesta::Toolkit::FX> cleanedFx;
  StickerCleanedEvent onCleaned;

  bool Cleaned() const { return cleaned_; }
  const std::shared_ptr<const StickerDefScript>& Def() const { return def_; }
  std::string ID() const { return def_ ? def_->ID() : std::string(); }

  void Setup(std::shared_ptr<const StickerDefScript> def, CleanableSurface& onSurface);

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Update() override;

 private:
  bool cleaned_ = false;
  std::shared_ptr<const StickerDefScript> def_;
  Engine::Ref<CleanableSurface> surface;
};
