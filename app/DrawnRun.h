#pragma once
// Plays the game scene with the SDL window (or offscreen surface), the GLES2 renderer and sound.
#include <string>

#include "app/CommandLine.h"
#include "platform/core/Runtime.h"

struct DrawnRun {
  // Frames without a --frames limit when drawing offscreen: ten seconds of play.
  static constexpr int OffscreenFrames = 600;

  // Returns the process exit code; falls back to offscreen when no window can be opened. The run
  // ends however it is asked to (the window closed, the back key, a quit signal, its frames done)
  // with the record saved. notSaving: why this run's progress is not kept, shown over the game.
  static int Run(Engine::Runtime& runtime, const AppOptions& options, bool offscreen,
                 const std::string& notSaving = {});
};
