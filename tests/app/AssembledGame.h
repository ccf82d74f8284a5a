#pragma once
// The whole game assembled headless on a scratch data folder, one frame in.
#include "app/GameScene.h"
#include "game/meta/AppController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

struct AssembledGame {
  ScratchRuntime data;
  Engine::Scene scene{data.runtime};
  AppController& app = Assemble(scene);
  Engine::HeadlessRunner runner{scene};

  AssembledGame() { runner.Frame(1.0f / 60.0f); }

 private:
  static AppController& Assemble(Engine::Scene& scene) {
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    return GameScene::Assemble(scene);
  }
};
