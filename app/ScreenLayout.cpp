/*
 * Turns a JSON description of a screen into a tree of interface objects. The build functions pass
 * their text through BuildText to a Builder, which collects the file's templates and then walks
 * the nodes from the root down. Faults in a layout are logged rather than thrown: unreadable input
 * gives an empty screen, and a wrong field leaves the rest of its node standing. Find reaches the
 * built objects by name, so renaming a node in a layout can break the code that looks it up.
 */
#include "app/ScreenLayout.h"

#include <map>
#include <stdexcept>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Image.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"
#include "platform/core/ui/Button.h"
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

// Holds what one layout needs while it is built: the scene, the source named in error messages,
// and the templates by name. Build fills the templates and starts Node at the root; Node resolves
// each node, applies its fields under Guard and calls itself for the children.
class Builder {
 public:
  Builder(Engine::Scene& scene, std::string source) : scene_(scene), source_(std::move(source)) {}

  // Into `into` itself when given (a template), else as a new child of parent.
  Engine::GameObject& Build(const Json& file, Engine::GameObject& parent, Engine::GameObject* into = nullptr) {
    // Templates are collected before the root is built, so a node can use one wherever it stands
    // in the file.
    if (file.contains("templates") && file["templates"].is_object()) {
      for (const auto& [name, node] : file["templates"].items()) templates_[name] = node;
    }
    if (!file.contains("root") || !file["root"].is_object()) {
      Engine::Log::Error("{0}: no 'root' node; the screen is empty", source_);
      // The caller gets a usable object even here: its own one untouched, or an empty one that
      // fills the parent.
      return into ? *into : Empty(parent);
    }
    return Node(file["root"], parent, "", into);
  }

  Engine::GameObject& Empty(Engine::GameObject& parent) {
    Engine::GameObject& object = scene_.CreateObject(source_, &parent);
    object.AddComponent<Engine::RectTransform>().Stretch();
    return object;
  }

 private:
  // The node with its template's fields under its own; the template's children come first.
  Json Resolved(const Json& node, const std::string& path, int depth = 0) {
    // Works from the innermost template outwards, so fields nearer the node win. The depth limit
    // ends templates that use each other in a circle: a chain of nine resolves, and one more step
    // is reported. A failed lookup returns the node as it stands, with its own fields still
    // applied. Children are only gathered here; their own templates are resolved when Node reaches
    // them.
    if (!node.contains("use")) return node;
    const std::string use = node["use"].is_string() ? node["use"].get<std::string>() : "";
    const auto found = templates_.find(use);
    if (found == templates_.end() || depth > 8) {
      Report(path, "use", "no template named '" + use + "'");
      return node;
    }
    Json merged = Resolved(found->second, path, depth + 1);
    for (const auto& [key, value] : node.items()) {
      if (key == "use") continue;
      if (key == "children" && merged.contains("children") && value.is_array()) {
        // Adds to the template's children instead of replacing them: a template with [icon] and a
        // node with [label] give [icon, label].
        for (const Json& child : value) merged["children"].push_back(child);
      } else if (value.is_object() && merged.contains(key) && merged[key].is_object()) {
        // Merges objects field by field, one level deep: a template's text {size: 40, bold: true}
        // under a node's {size: 50} becomes {size: 50, bold: true}.
        merged[key].update(value);
      } else {
        // Plain values and arrays such as pos replace the template's value whole.
        merged[key] = value;
      }
    }
    merged.erase("use");
    return merged;
  }

