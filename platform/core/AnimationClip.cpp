/*
 * Turns authored curves into ones that can be sampled, and writes sampled values into objects.
 * Prepare for a loaded clip, and AddCurve for a curve built in code, send each curve through
 * Resolve, which looks up its names and builds an AnimationCurve from its keys.
 * ClipCurve::Evaluate then gives the value at a time, and ApplyClipValue writes such a value to
 * the component that the property acts on. Before it is resolved a curve has no built keys and
 * evaluates to 0.
 */
#include "platform/core/AnimationClip.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/Graphic.h"
#include "platform/core/ui/RectTransform.h"

namespace Engine {

namespace {

// Authored names are compared exactly, case included. A new property needs its enumerator, an
// entry here and a case in ApplyClipValue.
constexpr std::pair<const char*, ClipProperty> kProperties[] = {
    {"anchoredPosition.x", ClipProperty::AnchoredPositionX}, {"anchoredPosition.y", ClipProperty::AnchoredPositionY},
    {"scale", ClipProperty::Scale},                          {"scale.x", ClipProperty::ScaleX},
    {"scale.y", ClipProperty::ScaleY},                       {"rotation", ClipProperty::Rotation},
    {"color.r", ClipProperty::ColorR},                       {"color.g", ClipProperty::ColorG},
    {"color.b", ClipProperty::ColorB},                       {"color.a", ClipProperty::ColorA},
    {"alpha", ClipProperty::GroupAlpha},                     {"active", ClipProperty::Active},
};

constexpr std::pair<const char*, ClipInterpolation> kInterpolations[] = {
    {"linear", ClipInterpolation::Linear}, {"smooth", ClipInterpolation::Smooth}, {"constant", ClipInterpolation::Constant}};

// Keys at the same time give 0 instead of a division by zero.
float Slope(const ClipKey& a, const ClipKey& b) { return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0; }

// Expresses the interpolation as tangents. Linear gives each side of a key the slope of its own
// segment, which makes the cubic a straight line. Smooth gives both sides the slope between the
// two neighbours and leaves the end keys flat, so motion eases in and out. For keys (0, 0), (1,
// 10), (2, 40) the middle key gets 10 in and 30 out when linear, and 20 on both sides when smooth.
// Constant needs no tangents, since ClipCurve::Evaluate does not blend its keys.
AnimationCurve BuildCurve(std::vector<ClipKey> keys, ClipInterpolation mode) {
  // The slopes below are taken between neighbours in the list, so it must be in time order first.
  std::stable_sort(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  std::vector<Keyframe> frames;
  const size_t count = keys.size();
  for (size_t i = 0; i < count; ++i) {
    Keyframe frame{keys[i].time, keys[i].value, 0, 0};
    if (mode == ClipInterpolation::Linear) {
      if (i > 0) frame.inTangent = Slope(keys[i - 1], keys[i]);
      if (i + 1 < count) frame.outTangent = Slope(keys[i], keys[i + 1]);
    } else if (mode == ClipInterpolation::Smooth && i > 0 && i + 1 < count) {
      frame.inTangent = frame.outTangent = Slope(keys[i - 1], keys[i + 1]);
    }
    frames.push_back(frame);
  }
  return AnimationCurve(std::move(frames));
}

// The channel is 0 to 3 for r, g, b, a. When an object has both components, the Graphic takes the
// color and the sprite is left alone.
bool SetColorChannel(GameObject& target, int channel, float value) {
  Color* color = nullptr;
  if (Graphic* graphic = target.GetComponent<Graphic>()) {
    color = &graphic->color;
  } else if (SpriteRenderer* sprite = target.GetComponent<SpriteRenderer>()) {
    color = &sprite->color;
  }
  if (!color) return false;
  float* channels[] = {&color->r, &color->g, &color->b, &color->a};
  *channels[channel] = value;
  return true;
}

}  // namespace

float ClipCurve::Evaluate(float time) const {
  if (mode != ClipInterpolation::Constant) return curve.Evaluate(time);
  const std::vector<Keyframe>& frames = curve.keys();
  if (frames.empty()) return 0;
  // Finds the first key strictly later than time, so the one before it is in force: with keys at
  // 0, 1 and 2, time 1 already gives the second key's value. Before the first key, the first value
  // holds.
  auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                [](float t, const Keyframe& frame) { return t < frame.time; });
  return after == frames.begin() ? frames.front().value : (after - 1)->value;
}

// Writes target, mode and the built curve only after all three checks pass. The authored names and
// keys stay as they were, so a curve can be resolved again, and must be after its keys are edited.
bool AnimationClip::Resolve(ClipCurve& curve) const {
  const char* clipName = name.empty() ? "(unnamed)" : name.c_str();
  const auto property = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](const auto& known) { return curve.property == known.first; });
  if (property == std::end(kProperties)) {
    Log::Error("Animation clip {0}: unknown property '{1}' on '{2}'; the curve is ignored", clipName, curve.property,
               curve.path);
    return false;
  }
  const auto mode = std::find_if(std::begin(kInterpolations), std::end(kInterpolations),
                                 [&](const auto& known) { return curve.interpolation == known.first; });
  if (mode == std::end(kInterpolations)) {
    Log::Error("Animation clip {0}: unknown interpolation '{1}' for '{2}'; the curve is ignored", clipName,
               curve.interpolation, curve.property);
    return false;
  }
  if (curve.keys.empty()) {
    Log::Error("Animation clip {0}: the curve of '{1}' on '{2}' has no key; it is ignored", clipName, curve.property,
               curve.path);
    return false;
  }
  curve.target = property->second;
  // An on/off flag cannot pass through the values between its keys.
  curve.mode = curve.target == ClipProperty::Active ? ClipInterpolation::Constant : mode->second;
  curve.curve = BuildCurve(curve.keys, curve.mode);
  return true;
}

