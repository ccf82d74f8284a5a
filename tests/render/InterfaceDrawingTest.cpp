// A canvas drawn offscreen over a plain scene: a nine-sliced popup, outlined text, a tinted button
// with its label, a half-filled gauge and a radial fill, checked pixel by pixel.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>

#include "platform/backends/gles2/FrameCapture.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "platform/core/ui/UiText.h"

namespace {

// A quarter of the reference resolution: one screen pixel is four canvas units.
constexpr int Width = 270;
// At four units a pixel, canvas points run from -540 to 540 across and from -960 to 960 upwards.
constexpr int Height = 480;

class InterfaceDrawing : public ::testing::Test {
 protected:
  // The platform comes before the renderer, which needs the GL context it creates; TearDown goes
  // the other way round.
  void SetUp() override {
    scene.runtime().assets().SetRoot(std::string(SPOTLESS_SOURCE_DIR) + "/assets");
    ASSERT_TRUE(platform.Init({true, Width, Height, "test"}));
    ASSERT_TRUE(renderer.Init({}));
    scene.input().SetScreenSize({Width, Height});
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = Engine::Camera::MainCameraTag;
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // Shows as (51, 77, 128) in 8-bit channels, the colour the tests below expect wherever nothing
    // is drawn.
    camera.backgroundColor = {0.2f, 0.3f, 0.5f, 1};
    Engine::GameObject& canvasObject = scene.CreateObject("canvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvas = &canvasObject.AddComponent<Engine::Canvas>();
  }
  void TearDown() override {
    // Read before the shutdowns, because glGetError needs a live context.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the renderer misused the GPU";
    renderer.Shutdown();
    platform.Shutdown();
  }

  // Positions are offsets from the parent's centre with y upwards, and without a parent the
  // element hangs from the canvas. A child at (0, 380) of a popup at (0, 100) is therefore centred
  // at canvas height 480.
  Engine::RectTransform& Element(const char* name, Engine::Vec2 position, Engine::Vec2 size,
                                 Engine::GameObject* parent = nullptr) {
    Engine::GameObject& object = scene.CreateObject(name, parent ? parent : &canvas->gameObject());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }
  Engine::Image& Picture(const char* name, const char* picture, Engine::Vec2 position, Engine::Vec2 size,
                         Engine::GameObject* parent = nullptr) {
    auto& image = Element(name, position, size, parent).gameObject().AddComponent<Engine::Image>();
    image.sprite = scene.runtime().assets().LoadSprite(picture);
    return image;
  }
  template <class T>
  T& Text(const char* name, const char* text, Engine::Vec2 position, Engine::Vec2 size,
          Engine::GameObject* parent = nullptr) {
    auto& shown = Element(name, position, size, parent).gameObject().template AddComponent<T>();
    shown.text = text;
    return shown;
  }

  // Runs one whole frame and reads it back. The scene is stepped before rendering so that changes
  // made by the test are in the picture; each call also moves time on by a sixtieth of a second.
  Engine::FramePixels Draw() {
    platform.NewFrame(scene);
    scene.Step(1.0f / 60.0f);
    renderer.NewFrame(scene);
    renderer.RenderFrame(scene, Width, Height);
    return Engine::FramePixels::Read(Width, Height);
  }
  // Pixel of a canvas point given from the screen centre in canvas units.
  static Engine::Color32 At(const Engine::FramePixels& frame, float x, float y) {
    // Frame rows count downwards, so y is subtracted: (-200, 100) is pixel (135 - 50, 240 - 25) =
    // (85, 215).
    return frame.At(static_cast<int>(Width / 2 + x / 4), static_cast<int>(Height / 2 - y / 4));
  }

  Engine::Scene scene;
  Engine::SdlPlatform platform;
  Engine::GlesRenderer renderer;
  Engine::Canvas* canvas = nullptr;
};

// Compares each colour channel by itself and ignores alpha.
bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 24) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(InterfaceDrawing, PanelTextButtonGaugeAndRadialFillInFewDrawCalls) {
  // Covers x from -450 to 450 and y from -400 to 600 on the canvas; the sample points below follow
  // from this.
  Engine::Image& popup = Picture("popup", "ui_popup", {0, 100}, {900, 1000});
  popup.type = Engine::Image::Type::Sliced;
  auto& title = Text<Engine::RichText>("title", "Fête à Paris!", {0, 380}, {800, 160}, &popup.gameObject());
  title.font = "display";
  title.fontSize = 110;
  title.color = {1, 0.85f, 0.2f, 1};
  title.outlineWidth = 0.12f;
  title.outlineColor = {0.25f, 0.1f, 0, 1};
  title.shadowColor = {0, 0, 0, 0.45f};
  title.shadowOffset = {8, -12};
  Engine::Image& button = Picture("buy", "ui_button", {0, -250}, {600, 200}, &popup.gameObject());
  button.type = Engine::Image::Type::Sliced;
  button.color = {0.3f, 0.8f, 0.3f, 1};
  button.gameObject().AddComponent<Engine::Button>().targetGraphic = &button;
  auto& label = Text<Engine::UiText>("label", "Acheter", {0, 0}, {560, 160}, &button.gameObject());
  label.fontSize = 80;
  label.bold = true;
  Engine::Image& frame = Picture("gauge", "ui_gauge_frame", {0, 0}, {700, 90}, &popup.gameObject());
  frame.type = Engine::Image::Type::Sliced;
  Engine::Image& fill = Picture("fill", "ui_gauge_fill", {0, 0}, {680, 70}, &frame.gameObject());
  fill.type = Engine::Image::Type::Filled;
  // The fill spans -340 to 340, so half of it ends at x = 0, between the two gauge samples at -200
  // and 200.
  fill.fillAmount = 0.5f;
  fill.color = {1, 0.5f, 0, 1};
  Engine::Image& clock = Picture("clock", "ui_disc", {0, -700}, {300, 300});
  clock.type = Engine::Image::Type::Filled;
  clock.fillMethod = Engine::Image::FillMethod::Radial360;
  clock.fillOrigin = Engine::Image::FillOrigin::Top;
  // A quarter turn clockwise from the top is the upper right quadrant around (0, -700). The
  // samples lie 60 units off that centre, in the upper right, upper left and lower right.
  clock.fillAmount = 0.25f;
  clock.color = {1, 0.2f, 0.2f, 1};

  // Has to exist before Draw() to catch warnings from the frame.
  Engine::LogCapture log;
  const Engine::FramePixels shot = Draw();
  const char* out = std::getenv("SPOTLESS_SCREENSHOT_DIR");
  if (out) shot.WritePng(std::string(out) + "/interface.png");
  // The streamed message is evaluated only when the check fails, so index 0 is not read from an
  // empty list.
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty()) << log.Messages(Engine::LogLevel::Warning)[0];

