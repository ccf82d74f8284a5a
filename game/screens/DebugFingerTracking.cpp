/*
 * Shows a marker under the pressed pointer and hides it on release.
 */
#include "game/screens/DebugFingerTracking.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void DebugFingerTracking::Update() {
  Engine::RectTransform* marker = rect.Get();
  if (!marker) return;
  const Engine::Input& input = scene().input();
  const Engine::Vec2 screen = input.ScreenSize();
  const bool down = input.GetPointer() && screen.x > 0 && screen.y > 0;
  marker->gameObject().SetActive(down);
  if (!down) return;
  // Pixels become screen fractions: x 540 on a 1080 wide screen gives 0.5. The size check above
  // prevents division by zero.
  const Engine::Vec2 at{input.PointerPosition().x / screen.x, input.PointerPosition().y / screen.y};
  marker->SetAnchors(at, at);
}
