/*
 * Keeps a brush point in world units and turns it into one pointer sample per call. Next first
 * checks that a wall can be cleaned, restarts the path when the level or section changes, moves
 * the brush by rows or scrub strokes, then converts it to a screen position. The brush state
 * carries over between calls.
 */
#include "app/Autoplay.h"

#include <algorithm>

#include "game/cleaning/CleanableSurface.h"
#include "game/cleaning/HandCleaner.h"
#include "game/flow/CoreController.h"
#include "platform/core/Camera.h"

namespace {
// Rows overlap a little, so no stripe of dirt is left between two of them.
constexpr float RowOverlap = 0.8f;
constexpr float ScrubStroke = 0.8f;
}  // namespace

void Autoplay::StartWall(const CleanableSurface& wall) {
  brush_ = wall.PixelToWorldPos(0, 0);
  rightwards_ = true;
  scrubbing_ = false;
  strokeLeft_ = 0;
}

Engine::PointerSample Autoplay::Next(const Engine::Scene& scene, float deltaSeconds) {
  const CoreController* core = scene.FindObjectOfType<CoreController>();
  const Engine::Camera* camera = Engine::Camera::Main(scene);
  const CleanableSurface* wall = core ? core->currentSurface.Get() : nullptr;
  const HandCleaner* hand = core ? core->currentHandCleaner.Get() : nullptr;
  // The path is kept while the finger is up, so the same wall resumes at the old brush place.
  if (!core || !camera || !wall || !hand || core->inTransition || core->IsTransition() || wall->Cleaned) {
    pressed_ = false;
    return {false, {}};
  }
  if (level_ != core->CurrentLevelIdx() || section_ != core->CurrentSectionIdx()) {
    level_ = core->CurrentLevelIdx();
    section_ = core->CurrentSectionIdx();
    StartWall(*wall);
  }
  // A brush height of 50 gives 50 / 100 * 0.8 = 0.4 units a row; the floor of 0.05 keeps the rows
  // climbing even for a zero height.
  rowStep_ = std::max(0.05f, static_cast<float>(hand->Height()) / 100.0f * RowOverlap);
  const Engine::Vec2 low = wall->PixelToWorldPos(0, 0);
  const Engine::Vec2 high = wall->PixelToWorldPos(wall->Width(), wall->Height());
  // Pressing starts on the wall: the first frame only puts the finger down.
  if (pressed_) {
    float travel = Speed * deltaSeconds;
    if (!scrubbing_) {
      brush_.x += rightwards_ ? travel : -travel;
      if (brush_.x > high.x || brush_.x < low.x) {
        brush_.x = std::clamp(brush_.x, low.x, high.x);
        rightwards_ = !rightwards_;
        brush_.y += rowStep_;
        scrubbing_ = brush_.y > high.y;
      }
    } else {
      // A stroke starts half its length left of the pixel found and runs right across it; zero
      // travel makes the first frame rest on the starting point.
      if (strokeLeft_ <= 0) {
        int x = 0;
        int y = 0;
        if (wall->GetFirstNonEmptyPixelRandom(random_, x, y)) brush_ = wall->PixelToWorldPos(x, y);
        brush_.x -= ScrubStroke * 0.5f;
        strokeLeft_ = ScrubStroke;
        travel = 0;
      }
      brush_.x += travel;
      strokeLeft_ -= travel;
    }
  }
  pressed_ = true;
  const Engine::Vec2 finger = brush_ - hand->delta;
  const Engine::Vec3 screen = camera->WorldToScreenPoint(Engine::Vec3(finger, 0));
  return {true, {screen.x, screen.y}};
}