  const Engine::Color32 background{51, 77, 128, 255};
  EXPECT_TRUE(Near(At(shot, 0, 800), background)) << "above the popup";
  EXPECT_TRUE(Near(At(shot, -300, 250), {255, 248, 236, 255}, 30)) << "the popup's paper, stretched";
  // 10 units inside the popup's left edge at -450, which is about two pixels.
  const Engine::Color32 rim = At(shot, -440, 100);
  EXPECT_LT(rim.r, 200) << "its rim stays a thin border on a stretched side";
  // The tint 0.3, 0.8, 0.3 gives about 76, 204, 76. The point is near the button's left end, away
  // from the middle where the label is centred.
  EXPECT_TRUE(Near(At(shot, -250, -190), {76, 204, 76, 255}, 40)) << "the button takes its tint";
  EXPECT_TRUE(Near(At(shot, -200, 100), {255, 128, 0, 255}, 50)) << "the left half of the gauge is filled";
  EXPECT_FALSE(Near(At(shot, 200, 100), {255, 128, 0, 255}, 80)) << "the right half is not";
  EXPECT_TRUE(Near(At(shot, 60, -640), {255, 51, 51, 255}, 40)) << "the quarter clockwise from the top";
  EXPECT_TRUE(Near(At(shot, -60, -640), background)) << "the other three quarters stay clear";
  EXPECT_TRUE(Near(At(shot, 60, -760), background));

  // Letters: bright fill and dark outline pixels inside the title's box, white ones on the button.
  int gold = 0, outline = 0, white = 0;
  // The title box is centred at canvas (0, 480) and measures 800 by 160, which is columns 35 to
  // 235 and rows 100 to 140 in pixels. The button fills rows 252 to 302, so the white count
  // further down stays within it.
  for (int x = 40; x < 230; ++x) {
    for (int y = 100; y < 140; ++y) {
      const Engine::Color32 pixel = shot.At(x, y);
      if (Near(pixel, {255, 217, 51, 255}, 40)) ++gold;
      // The outline colour is about (64, 26, 0), and the limits leave room for blended edges. The
      // background, with a green of 77, is not counted.
      if (pixel.r < 110 && pixel.g < 60) ++outline;
    }
    for (int y = 265; y < 290; ++y) white += Near(shot.At(x, y), {255, 255, 255, 255}, 20) ? 1 : 0;
  }
  EXPECT_GT(gold, 150);
  EXPECT_GT(outline, 150);
  EXPECT_GT(white, 100);
  EXPECT_EQ(renderer.stats().interfaceDrawCalls, 3) << "the opaque middles first, then all pictures, then all texts";
}

