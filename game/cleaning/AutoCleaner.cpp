/*
 * Drives a washer along horizontal lanes of a dirty surface. InitTarget stores the surface and
 * calls InitPos, which picks a dirty pixel, snaps its row to a lane and sets the cleaner at one
 * edge with the other edge as target. Update spends each frame's travel budget on moving and
 * cleaning, and calls InitPos again when a lane is done. Setup must come first: it supplies the
 * generator InitPos needs, and without it, or without dirt, InitPos hides the cleaner.
 */
#include "game/cleaning/AutoCleaner.h"

#include <algorithm>
#include <climits>

#include "game/cleaning/KarcherSprite.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "toolkit/pooling/PoolsManager.h"

namespace {

using Kesta::Toolkit::Pooling::PoolsManager;

constexpr float kMinBudget = 0.0001f;
// Steps that cover no distance use no budget, so this cap ends a frame in which lanes keep
// finishing at once.
constexpr int kMaxStepsPerFrame = 99;

int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

void AutoCleaner::Setup(CleanController& controller, std::shared_ptr<Engine::Prng> generator) {
  Cleaner::Setup(controller);
  random = std::move(generator);
  if (!random) Engine::Log::Error("AutoCleaner {0} was set up without a random generator: it stays idle", name());
  SetVisible(true);
  SetSkin(skinDef);
}

Engine::Transform* AutoCleaner::TakeCopy(const Engine::Ref<Engine::GameObject>& prefab, const char* what) {
  const Engine::GameObject* original = prefab.Get();
  if (!original) {
    Engine::Log::Warning("AutoCleaner {0} has no {1} template in its skin", name(), what);
    return nullptr;
  }
  Engine::Transform* copy = PoolsManager::InstantiatePrefab(original->transform(), &transform());
  copy->gameObject().SetActive(true);
  return copy;
}

void AutoCleaner::SetSkin(const SkinDef& /*skin*/) {
  // The old look is released before the new one is taken and before the washer is looked up, so
  // that karcherSprite is not left pointing at the old look.
  if (currentVisual) PoolsManager::ReleaseObject(currentVisual->gameObject());
  currentVisual = TakeCopy(skinDef.visualPrefab, "visual");
  visual = currentVisual ? &currentVisual->gameObject() : nullptr;
  const KarcherSprite* karcher = FindKarcherSprite();
  karcherSprite = karcher ? karcher->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
  if (currentFx) PoolsManager::ReleaseObject(currentFx->gameObject());
  currentFx = TakeCopy(skinDef.fxPrefab, "effect");
}

// The cleaner is still inactive here, so the search takes inactive objects too. A released look
// that is not pooled only goes at the end of the frame: its washer must not be picked.
const KarcherSprite* AutoCleaner::FindKarcherSprite() const {
  for (const KarcherSprite* karcher : gameObject().GetComponentsInChildren<KarcherSprite>(true)) {
    bool leaving = false;
    // The destroy mark may sit on the root of a released look rather than on the washer itself, so
    // its ancestors are tested too.
    for (const Engine::GameObject* object = &karcher->gameObject(); object && !leaving; object = object->parent()) {
      leaving = object->IsPendingDestroy();
    }
    if (!leaving) return karcher;
  }
  return nullptr;
}

void AutoCleaner::InitTarget(CleanableSurface& newTarget) {
  currentlyCleaning = &newTarget;
  InitPos();
  StartCleaning(transform().position());
}

Engine::Vec3 AutoCleaner::InitPos() {
  CleanableSurface* surface = currentlyCleaning.Get();
  int x = 0, y = 0;
  if (!surface || !random || !surface->GetFirstNonEmptyPixelRandom(*random, x, y)) {
    IsCleaning = false;
    SetVisible(false);
    return {};
  }
  // Lanes lie three quarters of the brush height apart, so neighbouring sweeps overlap. Height 40
  // gives spacing 30 and offset 15: dirty row 70 leads to lane 2 * 30 + 15 = 75.
  int64_t spacing = (3 * int64_t{height}) / 4;
  const int64_t offset = (3 * int64_t{height}) / 8;
  if (spacing < 1) {
    if (!laneWarningGiven_) {
      Engine::Log::Warning("AutoCleaner {0} brush height {1} is below 2: its lanes are one pixel apart", name(), height);
      laneWarningGiven_ = true;
    }
    spacing = 1;
  }
  const int laneRow = ClampToInt((y / spacing) * spacing + offset);
  // The sweep starts at the edge on the dirty pixel's side: at width 100, x = 30 runs from column
  // 0 to 100, x = 50 from 100 to 0.
  const bool leftToRight = x < surface->Width() / 2;
  const int startColumn = leftToRight ? 0 : surface->Width();
  const int targetColumn = leftToRight ? surface->Width() : 0;
  IsCleaning = true;
  SetVisible(true);
  tx = targetColumn;
  ty = laneRow;
  target = Engine::Vec3(surface->PixelToWorldPos(tx, laneRow), 0);
  const Engine::Vec3 start(surface->PixelToWorldPos(startColumn, laneRow), 0);
  transform().SetPosition(start);
  transform().localAngle = leftToRight ? 90.0f : -90.0f;
  if (karcherSprite) karcherSprite->flipX = startColumn >= targetColumn;
  StartCleaning(start);
  return start;
}

void AutoCleaner::Update() {
  CleanableSurface* surface = currentlyCleaning.Get();
  if (!surface) return;
  const float dt = scene().time().deltaTime;
  float budget = maxSpeed * dt;
  Engine::Vec3 p = transform().position();
  if (budget > kMinBudget) {
    for (int step = 0; step < kMaxStepsPerFrame && IsCleaning; ++step) {
      // A step stops at the target, so one frame can end a lane and start the next: with budget 1
      // and 0.4 left to go, 0.6 remains. The jump to the new lane is free, as m is measured before
      // it.
      Engine::Vec3 q = Engine::Vec3::MoveTowards(p, target, budget);
      const float m = Engine::Vec3::Distance(p, q);
      const int k = CleanAt(q);
      const bool reached = m == 0 || Engine::Vec3::ApproximatelyEqual(q, target);
      bool relane = false;
      if (k > 0) {
        emptyCleanTime = 0;
        relane = reached;
      } else {
        emptyCleanTime += dt;
        if (emptyCleanTime <= maxEmptyCleanTime) {
          relane = reached;
        } else {
          // The box from here to the lane's end, half a brush beyond both rows.
          int px = 0, py = 0;
          surface->WorlToPixel(q, px, py);
          const int64_t d = int64_t{height / 2} * (py < ty ? 1 : -1);
          relane = reached || surface->CountDirtyPixelsInZones(px, ClampToInt(py - d), tx, ClampToInt(ty + d)) == 0;
        }
      }
      // When no dirt is left, InitPos clears IsCleaning, which ends the loop, and returns the zero
      // vector as the position.
      if (relane) q = InitPos();
      budget -= m;
      p = q;
      if (!(budget > kMinBudget)) break;
    }
  }
  transform().SetPosition(p);
}

void AutoCleaner::VisitRefs(Engine::RefVisitor& visit) {
  Cleaner::VisitRefs(visit);
  visit(skinDef.visualPrefab);
  visit(skinDef.fxPrefab);
  visit(currentlyCleaning);
  visit(karcherSprite);
  visit(currentVisual);
  visit(currentFx);
}
