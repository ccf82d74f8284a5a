#pragma once
// A cleaning scene for benchmarks: three walls, the hand cleaner and six auto cleaners at work on
// the middle one, walls made dirty again past a share so every frame has dirt to clean.
#include <memory>
#include <vector>

#include "game/cleaning/AutoCleaner.h"
#include "game/cleaning/CleanController.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/cleaning/HandCleaner.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"

class BenchScene {
 public:
  static constexpr float FrameSeconds = 1.0f / 60.0f;

  // The screen the scene's input reports, in pixels.
  BenchScene(int screenWidth, int screenHeight);
  // One frame of play: the finger sweeps the wall in a zigzag, the auto cleaners run their lanes.
  void Step();

  Engine::Scene scene;
  std::vector<CleanableSurface*> surfaces;
  CleanableSurface* current = nullptr;

 private:
  void Restart();

  CleanController* controller = nullptr;
  HandCleaner* handCleaner = nullptr;
  std::vector<AutoCleaner*> autoCleaners;
  std::shared_ptr<Engine::Prng> random = std::make_shared<Engine::Prng>(5);
  int frame = 0;
};