  // Builds one node and everything under it. The name is read from the node before its template is
  // applied, so a name inside a template does not count. The path joins the names from the root,
  // as in "Panel/Title", and serves only to say where an error is. The order of the steps matters,
  // because later fields look for components and children made by earlier ones.
  Engine::GameObject& Node(const Json& raw, Engine::GameObject& parent, const std::string& parentPath,
                           Engine::GameObject* into = nullptr) {
    const std::string name = raw.contains("name") && raw["name"].is_string() ? raw["name"].get<std::string>() : "";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (name.empty()) Report(path, "name", "missing");
    const Json node = Resolved(raw, path);
    Engine::GameObject& object = into ? *into : scene_.CreateObject(name.empty() ? "Unnamed" : name, &parent);
    if (into && !name.empty()) object.name = name;
    // An object passed in may already have a rectangle, which is then reused instead of adding a
    // second one.
    Engine::RectTransform* existing = object.GetComponent<Engine::RectTransform>();
    Engine::RectTransform& rect = existing ? *existing : object.AddComponent<Engine::RectTransform>();
    // Anchors come before size, since they may reset the size and an explicit one must win.
    Guard(path, "anchors", [&] { Anchors(node, rect); });
    Guard(path, "pivot", [&] { if (node.contains("pivot")) rect.SetPivot(Pair(node["pivot"])); });
    Guard(path, "pos", [&] { if (node.contains("pos")) rect.SetAnchoredPosition(Pair(node["pos"])); });
    Guard(path, "size", [&] { if (node.contains("size")) rect.SetSizeDelta(Pair(node["size"])); });
    Guard(path, "scale", [&] { if (node.contains("scale")) rect.SetLocalScale(Pair(node["scale"])); });
    Guard(path, "rotation", [&] { if (node.contains("rotation")) rect.SetLocalRotation(node["rotation"].get<float>()); });
    Guard(path, "image", [&] { if (node.contains("image")) AddImage(node["image"], object); });
    Guard(path, "text", [&] { if (node.contains("text")) AddText(node["text"], object); });
    Guard(path, "group", [&] { if (node.contains("group")) AddGroup(node["group"], object); });
    if (node.contains("children") && node["children"].is_array()) {
      // Children have to exist before the toggle is added, because its checkmark is looked up
      // among them.
      for (const Json& child : node["children"]) Node(child, object, path);
    }
    // Follows the image field, whose Image becomes the button's target graphic. Only the presence
    // of "button" counts; its value is not read.
    Guard(path, "button", [&] { if (node.contains("button")) AddButton(object); });
    Guard(path, "toggle", [&] { if (node.contains("toggle")) AddToggle(node["toggle"], object, path); });
    // Applied last, when the node's components and children are already in place.
    Guard(path, "active", [&] { if (node.contains("active")) object.SetActive(node["active"].get<bool>()); });
    return object;
  }

  // Runs one field's action and turns any standard exception into a logged error, whether it is a
  // FieldError, a JSON type mismatch or a failed number conversion. What the action did before
  // throwing remains: an image with a bad colour keeps its picture, but its later fields, such as
  // type, are skipped.
  template <class Action>
  void Guard(const std::string& path, const char* field, Action action) {
    try {
      action();
    } catch (const std::exception& error) {
      Report(path, field, error.what());
    }
  }

  void Report(const std::string& path, const std::string& field, const std::string& what) {
    Engine::Log::Error("{0}: node '{1}', field '{2}': {3}", source_, path, field, what);
  }

  // Takes exactly two elements; one that is not a number makes get throw, which Guard reports like
  // a wrong count.
  static Vec2 Pair(const Json& value) {
    if (!value.is_array() || value.size() != 2) throw FieldError("expected two numbers");
    return {value[0].get<float>(), value[1].get<float>()};
  }

  static void Anchors(const Json& node, Engine::RectTransform& rect) {
    if (!node.contains("anchors")) return;
    const Json& anchors = node["anchors"];
    if (anchors.is_string() && anchors.get<std::string>() == "stretch") {
      rect.Stretch();
      return;
    }
    if (!anchors.is_array() || anchors.size() != 4) throw FieldError("expected \"stretch\" or four numbers");
    // The four numbers are minimum x, minimum y, maximum x and maximum y.
    rect.SetAnchors({anchors[0].get<float>(), anchors[1].get<float>()}, {anchors[2].get<float>(), anchors[3].get<float>()});
    // Stretched along an axis, the size is what is added to the anchors' span: none by default.
    if (!node.contains("size")) {
      // Decided for each axis on its own. Anchors [0, 0.5, 1, 0.5] differ in x, so the width delta
      // becomes 0 and the element spans its parent; they agree in y, so the height stays as it
      // was.
      rect.SetSizeDelta({anchors[0] == anchors[2] ? rect.sizeDelta().x : 0, anchors[1] == anchors[3] ? rect.sizeDelta().y : 0});
    }
  }

