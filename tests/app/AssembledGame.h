#pragma once
// The whole game assembled headless on a scratch data folder, one frame in, on a screen of the
// given size (a phone's 1080 x 1920 unless told).
#include "app/GameScene.h"
#include "game/meta/AppController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

struct AssembledGame {
  ScratchRuntime data;
  Engine::Vec2 screen;
  Engine::Scene scene{data.runtime};
  AppController& app = Assemble(scene, screen);
  Engine::HeadlessRunner runner{scene};

  explicit AssembledGame(Engine::Vec2 screenSize = {1080, 1920}) : screen(screenSize) { runner.Frame(1.0f / 60.0f); }

 private:
  static AppController& Assemble(Engine::Scene& scene, Engine::Vec2 screen) {
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    scene.input().SetScreenSize(screen);
    return GameScene::Assemble(scene);
  }
};
