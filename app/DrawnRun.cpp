/*
 * Runs the whole drawn game: opens the view, assembles the scene, adds sounds and the optional
 * file watcher and bot, then loops frame by frame until something asks it to end. Each pass
 * measures time, takes the bot's pointer, draws, captures if due, presents and waits. Whatever
 * ends the loop, the code after it saves the record before the view is closed. The earlier
 * returns, where the view or the scene cannot start, save nothing.
 */
#include "app/DrawnRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/AutoplayBot.h"
#include "app/BackKeyQuit.h"
#include "app/DataServices.h"
#include "app/GameScene.h"
#include "app/GameSounds.h"
#include "app/GameView.h"
#include "app/LiveAssets.h"
#include "platform/backends/desktop/LargeBuffers.h"
#include "platform/backends/desktop/QuitSignals.h"
#include "platform/backends/desktop/WatchFolder.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace {

constexpr float FixedFrameSeconds = 1.0f / 60.0f;
// A long stall (a dragged window, a breakpoint) must not fling the game forward.
constexpr float LongestFrameSeconds = 0.1f;

}  // namespace

int DrawnRun::Run(Engine::Runtime& runtime, const AppOptions& options, bool offscreen, const std::string& notSaving) {
  Engine::ReturnLargeBuffersToTheSystem();
  GameView view;
  const ScreenSize size = options.size.value_or(ScreenSize{});
  if (!view.Open(runtime, offscreen, size.width, size.height)) return 1;
  if (options.backend == BackendChoice::Window && view.offscreen()) {
    std::fprintf(stderr, "spotless: --window asked for a window and none could be opened (see above)\n");
    view.Close();
    return 1;
  }
  // The view may have fallen back to drawing offscreen, and the frame limit, time step and pacing
  // below depend on what was really opened.
  offscreen = view.offscreen();
  view.ShowStats(options.stats);
  Engine::Scene scene(runtime);
  scene.input().SetScreenSize({static_cast<float>(view.width()), static_cast<float>(view.height())});
  AppController& app = GameScene::Assemble(scene);
  if (!GameScene::CanStart(app)) {
    view.Close();
    return 1;
  }
  GameSounds::Add(scene);
  if (options.watch) {
    LiveAssets::Add(scene, app, Engine::WatchFolder(runtime.assets().Root()), [](const std::string& line) {
      // Flushed line by line, so that reloads show up at once even when the output goes to a pipe.
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    });
    std::printf("watch: reloading the files under %s as they are saved\n", runtime.assets().Root().c_str());
  }
  const BackKeyQuit& backKey = BackKeyQuit::Add(scene, *app.savedDataController);
  std::optional<AutoplayBot> autoplay;
  if (options.autoplay) {
    // Without a seed the bot gets 0, so runs that give none share the same seed.
    autoplay.emplace(scene, app, [](const std::string& line) { Engine::Log::Info("{0}", line); },
                     BotSkill{.watchesVideos = options.watchVideos},
                     options.seed.value_or(0));
  }

  // --minutes counts game time instead of frames; a watched run goes on while the files are edited.
  const bool stops =
      options.frames.has_value() || (offscreen && !options.minutes && !options.watch) || !options.screenshot.empty();
  // A frame count given wins; otherwise a screenshot is taken on frame 1, and a plain offscreen
  // run ends after 600. In a window with none of these options the limit is worked out but not
  // used, as stops is false.
  const int lastFrame = options.frames.value_or(options.screenshot.empty() ? OffscreenFrames : 1);
  const double lastSecond = options.minutes.value_or(0) * 60;
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 previous = start;
  int frame = 0;
  int exitCode = 0;
  // The frame and time limits apply together when both are given, and the first one reached ends
  // the run: --minutes 2 stops once game time reaches 120 seconds.
  while (!view.quitRequested() && !backKey.quitRequested() && !Engine::QuitSignals::Received() &&
         (!stops || frame < lastFrame) && (!options.minutes || scene.time().time < lastSecond)) {
    ++frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = static_cast<double>(now - previous) / static_cast<double>(SDL_GetPerformanceFrequency());
    previous = now;
    // Offscreen frames are evenly spaced so that the same run gives the same pictures.
    const float delta = offscreen ? FixedFrameSeconds : std::min(static_cast<float>(measured), LongestFrameSeconds);
    std::optional<Engine::PointerSample> pointer;
    if (autoplay) pointer = autoplay->NextPointer(delta);
    // Asked again on each frame, so the notice can appear or go away as writes fail or succeed.
    view.ShowNotSaving(DataServices::NotSavingReason(app, notSaving));
    view.Frame(scene, delta, pointer);
    // Captured between drawing and presenting, because the drawn buffer need not keep its contents
    // once presented. A picture that cannot be written ends the loop with exit code 1, but the
    // record is still saved.
    if (frame == lastFrame && !options.screenshot.empty() && !view.Capture().WritePng(options.screenshot)) {
      exitCode = 1;
      break;
    }
    view.Present();
    // Where vertical sync does not pace the window (or a watched run offscreen, which plays on while
    // files are edited), keep to the frame rate the game asked for.
    const int target = scene.time().targetFrameRate;
    if ((!offscreen || options.watch) && target > 0) {
      // Only what is left of the frame is slept. At 60 frames per second with 5 ms spent, 16.7 - 5
      // leaves 11.7 ms, cut to a delay of 11; a remainder of 1 ms or less is not slept at all.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
      const double wait = 1.0 / target - spent;
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
  }
  // Offscreen every frame is finished before the next, so this rate is that of frames really drawn.
  const double seconds =
      static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  Engine::Log::Info("Drew {0} frames {1} in {2} s ({3} frames per second)", frame, offscreen ? "offscreen" : "in a window",
                    seconds, seconds > 0 ? frame / seconds : 0.0);
  if (autoplay) std::printf("%s\n", autoplay->SummaryText().c_str());
  if (const int signal = Engine::QuitSignals::Received()) {
    Engine::Log::Info("{0} received: the game saves and quits", Engine::QuitSignals::Name(signal));
  }
  // A failed save gives exit code 1 even when the run itself went well.
  const std::string unsaved = DataServices::SaveAtExit(app);
  view.Close();
  if (!unsaved.empty()) {
    std::fprintf(stderr, "spotless: progress could not be saved: %s\n", unsaved.c_str());
    return 1;
  }
  return exitCode;
}
