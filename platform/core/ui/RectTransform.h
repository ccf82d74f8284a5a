#pragma once
// The rectangle of an interface element inside its parent's: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors, the size beyond
// the anchors, and a rotation and scale about the pivot for animations. Setters mark the layout
// dirty; the canvas recomputes only what changed, the first time anything asks for a rectangle.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Affine2.h"

namespace Engine {

class Canvas;

class RectTransform final : public ComponentT<RectTransform> {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
  Vec2 localScale() const { return localScale_; }

  void SetAnchorMin(Vec2 value) { Set(anchorMin_, value); }
  void SetAnchorMax(Vec2 value) { Set(anchorMax_, value); }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value) { Set(pivot_, value); }
  void SetAnchoredPosition(Vec2 value) { Set(anchoredPosition_, value); }
  void SetSizeDelta(Vec2 value) { Set(sizeDelta_, value); }
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 value) { Set(localScale_, value); }
  // Anchors over the whole parent, no offset: the element covers its parent.
  void Stretch();

  // Laid-out state, brought up to date on demand.
  // The rectangle in the element's own units, relative to its pivot.
  Rect rect() const;
  // Own units to screen pixels (origin bottom-left).
  Affine2 localToScreen() const;
  // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
  std::array<Vec2, 4> ScreenCorners() const;
  // The axis-aligned bounds of the corners, in screen pixels.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // A screen point in the element's own units; false when the element is squashed flat.
  bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;

  // The canvas laying this element out (nothing when it is not under one).
  Canvas* canvas() const;
  // The nearest element above this one, or nothing for the canvas itself.
  RectTransform* parentRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class Canvas;

  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkDirty();
  }
  void MarkDirty();
  void EnsureLayout() const;
  // Lays this element out inside its parent's rectangle and placement.
  void Compute(const Rect& parentRect, const Affine2& parentToScreen);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};

  // Layout results and bookkeeping (not copied).
  mutable Ref<Canvas> canvas_;
  Rect rect_;
  Affine2 localToScreen_;
  Affine2 screenToLocal_;
  bool invertible_ = false;  // false while squashed flat
  int listIndex_ = -1;
  int generation_ = -1;
  bool dirty_ = true;
};

}  // namespace Engine
