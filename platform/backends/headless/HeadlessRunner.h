#pragma once
// Runs a scene without window or GPU: frames of chosen length, with the pointer as the caller
// (a test or the app's autoplay) says.
#include <functional>
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace Engine {

struct PointerSample {
  bool pressed = false;
  Vec2 screenPosition;
};

class HeadlessRunner {
 public:
  explicit HeadlessRunner(Scene& scene) : scene_(scene) {}

  // One frame; the pointer keeps its last state unless a sample is given.
  void Frame(float deltaSeconds, std::optional<PointerSample> pointer = std::nullopt);
  // frames frames of deltaSeconds each; pointerAt(i) may give the pointer of frame i.
  void Run(int frames, float deltaSeconds,
           const std::function<std::optional<PointerSample>(int frame)>& pointerAt = nullptr);

 private:
  Scene& scene_;
  PointerSample last_;
};

}  // namespace Engine
