/*
 * Turns the animator's state into a picture: the "on" bool drives the opacity of the lit child,
 * and a newly fired "found" trigger starts a bounce. Start takes the rest scale and the trigger
 * count as baselines, Update advances the fade and the bounce timer, and both finish in Apply,
 * which writes color and scale.
 */
#include "game/meta/BuildingStickerGlow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/meta/BuildingSticker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

void BuildingStickerGlow::Start() {
  animator_ = gameObject().GetComponent<Engine::Animator>();
  for (const auto& child : gameObject().children()) {
    if (child->name == BuildingSticker::LitChildName) litRenderer_ = child->GetComponent<Engine::SpriteRenderer>();
  }
  restScale_ = transform().localScale;
  // A sticker already found shows lit at once, without fading in.
  lit_ = animator_ && animator_->GetBool(BuildingSticker::OnBool) ? 1.0f : 0.0f;
  // Triggers fired before this point count as seen and start no bounce.
  triggersSeen_ = animator_ ? animator_->firedCount() : 0;
  if (auto* own = gameObject().GetComponent<Engine::SpriteRenderer>()) own->color = unlitColor;
  Apply();
}

void BuildingStickerGlow::Update() {
  if (!animator_) return;
  const float dt = scene().time().deltaTime;
  const float target = animator_->GetBool(BuildingSticker::OnBool) ? 1.0f : 0.0f;
  const float step = fadeSeconds > 0 ? dt / fadeSeconds : 1.0f;
  lit_ = lit_ < target ? std::min(target, lit_ + step) : std::max(target, lit_ - step);
  const std::vector<std::string>& fired = animator_->firedTriggers();
  // The cap keeps the search start inside the list when it holds fewer names than were fired since
  // the last frame.
  const size_t fresh = static_cast<size_t>(std::min<uint64_t>(animator_->firedCount() - triggersSeen_, fired.size()));
  if (std::find(fired.end() - static_cast<std::ptrdiff_t>(fresh), fired.end(), BuildingSticker::FoundTrigger) != fired.end()) {
    bounceLeft_ = bounceSeconds;
  }
  triggersSeen_ = animator_->firedCount();
  bounceLeft_ = std::max(0.0f, bounceLeft_ - dt);
  Apply();
}

void BuildingStickerGlow::Apply() {
  if (litRenderer_) litRenderer_->color = {1, 1, 1, lit_};
  const float phase = bounceSeconds > 0 ? 1 - bounceLeft_ / bounceSeconds : 1;
  // Half a sine wave: with 0.3 of 0.6 seconds left the phase is 0.5 and the scale peaks at 1.35
  // times rest.
  const float grow = bounceLeft_ > 0 ? bounceScale * std::sin(phase * std::numbers::pi_v<float>) : 0.0f;
  transform().localScale = {restScale_.x * (1 + grow), restScale_.y * (1 + grow), restScale_.z};
}
