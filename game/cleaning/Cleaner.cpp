/*
 * Turns a brush movement into a row of stamps. StartCleaning sets where the stroke begins, CleanAt
 * fills the way from the last position to the new one, and CleanZone hands each stamp to the
 * controller and turns the cleaned pixels into spray. Setup has to bind a controller before any
 * stamp can clean, and SetSize derives the step length from the brush width.
 */
#include "game/cleaning/Cleaner.h"

#include <algorithm>
#include <cmath>

#include "game/cleaning/CleanController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "toolkit/pooling/PoolsManager.h"

namespace {
// Far more stamps than any move across a screen takes; beyond it the move is a jump.
constexpr float kMaxStampsPerMove = 100000;
}  // namespace

void Cleaner::Setup(CleanController& controller) {
  // Later calls keep the spray made earlier and only bind the controller and reset the state.
  if (!part) {
    if (Engine::ParticleSystem* prefab = partPrefab.Get()) {
      part = Kesta::Toolkit::Pooling::PoolsManager::InstantiatePrefab(*prefab, &transform());
      if (part) {
        part->gameObject().SetActive(true);
        part->shapeScale = BrushWorldSize(1);
        if (part->collisionPlanes.empty()) part->collisionPlanes.emplace_back();
        part->collisionPlanes[0] = controller.ground;
      }
    } else {
      Engine::Log::Warning("Cleaner {0} has no spray template: it cleans without spray", name());
    }
  }
  cleanController = &controller;
  IsCleaning = false;
  SetVisible(false);
}

void Cleaner::SetSize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  if (width < 1 || height < 1) {
    Engine::Log::Warning("Cleaner {0} brush size {1}x{2} is below one pixel", name(), width, height);
  }
  if (scaleVisual && visual) visual->transform().localScale = BrushWorldSize(0);
  // A brush 40 pixels wide steps 40 * 0.5 / 100 = 0.2 world units.
  maxDelta = static_cast<float>(width) * maxDeltaRatio / PPU;
  if (part) part->shapeScale = BrushWorldSize(1);
}

Engine::Vec3 Cleaner::BrushWorldSize(float depth) const {
  return {static_cast<float>(width) / PPU, static_cast<float>(height) / PPU, depth};
}

// Without this the first CleanAt of a stroke would stamp a line from the end of the previous one.
void Cleaner::StartCleaning(Engine::Vec3 pos) { lastPos = pos.XY(); }

int Cleaner::CleanAt(Engine::Vec3 pos) {
  const Engine::Vec2 target = pos.XY();
  const Engine::Vec2 d = target - lastPos;
  const float m = d.Length();
  int cleaned = 0;
  // A brush without width has no step: it stamps where it arrives only.
  if (maxDelta > 0 && m > maxDelta) {
    const float steps = m / maxDelta;
    // Checked before the cast to int, which is undefined for a float too large for it.
    if (steps <= kMaxStampsPerMove) {
      const int n = static_cast<int>(steps);
      const Engine::Vec2 step = d.Normalized() * maxDelta;
      // With a step of 0.2 and a move of 0.5, n is 2: stamps fall at 0.2 and 0.4, and the one
      // after the loop lands on the target itself.
      for (int i = 1; i <= n; ++i) cleaned += CleanZone(Engine::Vec3(lastPos + step * static_cast<float>(i), 0));
    } else {
      Engine::Log::Warning("Cleaner {0} jumped {1} world units: stamping where it landed only", name(), m);
    }
  }
  cleaned += CleanZone(Engine::Vec3(target, 0));
  lastPos = target;
  return cleaned;
}

int Cleaner::CleanZone(Engine::Vec3 pos) {
  CleanController* controller = cleanController.Get();
  if (!controller) return 0;
  const int k = controller->CleanAt(pos, width, height);
  if (k > 0 && part) {
    // The product is a float, as the ratio is: in double 1.4f x 5 falls just short of 7.
    const float burst = std::trunc(particlesPerPixelRatio * static_cast<float>(k));
    // A stamp that cleaned anything emits at least one particle: 30 pixels at a ratio of 0.01
    // truncate to 0 and are raised to 1. The upper bound keeps the cast in range.
    part->Emit(static_cast<int>(std::clamp(burst, 1.0f, 1e6f)));
  }
  return k;
}

void Cleaner::SetVisible(bool visible) {
  if (visual) visual->SetActive(visible);
}

void Cleaner::VisitRefs(Engine::RefVisitor& visit) {
  visit(visual);
  visit(partPrefab);
  visit(part);
  visit(cleanController);
}
