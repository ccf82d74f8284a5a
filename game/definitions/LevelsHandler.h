#pragma once
// One level handler per upgrade stat, in the order of the definition's stat tables.
#include <memory>
#include <vector>

#include "game/definitions/CoreGameDef.h"
#include "game/definitions/LevelHandler.h"
#include "game/meta/SavedDataInventory.h"

class LevelsHandler {
 public:
  std::vector<std::unique_ptr<BaseLevelHandler>> levelsHandlers;

  explicit LevelsHandler(const CoreGameDef& coreDef);

  void RefreshAll(const CoreGameDef& coreDef, const SavedDataInventory& inventory);
  // Matched by value, so a handler keeps serving another definition with the same stat types.
  BaseLevelHandler* GetLevel(const SavedDataTUType& type) const;

  template <class T>
  LevelHandler<T>* GetTypedLevel(const UpgradableLevels<T>& levelsList) const {
    return dynamic_cast<LevelHandler<T>*>(GetLevel(levelsList.Type));
  }
};
