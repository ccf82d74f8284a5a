#pragma once
// Keyframed properties of an object and the objects below it, and events at authored times.
// Authored as JSON ({"name", "length", "loop", "curves": [{"path", "property", "interpolation",
// "keys": [{"time", "value"}]}], "events": [{"time", "functionName"}]}) or built in code.
// Properties: "anchoredPosition.x", "anchoredPosition.y", "scale" (both axes), "scale.x",
// "scale.y", "rotation" (degrees), "color.r", "color.g", "color.b", "color.a" (of the object's
// graphic or sprite), "alpha" (of its canvas group), "active" (on above 0.5). Interpolation:
// "linear", "smooth" (eases through the keys) or "constant" (holds each key until the next).
#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/AnimationEvent.h"

namespace Engine {

class GameObject;

enum class ClipProperty {
  AnchoredPositionX, AnchoredPositionY, Scale, ScaleX, ScaleY, Rotation,
  ColorR, ColorG, ColorB, ColorA, GroupAlpha, Active
};
enum class ClipInterpolation { Linear, Smooth, Constant };

struct ClipKey {
  float time = 0;
  float value = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("time", self.time);
    visit("value", self.value);
  }
};

struct ClipCurve {
  // Names of the objects from the animated one down, "/" between them; empty for the object itself.
  std::string path;
  std::string property;
  std::string interpolation = "linear";
  std::vector<ClipKey> keys;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("path", self.path);
    visit("property", self.property);
    visit("interpolation", self.interpolation);
    visit("keys", self.keys);
  }

  // Set by AnimationClip::Prepare.
  ClipProperty target = ClipProperty::AnchoredPositionX;
  ClipInterpolation mode = ClipInterpolation::Linear;
  AnimationCurve curve;

  float Evaluate(float time) const;
};

struct AnimationClip {
  std::string name;
  // Seconds; 0 takes the last key or event.
  float length = 0;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("length", self.length);
    visit("loop", self.loop);
    visit("curves", self.curves);
    visit("events", self.events);
  }

  // After loading: resolves every curve, drops (with one logged error each) the curves naming an
  // unknown property or interpolation or holding no key, and orders the events by time.
  void OnEnable() { Prepare(); }
  void Prepare();
  float Length() const;
  // Adds and resolves one curve; false (after a logged error) when it cannot be used.
  bool AddCurve(std::string path, std::string property, std::vector<ClipKey> keys, std::string interpolation = "linear");

 private:
  bool Resolve(ClipCurve& curve) const;
};

// Writes one sampled value into the object; false when it has no component the property acts on.
bool ApplyClipValue(GameObject& target, ClipProperty property, float value);

}  // namespace Engine
