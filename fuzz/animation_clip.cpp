// Animation clips: any bytes in place of a clip file load (curves it cannot use dropped, each
// named) or are refused with one logged error; a loaded clip then plays on an object with the
// parts its curves name, at ordinary and odd frame lengths, never a crash or a hang.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AnimationClip.h"
#include "platform/core/Animator.h"
#include "platform/core/AnimatorController.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Image.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/RectTransform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  const std::string root = folder.Path().string();
  Engine::Files::WriteAllText(root + "/definitions/animations/fuzz_clip.json",
                              std::string_view(reinterpret_cast<const char*>(data), size));
  // A fresh scene's runtime knows no clip of a previous input.
  Engine::Scene scene;
  scene.runtime().assets().SetRoot(root);
  const std::shared_ptr<const Engine::AnimationClip> clip = scene.runtime().assets().Load<Engine::AnimationClip>("fuzz_clip");
  if (!clip) return 0;
  clip->Length();
  auto controller = std::make_shared<Engine::AnimatorController>("fuzz");
  controller->states.push_back(Engine::AnimatorState{"Play", clip, 1});
  Engine::GameObject& animated = scene.CreateObject("Animated");
  animated.AddComponent<Engine::RectTransform>();
  animated.AddComponent<Engine::Image>();
  animated.AddComponent<Engine::CanvasGroup>();
  // The child names the seed clips use.
  for (const char* name : {"Panel", "Shade", "Coin", "Label"}) {
    Engine::GameObject& child = scene.CreateObject(name, &animated);
    child.AddComponent<Engine::RectTransform>();
    child.AddComponent<Engine::Image>();
  }
  Engine::Animator& animator = animated.AddComponent<Engine::Animator>();
  animator.runtimeAnimatorController = controller;
  Engine::HeadlessRunner(scene).Frame(1.0f / 60);
  for (const float seconds : {0.0f, 1.0f / 60, 0.5f, 7.0f, 1e6f, 3e38f}) animator.Advance(seconds);
  return 0;
}
