/*
 * Builds one handler per stat table and looks them up by type; until RefreshAll runs, each handler
 * stays at level index 0 with no level definition.
 */
#include "game/definitions/LevelsHandler.h"

LevelsHandler::LevelsHandler(const CoreGameDef& coreDef) {
  for (const UpgradableLevelsBase* table : coreDef.allStats) {
    levelsHandlers.push_back(std::make_unique<LevelHandler<UpgradableFloat>>(table->Type));
  }
}

void LevelsHandler::RefreshAll(const CoreGameDef& coreDef, const SavedDataInventory& inventory) {
  for (const std::unique_ptr<BaseLevelHandler>& handler : levelsHandlers) handler->Refresh(coreDef, inventory);
}

// Returns a pointer the list still owns, or null when the type has no handler.
BaseLevelHandler* LevelsHandler::GetLevel(const SavedDataTUType& type) const {
  for (const std::unique_ptr<BaseLevelHandler>& handler : levelsHandlers) {
    if (handler->type == type) return handler.get();
  }
  return nullptr;
}
