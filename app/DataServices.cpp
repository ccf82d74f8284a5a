/*
 * Sets up the player record together with the settings that depend on it, and tells whether
 * progress is reaching the disk. CheckSaving tests the folder at start, NotSavingReason is asked
 * while the game runs, and SaveAtExit writes the record and waits for it at the end. They look at
 * the same record path, so their answers concern the same file.
 */
#include "app/DataServices.h"

#include <cstdio>

#include "platform/core/FileWriter.h"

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
  // With a problem found, a headless run gets false and stops, while a drawn one gets true and
  // plays on unsaved.
  return !headless;
}

namespace {

// The writer's failures are looked up by path, so this has to be the path the record is saved
// under.
std::string RecordPath(const Engine::Runtime& runtime) {
  return Kesta::Toolkit::PersitantDataUtils::GetFullPersitantPath(runtime, SavedDataController::defaultDataPath);
}

// The system's words at the end of a write's error ("... '/path': No space left on device").
std::string Reason(const std::string& error) {
  // Searched from the end, so that a path holding the same three characters does not cut the text
  // early. An error without them is given whole.
  const size_t quote = error.rfind("': ");
  return quote == std::string::npos ? error : error.substr(quote + 3);
}

}  // namespace

std::string DataServices::SaveAtExit(AppController& app) {
  if (!app.savedDataController) return "the game has no record to save";
  app.savedDataController->SaveData();
  const SavedDataInventory& inventory = app.savedDataController->SavedData().inventory;
  Engine::Log::Info("The record is saved at the end of the run: player level {0}, section {1}, {2} coins",
                    inventory.GetCount(SavedDataTUType::PLAYER_LEVEL), inventory.GetCount(SavedDataTUType::CURRENT_SECTION_IDX),
                    inventory.GetCount(SavedDataTUType::CURRENCY));
  // Flushed before asking for a failure: a write still under way could otherwise fail after the
  // answer was given.
  Engine::FileWriter& writer = app.scene().runtime().fileWriter();
  writer.Flush();
  if (app.savedDataController->SavingRefused()) return "the saved record could not be read nor moved aside";
  return writer.Failure(RecordPath(app.scene().runtime()));
}

// The first reason found wins: what the run was told at start, then a refused record, then the
// last write's error cut down to its ending. DrawnRun::Run asks this on each frame, so nothing is
// flushed here and a write still under way does not count yet.
std::string DataServices::NotSavingReason(AppController& app, const std::string& refused) {
  if (!refused.empty()) return refused;
  if (app.savedDataController && app.savedDataController->SavingRefused()) return "the saved record cannot be read";
  const std::string failure = app.scene().runtime().fileWriter().Failure(RecordPath(app.scene().runtime()));
  return failure.empty() ? failure : Reason(failure);
}
