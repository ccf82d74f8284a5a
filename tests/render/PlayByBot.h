#pragma once
// Frames of the game played by its bot without drawing, until done says so (or the frames run out).
#include "app/AutoplayBot.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"

template <class Done>
bool PlayByBot(Engine::Scene& scene, AutoplayBot& bot, Done done, int frames, float frameSeconds = 1.0f / 60.0f) {
  Engine::HeadlessRunner runner(scene);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    runner.Frame(frameSeconds, bot.NextPointer(frameSeconds));
  }
  return done();
}