  // Reads two hexadecimal digits per channel and scales them from 0..255 to 0..1. "#ff8000" gives
  // 1, 128 / 255 = 0.502 and 0, with alpha 1 because only the nine-character form carries one.
  static Engine::Color ColorOf(const Json& value) {
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (text.size() != 7 && text.size() != 9) throw FieldError("colour '" + text + "' is not #rrggbb or #rrggbbaa");
    if (text[0] != '#') throw FieldError("colour '" + text + "' does not start with #");
    auto channel = [&](size_t at) {
      size_t used = 0;
      const int byte = std::stoi(text.substr(at, 2), &used, 16);
      // stoi stops quietly at the first character it cannot use, so "1g" would pass as 1 without
      // this count. With no digit at all, stoi throws by itself.
      if (used != 2) throw FieldError("colour '" + text + "' is not hexadecimal");
      return static_cast<float>(byte) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
  }

  // Maps a layout's word to an enum value. Words must match exactly, including case, and an
  // unknown one ends the whole field through Guard.
  template <class Enum>
  static Enum Choice(const Json& value, const std::map<std::string, Enum>& choices) {
    const std::string text = value.get<std::string>();
    const auto found = choices.find(text);
    if (found == choices.end()) throw FieldError("unknown value '" + text + "'");
    return found->second;
  }

  static void AddImage(const Json& spec, Engine::GameObject& object) {
    using Engine::Image;
    // The component is added first and only the fields present are written, so absent ones keep
    // the component's defaults.
    Image& image = object.AddComponent<Image>();
    if (spec.contains("picture")) image.sprite = Engine::AssetDatabase::LoadSprite(spec["picture"].get<std::string>());
    if (spec.contains("color")) image.color = ColorOf(spec["color"]);
    if (spec.contains("type")) {
      image.type = Choice<Image::Type>(spec["type"], {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced},
                                                     {"filled", Image::Type::Filled}});
    }
    if (spec.contains("fill")) {
      image.fillMethod = Choice<Image::FillMethod>(spec["fill"], {{"horizontal", Image::FillMethod::Horizontal},
                                                                 {"vertical", Image::FillMethod::Vertical},
                                                                 {"radial", Image::FillMethod::Radial360}});
    }
    if (spec.contains("origin")) {
      image.fillOrigin = Choice<Image::FillOrigin>(spec["origin"], {{"left", Image::FillOrigin::Left},
                                                                   {"right", Image::FillOrigin::Right},
                                                                   {"bottom", Image::FillOrigin::Bottom},
                                                                   {"top", Image::FillOrigin::Top}});
    }
    if (spec.contains("amount")) image.fillAmount = spec["amount"].get<float>();
    if (spec.contains("raycast")) image.raycastTarget = spec["raycast"].get<bool>();
    if (spec.contains("preserveAspect")) image.preserveAspect = spec["preserveAspect"].get<bool>();
  }

  static void AddText(const Json& spec, Engine::GameObject& object) {
    // Rich text is the default; "basic" asks for the plain component. The shared fields below are
    // set through the common TextGraphic base.
    const bool basic = spec.contains("basic") && spec["basic"].get<bool>();
    Engine::TextGraphic& text = basic ? static_cast<Engine::TextGraphic&>(object.AddComponent<Engine::UiText>())
                                      : static_cast<Engine::TextGraphic&>(object.AddComponent<Engine::RichText>());
    // No text field changes this, so presses pass through to whatever lies behind the text.
    text.raycastTarget = false;
    if (spec.contains("value")) text.text = spec["value"].get<std::string>();
    if (spec.contains("size")) text.fontSize = spec["size"].get<float>();
    if (spec.contains("bold")) text.bold = spec["bold"].get<bool>();
    if (spec.contains("color")) text.color = ColorOf(spec["color"]);
    if (spec.contains("wrap")) text.wrap = spec["wrap"].get<bool>();
    if (spec.contains("autoSize")) text.autoSize = spec["autoSize"].get<bool>();
    if (spec.contains("minSize")) text.minSize = spec["minSize"].get<float>();
    if (spec.contains("maxSize")) text.maxSize = spec["maxSize"].get<float>();
    if (spec.contains("align")) {
      using A = Engine::TextAlignment;
      text.alignment = Choice<A>(spec["align"], {{"topLeft", A::TopLeft}, {"top", A::Top}, {"topRight", A::TopRight},
                                                 {"left", A::Left}, {"center", A::Center}, {"right", A::Right},
                                                 {"bottomLeft", A::BottomLeft}, {"bottom", A::Bottom},
                                                 {"bottomRight", A::BottomRight}});
    }
    // Outlines exist only on rich text; on a basic text these two fields have no effect.
    if (auto* rich = dynamic_cast<Engine::RichText*>(&text)) {
      if (spec.contains("outline")) rich->outlineWidth = spec["outline"].get<float>();
      if (spec.contains("outlineColor")) rich->outlineColor = ColorOf(spec["outlineColor"]);
    }
    object.AddComponent<TextWrapper>();
    // With a key, the text comes from localisation; without one, "value" stands.
    if (spec.contains("key")) {
      object.AddComponent<Kesta::Toolkit::Localization::LocalizedText>().key = spec["key"].get<std::string>();
    }
  }

