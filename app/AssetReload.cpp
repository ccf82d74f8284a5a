/*
 * Takes the path of a changed asset file, picks the way to read it by top folder and extension,
 * and puts the new content into the running scene. Apply is the way in and answers with an
 * Outcome: taken, refused with a problem, or only a note; a default Outcome means the file was
 * passed over. Pictures take two steps: Apply starts the reading, and Swapped later fits the walls
 * to the new pixels. A broken locale file is refused before the tables in use are replaced.
 */
#include "app/AssetReload.h"

#include <algorithm>
#include <filesystem>

#include "app/ScreenLayout.h"
#include "game/cleaning/CleanableSurface.h"
#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/RuntimePlatform.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace AssetReload {

namespace {

using Engine::ReloadOutcome;
using Kesta::Toolkit::Localization::LocaleDef;
using Kesta::Toolkit::Localization::LocalesList;
using Kesta::Toolkit::Localization::LocalizationManager;

Outcome Of(ReloadOutcome outcome) { return {std::move(outcome), {}}; }

template <class T, class Visit>
void ForEachInScene(Engine::Scene& scene, Visit visit) {
  for (const auto& root : scene.roots()) {
    for (T* component : root->GetComponentsInChildren<T>(true)) visit(*component);
  }
}

// Each change is tried both as a game definition and as an animator controller. The outcome is
// taken only when a change was put in play; a file read again with nothing changed gives neither
// taken nor a note.
Outcome Definitions(Engine::Scene& scene, AppController& app, const std::string& path) {
  const Engine::DefinitionReload reload = scene.runtime().assets().ReloadDefinitions(path);
  if (reload.problem) return Of(ReloadOutcome::Refused(*reload.problem));
  // Surfaces, stickers and clips are played through the definitions naming them, read along.
  bool played = false;
  for (const Engine::DefinitionChange& change : reload.changed) {
    // Only the definition the app is playing by is exchanged. An edit to another CoreGameDef
    // leaves the game as it is and, when alone, ends in the note below.
    if (const auto def = change.After<CoreGameDef>(); def && change.Before<CoreGameDef>() == app.fasterCoredef) {
      app.ChangeDefinition(def);
      played = true;
    }
    if (const auto controller = change.After<Engine::AnimatorController>()) {
      const auto before = change.Before<Engine::AnimatorController>();
      ForEachInScene<Engine::Animator>(scene, [&](Engine::Animator& animator) {
        // Animators are matched by the controller object they held before the read, so those
        // playing another one are left alone.
        if (animator.runtimeAnimatorController == before) animator.ReplaceController(controller);
      });
      played = true;
    }
  }
  if (reload.changed.empty() || played) return Of({played, std::nullopt});
  // The services' settings, the version: held since the start by whoever uses them.
  return {{}, "it was read again, and is used from the next start of the game"};
}

// The table as the file holds it, or why it cannot be taken.
std::optional<Engine::FileProblem> LocaleProblem(const std::string& path, bool list) {
  // A trial read: the parsed result is dropped, and Locales loads the whole list again once this
  // has passed.
  try {
    if (list) {
      Engine::JsonUtility::ParseFile(path);
    } else {
      LocaleDef::FromJson(Engine::Files::ReadAllText(path));
    }
  } catch (const Engine::JsonError& error) {
    // JsonError brings the place of the mistake along; other runtime errors have only their text.
    return Engine::FileProblem::OfJson(path, error.what(), error.at);
  } catch (const std::runtime_error& error) {
    return Engine::FileProblem::OfJson(path, error.what());
  }
  return std::nullopt;
}

Outcome Locales(Engine::Scene& scene, AppController& app, const std::string& code, const std::string& path) {
  LocalizationManager* manager = LocalizationManager::Instance(scene);
  if (!manager || !manager->localesList) return {};
  const bool list = code == "locales";
  const auto& locales = manager->localesList->locales;
  // A table whose code is not in the list in use gives an empty Outcome, not a refusal.
  if (!list && std::none_of(locales.begin(), locales.end(), [&](const auto& locale) { return locale->languageCode == code; })) {
    return {};
  }
  if (std::optional<Engine::FileProblem> problem = LocaleProblem(path, list)) return Of(ReloadOutcome::Refused(*problem));
  // Taken before the list is replaced and kept as a code, since the loop below has to find the
  // same language among newly loaded locales.
  const std::string current = manager->CurrentLocale() ? manager->CurrentLocale()->languageCode : "";
  manager->localesList = LocalesList::Load(scene.runtime().assets().Root());
  std::shared_ptr<const LocaleDef> same;
  for (const auto& locale : manager->localesList->locales) {
    if (locale->languageCode == current) same = locale;
  }
  // Every label re-set: those that show a key, the counters' formats, the buttons' texts.
  if (same) {
    manager->TestLocale(same);
  } else {
    manager->SetLanguage(Engine::Application::SystemLanguage());
  }
  // Comes after the language is set, so the counters are set up again with the new texts.
  ForEachInScene<Kesta::Toolkit::UI::UIIncrementableCounter>(scene, [](auto& counter) {
    if (counter.localized) counter.Init(counter.targetValue);
  });
  app.onUpgradesChanged.Invoke();
  return Of(ReloadOutcome::Taken());
}

Outcome Picture(Engine::AssetDatabase& assets, Engine::PictureReloads& pictures, const std::string& name) {
  // Start answers at once when the outcome is already known; otherwise it stays open until
  // Swapped.
  if (std::optional<ReloadOutcome> now = pictures.Start(assets, name)) return Of(*now);
  Outcome reading;
  reading.reading = true;
  return reading;
}

}  // namespace

