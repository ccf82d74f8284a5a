/*
 * Polls the surface on each Update until the sticker counts as found, then announces it once;
 * Setup arms it again.
 */
#include "game/cleaning/Sticker.h"

#include "platform/core/Log.h"

void Sticker::Setup(std::shared_ptr<const StickerDefScript> def, CleanableSurface& onSurface) {
  def_ = std::move(def);
  surface = &onSurface;
  cleaned_ = false;
  if (animator) animator->SetBool("Cleaned", false);
  if (!def_) {
    Engine::Log::Error("Sticker {0} was set up without a sticker definition", name());
    return;
  }
  if (sprite) sprite->sprite = def_->sprite;
}

void Sticker::Update() {
  if (cleaned_) return;
  const CleanableSurface* on = surface.Get();
  if (!on) return;
  // Cleaned is asked first because a surface declared cleaned can keep dirty pixels in its mask,
  // which could hold this square below the threshold.
  if (!on->Cleaned && !on->IsCircleCleaned(transform().position(), radius)) return;
  // Set before the event, so a listener that calls Setup again is not overruled.
  cleaned_ = true;
  if (animator) animator->SetBool("Cleaned", true);
  onCleaned.Invoke(*this);
  Kesta::Toolkit::FX::TryPlayInstance(cleanedFx.Get(), &transform());
}

void Sticker::VisitRefs(Engine::RefVisitor& visit) {
  visit(sprite);
  visit(animator);
  visit(cleanedFx);
  visit(surface);
}