  static void AddGroup(const Json& spec, Engine::GameObject& object) {
    Engine::CanvasGroup& group = object.AddComponent<Engine::CanvasGroup>();
    if (spec.contains("alpha")) group.alpha = spec["alpha"].get<float>();
    if (spec.contains("interactable")) group.interactable = spec["interactable"].get<bool>();
    if (spec.contains("blocksRaycasts")) group.blocksRaycasts = spec["blocksRaycasts"].get<bool>();
  }

  static void AddButton(Engine::GameObject& object) {
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.targetGraphic = object.GetComponent<Engine::Image>();
  }

  // The checkmark is a path below this node, so "Box/Mark" works as well as a direct child's name.
  // If nothing is found, the toggle stays without its graphic and the error names the node.
  void AddToggle(const Json& spec, Engine::GameObject& object, const std::string& path) {
    Engine::Toggle& toggle = object.AddComponent<Engine::Toggle>();
    toggle.targetGraphic = object.GetComponent<Engine::Image>();
    if (spec.contains("checkmark")) {
      const std::string checkmark = spec["checkmark"].get<std::string>();
      if (Engine::GameObject* mark = Find(object, checkmark)) {
        toggle.graphic = mark->GetComponent<Engine::Graphic>();
      } else {
        Report(path, "toggle.checkmark", "no child named '" + checkmark + "'");
      }
    }
  }

  Engine::Scene& scene_;
  std::string source_;
  std::map<std::string, Json> templates_;
};

// Looks at direct children only and returns the first match, so a later sibling with the same name
// cannot be reached. The parent keeps ownership of the object.
Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
  for (const auto& child : parent.children()) {
    if (child->name == name) return child.get();
  }
  return nullptr;
}

}  // namespace

namespace {

// Shared last step of the build functions. Text that does not parse is logged with its source, and
// the caller still gets an object: into, or an empty one under parent.
Engine::GameObject& BuildText(Engine::Scene& scene, const std::string& text, const std::string& source,
                              Engine::GameObject& parent, Engine::GameObject* into) {
  Builder builder(scene, source);
  Json file;
  try {
    file = Json::parse(text);
  } catch (const std::exception& error) {
    Engine::Log::Error("{0}: not a layout ({1}); the screen is empty", source, error.what());
    return into ? *into : builder.Empty(parent);
  }
  return builder.Build(file, parent, into);
}

Engine::GameObject& BuildFile(Engine::Scene& scene, const std::string& layoutName, Engine::GameObject& parent,
                              Engine::GameObject* into) {
  // The full path also serves as the source, so each error from this layout names its file.
  const std::string path = Engine::AssetDatabase::Root() + "/ui/" + layoutName + ".json";
  std::string text;
  try {
    text = Engine::Files::ReadAllText(path);
  } catch (const std::exception& error) {
    Engine::Log::Error("{0}: cannot be read ({1}); the screen is empty", path, error.what());
    return into ? *into : Builder(scene, path).Empty(parent);
  }
  return BuildText(scene, text, path, parent, into);
}

}  // namespace

Engine::GameObject& BuildFromText(Engine::Scene& scene, const std::string& text, const std::string& source,
                                  Engine::GameObject& parent) {
  return BuildText(scene, text, source, parent, nullptr);
}

Engine::GameObject& Build(Engine::Scene& scene, const std::string& layoutName, Engine::GameObject& parent) {
  return BuildFile(scene, layoutName, parent, nullptr);
}

Engine::GameObject& BuildTemplate(Engine::Scene& scene, const std::string& layoutName) {
  Engine::GameObject& root = scene.CreateTemplate(layoutName);
  // The new root is passed as both parent and into, so the file's root node fills it instead of
  // becoming a child. A name on that node replaces layoutName.
  return BuildFile(scene, layoutName, root, &root);
}

// Walks down one name per step. For "Panel/Title" the first slash is at 5, so "Panel" is looked
// up; start becomes 6, no slash follows, and "Title" is the last step. A missing step ends the
// walk, logs the whole path and returns null, so callers must check. An empty path looks for a
// child with an empty name and does not return root.
Engine::GameObject* Find(Engine::GameObject& root, const std::string& path) {
  Engine::GameObject* object = &root;
  size_t start = 0;
  while (object && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    object = Child(*object, name);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (!object) Engine::Log::Error("Screen '{0}' has no object at '{1}'", root.name, path);
  return object;
}

}  // namespace ScreenLayout
