/*
 * Builds the whole scene in dependency order and returns the app controller that runs it. The
 * player record and the camera come first, because the cleaning scene takes the camera and the
 * meta scene takes the record and the cleaning scene's core controller. The interface is then
 * wired to the resulting app controller. A separate check tells the caller whether that controller
 * got a definition to run on.
 */
#include "app/GameScene.h"

#include <memory>

#include "app/CleaningScene.h"
#include "app/DataServices.h"
#include "app/DebugPanelView.h"
#include "app/GameInterface.h"
#include "app/InterfaceLanguage.h"
#include "app/MetaScene.h"
#include "game/screens/UICoreGame.h"
#include "game/services/UIConsentDialog.h"
#ifdef SPOTLESS_VIDEO_CODEC
#include "platform/backends/ffmpeg/FfmpegVideoCodec.h"
#endif
#include "platform/core/AssetDatabase.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "toolkit/pooling/PoolsManager.h"

AppController& GameScene::Assemble(Engine::Scene& scene, const std::string& definitionFile) {
  InterfaceLanguage::Add(scene);
#ifdef SPOTLESS_VIDEO_CODEC
  // The cross-promotion card plays clips in every kind of run (the browser has no codec: it says so once).
  if (!scene.runtime().videoCodec()) scene.runtime().SetVideoCodec(std::make_shared<Engine::FfmpegVideoCodec>());
#endif
  SavedDataController& record = DataServices::Add(scene);
  Engine::GameObject& pools = scene.CreateObject("PoolsManager");
  Engine::GameObject& container = scene.CreateObject("PoolsContainer", &pools);
  // The container is a child of the pools object, and its transform is handed over here by
  // address.
  pools.AddComponent<Kesta::Toolkit::Pooling::PoolsManager>().poolsContainer = &container.transform();

  Engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = Engine::Camera::MainCameraTag;
  camera.transform().localPosition = {0, 0, -10};
  camera.AddComponent<Engine::Camera>();

  CoreController& core = CleaningScene::Assemble(scene, camera);
  AppController& app = MetaScene::Assemble(scene, record, core, definitionFile);
  UICoreGame& hud = GameInterface::Assemble(scene, app);
  // Looked up by name, so the dialog must already be in the scene; without it the HUD's reference
  // stays as it was.
  if (Engine::GameObject* consent = scene.Find("ConsentDialog")) {
    hud.consentDialog = consent->GetComponent<UIConsentDialog>();
  }
  DebugPanelView::ConnectInterface(scene);
  return app;
}

bool GameScene::CanStart(const AppController& app) {
  // Assemble returns a controller even without a definition, so call this before running the
  // scene.
  if (app.fasterCoredef) return true;
  Engine::Log::Error("The game cannot start without its game definition: the install in {0} is broken; reinstall "
                     "or rebuild it",
                     app.runtime().assets().Root());
  return false;
}
