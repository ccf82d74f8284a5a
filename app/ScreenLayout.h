#pragma once
// Builds a screen's tree of interface objects from an authored layout (assets/ui/<name>.json):
// rectangle transforms, images by picture name, texts by localisation key, buttons, toggles and
// canvas groups. The screen's own components are then added by code onto the named objects.
//
// A file holds {"templates": {name: node, ...}, "root": node}. A node:
//   "name"       the object's name (required)
//   "use"        a template of the file whose fields this node starts from (its children first)
//   "active"     false builds it switched off
//   "anchors"    "stretch" or [minX, minY, maxX, maxY]; default the parent's centre
//   "pivot", "pos", "size", "scale"  pairs of numbers in canvas units; "rotation" degrees
//   "image"      {"picture", "type": simple|sliced|filled, "fill": horizontal|vertical|radial,
//                 "origin": left|right|bottom|top, "amount", "color": "#rrggbb[aa]",
//                 "raycast", "preserveAspect"}
//   "text"       {"key" (localised) or "value", "size", "bold", "color", "outline", "outlineColor",
//                 "align": center|left|right|top|bottom|topLeft..., "autoSize", "minSize",
//                 "maxSize", "wrap", "basic" (the plain text component instead of the rich one)}
//   "button"     {} pressable, tinting its image
//   "toggle"     {"checkmark": child name}
//   "group"      {"alpha", "interactable", "blocksRaycasts"}
//   "children"   nodes, back to front
// A wrong value names the file, the node's path and the field, and the node keeps its default.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FileProblem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace ScreenLayout {

// On the root of a tree built from a layout file (and so on every copy of such a template), so
// that a game watching its files can mend the tree when the file changes.
class LayoutSource final : public Engine::ComponentT<LayoutSource> {
 public:
  std::string layout;
  // The file's text as the tree was built or last mended from (empty: it could not be read).
  std::shared_ptr<const std::string> text;
};

// The root of the built tree under parent; a missing or unreadable file logs one error and gives
// an empty object of that name, so the game still runs.
Engine::GameObject& Build(Engine::Scene& scene, const std::string& layoutName, Engine::GameObject& parent);
// The same from a layout text (tests, tools); `source` names it in messages.
Engine::GameObject& BuildFromText(Engine::Scene& scene, const std::string& text, const std::string& source,
                                  Engine::GameObject& parent);

// A template (never run, copied by the pool) holding the layout's root itself.
Engine::GameObject& BuildTemplate(Engine::Scene& scene, const std::string& layoutName);

// ui/<layoutName>.json changed: every tree built from it (templates and their copies too) is
// mended in place into what the file says now, keeping what the game did to the parts the edit
// left alone. When the file cannot be read or a field is wrong, nothing changes and the problem
// is returned; nothing is taken for a layout no screen was built from.
Engine::ReloadOutcome Reload(Engine::Scene& scene, const std::string& layoutName);

// The object at a path of names below root ("TopBar/Level"); nothing after one error naming it.
Engine::GameObject* Find(Engine::GameObject& root, const std::string& path);

// A component on the object at the path, added when missing.
template <class T>
T* Get(Engine::GameObject& root, const std::string& path) {
  Engine::GameObject* object = Find(root, path);
  if (!object) return nullptr;
  if (T* found = object->GetComponent<T>()) return found;
  return &object->AddComponent<T>();
}

}  // namespace ScreenLayout
