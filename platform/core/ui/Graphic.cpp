/*
 * Works out a graphic's shown colour and its pointer blocking from the canvas groups above it, and
 * has the canvas refresh its graphics list when it is switched on or off.
 */
#include "platform/core/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/RectTransform.h"

namespace Engine {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor() const {
  Color shown = Multiply(color, tint);
  shown.a *= CanvasGroup::AlphaAt(gameObject());
  return shown;
}

void Graphic::OnEnable() { MarkCanvas(); }
void Graphic::OnDisable() { MarkCanvas(); }

void Graphic::MarkCanvas() const {
  // Without a rectangle or a canvas there is no list to refresh.
  if (const RectTransform* rect = rectTransform()) {
    if (Canvas* canvas = rect->canvas()) canvas->MarkGraphicsDirty();
  }
}

// The point is not needed here, as RaycastAll has already checked the rectangle.
bool Graphic::Raycast(Vec2 /*screenPoint*/) const { return CanvasGroup::BlocksRaycastsAt(gameObject()); }

}  // namespace Engine
