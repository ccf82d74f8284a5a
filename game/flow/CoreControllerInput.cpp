// Touch input: the primary pointer drives the current hand cleaner, through the main camera.
#include "game/flow/CoreController.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

std::optional<Engine::Vec3> CoreController::GetInputWorldPos() {
  const Engine::Camera* mainCamera = Engine::Camera::Main(scene());
  if (!mainCamera) {
    if (!missingCameraLogged_) Engine::Log::Warning("CoreController: no main camera in the scene; touches are ignored");
    missingCameraLogged_ = true;
    return std::nullopt;
  }
  Engine::Vec3 world = mainCamera->ScreenToWorldPoint(Engine::Vec3(scene().input().PointerPosition(), 0));
  world.z = 0;
  return world;
}

void CoreController::Update() {
  const Engine::Input& input = scene().input();
  if (!currentHandCleaner || (!input.GetPointerDown() && !input.GetPointer() && !input.GetPointerUp())) return;
  // A press that landed on the interface belongs to it, not to the wall behind.
  if (input.PressTakenByInterface()) return;
  const std::optional<Engine::Vec3> point = GetInputWorldPos();
  if (!point) return;
  if (input.GetPointerDown()) currentHandCleaner->TryStartCleaning(point->XY());
  if (input.GetPointer() && currentHandCleaner->IsCleaning) currentHandCleaner->UpdateCleaning(point->XY());
  if (input.GetPointerUp()) currentHandCleaner->StopCleaning();
}
