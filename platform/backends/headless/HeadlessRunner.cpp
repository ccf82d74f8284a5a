/*
 * Steps a scene with supplied input: each frame feeds the held pointer state and a back key that
 * is up, then advances the scene, in that order so the step sees this frame's input.
 */
#include "platform/backends/headless/HeadlessRunner.h"

namespace Engine {

void HeadlessRunner::Frame(float deltaSeconds, std::optional<PointerSample> pointer) {
  if (pointer) last_ = *pointer;
  scene_.input().FeedPointer(last_.pressed, last_.screenPosition);
  scene_.input().FeedBackKey(false);
  scene_.Step(deltaSeconds);
}

void HeadlessRunner::Run(int frames, float deltaSeconds,
                         const std::function<std::optional<PointerSample>(int frame)>& pointerAt) {
  for (int frame = 0; frame < frames; ++frame) Frame(deltaSeconds, pointerAt ? pointerAt(frame) : std::nullopt);
}

}  // namespace Engine
