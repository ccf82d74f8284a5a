#pragma once
// Owns the one live saved record: loads it on first use, makes a fresh one when no file can be
// read, writes it whole on request.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "toolkit/persistence/PersitantDataUtils.h"

namespace Kesta::Toolkit {

template <class DataType>
class SavedDataController : public Engine::Component {
 public:
  // Fired before every write.
  Engine::Event<> onStoredPlayerDataUpdated;

  // dataPath: the record file, relative to the persistent data folder.
  explicit SavedDataController(std::string dataPathIn) : dataPath(std::move(dataPathIn)) {}
  // A copy shares the file name, not the live record.
  SavedDataController(const SavedDataController& other) : Engine::Component(other), dataPath(other.dataPath) {}

  DataType& SavedData() {
    if (!savedData) {
      std::unique_ptr<DataType> loaded;
      bool repaired = false;
      if (PersitantDataUtils::LoadData(runtime(), dataPath, loaded, &repaired)) {
        savedData = std::move(loaded);
        // The bad field is said now; the next start finds the record whole.
        if (repaired) SaveData();
      } else {
        savedData = NewData();
        RefuseSavingOverUnreadableFile();
        SaveData();
      }
    }
    return *savedData;
  }

  void SaveData() {
    try {
      onStoredPlayerDataUpdated.Invoke();
    } catch (const std::exception& error) {
      Engine::Log::Exception("{0}", error.what());
    }
    DataType& record = SavedData();
    if (!savingRefused) PersitantDataUtils::SaveData(runtime(), dataPath, record);
  }

  // True when this run keeps its progress in memory only (an unreadable record could not be kept).
  bool SavingRefused() const { return savingRefused; }

  void ResetData() {
    savedData = NewData();
    SaveData();
  }

 protected:
  // Completes a freshly constructed record.
  virtual void FillInitialData(DataType& initialData) = 0;

  // The background may be the last the game hears of: a phone ends it there without a word.
  void OnApplicationPause(bool paused) override {
    if (paused && savedData) SaveData();
  }

 private:
  std::unique_ptr<DataType> NewData() {
    auto data = std::make_unique<DataType>();
    FillInitialData(*data);
    return data;
  }

  // A file that could not be read is moved aside before a fresh record replaces it; when it is
  // still there, moving it failed, and writing would destroy the player's only copy.
  void RefuseSavingOverUnreadableFile() {
    const std::string full = PersitantDataUtils::GetFullPersitantPath(runtime(), dataPath);
    if (savingRefused || !Engine::Files::Exists(full)) return;
    savingRefused = true;
    Engine::Log::Error(
        "The saved record {0} cannot be read and could not be moved aside, so it is left as it is and this "
        "run's progress will not be saved. Move or rename that file (or repair it), then start the game again.",
        full);
  }

  std::string dataPath;
  std::unique_ptr<DataType> savedData;
  bool savingRefused = false;
};

}  // namespace Kesta::Toolkit
