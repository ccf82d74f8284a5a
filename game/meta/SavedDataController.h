#pragma once
// The scene's owner of the player record; a fresh record is a newly constructed SavedData.
#include <string>

#include "game/meta/SavedData.h"
#include "platform/core/Component.h"
#include "toolkit/persistence/SavedDataController.h"

class SavedDataController
    : public Engine::ComponentT<SavedDataController, Kesta::Toolkit::SavedDataController<::SavedData>> {
 public:
  static constexpr const char* defaultDataPath = "savedData.json";

  explicit SavedDataController(std::string dataPathIn = defaultDataPath) : ComponentT(std::move(dataPathIn)) {}

 protected:
  void FillInitialData(::SavedData& /*initialData*/) override {}
};
