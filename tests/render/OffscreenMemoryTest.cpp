// Offscreen nothing waits for the GPU: unless each frame is finished, the driver queues frames and
// their memory without end.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameScene.h"
#include "app/GameView.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro and Clang through __has_feature; a compiler with
// neither counts as running without it.
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
constexpr bool addressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool addressSanitizer = false;
#endif

// Linux lists the total and then the resident size in pages, so the first number is read only to
// reach the second. At 4096 bytes a page, 25600 pages are 100 MB.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  double resident = 0;
  statm >> pages >> resident;
  return resident * 4096 / (1024 * 1024);
}

}  // namespace

TEST(OffscreenMemory, StaysFlatOverAnIdleRun) {
  if (addressSanitizer) GTEST_SKIP() << "AddressSanitizer keeps freed memory aside: the resident size shows nothing";
  ScratchRuntime folder;
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
  GameView view;
  ASSERT_TRUE(view.Open(folder.runtime, true));
  Engine::Scene scene{folder.runtime};
  scene.input().SetScreenSize({static_cast<float>(view.width()), static_cast<float>(view.height())});
  GameScene::Assemble(scene);
  auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      view.Frame(scene, 1.0f / 60.0f);
      view.Present();
    }
  };
  // The first frames load pictures and fill caches, which is growth that ends, so the baseline is
  // taken after them.
  play(40);
  const double settled = ResidentMegabytes();
  play(160);
  // Over 160 frames, a leak of 0.1 MB a frame would add 16 MB and fail, while small one-time
  // allocations stay under the limit.
  EXPECT_LT(ResidentMegabytes() - settled, 12.0) << "settled at " << settled << " MB";
  view.Close();
}
