/*
 * Turns anchors, pivot, offset and size into a rectangle and a pair of matrices, and does so on
 * demand. A setter that changes a value reaches MarkDirty, which queues the element on its canvas,
 * while enabling, disabling and reparenting mark the canvas's whole structure dirty. The readers
 * of laid-out state call EnsureLayout first, so the canvas catches up before rect_ and the
 * matrices are used. All of this relies on canvas_, a cached link that must be dropped when the
 * hierarchy above changes.
 */
#include "platform/core/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/ui/Canvas.h"

namespace Engine {

// Only the authored values are taken over. The cached canvas, list position and results keep their
// member defaults, so a copy starts dirty and outside any canvas list.
RectTransform::RectTransform(const RectTransform& other)
    : ComponentT<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void RectTransform::SetLocalRotation(float degrees) { Set(localRotation_, degrees); }

// Pivot, rotation and scale keep their values, so a rotated or scaled element still differs from
// its parent's area.
void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetAnchoredPosition({0, 0});
  SetSizeDelta({0, 0});
}

Canvas* RectTransform::canvas() const {
  // The cache holds only while that canvas stays enabled; otherwise the search below runs again.
  if (Canvas* cached = canvas_.Get(); cached && cached->isActiveAndEnabled()) return cached;
  // The outermost enabled canvas above lays out everything below it.
  Canvas* found = nullptr;
  // The walk starts at the element's own object and goes on to the root without stopping at a
  // match, so the last hit, the outermost, wins.
  for (const GameObject* object = &gameObject(); object; object = object->parent()) {
    if (Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) found = canvas;
  }
  canvas_ = found;
  return found;
}

RectTransform* RectTransform::parentRect() const {
  for (const GameObject* object = gameObject().parent(); object; object = object->parent()) {
    if (RectTransform* rect = object->GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

void RectTransform::OnEnable() {
  canvas_ = nullptr;
  dirty_ = true;
  if (Canvas* found = canvas()) found->MarkStructureDirty();
}

void RectTransform::OnDisable() {
  // Uses the cached link without a search: the canvas to tell is the one that was laying this
  // element out.
  if (Canvas* found = canvas_.Get()) found->MarkStructureDirty();
}

void RectTransform::OnTransformParentChanged() {
  // The old canvas has to be told before the link is cleared, since afterwards canvas() finds the
  // new one.
  if (Canvas* old = canvas_.Get()) old->MarkStructureDirty();
  canvas_ = nullptr;
  dirty_ = true;
  if (Canvas* found = canvas()) found->MarkStructureDirty();
}

void RectTransform::MarkDirty() {
  // An element already dirty returns here, so several setters in a row queue it once; Compute
  // clears the flag and allows the next entry.
  if (dirty_) return;
  dirty_ = true;
  if (Canvas* found = canvas()) found->dirtyElements_.emplace_back(this);
}

void RectTransform::EnsureLayout() const {
  Canvas* laidOutBy = canvas();
  // Without a canvas nothing is computed, and callers read whatever rect_ and the matrices last
  // held.
  if (!laidOutBy) return;
  laidOutBy->UpdateLayout();
  if (laidOutBy->InList(*this) || &laidOutBy->gameObject() == &gameObject()) return;
  // An inactive element is not kept up to date; work its placement out through its parents.
  auto* self = const_cast<RectTransform*>(this);
  if (RectTransform* parent = parentRect(); parent && &parent->gameObject() != &laidOutBy->gameObject()) {
    parent->EnsureLayout();
    self->Compute(parent->rect_, parent->localToScreen_);
  } else {
    self->Compute(laidOutBy->rect_, laidOutBy->canvasToScreen_);
  }
}

// Example along x: a parent with x 0 and width 200, anchors 0 and 1, size delta -20, pivot 0.5 and
// no offset give left 0, right 200, width 180 and a pivot at 100. rect_ then starts at -90, so the
// element covers 10 to 190 of its parent.
void RectTransform::Compute(const Rect& parent, const Affine2& parentToScreen) {
  const float left = parent.x + parent.width * anchorMin_.x;
  const float right = parent.x + parent.width * anchorMax_.x;
  const float bottom = parent.y + parent.height * anchorMin_.y;
  const float top = parent.y + parent.height * anchorMax_.y;
  const Vec2 size{right - left + sizeDelta_.x, top - bottom + sizeDelta_.y};
  const Vec2 pivotInParent{left + (right - left) * pivot_.x + anchoredPosition_.x,
                           bottom + (top - bottom) * pivot_.y + anchoredPosition_.y};
  rect_ = {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // Applied right to left: own units go into the parent's, then to the screen. This works because
  // the parent's rectangle is itself relative to the origin that parentToScreen expects.
  localToScreen_ = parentToScreen * Affine2::Place(pivotInParent, localRotation_, localScale_);
  invertible_ = localToScreen_.Invert(screenToLocal_);
  dirty_ = false;
}

Rect RectTransform::rect() const {
  EnsureLayout();
  return rect_;
}

Affine2 RectTransform::localToScreen() const {
  EnsureLayout();
  return localToScreen_;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  EnsureLayout();
  const Rect& r = rect_;
  return {localToScreen_.Apply({r.x, r.y}), localToScreen_.Apply({r.x, r.y + r.height}),
          localToScreen_.Apply({r.x + r.width, r.y + r.height}), localToScreen_.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::ScreenRect() const {
  const std::array<Vec2, 4> corners = ScreenCorners();
  // Seeding from a real corner rather than zero keeps the bounds right when the element lies
  // wholly away from the origin.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
  EnsureLayout();
  // On this path local is left untouched, so callers must check the result before using it.
  if (!invertible_) return false;
  local = screenToLocal_.Apply(screenPoint);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  if (!ScreenPointToLocal(screenPoint, local)) return false;
  // rect_ can be read directly because ScreenPointToLocal has just brought the layout up to date.
  // The test runs in own units, so it follows rotation, and all four edges count as inside.
  const Rect& r = rect_;
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace Engine
