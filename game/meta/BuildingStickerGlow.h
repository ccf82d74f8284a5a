#pragma once
// How a building sticker shows its animator: a dim sign while "on" is false, the lit copy fading
// in once it is true, and a bounce each time "found" fires.
#include <cstdint>

#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SpriteRenderer.h"

class BuildingStickerGlow final : public Engine::ComponentT<BuildingStickerGlow> {
 public:
  Engine::Color unlitColor{0.32f, 0.34f, 0.42f, 0.75f};
  float fadeSeconds = 0.5f;
  float bounceSeconds = 0.6f;
  // Extra scale at the height of the bounce.
  float bounceScale = 0.35f;

  // 0 dark to 1 fully lit.
  float Lit() const { return lit_; }
  bool IsBouncing() const { return bounceLeft_ > 0; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();

  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::SpriteRenderer> litRenderer_;
  Engine::Vec3 restScale_{1, 1, 1};
  uint64_t triggersSeen_ = 0;
  float lit_ = 0;
  float bounceLeft_ = 0;
};
