// The game's own scene drawn offscreen: pixel statistics of the current wall, fresh and after the
// autoplay has cleaned its lower half.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/GameView.h"
#include "game/flow/CoreController.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// A share of a wall's screen rectangle: x and y from 0 to 1, from the wall's bottom-left.
struct Region {
  float x0, y0, x1, y1;
};

class GameScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    ASSERT_TRUE(view.Open(data.runtime, true, 270, 480));
    scene.input().SetScreenSize({270, 480});
    bot.emplace(scene, GameScene::Assemble(scene), nullptr);
    Play(3, false);
    core = scene.FindObjectOfType<CoreController>();
    ASSERT_NE(core, nullptr);
    ASSERT_NE(core->currentSurface.Get(), nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the renderer misused the GPU";
    view.Close();
  }

  void Play(int frames, bool autoplay) {
    for (int i = 0; i < frames; ++i) {
      std::optional<Engine::PointerSample> pointer;
      if (autoplay) pointer = bot->NextPointer(FrameSeconds);
      view.Frame(scene, FrameSeconds, pointer);
    }
  }

  // The share of the region's pixels that differ clearly between this frame and the same frame
  // with the wall's dirt hidden, that is the clean picture.
  double DirtyShare(const Region& region) {
    CleanableSurface& wall = *core->currentSurface;
    // Frames without time: nothing moves between the two pictures.
    const Engine::PointerSample still{scene.input().GetPointer(), scene.input().PointerPosition()};
    view.Frame(scene, 0, still);
    const Engine::FramePixels shown = view.Capture();
    Engine::GameObject& dirt = wall.dirtSprite->gameObject();
    dirt.SetActive(false);
    view.Frame(scene, 0, still);
    const Engine::FramePixels clean = view.Capture();
    dirt.SetActive(true);

    const Engine::Camera& camera = *Engine::Camera::Main(scene);
    const Engine::Vec2 low = wall.PixelToWorldPos(0, 0);
    const Engine::Vec2 high = wall.PixelToWorldPos(wall.Width(), wall.Height());
    auto screen = [&](float u, float v) {
      return camera.WorldToScreenPoint({low.x + (high.x - low.x) * u, low.y + (high.y - low.y) * v, 0});
    };
    const Engine::Vec3 a = screen(region.x0, region.y0);
    const Engine::Vec3 b = screen(region.x1, region.y1);
    const int left = std::clamp(static_cast<int>(a.x), 0, shown.width - 1);
    const int right = std::clamp(static_cast<int>(b.x), 0, shown.width - 1);
    // Captures count rows from the top.
    const int top = std::clamp(shown.height - 1 - static_cast<int>(b.y), 0, shown.height - 1);
    const int bottom = std::clamp(shown.height - 1 - static_cast<int>(a.y), 0, shown.height - 1);
    long long counted = 0;
    long long differing = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const Engine::Color32 p = shown.At(x, y);
        const Engine::Color32 q = clean.At(x, y);
        const int difference = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        ++counted;
        if (difference > 60) ++differing;
      }
    }
    return counted > 0 ? static_cast<double>(differing) / static_cast<double>(counted) : 0;
  }

  // Its own data folder: the picture tests run side by side.
  ScratchRuntime data;
  GameView view;
  Engine::Scene scene{data.runtime};
  std::optional<AutoplayBot> bot;
  CoreController* core = nullptr;
};

const Region WholeWall{0.05f, 0.05f, 0.95f, 0.95f};
const Region LowerThird{0.05f, 0.03f, 0.95f, 0.33f};

TEST_F(GameScreenshot, AFreshWallShowsDirtOverMostOfIt) {
  EXPECT_GT(DirtyShare(WholeWall), 0.6);
  EXPECT_GT(DirtyShare(LowerThird), 0.6);
}

TEST_F(GameScreenshot, TheAutoplayLeavesTheCleanPictureWhereItWashed) {
  int frames = 0;
  while (core->currentSurface->CleanRatio() < 0.5f && frames < 2000) {
    Play(1, true);
    ++frames;
  }
  ASSERT_GE(core->currentSurface->CleanRatio(), 0.5f) << "after " << frames << " frames";
  ASSERT_FALSE(core->currentSurface->Cleaned);
  EXPECT_LT(DirtyShare(LowerThird), 0.1);
  EXPECT_GT(DirtyShare(Region{0.05f, 0.8f, 0.95f, 0.95f}), 0.5) << "the top is still dirty";
}

}  // namespace
