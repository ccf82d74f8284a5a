#pragma once
// Base of everything the interface draws and hits: a colour, whether it catches the pointer, and a
// tint that buttons set to show their state.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  // Set by the selectable widget that targets this graphic; multiplies color.
  Color tint;

  RectTransform* rectTransform() const;
  // What to draw: color times tint, alpha times every canvas group above.
  Color EffectiveColor() const;
  // Whether a pointer inside the rectangle hits this graphic; by default canvas groups that do
  // not block raycasts let it through.
  virtual bool Raycast(Vec2 screenPoint) const;

 protected:
  // The canvas keeps a list of the graphics it holds; a subclass overriding these calls them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MarkCanvas() const;
};

Color Multiply(const Color& a, const Color& b);

}  // namespace Engine
