/*
 * Turns a parsed JSON layout into a tree of scene objects, and later compares two versions of that
 * layout to update the tree in place. Build walks down from "root" through Node, which merges the
 * node's template, applies its parts, then recurses into the children. Mend walks the old and new
 * versions side by side and calls the same part methods where they differ, so those methods must
 * work on both a bare object and one already in use. Errors inside a part are thrown, caught by
 * Guard and passed to Report, so one bad part does not stop the walk.
 */
#include "app/LayoutBuilder.h"

#include <initializer_list>
#include <stdexcept>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"
#include "platform/core/JsonSyntax.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "platform/core/ui/Toggle.h"
#include "platform/core/ui/UiText.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/localization/TextWrapper.h"

namespace ScreenLayout {

namespace {

using Engine::Json;
using Engine::Vec2;

// A wrong field of one node: reported with where it is, then the node carries on without it.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws unless the value is an array of exactly two entries; call it inside a Guard.
Vec2 Pair(const Json& value) {
  if (!value.is_array() || value.size() != 2) throw FieldError("expected two numbers");
  return {value[0].get<float>(), value[1].get<float>()};
}

// Turns "#ff8000" into red 255/255 = 1, green 128/255 (about 0.5), blue 0 and alpha 1, the alpha
// being read from the last two digits when there are nine characters. A value that is not a string
// becomes an empty text here and fails the length check.
Engine::Color ColorOf(const Json& value) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (text.size() != 7 && text.size() != 9) throw FieldError("colour '" + text + "' is not #rrggbb or #rrggbbaa");
  if (text[0] != '#') throw FieldError("colour '" + text + "' does not start with #");
  // `at` is the index of the first of two digits: 1, 3, 5 and, with alpha, 7, since index 0 holds
  // the #.
  auto channel = [&](size_t at) {
    size_t used = 0;
    const int byte = std::stoi(text.substr(at, 2), &used, 16);
    // std::stoi stops quietly at the first character that is no digit: "1g" gives 1 with one
    // character used, which this catches. For "g1" it throws by itself, and Guard reports that
    // too.
    if (used != 2) throw FieldError("colour '" + text + "' is not hexadecimal");
    return static_cast<float>(byte) / 255.0f;
  };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

// Looks a word from the file up in a table of enum values. Callers name Enum explicitly, because
// it cannot be deduced from the braced list they pass.
template <class Enum>
Enum Choice(const Json& value, const std::map<std::string, Enum>& choices) {
  const std::string text = value.get<std::string>();
  const auto found = choices.find(text);
  if (found == choices.end()) throw FieldError("unknown value '" + text + "'");
  return found->second;
}

// A field's value, null when the node leaves it out.
Json Field(const Json& node, const char* field) { return node.contains(field) ? node[field] : Json(); }

// True when at least one of the fields has another value in the two versions. A field left out
// reads as null, so leaving it out and writing null count as the same.
bool Differ(const Json& before, const Json& after, std::initializer_list<const char*> fields) {
  for (const char* field : fields) {
    if (Field(before, field) != Field(after, field)) return true;
  }
  return false;
}

// An empty result stands for "no usable name", whether the node is no object, lacks the field or
// holds something other than a string there.
std::string NameOf(const Json& node) {
  return node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
}

// Searches direct children, not deeper ones. An object waiting to be destroyed may still be in the
// list, and is passed over so that nobody mends or links to it.
Engine::GameObject* ChildNamed(Engine::GameObject& parent, const std::string& name) {
  for (const auto& child : parent.children()) {
    if (child->name == name && !child->IsPendingDestroy()) return child.get();
  }
  return nullptr;
}

// The description of a child in a version of the file, the first one if a name is repeated. The
// pointer leads into `node`, which has to outlive it.
const Json* ChildSpec(const Json& node, const std::string& name) {
  if (!node.contains("children") || !node["children"].is_array()) return nullptr;
  for (const Json& child : node["children"]) {
    if (NameOf(child) == name) return &child;
  }
  return nullptr;
}

}  // namespace

// Keeps a view of the text and a reference to the JSON, so both must outlive the builder. The
// templates are copied into a map of its own, ready for lookup by name.
Builder::Builder(Engine::Scene& scene, std::string source, std::string_view text, const Json& file,
                 std::vector<Engine::FileProblem>* problems)
    : scene_(scene), source_(std::move(source)), text_(text), file_(file), problems_(problems) {
  if (file_.is_object() && file_.contains("templates") && file_["templates"].is_object()) {
    for (const auto& [name, node] : file_["templates"].items()) templates_[name] = node;
  }
}

// Without a usable root it reports the problem and still returns an object, since callers get a
// reference: `into` untouched, or else an empty one under the parent.
Engine::GameObject& Builder::Build(Engine::GameObject& parent, Engine::GameObject* into) {
  if (!file_.is_object() || !file_.contains("root") || !file_["root"].is_object()) {
    if (problems_) {
      problems_->push_back({source_, {}, "no 'root' node"});
    } else {
      Engine::Log::Error("{0}: no 'root' node; the screen is empty", source_);
    }
    return into ? *into : Empty(parent);
  }
  // The empty Place makes the root's own name the start of the path shown in messages.
  return Node(file_["root"], parent, {}, "root", into);
}

Engine::GameObject& Builder::Empty(Engine::GameObject& parent) {
  Engine::GameObject& object = scene_.CreateObject(source_, &parent);
  object.AddComponent<Engine::RectTransform>().Stretch();
  return object;
}

// The node with its template's fields under its own; the template's children come first.
Json Builder::Resolved(const Json& node, const Place& place, int depth) const {
  if (!node.contains("use")) return node;
  const std::string use = node["use"].is_string() ? node["use"].get<std::string>() : "";
  const auto found = templates_.find(use);
  // The limit lets a chain of templates go nine deep (depth 0 to 8) and ends one that uses itself,
  // with the same message as an unknown name.
  if (found == templates_.end() || depth > 8) {
    Report(place, "use", "no template named '" + use + "'");
    return node;
  }
  // A template may use another one, so it is resolved first; fields nearer to the node then win
  // over those further away.
  Json merged = Resolved(found->second, place, depth + 1);
  for (const auto& [key, value] : node.items()) {
    if (key == "use") continue;
    // A template with child A and a node with child B give A, B. The children themselves are not
    // resolved here, but when the walk reaches them.
    if (key == "children" && merged.contains("children") && value.is_array()) {
      for (const Json& child : value) merged["children"].push_back(child);
    } else if (value.is_object() && merged.contains(key) && merged[key].is_object()) {
      // Merges one level deep: over a template's image with a colour and a type, a node giving
      // just the colour keeps the template's type.
      merged[key].update(value);
    } else {
      // Anything else replaces the template's value whole, arrays such as "pos" included.
      merged[key] = value;
    }
  }
  merged.erase("use");
  return merged;
}

// Builds one node and, by recursion, what is below it. The name is taken from the node as written,
// before its template is merged, because mending matches children by that same written name.
Engine::GameObject& Builder::Node(const Json& raw, Engine::GameObject& parent, const Place& parentPlace,
                                  const std::string& jsonPath, Engine::GameObject* into) {
  const std::string name = NameOf(raw);
  // A node "Coins" under "Hud" gets the path "Hud/Coins".
  const Place place{parentPlace.path.empty() ? name : parentPlace.path + "/" + name, jsonPath};
  if (name.empty()) Report(place, "name", "missing");
  const Json node = Resolved(raw, place);
  // A node without a name is reported but still built, so that its children appear.
  Engine::GameObject& object = into ? *into : scene_.CreateObject(name.empty() ? "Unnamed" : name, &parent);
  if (into && !name.empty()) object.name = name;
  Rect(node, object, place);
  if (node.contains("image")) Image(node, object, place);
  if (node.contains("text")) Text(node, object, place);
  if (node.contains("group")) Group(node, object, place);
  if (node.contains("children") && node["children"].is_array()) {
    for (size_t i = 0; i < node["children"].size(); ++i) {
      Node(node["children"][i], object, place, place.jsonPath + ".children[" + std::to_string(i) + "]");
    }
  }
  // Comes after the image and the children: both parts take the object's Image as their target,
  // and a toggle looks for its checkmark among the children.
  if (node.contains("button")) Button(node, object, place);
  if (node.contains("toggle")) Toggle(node, object, place);
  // Applied once everything below exists. When the field is left out, the object's state is not
  // touched.
  Guard(place, "active", [&] { if (node.contains("active")) object.SetActive(node["active"].get<bool>()); });
  return object;
}

// `before` has to be intact, with its JSON, text and problem list, because resolving the old nodes
// reads from it and may report through it.
void Builder::Mend(const Builder& before, Engine::GameObject& root) {
  const Json none = Json::object();
  // An old version without a root counts as an empty node, so whatever the new one gives is seen
  // as a change.
  const Json& oldRoot = before.file_.is_object() && before.file_.contains("root") ? before.file_["root"] : none;
  // A new version without a root leaves the tree on screen as it is.
  if (!file_.is_object() || !file_.contains("root") || !file_["root"].is_object()) return;
  const Place place{NameOf(file_["root"]), "root"};
  // Both sides are compared with their templates merged in, so an edit to a template reaches the
  // nodes that use it.
  MendNode(before, before.Resolved(oldRoot, place), Resolved(file_["root"], place), root, place);
  // Children may have been added, removed or reordered, so the canvas is told that its structure
  // changed.
  if (auto* rect = root.GetComponent<Engine::RectTransform>(); rect && rect->canvas()) {
    rect->canvas()->MarkStructureDirty();
  }
}

// Compares the two versions of the file with each other, never with the live object; that is how
// changes made by the game survive an unrelated edit.
void Builder::MendNode(const Builder& before, const Json& oldNode, const Json& newNode, Engine::GameObject& object,
                       const Place& place) {
  // These six go together because Rect resets them all before applying the file: editing "size"
  // also puts back a position the game has moved.
  if (Differ(oldNode, newNode, {"anchors", "pivot", "pos", "size", "scale", "rotation"})) Rect(newNode, object, place);
  // A part taken out of the file leaves its component in place, switched off.
  auto mendPart = [&](const char* part, auto apply, Engine::Component* existing) {
    // The part is compared as a whole, so one changed field inside "image" applies the whole image
    // again.
    if (!Differ(oldNode, newNode, {part})) return;
    if (newNode.contains(part)) {
      (this->*apply)(newNode, object, place);
      // Brings back a component that an earlier mend switched off. A part that is new to the
      // object has no `existing`, and its component has just been added.
      if (existing) existing->SetEnabled(true);
    } else if (existing) {
      existing->SetEnabled(false);
    }
  };
  mendPart("image", &Builder::Image, object.GetComponent<Engine::Image>());
  mendPart("text", &Builder::Text, object.GetComponent<Engine::TextGraphic>());
  mendPart("group", &Builder::Group, object.GetComponent<Engine::CanvasGroup>());
  mendPart("button", &Builder::Button, object.GetComponent<Engine::Button>());
  mendPart("toggle", &Builder::Toggle, object.GetComponent<Engine::Toggle>());
  MendChildren(before, oldNode, newNode, object, place);
  // What the game opened or closed stays so, unless the file changes it.
  if (Differ(oldNode, newNode, {"active"})) {
    // Unlike in Node, a field taken out of the file has an effect here: the object becomes active.
    Guard(place, "active", [&] { object.SetActive(newNode.contains("active") ? newNode["active"].get<bool>() : true); });
  }
}

// Matches children by name. From A, B to B, C: B is mended, C is built, A is destroyed, and B
// comes before C. A renamed child therefore counts as a new one and loses its live state.
void Builder::MendChildren(const Builder& before, const Json& oldNode, const Json& newNode, Engine::GameObject& object,
                           const Place& place) {
  const Json noChildren = Json::array();
  const Json& children = newNode.contains("children") && newNode["children"].is_array() ? newNode["children"] : noChildren;
  std::vector<std::string> kept;
  for (size_t i = 0; i < children.size(); ++i) {
    const std::string name = NameOf(children[i]);
    const std::string jsonPath = place.jsonPath + ".children[" + std::to_string(i) + "]";
    // To be mended, a child must be in the old version and still alive in the scene; one the game
    // has destroyed is built again by Node.
    const Json* old = name.empty() ? nullptr : ChildSpec(oldNode, name);
    Engine::GameObject* child = old ? ChildNamed(object, name) : nullptr;
    if (child) {
      const Place childPlace{place.path.empty() ? name : place.path + "/" + name, jsonPath};
      MendNode(before, before.Resolved(*old, childPlace), Resolved(children[i], childPlace), *child, childPlace);
    } else {
      child = &Node(children[i], object, place, jsonPath);
    }
    // Keeps the sibling order equal to the file's, for mended and newly built children alike.
    child->transform().SetSiblingIndex(static_cast<int>(i));
    kept.push_back(name);
  }
  if (!oldNode.contains("children") || !oldNode["children"].is_array()) return;
  // Goes through the names of the old version rather than the live children, so an object the game
  // added under a name of its own is not destroyed.
  for (const Json& child : oldNode["children"]) {
    const std::string name = NameOf(child);
    if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
    if (Engine::GameObject* gone = ChildNamed(object, name)) scene_.Destroy(*gone);
  }
}

// Sets every field back to its default first, so that a field removed from the file does not keep
// its former value when mending.
void Builder::Rect(const Json& node, Engine::GameObject& object, const Place& place) {
  Engine::RectTransform* existing = object.GetComponent<Engine::RectTransform>();
  Engine::RectTransform& rect = existing ? *existing : object.AddComponent<Engine::RectTransform>();
  const Engine::RectTransform defaults;
  rect.SetAnchors(defaults.anchorMin(), defaults.anchorMax());
  rect.SetPivot(defaults.pivot());
  rect.SetAnchoredPosition(defaults.anchoredPosition());
  rect.SetSizeDelta(defaults.sizeDelta());
  rect.SetLocalScale(defaults.localScale());
  rect.SetLocalRotation(defaults.localRotation());
  // Must precede "size", as it may set a size of its own that the file's should override. Each
  // field has its own Guard here, so a wrong pivot does not hold back the position.
  Guard(place, "anchors", [&] {
    if (!node.contains("anchors")) return;
    const Json& anchors = node["anchors"];
    if (anchors.is_string() && anchors.get<std::string>() == "stretch") {
      rect.Stretch();
      return;
    }
    if (!anchors.is_array() || anchors.size() != 4) throw FieldError("expected \"stretch\" or four numbers");
    rect.SetAnchors({anchors[0].get<float>(), anchors[1].get<float>()}, {anchors[2].get<float>(), anchors[3].get<float>()});
    // Stretched along an axis, the size is what is added to the anchors' span: none by default.
    if (!node.contains("size")) {
      // With anchors [0, 0.5, 1, 0.5] the x values differ, so the width becomes 0; the y values
      // are equal, so the height stays at the default.
      rect.SetSizeDelta({anchors[0] == anchors[2] ? rect.sizeDelta().x : 0, anchors[1] == anchors[3] ? rect.sizeDelta().y : 0});
    }
  });
  Guard(place, "pivot", [&] { if (node.contains("pivot")) rect.SetPivot(Pair(node["pivot"])); });
  Guard(place, "pos", [&] { if (node.contains("pos")) rect.SetAnchoredPosition(Pair(node["pos"])); });
  Guard(place, "size", [&] { if (node.contains("size")) rect.SetSizeDelta(Pair(node["size"])); });
  Guard(place, "scale", [&] { if (node.contains("scale")) rect.SetLocalScale(Pair(node["scale"])); });
  Guard(place, "rotation", [&] { if (node.contains("rotation")) rect.SetLocalRotation(node["rotation"].get<float>()); });
}

void Builder::Image(const Json& node, Engine::GameObject& object, const Place& place) {
  // One Guard spans the whole part: after a wrong field, those set before it stay set and those
  // after it are not reached.
  Guard(place, "image", [&] {
    using Engine::Image;
    const Json& spec = node["image"];
    Image* existing = object.GetComponent<Image>();
    Image& image = existing ? *existing : object.AddComponent<Image>();
    const Image defaults;
    // What the game shows in the image (a sticker, a gauge's fill) is set only when the file says.
    if (spec.contains("picture")) image.sprite = scene_.runtime().assets().LoadSprite(spec["picture"].get<std::string>());
    image.color = spec.contains("color") ? ColorOf(spec["color"]) : defaults.color;
    image.type = spec.contains("type") ? Choice<Image::Type>(spec["type"], {{"simple", Image::Type::Simple},
                                                                            {"sliced", Image::Type::Sliced},
                                                                            {"filled", Image::Type::Filled}})
                                       : defaults.type;
    image.fillMethod = spec.contains("fill") ? Choice<Image::FillMethod>(spec["fill"], {{"horizontal", Image::FillMethod::Horizontal},
                                                                                         {"vertical", Image::FillMethod::Vertical},
                                                                                         {"radial", Image::FillMethod::Radial360}})
                                             : defaults.fillMethod;
    image.fillOrigin = spec.contains("origin") ? Choice<Image::FillOrigin>(spec["origin"], {{"left", Image::FillOrigin::Left},
                                                                                             {"right", Image::FillOrigin::Right},
                                                                                             {"bottom", Image::FillOrigin::Bottom},
                                                                                             {"top", Image::FillOrigin::Top}})
                                               : defaults.fillOrigin;
    if (spec.contains("amount")) image.fillAmount = spec["amount"].get<float>();
    image.raycastTarget = spec.contains("raycast") ? spec["raycast"].get<bool>() : defaults.raycastTarget;
    image.preserveAspect = spec.contains("preserveAspect") ? spec["preserveAspect"].get<bool>() : defaults.preserveAspect;
  });
}

void Builder::Text(const Json& node, Engine::GameObject& object, const Place& place) {
  Guard(place, "text", [&] {
    const Json& spec = node["text"];
    const bool basic = spec.contains("basic") && spec["basic"].get<bool>();
    Engine::TextGraphic* existing = object.GetComponent<Engine::TextGraphic>();
    // The kind of text is fixed by its component: a live RichText with "basic" now true stops
    // here, before any field is touched.
    if (existing && basic != (dynamic_cast<Engine::UiText*>(existing) != nullptr)) {
      throw FieldError("'basic' cannot change while the game runs (restart it)");
    }
    // The casts give both branches one common type, which the conditional operator needs.
    Engine::TextGraphic& text = existing ? *existing
                                : basic  ? static_cast<Engine::TextGraphic&>(object.AddComponent<Engine::UiText>())
                                         : static_cast<Engine::TextGraphic&>(object.AddComponent<Engine::RichText>());
    // Both kinds share these fields and their defaults.
    const Engine::RichText defaults;
    // Not read from the file, unlike an image's "raycast".
    text.raycastTarget = false;
    // Likewise what the game writes in the text.
    if (spec.contains("value")) text.text = spec["value"].get<std::string>();
    text.fontSize = spec.contains("size") ? spec["size"].get<float>() : defaults.fontSize;
    text.bold = spec.contains("bold") ? spec["bold"].get<bool>() : defaults.bold;
    text.color = spec.contains("color") ? ColorOf(spec["color"]) : defaults.color;
    text.wrap = spec.contains("wrap") ? spec["wrap"].get<bool>() : defaults.wrap;
    text.autoSize = spec.contains("autoSize") ? spec["autoSize"].get<bool>() : defaults.autoSize;
    text.minSize = spec.contains("minSize") ? spec["minSize"].get<float>() : defaults.minSize;
    text.maxSize = spec.contains("maxSize") ? spec["maxSize"].get<float>() : defaults.maxSize;
    using A = Engine::TextAlignment;
    text.alignment = spec.contains("align")
                         ? Choice<A>(spec["align"], {{"topLeft", A::TopLeft}, {"top", A::Top}, {"topRight", A::TopRight},
                                                     {"left", A::Left}, {"center", A::Center}, {"right", A::Right},
                                                     {"bottomLeft", A::BottomLeft}, {"bottom", A::Bottom},
                                                     {"bottomRight", A::BottomRight}})
                         : defaults.alignment;
    // Outlines exist on RichText alone; on a basic text these two fields are ignored.
    if (auto* rich = dynamic_cast<Engine::RichText*>(&text)) {
      rich->outlineWidth = spec.contains("outline") ? spec["outline"].get<float>() : defaults.outlineWidth;
      rich->outlineColor = spec.contains("outlineColor") ? ColorOf(spec["outlineColor"]) : defaults.outlineColor;
    }
    // Checked first, so that mending the part again does not add a second one.
    if (!object.GetComponent<TextWrapper>()) object.AddComponent<TextWrapper>();
    using Kesta::Toolkit::Localization::LocalizedText;
    LocalizedText* localized = object.GetComponent<LocalizedText>();
    if (spec.contains("key")) {
      const std::string key = spec["key"].get<std::string>();
      if (!localized) {
        // A new component just receives its key, while a live one goes through ChangeKey, and is
        // left alone if the key is the same.
        object.AddComponent<LocalizedText>().key = key;
      } else if (localized->key != key) {
        localized->ChangeKey(key);
      }
    } else if (localized) {
      // A text of its own from now on.
      scene_.Destroy(*localized);
    }
  });
}

// An edit to one field applies all three again, so an alpha the game has faded returns to the
// file's value or the default.
void Builder::Group(const Json& node, Engine::GameObject& object, const Place& place) {
  Guard(place, "group", [&] {
    const Json& spec = node["group"];
    Engine::CanvasGroup* existing = object.GetComponent<Engine::CanvasGroup>();
    Engine::CanvasGroup& group = existing ? *existing : object.AddComponent<Engine::CanvasGroup>();
    const Engine::CanvasGroup defaults;
    group.alpha = spec.contains("alpha") ? spec["alpha"].get<float>() : defaults.alpha;
    group.interactable = spec.contains("interactable") ? spec["interactable"].get<bool>() : defaults.interactable;
    group.blocksRaycasts = spec.contains("blocksRaycasts") ? spec["blocksRaycasts"].get<bool>() : defaults.blocksRaycasts;
  });
}

// The value of "button" is not read; its presence is enough. The target is null if the object has
// no Image by now.
void Builder::Button(const Json&, Engine::GameObject& object, const Place& place) {
  Guard(place, "button", [&] {
    Engine::Button* existing = object.GetComponent<Engine::Button>();
    Engine::Button& button = existing ? *existing : object.AddComponent<Engine::Button>();
    button.targetGraphic = object.GetComponent<Engine::Image>();
  });
}

void Builder::Toggle(const Json& node, Engine::GameObject& object, const Place& place) {
  Guard(place, "toggle", [&] {
    const Json& spec = node["toggle"];
    Engine::Toggle* existing = object.GetComponent<Engine::Toggle>();
    Engine::Toggle& toggle = existing ? *existing : object.AddComponent<Engine::Toggle>();
    toggle.targetGraphic = object.GetComponent<Engine::Image>();
    // Without a checkmark the toggle's graphic stays as it was.
    if (!spec.contains("checkmark")) return;
    const std::string checkmark = spec["checkmark"].get<std::string>();
    // The checkmark has to be a direct child, already built when this runs.
    Engine::GameObject* mark = ChildNamed(object, checkmark);
    if (!mark) throw FieldError("no child named '" + checkmark + "'");
    toggle.graphic = mark->GetComponent<Engine::Graphic>();
  });
}

// Runs one step and turns an exception into a report. It catches std::exception, which covers
// FieldError and what std::stoi throws. Nothing is rolled back: what the action did before
// throwing remains.
template <class Action>
void Builder::Guard(const Place& place, const char* field, Action action) const {
  try {
    action();
  } catch (const std::exception& error) {
    Report(place, field, error.what());
  }
}

// Without a problem list the message is logged with no position; with one, the place is looked up
// in the text of the file.
void Builder::Report(const Place& place, const std::string& field, const std::string& what) const {
  const std::string reason = "node '" + place.path + "', field '" + field + "': " + what;
  if (!problems_) {
    Engine::Log::Error("{0}: {1}", source_, reason);
    return;
  }
  // The field itself when the node names it, else the node.
  Engine::TextPosition at = Engine::JsonSyntax::FieldPosition(text_, place.jsonPath + "." + field);
  // For instance a missing "name", or a field that came from a template and is not written in the
  // node itself.
  if (!at.Known()) at = Engine::JsonSyntax::FieldPosition(text_, place.jsonPath);
  problems_->push_back({source_, at, reason});
}

}  // namespace ScreenLayout