Outcome Apply(Engine::Scene& scene, AppController& app, Engine::PictureReloads& pictures, const std::string& relative) {
  const std::filesystem::path file(relative);
  // An empty path has no first part, so begin() must not be read then.
  const std::string folder = file.begin() == file.end() ? "" : file.begin()->string();
  const std::string name = file.stem().string();
  const std::string extension = file.extension().string();
  // For ui/hud.json the parent is ui, equal to folder; for ui/old/hud.json it is ui/old and the
  // file is passed over. Definitions are the one kind also taken from deeper folders.
  const bool direct = file.parent_path() == folder;  // not in a folder below
  Engine::AssetDatabase& assets = scene.runtime().assets();
  const std::string path = assets.Root() + "/" + relative;
  if (folder == "definitions" && extension == ".json") return Definitions(scene, app, path);
  if (folder == "ui" && direct && extension == ".json") return Of(ScreenLayout::Reload(scene, name));
  if (folder == "locales" && direct && extension == ".json") return Locales(scene, app, name, path);
  if (folder == "sounds" && direct && extension == ".wav") return Of(assets.sounds().Reload(name));
  if (folder == "pictures" && direct && relative == "pictures/slices.json") return Of(assets.ReloadSlices());
  if (folder == "pictures" && direct && extension == ".png") return Picture(assets, pictures, name);
  if (folder == "scene" && direct && extension == ".json") {
    return {{}, "it is read as the game starts: restart the game to see the change"};
  }
  return {};
}

Outcome Swapped(Engine::Scene& scene, const Engine::PictureReloads::Swapped& swapped) {
  Outcome outcome = Of(swapped.outcome);
  if (!outcome.taken) return outcome;
  const std::shared_ptr<const Engine::Sprite> sprite = scene.runtime().assets().LoadSprite(swapped.name);
  const Engine::Texture2D& dirt = *sprite->texture();
  std::string walls;
  ForEachInScene<CleanableSurface>(scene, [&](CleanableSurface& wall) {
    // Walls are matched by the sprite object itself, not by name. A wall already cleaned has no
    // progress to carry on and keeps its mask.
    if (wall.Cleaned || !wall.dirtSprite || wall.dirtSprite->sprite != sprite) return;
    // With the size unchanged the mask still fits, so the player's progress stays.
    if (dirt.width() == wall.Width() && dirt.height() == wall.Height()) return;
    wall.Recreate();
    walls += (walls.empty() ? "" : ", ") + wall.name();
  });
  if (!walls.empty()) {
    outcome.note = "now " + std::to_string(dirt.width()) + " x " + std::to_string(dirt.height()) + ": the mask of " +
                   walls + " made again, their progress reset";
  }
  return outcome;
}

}  // namespace AssetReload
