/*
 * Gives a test its own scene, GL context and renderer, and turns each drawn frame into pixels that
 * can be compared with expected colours. A test fills the scene through the sprite helpers, calls
 * Draw, then looks up world points through PixelX and PixelY. Those two and SpriteOf rest on the
 * same 50 pixels per unit as the window size and the camera, so a change to one of these has to be
 * carried through to the others. The context must exist before the renderer starts and must
 * outlast it.
 */
#pragma once
// An offscreen GL context and renderer for drawing small test scenes and reading the pixels back.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/gles2/FrameCapture.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"

namespace RenderTest {

// 100 x 200 pixels showing 2 x 4 world units around the origin: 50 pixels per unit.
class OffscreenView : public ::testing::Test {
 protected:
  static constexpr int Width = 100;
  static constexpr int Height = 200;

  void SetUp() override {
    ASSERT_TRUE(platform.Init({true, Width, Height, "test"}));
    Engine::RendererSettings settings;
    settings.sortingLayers = {"Back", "Default", "Front"};
    ASSERT_TRUE(renderer.Init(settings));
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = Engine::Camera::MainCameraTag;
    cameraObject.transform().localPosition = {0, 0, -10};
    camera = &cameraObject.AddComponent<Engine::Camera>();
    // Half the visible height: 2 units up and 2 down fill 200 pixels, which gives the 50 pixels
    // per unit that PixelX and PixelY count on.
    camera->orthographicSize = 2;
    camera->backgroundColor = {0, 0, 0, 1};
  }
  void TearDown() override {
    // Asked while the context is still alive. GL keeps an error until it is read, so this one
    // check covers the whole test.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the renderer misused the GPU";
    // The renderer goes first, since its GL objects belong to the context that the platform
    // closes.
    renderer.Shutdown();
    platform.Shutdown();
  }

  // One frame: input, scene step, drawing, read back.
  Engine::FramePixels Draw(float deltaSeconds = 1.0f / 60.0f) {
    // Input comes before the step so that components see this frame's state, and the pixels are
    // read last, once the scene has been drawn.
    platform.NewFrame(scene);
    scene.Step(deltaSeconds);
    renderer.NewFrame(scene);
    renderer.RenderScene(scene, platform.width(), platform.height());
    return Engine::FramePixels::Read(platform.width(), platform.height());
  }

  // Screen pixel (from the top-left) of a world point.
  static int PixelX(float worldX) { return static_cast<int>((worldX + 1) * 50); }
  // World y grows upwards and pixel rows grow downwards, hence the subtraction: y = 1.5 gives row
  // 25, y = 0 row 100, y = -1 row 150.
  static int PixelY(float worldY) { return static_cast<int>((2 - worldY) * 50); }

  static std::shared_ptr<Engine::Texture2D> Solid(int width, int height, Engine::Color32 color) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32);
    // RGBA32 takes four bytes a pixel, so i moves from one pixel's red byte to the next.
    for (size_t i = 0; i < texture->ByteSize(); i += 4) {
      texture->data()[i] = color.r;
      texture->data()[i + 1] = color.g;
      texture->data()[i + 2] = color.b;
      texture->data()[i + 3] = color.a;
    }
    return texture;
  }
  // A sprite of the whole texture, centred, 50 pixels per unit.
  static std::shared_ptr<Engine::Sprite> SpriteOf(std::shared_ptr<Engine::Texture2D> texture) {
    // Both sizes are read before the texture is moved into Create; afterwards the pointer is
    // empty.
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return Engine::Sprite::Create(std::move(texture), {0, 0, w, h}, {0.5f, 0.5f}, 50);
  }
  Engine::SpriteRenderer& AddSprite(const char* name, std::shared_ptr<Engine::Sprite> sprite, Engine::Vec3 position,
                                    Engine::GameObject* parent = nullptr) {
    Engine::GameObject& object = scene.CreateObject(name, parent);
    object.transform().localPosition = position;
    auto& drawn = object.AddComponent<Engine::SpriteRenderer>();
    drawn.sprite = std::move(sprite);
    return drawn;
  }

  Engine::Scene scene;
  Engine::SdlPlatform platform;
  Engine::GlesRenderer renderer;
  Engine::Camera* camera = nullptr;
};

// Compares red, green and blue only; alpha is ignored. With the default tolerance 247 still passes
// for 255, and 246 does not.
inline bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 8) {
  auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

constexpr Engine::Color32 Red{255, 0, 0, 255};
constexpr Engine::Color32 Green{0, 255, 0, 255};
constexpr Engine::Color32 Blue{0, 0, 255, 255};
constexpr Engine::Color32 Brown{120, 80, 40, 255};
constexpr Engine::Color32 Black{0, 0, 0, 255};

}  // namespace RenderTest