void AnimationClip::Prepare() {
  std::erase_if(curves, [&](ClipCurve& curve) { return !Resolve(curve); });
  // Stable, so events sharing a time keep their authored order.
  std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// A negative length counts as unset, like 0. Searches for the maximum because the authored keys
// are not sorted in place: a last key at 1.5 and an event at 2 give 2. A clip with neither keys
// nor events gives 0, so callers must be ready for a zero length.
float AnimationClip::Length() const {
  if (length > 0) return length;
  float last = 0;
  for (const ClipCurve& curve : curves) {
    for (const ClipKey& key : curve.keys) last = std::max(last, key.time);
  }
  for (const AnimationEvent& event : events) last = std::max(last, event.time);
  return last;
}

// The curve joins the clip already resolved, so it needs no Prepare afterwards; events added in
// code are put in order only there.
bool AnimationClip::AddCurve(std::string path, std::string property, std::vector<ClipKey> keys, std::string interpolation) {
  ClipCurve curve;
  curve.path = std::move(path);
  curve.property = std::move(property);
  curve.keys = std::move(keys);
  curve.interpolation = std::move(interpolation);
  if (!Resolve(curve)) return false;
  curves.push_back(std::move(curve));
  return true;
}

bool ApplyClipValue(GameObject& target, ClipProperty property, float value) {
  // Interface elements move through their rectangle, other objects through their transform.
  RectTransform* rect = target.GetComponent<RectTransform>();
  Transform& plain = target.transform();
  switch (property) {
    // The rectangle's setter takes both axes, so the other one is read back and kept. That lets
    // separate x and y curves drive the same object.
    case ClipProperty::AnchoredPositionX:
      if (rect) rect->SetAnchoredPosition({value, rect->anchoredPosition().y});
      else plain.localPosition.x = value;
      return true;
    case ClipProperty::AnchoredPositionY:
      if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, value});
      else plain.localPosition.y = value;
      return true;
    // Sets x and y alike; a plain transform keeps its z scale.
    case ClipProperty::Scale:
      if (rect) rect->SetLocalScale({value, value});
      else plain.localScale = {value, value, plain.localScale.z};
      return true;
    case ClipProperty::ScaleX:
      if (rect) rect->SetLocalScale({value, rect->localScale().y});
      else plain.localScale.x = value;
      return true;
    case ClipProperty::ScaleY:
      if (rect) rect->SetLocalScale({rect->localScale().x, value});
      else plain.localScale.y = value;
      return true;
    case ClipProperty::Rotation:
      if (rect) rect->SetLocalRotation(value);
      else plain.localAngle = value;
      return true;
    case ClipProperty::ColorR: return SetColorChannel(target, 0, value);
    case ClipProperty::ColorG: return SetColorChannel(target, 1, value);
    case ClipProperty::ColorB: return SetColorChannel(target, 2, value);
    case ClipProperty::ColorA: return SetColorChannel(target, 3, value);
    case ClipProperty::GroupAlpha:
      if (CanvasGroup* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = value;
        return true;
      }
      return false;
    case ClipProperty::Active:
      // Active curves are sampled as constant, so the value is that of one key and never something
      // in between. Exactly 0.5 counts as off.
      target.SetActive(value > 0.5f);
      return true;
  }
  // Reached only by a value that is no enumerator. Without a default case, compilers can warn when
  // a new property is not handled above.
  return false;
}

}  // namespace Engine
