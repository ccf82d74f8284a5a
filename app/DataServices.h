#pragma once
// The player record and the settings read from it, added to the game scene.
#include <string>

#include "game/meta/AppController.h"
#include "game/meta/SavedDataController.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

struct DataServices {
  // The settings read the record at once: it is loaded, or created and written, here.
  static SavedDataController& Add(Engine::Scene& scene);
  // Why this run's progress could not be saved in the data folder (empty when it can): checked
  // once at start, so that the player hears it once rather than at every save.
  static std::string SavingProblem(const Engine::Runtime& runtime);
  // Says the problem, if any, once; false when the run should stop (a headless run is pointless
  // when its progress cannot be kept; a player may still play).
  static bool CheckSaving(const Engine::Runtime& runtime, bool headless);
  // The end of a run, however it was asked for: the record saved and every write on the disk.
  // Empty, or why the record is not on the disk as it stands.
  static std::string SaveAtExit(AppController& app);
  // Why the record is not being saved right now, in a few words for the screen; empty when it is.
  // refused: what the run was told at start (another copy holds the folder, it cannot be written).
  static std::string NotSavingReason(AppController& app, const std::string& refused);
};
