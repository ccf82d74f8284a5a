#include "app/DataServices.h"

#include <cstdio>

#include "game/meta/AppSettings.h"
#include "platform/core/Files.h"
#include "toolkit/persistence/PersitantDataUtils.h"

SavedDataController& DataServices::Add(Engine::Scene& scene) {
  SavedDataController& record = scene.CreateObject("SavedDataController").AddComponent<SavedDataController>();
  Engine::GameObject& settingsObject = scene.CreateObject("AppSettings");
  // Inactive until its reference is set: its set-up reads the record.
  settingsObject.SetActive(false);
  settingsObject.AddComponent<AppSettings>().savedDataController = &record;
  settingsObject.SetActive(true);
  return record;
}

std::string DataServices::SavingProblem(const Engine::Runtime& runtime) {
  return Engine::Files::WriteProblem(
      Kesta::Toolkit::PersitantDataUtils::GetFullPersitantPath(runtime, SavedDataController::defaultDataPath));
}

bool DataServices::CheckSaving(const Engine::Runtime& runtime, bool headless) {
  const std::string problem = SavingProblem(runtime);
  if (problem.empty()) return true;
  std::fprintf(stderr, "spotless: progress cannot be saved: %s. %s\n", problem.c_str(),
               headless ? "Give a folder that can be written with --data-dir DIR."
                        : "The game goes on, but nothing of this run will be kept; use --data-dir DIR to choose "
                          "another folder.");
  return !headless;
}
