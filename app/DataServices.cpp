#include "app/DataServices.h"

#include "game/meta/AppSettings.h"

SavedDataController& DataServices::Add(Engine::Scene& scene) {
  SavedDataController& record = scene.CreateObject("SavedDataController").AddComponent<SavedDataController>();
  Engine::GameObject& settingsObject = scene.CreateObject("AppSettings");
  // Inactive until its reference is set: its set-up reads the record.
  settingsObject.SetActive(false);
  settingsObject.AddComponent<AppSettings>().savedDataController = &record;
  settingsObject.SetActive(true);
  return record;
}
