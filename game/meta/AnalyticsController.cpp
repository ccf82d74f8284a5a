/*
 * Turns game events into design events for the analytics service. Start subscribes to the app
 * controller and its core controller, and each handler builds an event name, some with a value.
 * The handlers use both controllers without checking them, because they are registered only after
 * Start has found both.
 */
#include "game/meta/AnalyticsController.h"

#include <string>

#include "platform/core/Analytics.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SocialPlatform.h"

namespace {

// Player level 2 and section index 5 give "Lvl_2:Wall_5".
std::string WallPrefix(AppController& app) {
  return "Lvl_" + std::to_string(app.GetPlayerLevel()) + ":Wall_" + std::to_string(app.coreGame->CurrentSectionIdx());
}

}  // namespace

void AnalyticsController::Start() {
  runtime().analytics().Initialize();
  if (!app || !app->coreGame) {
    Engine::Log::Error("AnalyticsController has no app controller with a core controller; nothing is reported");
  } else {
    app->onLevelChanged.AddListener(*this, [this] { OnLevelChanged(); });
    app->onUpgradeStat.AddListener(*this, [this](const SavedDataTUType& type) { onUpgradeStat(type); });
    app->coreGame->onSectionCleaned.AddListener(*this, [this] { OnWallCleaned(); });
    app->coreGame->onStickerCleaned.AddListener(*this, [this](Sticker& sticker) { OnStickerCleaned(sticker); });
  }
  // Outside the branch, because the login does not depend on the app controller.
  runtime().socialLogin().Initialize();
}

// Sends two events per sticker: one under a fixed name and one split by level and wall.
void AnalyticsController::OnStickerCleaned(Sticker& /*sticker*/) {
  runtime().analytics().DesignEvent("StickerCleaned");
  runtime().analytics().DesignEvent(WallPrefix(*app) + ":StickerCleaned");
}

void AnalyticsController::OnWallCleaned() {
  const float seconds = static_cast<float>(scene().time().time - app->coreGame->currentSectionStartTime);
  runtime().analytics().DesignEvent(WallPrefix(*app) + ":WallCleaned", seconds);
}

void AnalyticsController::onUpgradeStat(const SavedDataTUType& type) {
  // Upgrade refreshes the handler before it raises this event, so the level reported is the new
  // one; a stat without a handler is reported as 0.
  const BaseLevelHandler* handler = app->CurrentLevelsHandler->GetLevel(type);
  const float level = handler ? static_cast<float>(handler->levelIdx) : 0.0f;
  runtime().analytics().DesignEvent("UpgradeStat:" + type.ToString(), level);
}

void AnalyticsController::OnLevelChanged() {
  runtime().analytics().DesignEvent("LevelUp:Lvl" + std::to_string(app->coreGame->CurrentLevelIdx()));
}
