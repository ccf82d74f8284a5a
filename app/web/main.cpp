// spotless_web: the game in a browser page. The browser calls Frame once per display frame.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/CityDownloads.h"
#include "app/DataServices.h"
#include "app/GameScene.h"
#include "app/GameSounds.h"
#include "app/InterfaceLanguage.h"
#include "app/OverlayLines.h"
#include "app/Templates.h"
#include "app/TextsAhead.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/flow/CoreController.h"
#include "game/meta/AppController.h"
#include "game/meta/SavedData.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/web/WebAssetPackages.h"
#include "platform/backends/web/WebAudio.h"
#include "platform/backends/web/WebPlatform.h"
#include "platform/backends/web/WebStorage.h"
#include "platform/backends/web/WebUrlOpener.h"
#include "platform/backends/web/WebVibrator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Prng.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/SystemLanguage.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizationUtils.h"

namespace {

// A tab brought back after a while must not fling the game forward in one step.
constexpr float LongestFrameSeconds = 0.1f;

// clang-format off
// What the page (and its tests) can read of the game: window.spotlessGame.
EM_JS(void, PublishState, (double cleanRatio, int level, double section, double currency, double stepMs, double frameMs,
                          int drawn, int contextsMade), {
  var state = Module.spotlessGame || (Module.spotlessGame = {frames: 0, drawn: 0, stepMs: 0});
  // The last minute's frames (tools/web.sh frametime), each in the slot of its count modulo 3600:
  // the time since the frame before, and the frame's own work (the step and the draw calls).
  var times = window.spotlessFrames || (window.spotlessFrames = {intervals: [], work: []});
  var now = performance.now();
  var slot = state.frames % 3600;
  times.intervals[slot] = times.lastAt === undefined ? 0 : now - times.lastAt;
  times.work[slot] = frameMs;
  times.lastAt = now;
  // On the clock of the browser's network log (not one a test may shift).
  if (state.frames === 0) state.firstFrameAt = performance.timeOrigin + performance.now();
  state.frames++;
  state.drawn += drawn;
  state.contextsMade = contextsMade;
  state.cleanRatio = cleanRatio;
  state.level = level;
  state.section = section;
  state.currency = currency;
  state.stepMs += stepMs;
  state.syncs = Module.spotlessStorage ? Module.spotlessStorage.syncs : 0;
  window.spotlessGame = state;
});

// index.html?autoplay: the bot plays (the frame-time comparison with the desktop build);
// index.html?stats: the debug text over the game, as --stats on desktop.
EM_JS(int, PageAsks, (const char* key), { return new URLSearchParams(location.search).has(UTF8ToString(key)) ? 1 : 0; });

// The page may leave this hook undefined.
EM_JS(void, ShowStarted, (), { if (Module.onGameStarted) Module.onGameStarted(); });

// The browser's languages in the player's order ("de-CH,de,en"), cut to fit the buffer.
EM_JS(void, BrowserLanguages, (char* out, int size), {
  var tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  stringToUTF8(tags.join(","), out, size);
});

// The game holds while a city's pictures are on their way.
EM_JS(void, ShowWaiting, (const char* title, double share, const char* failure), {
  if (Module.onWaiting) Module.onWaiting(UTF8ToString(title), share, UTF8ToString(failure));
});
// The page's own words, in the game's language.
EM_JS(void, ShowPageTexts, (const char* language, int rightToLeft, const char* turnPhone), {
  if (Module.onTexts) Module.onTexts(UTF8ToString(language), !!rightToLeft, {turnPhone: UTF8ToString(turnPhone)});
});
// clang-format on

struct WebGame {
  Engine::Runtime runtime;
  Engine::WebPlatform platform;
  Engine::WebAudio audio;
  // Gone while the browser has taken the WebGL context away.
  std::unique_ptr<Engine::GlesRenderer> renderer;
  Engine::RendererSettings rendererSettings;
  int contextsMade = 0;
  TextsAhead textsAhead;
  // The language the page's own panels were last given.
  std::string pageLanguage;
  std::shared_ptr<Engine::WebFileWriter> writer = std::make_shared<Engine::WebFileWriter>();
  std::unique_ptr<Engine::Scene> scene;
  AppController* app = nullptr;
  std::shared_ptr<Engine::WebAssetPackages> packages;
  CityDownloads downloads;
  bool waiting = false;
  bool stats = false;
  std::optional<AutoplayBot> autoplay;
  double lastMs = 0;
};

// Global because main returns once the loop is registered, while Frame goes on using it.
WebGame game;

// The first of the browser's languages the game speaks is the device's (the environment's locale
// holds only the first, which the game may not speak).
void TakeBrowserLanguage(const Engine::Runtime& runtime) {
  char joined[512] = {};
  BrowserLanguages(joined, sizeof joined);
  std::vector<std::string> tags;
  for (std::string_view rest = joined; !rest.empty();) {
    const size_t comma = std::min(rest.find(','), rest.size());
    tags.emplace_back(rest.substr(0, comma));
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  Engine::Application::SetDeviceLanguage(InterfaceLanguage::FirstSpoken(runtime, tags));
}

bool Start() {
  game.runtime.SetFileWriter(game.writer);
  DataServices::CheckSaving(game.runtime, false);
  std::random_device device;
  Engine::Prng::SeedClockDraws((static_cast<uint64_t>(device()) << 32) ^ device());
  TakeBrowserLanguage(game.runtime);
  game.scene = std::make_unique<Engine::Scene>(game.runtime);
  Engine::Scene& scene = *game.scene;
  game.platform.NewFrame(scene);
  game.app = &GameScene::Assemble(scene);
  if (!GameScene::CanStart(*game.app)) return false;
  GameSounds::Add(scene);
  if (PageAsks("autoplay")) {
    game.autoplay.emplace(scene, *game.app, [](const std::string& line) { Engine::Log::Warning("{0}", line); },
                          BotSkill{}, 0);
  }
  game.stats = PageAsks("stats") != 0;
  // A closed tab gets no frame after it: the record is saved and sent to the storage at once, as
  // the desktop saves it when the game closes.
  game.platform.onHidden = [] {
    if (game.app && game.app->savedDataController) game.app->savedDataController->SaveData();
    game.writer->SyncIfWritten();
  };
  game.lastMs = emscripten_get_now();
  ShowStarted();
  return true;
}

// Every GPU resource is made from what the CPU side keeps: pictures from their files, masks and
// glyphs from memory.
bool MakeRenderer() {
  auto renderer = std::make_unique<Engine::GlesRenderer>();
  if (!renderer->Init(game.rendererSettings)) return false;
  // No threads here: the glyphs ahead are rendered a slice of each frame at a time.
  renderer->SetGlyphRasterizer(std::make_shared<Engine::SlicedGlyphRasterizer>());
  game.renderer = std::move(renderer);
  // The new renderer's glyph atlas is empty: the texts ahead are prepared again.
  game.textsAhead = TextsAhead{};
  ++game.contextsMade;
  return true;
}

// The page's panels (a phone held sideways) speak the game's language and follow the player's pick.
void PublishPageTexts() {
  const Engine::Scene& scene = *game.scene;
  if (scene.textLanguage() == game.pageLanguage) return;
  const auto* manager = scene.FindObjectOfType<Kesta::Toolkit::Localization::LocalizationManager>();
  const auto* locale = manager ? manager->CurrentLocale() : nullptr;
  if (!locale) return;
  game.pageLanguage = scene.textLanguage();
  ShowPageTexts(locale->languageCode.c_str(), Engine::WritesRightToLeft(locale->language) ? 1 : 0,
                Kesta::Toolkit::Localization::LocalizationUtils::Localize(locale, "web.turnPhone").c_str());
}

void Publish(double stepMs, double frameMs, bool drawn) {
  AppController& app = *game.app;
  const CleanableSurface* surface = app.coreGame ? app.coreGame->currentSurface.Get() : nullptr;
  const int64_t section = app.savedDataController
                          ? app.savedDataController->SavedData().inventory.GetCount(SavedDataTUType::CURRENT_SECTION_IDX)
                          : 0;
  PublishState(surface ? surface->CleanRatio() : 0.0, app.GetPlayerLevel(), static_cast<double>(section),
               static_cast<double>(app.GetCurrencies()), stepMs, frameMs, drawn ? 1 : 0, game.contextsMade);
}

// False (the page says what it waits for) while a picture the game may show is not here.
bool PicturesHere() {
  if (game.downloads.Ready(*game.app)) {
    if (game.waiting) ShowStarted();
    game.waiting = false;
    return true;
  }
  const Engine::AssetPackages::Status& awaited = game.downloads.Awaited();
  ShowWaiting(awaited.title.c_str(), awaited.arrivedShare, awaited.lastFailure.c_str());
  game.waiting = true;
  return false;
}

void StepAndDraw() {
  Engine::Scene& scene = *game.scene;
  // The music goes on while the game holds for a city's pictures.
  game.audio.NewFrame(scene);
  const double now = emscripten_get_now();
  if (!PicturesHere()) {
    game.lastMs = now;
    return;
  }
  const float delta = std::min(static_cast<float>((now - game.lastMs) / 1000), LongestFrameSeconds);
  game.lastMs = now;
  game.platform.NewFrame(scene, !game.autoplay);
  if (game.autoplay) {
    const Engine::PointerSample pointer = game.autoplay->NextPointer(delta);
    scene.input().FeedPointer(pointer.pressed, pointer.screenPosition);
  }
  scene.Step(delta);
  const double stepMs = emscripten_get_now() - now;
  PublishPageTexts();
  game.writer->SyncIfWritten();
  // The step may have made the next city needed: the last frame stays on screen until it is here.
  if (!PicturesHere()) return;
  // The game goes on without a context; nothing is drawn until one is back.
  Engine::GlesRenderer* renderer = game.renderer.get();
  if (renderer) {
    const int width = game.platform.width();
    const int height = game.platform.height();
    game.textsAhead.Update(scene, *renderer);
    renderer->NewFrame(scene);
    renderer->RenderFrame(scene, width, height);
    if (game.stats) renderer->RenderOverlay(OverlayLines::Of(scene), width, height);
  }
  Publish(stepMs, emscripten_get_now() - now, renderer != nullptr);
}

void Frame() {
  if (!game.scene) {
    // The saves arrive from the browser's storage first.
    if (!Engine::WebStorage::Ready()) return;
    if (!Start()) {
      emscripten_cancel_main_loop();
      return;
    }
  }
  StepAndDraw();
  // After the frame, so that no package takes a byte from the first one: what arrived is written
  // into place for the next, and the next package waiting its turn is asked for.
  game.packages->NewFrame();
}

}  // namespace

int main() {
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
  if (!game.platform.Init("#canvas")) return 1;
  game.rendererSettings.sortingLayers = CleaningTemplates::SortingLayers();
  game.rendererSettings.overlayPixelHeight = static_cast<float>(std::max(16, game.platform.height() / 34));
  if (!MakeRenderer()) return 1;
  // Made on the lost context, the renderer's objects are gone; dropping them there calls nothing.
  game.platform.onContextLost = [] {
    Engine::Log::Warning("The browser took the WebGL context away: nothing is drawn until it gives it back");
    game.renderer.reset();
  };
  game.platform.onContextRestored = [] {
    if (MakeRenderer()) Engine::Log::Info("The WebGL context is back: the game is drawn again");
  };
  game.audio.Init();
  game.runtime.SetVibrator(std::make_shared<Engine::WebVibrator>());
  game.runtime.SetUrlOpener(std::make_shared<Engine::WebUrlOpener>());
  game.packages = std::make_shared<Engine::WebAssetPackages>(game.runtime.assets().Root());
  game.runtime.SetAssetPackages(game.packages);
  Engine::WebStorage::Mount(game.runtime.dataFolder());
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