TEST_F(InterfaceDrawing, CanvasGroupAlphaFadesABranchAndATooLongTextIsNamedOnce) {
  Engine::Image& panel = Picture("panel", "ui_panel", {0, 0}, {800, 800});
  panel.type = Engine::Image::Type::Sliced;
  panel.color = {1, 0, 0, 1};
  auto& group = panel.gameObject().AddComponent<Engine::CanvasGroup>();
  auto& text = Text<Engine::UiText>("long", "A text much too long for its little box", {0, 0}, {200, 40},
                                    &panel.gameObject());
  // The size may shrink to 30 but no further, and at that size the text still does not fit its 200
  // by 40 box, which is what brings the warning.
  text.autoSize = true;
  text.minSize = 30;
  Engine::LogCapture log;
  // This point is on the panel but outside the text box, which reaches only 100 units sideways and
  // 20 up or down.
  const Engine::Color32 opaque = At(Draw(), -300, 300);
  group.alpha = 0.5f;
  const Engine::Color32 faded = At(Draw(), -300, 300);
  EXPECT_TRUE(Near(opaque, {255, 0, 0, 255}));
  // Halfway between red and the background: (255 + 51) / 2 = 153, 77 / 2 = 38 and 128 / 2 = 64.
  EXPECT_TRUE(Near(faded, {153, 38, 64, 255}, 12)) << "half red over the background";
  // A third frame with the same text, so that a warning repeated per frame would show in the
  // count.
  Draw();
  // Asserted because the next check reads the first message.
  ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u) << "once, not every frame";
  EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("'A text much too long for its little box'"),
            std::string::npos);
}

// The shade is folded into the scene and the elements behind it, the opaque panel drawn first
// through the depth buffer: every pixel must come out as if each layer were blended in turn.
TEST_F(InterfaceDrawing, AShadedSceneAndAnOpaquePanelLookAsIfBlendedInTurn) {
  auto texture = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32);
  std::fill(texture->data(), texture->data() + texture->ByteSize(), uint8_t{255});
  Engine::GameObject& wall = scene.CreateObject("wall");
  auto& sprite = wall.AddComponent<Engine::SpriteRenderer>();
  sprite.sprite = Engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 1);
  sprite.color = {1, 0, 0, 1};
  // Images without a sprite come out as plain rectangles of their colour, so no texture detail
  // disturbs the narrow tolerance of the checks.
  auto flat = [&](const char* name, Engine::Vec2 position, Engine::Vec2 size) -> Engine::Image& {
    return Element(name, position, size).gameObject().AddComponent<Engine::Image>();
  };
  // Creation order is drawing order here: the badge comes before the shade and is darkened, while
  // the panel and the dot come after it and are not.
  flat("badge", {-300, 700}, {200, 200}).color = {0, 1, 0, 1};
  Engine::Image& shade = flat("shade", {0, 0}, {0, 0});
  // Makes the shade cover the whole canvas; the zero size given above is not its final extent.
  shade.rectTransform()->Stretch();
  shade.color = {0.2f, 0.4f, 0.6f, 0.5f};
  Engine::Image& panel = Picture("panel", "ui_panel", {0, -300}, {800, 800});
  panel.type = Engine::Image::Type::Sliced;
  panel.color = {1, 1, 0, 1};
  flat("dot", {0, -300}, {100, 100}).color = {0, 0, 1, 0.5f};

  // The tolerance of 2 allows for rounding only. Shading the background twice, for instance, would
  // turn its green from 89 to 96 and its blue from 140 to 147.
  const Engine::FramePixels shot = Draw();
  // Each colour x under the shade shows as x / 2 + (0.1, 0.2, 0.3).
  EXPECT_TRUE(Near(At(shot, 400, 800), {51, 89, 140, 255}, 2)) << "the background";
  // Red under the shade: 0.5 + 0.1, 0.2 and 0.3 give 153, 51 and 77.
  EXPECT_TRUE(Near(At(shot, 0, 300), {153, 51, 77, 255}, 2)) << "the wall sprite";
  EXPECT_TRUE(Near(At(shot, -300, 700), {26, 179, 77, 255}, 2)) << "the badge behind the shade";
  // Inside the panel, which reaches 400 units sideways, and clear of the dot, which reaches 50.
  EXPECT_TRUE(Near(At(shot, 200, -300), {255, 255, 0, 255}, 2)) << "the panel in front, unshaded";
  // Half blue over yellow is 0.5 in every channel, or 128.
  EXPECT_TRUE(Near(At(shot, 0, -300), {128, 128, 128, 255}, 2)) << "the dot blended over the panel";
  EXPECT_EQ(renderer.stats().interfaceDrawCalls, 2) << "the opaque parts, then the rest; no pass for the shade";
}

}  // namespace
