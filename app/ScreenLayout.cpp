/*
 * Builds screens from JSON layout files and changes built ones when their file changes. BuildFile
 * reads the text, BuildText parses it and a Builder makes the objects; a LayoutSource on the
 * result remembers the layout's name and text. Reload finds screens by that component, checks the
 * new file aside, and mends each screen from its old text to the new one.
 */
#include "app/ScreenLayout.h"

#include <map>
#include <vector>

#include "app/LayoutBuilder.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"

namespace ScreenLayout {

namespace {

using Engine::Json;

// Looks at direct children only and takes the first with the name; Find relies on the null for a
// missing step.
Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
  for (const auto& child : parent.children()) {
    if (child->name == name) return child.get();
  }
  return nullptr;
}

std::string LayoutPath(const Engine::Scene& scene, const std::string& layoutName) {
  return scene.runtime().assets().Root() + "/ui/" + layoutName + ".json";
}

Engine::GameObject& BuildText(Engine::Scene& scene, const std::string& text, const std::string& source,
                              Engine::GameObject& parent, Engine::GameObject* into) {
  Json file;
  try {
    file = Engine::JsonUtility::Parse(text);
  } catch (const Engine::JsonError& error) {
    Engine::Log::Error("{0}: not a layout ({1}); the screen is empty", source, error.what());
    // A broken file still gives an object, so callers can rely on the reference. With into given,
    // that object itself is the screen; otherwise an empty one is made under parent.
    return into ? *into : Builder(scene, source, text, file).Empty(parent);
  }
  return Builder(scene, source, text, file).Build(parent, into);
}

Engine::GameObject& BuildFile(Engine::Scene& scene, const std::string& layoutName, Engine::GameObject& parent,
                              Engine::GameObject* into) {
  const std::string path = LayoutPath(scene, layoutName);
  // Shared, because copies of a template point to the same text and Reload tells by the pointer
  // which of them belong together.
  auto text = std::make_shared<std::string>();
  Engine::GameObject* built = nullptr;
  try {
    *text = Engine::Files::ReadAllText(path);
    // BuildText deals with broken JSON itself, so the catch below is for a file that cannot be
    // read.
    built = &BuildText(scene, *text, path, parent, into);
  } catch (const Engine::IoError& error) {
    Engine::Log::Error("{0}: cannot be read ({1}); the screen is empty", path, error.what());
    text->clear();
    built = into ? into : &Builder(scene, path, {}, Json()).Empty(parent);
  }
  // Added after a failure too, with the text that failed or an empty one, so Reload can fill the
  // screen once the file is mended.
  LayoutSource& source = built->AddComponent<LayoutSource>();
  source.layout = layoutName;
  source.text = std::move(text);
  return *built;
}

// Every wrong field of the file, found by building it aside.
std::vector<Engine::FileProblem> Check(Engine::Scene& scene, const std::string& path, const std::string& text,
                                       const Json& file) {
  std::vector<Engine::FileProblem> problems;
  Engine::GameObject& scratch = scene.CreateTemplate("layout check");
  // Given a list, the Builder gathers the problems there. The objects go into a scratch template
  // destroyed right after, and the screens in play are not touched.
  Builder(scene, path, text, file, &problems).Build(scratch, &scratch);
  scene.Destroy(scratch);
  return problems;
}

}  // namespace

// Reading, parsing and checking all come before the first change, so a refused file leaves every
// screen as it was.
Engine::ReloadOutcome Reload(Engine::Scene& scene, const std::string& layoutName) {
  std::vector<LayoutSource*> built;
  for (const auto& root : scene.roots()) {
    for (LayoutSource* source : root->GetComponentsInChildren<LayoutSource>(true)) {
      // Hidden screens are mended too; those already on their way out are passed over.
      if (source->layout == layoutName && !source->gameObject().IsPendingDestroy()) built.push_back(source);
    }
  }
  // A layout that no screen uses gives an outcome neither taken nor refused, and its file is not
  // read.
  if (built.empty()) return {};
  const std::string path = LayoutPath(scene, layoutName);
  auto text = std::make_shared<std::string>();
  Json file;
  try {
    *text = Engine::Files::ReadAllText(path);
    file = Engine::JsonUtility::Parse(*text);
  } catch (const Engine::JsonError& error) {
    return Engine::ReloadOutcome::Refused({path, error.at, error.what()});
  } catch (const Engine::IoError& error) {
    return Engine::ReloadOutcome::Refused({path, {}, error.what()});
  }
  if (std::vector<Engine::FileProblem> problems = Check(scene, path, *text, file); !problems.empty()) {
    // Only the first problem is told; the next one shows when the file is saved again.
    return Engine::ReloadOutcome::Refused(problems.front());
  }
  Builder after(scene, path, *text, file);
  // Copies of a template share the text they were built from: each read once.
  std::map<const std::string*, Json> before;
  for (LayoutSource* source : built) {
    // A source without a text is compared with the new text itself.
    const std::string& old = source->text ? *source->text : *text;
    auto [entry, fresh] = before.try_emplace(&old);
    // Three screens sharing one text parse it once: the first finds a fresh entry, the other two
    // use it.
    if (fresh) {
      try {
        entry->second = old.empty() ? Json::object() : Engine::JsonUtility::Parse(old);
      } catch (const Engine::JsonError&) {
        entry->second = Json::object();  // built from a broken file: an empty screen
      }
    }
    after.Mend(Builder(scene, path, old, entry->second), source->gameObject());
    // Must follow Mend, because old refers to the string this pointer may be the last to hold.
    // Afterwards all the screens share the new text.
    source->text = text;
  }
  return Engine::ReloadOutcome::Taken();
}

Engine::GameObject& BuildFromText(Engine::Scene& scene, const std::string& text, const std::string& source,
                                  Engine::GameObject& parent) {
  // Adds no LayoutSource, so Reload does not find a screen built this way.
  return BuildText(scene, text, source, parent, nullptr);
}

Engine::GameObject& Build(Engine::Scene& scene, const std::string& layoutName, Engine::GameObject& parent) {
  return BuildFile(scene, layoutName, parent, nullptr);
}

Engine::GameObject& BuildTemplate(Engine::Scene& scene, const std::string& layoutName) {
  Engine::GameObject& root = scene.CreateTemplate(layoutName);
  // The root is passed as into as well, so the layout fills the template itself and not a child of
  // it.
  return BuildFile(scene, layoutName, root, &root);
}

Engine::GameObject* Find(Engine::GameObject& root, const std::string& path) {
  Engine::GameObject* object = &root;
  size_t start = 0;
  // For "Panel/Yes" the first round looks for "Panel" under root and the second for "Yes" under
  // that. The root's own name is not part of the path.
  while (object && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    object = Child(*object, name);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // A missing object is logged and still returned as null, so callers have to check.
  if (!object) Engine::Log::Error("Screen '{0}' has no object at '{1}'", root.name, path);
  return object;
}

}  // namespace ScreenLayout
