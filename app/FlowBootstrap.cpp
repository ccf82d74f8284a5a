#include "app/FlowBootstrap.h"

#include "game/meta/SavedDataInventory.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

void FlowBootstrap::Start() {
  if (!coreController) {
    Engine::Log::Error("FlowBootstrap has no core controller to start");
    return;
  }
  // A broken definition has been logged by the loader; the scene then stays empty.
  const std::shared_ptr<const CoreGameDef> def = Engine::AssetDatabase::Load<CoreGameDef>(DefinitionName);
  if (!def) return;
  coreController->def = def;
  levelsHandler_ = std::make_shared<LevelsHandler>(*def);
  levelsHandler_->RefreshAll(*def, SavedDataInventory{});
  coreController->Reset(0, 0, *levelsHandler_, true);
}
