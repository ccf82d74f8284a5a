/*
 * Draws small scenes offscreen and checks single pixels of the result, along with the renderer's
 * own counts of uploads and particles. The tests share one pattern: sprites of plain colours are
 * placed in world units, Draw plays and captures a frame, and PixelX and PixelY turn world
 * positions into the pixels to look at. Changes to a sprite, mask or camera show only in the next
 * Draw. The same fixture also carries the checks of texture memory, PNG writing and overlay text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/HintLog.h"
#include "platform/core/Log.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/PictureFile.h"
#include "platform/core/PictureLoader.h"
#include "support/ScratchRuntime.h"
#include "tests/render/OffscreenView.h"

namespace RenderTest {

using Engine::Color32;
using Engine::SpriteMaskInteraction;

using Renderer = OffscreenView;

// The squares are one unit wide and centred at -0.3 and 0.3, so they overlap from -0.2 to 0.2 and
// the pixel at 0 shows which is on top. At 0.7 only the second one is there, and 1.5 units up
// there is neither.
TEST_F(Renderer, SortsByLayerThenOrderAndShowsTheBackground) {
  camera->backgroundColor = {0, 0, 1, 1};
  auto square = SpriteOf(Solid(50, 50, {255, 255, 255, 255}));
  Engine::SpriteRenderer& front = AddSprite("front", square, {-0.3f, 0});
  front.color = {1, 0, 0, 1};
  front.sortingLayerName = "Front";
  // The orders are set against the layers on purpose: -5 in the higher layer has to beat 7 in the
  // lower one.
  front.sortingOrder = -5;
  Engine::SpriteRenderer& back = AddSprite("back", square, {0.3f, 0});
  back.color = {0, 1, 0, 1};
  back.sortingOrder = 7;

  const Engine::FramePixels frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(0), PixelY(0)), Red)) << "a higher layer wins over a higher order";
  EXPECT_TRUE(Near(frame.At(PixelX(0.7f), PixelY(0)), Green));
  EXPECT_TRUE(Near(frame.At(PixelX(0), PixelY(1.5f)), Blue));

  // With the layers equal, the orders decide, and 7 now beats -5 at the same pixel.
  back.sortingLayerName = "Front";
  EXPECT_TRUE(Near(Draw().At(PixelX(0), PixelY(0)), Green)) << "same layer: the higher order is on top";
}

TEST_F(Renderer, MirrorsAboutThePivotAndCullsByLayer) {
  // Left half red, right half green.
  auto texture = Solid(40, 20, Red);
  // Repaints columns 20 to 39 of each row, four bytes a pixel. The rows are alike, so it does not
  // matter whether the first is the top or the bottom.
  for (int y = 0; y < 20; ++y) {
    for (int x = 20; x < 40; ++x) std::memcpy(texture->data() + (y * 40 + x) * 4, &Green, 4);
  }
  Engine::SpriteRenderer& sprite = AddSprite("flag", SpriteOf(texture), {0, 0});
  Engine::FramePixels frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(-0.2f), PixelY(0)), Red));
  EXPECT_TRUE(Near(frame.At(PixelX(0.2f), PixelY(0)), Green));

  // The pivot is in the middle, so mirroring swaps the halves and leaves the sprite where it was.
  sprite.flipX = true;
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(-0.2f), PixelY(0)), Green));
  EXPECT_TRUE(Near(frame.At(PixelX(0.2f), PixelY(0)), Red));

  sprite.gameObject().layer = 5;
  // Clears bit 5 of the mask and keeps the others, so the camera skips only the sprite's new layer
  // and the background is left.
  camera->cullingMask = ~(1u << 5);
  EXPECT_TRUE(Near(Draw().At(PixelX(0.2f), PixelY(0)), Black));
}

// A wall: a clean picture, dirt drawn inside a mask made from a run-time alpha texture.
struct Surface {
  // The scene owns the object. The mask is shared with the sprite that shows it, so a test can
  // write to it after the wall is built.
  Engine::GameObject* root = nullptr;
  std::shared_ptr<Engine::Texture2D> mask;
};

class MaskedSurfaces : public OffscreenView {
 protected:
  // 40 x 40 pixels (0.8 units) centred at x.
  Surface AddSurface(const char* name, float x, int maskSize = 40) {
    Surface surface;
    surface.root = &scene.CreateObject(name);
    surface.root->transform().localPosition = {x, 0, 0};
    AddSprite("clean", SpriteOf(Solid(40, 40, Green)), {0, 0}, surface.root).sortingOrder = 0;
    Engine::SpriteRenderer& dirt = AddSprite("dirt", SpriteOf(Solid(40, 40, Brown)), {0, 0}, surface.root);
    dirt.sortingOrder = 1;
    dirt.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    surface.mask = std::make_shared<Engine::Texture2D>(maskSize, maskSize, Engine::TextureFormat::Alpha8);
    // A mask filled with 255 shows the dirt everywhere; tests then clean parts of it.
    std::memset(surface.mask->data(), 255, surface.mask->ByteSize());
    // The mask hangs under the same root as the dirt, which ties the two together and keeps one
    // wall's mask from acting on another's.
    Engine::GameObject& maskObject = scene.CreateObject("mask", surface.root);
    maskObject.AddComponent<Engine::SpriteMask>().sprite = SpriteOf(surface.mask);
    return surface;
  }
  // Zeroes the rectangle row by row, one byte a pixel: in a mask 40 wide, {10, 10, 5, 5} starts at
  // byte 410. The rectangle has to lie inside the mask, as it is not clipped. MarkChanged tells
  // the renderer what to upload; without it the GPU would keep the old pixels.
  static void Clean(Engine::Texture2D& mask, Engine::RectInt rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      std::memset(mask.data() + y * mask.width() + rect.x, 0, static_cast<size_t>(rect.width));
    }
    mask.MarkChanged(rect);
  }
};

TEST_F(MaskedSurfaces, DirtShowsOnlyInsideItsOwnSurfaceMask) {
  // The left wall's mask is wide enough to reach over the right wall: it must not bring back its dirt.
  const Surface left = AddSurface("left", -0.5f, 100);
  // The right wall spans 0.1 to 0.9. The left mask is 100 pixels or 2 units wide around -0.5, so
  // it reaches to 0.5 and covers the half that is cleaned next, where the pixel at 0.3 is taken.
  const Surface right = AddSurface("right", 0.5f);
  Clean(*right.mask, {0, 0, 20, 40});

  const Engine::FramePixels frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(-0.5f), PixelY(0)), Brown));
  EXPECT_TRUE(Near(frame.At(PixelX(0.3f), PixelY(0)), Green)) << "cleaned half of the right wall";
  EXPECT_TRUE(Near(frame.At(PixelX(0.7f), PixelY(0)), Brown));
}

TEST_F(MaskedSurfaces, UploadsOnlyTheChangedRectanglesOncePerFrame) {
  const Surface surface = AddSurface("wall", 0, 40);
  // This first frame sends the whole mask, so that the counts of the next one hold the two stamps
  // alone.
  Draw();
  Clean(*surface.mask, {10, 10, 5, 5});
  Clean(*surface.mask, {12, 20, 4, 2});
  Engine::FramePixels frame = Draw();
  // 25 and 8 bytes make 33. One rectangle around both stamps would be 6 by 12 pixels, 72 bytes, so
  // the count shows that they are not joined.
  EXPECT_EQ(renderer.stats().uploadedBytes, 5u * 5u + 4u * 2u) << "each stamp apart, one byte a pixel";
  EXPECT_EQ(renderer.stats().uploads, 2);
  // Mask pixel (12, 12) sits 8 pixels left and below the centre; 50 screen pixels a unit, 50 mask pixels a unit.
  EXPECT_TRUE(Near(frame.At(PixelX(-0.15f), PixelY(-0.15f)), Green));
  EXPECT_TRUE(Near(frame.At(PixelX(0.2f), PixelY(0.2f)), Brown));

  Draw();
  // The counts belong to the last frame only and start again from zero with each one.
  EXPECT_EQ(renderer.stats().uploadedBytes, 0u) << "nothing changed";

  surface.root->SetActive(false);
  EXPECT_TRUE(Near(Draw().At(PixelX(0), PixelY(0)), Black));
}

// A picture no longer drawn gives its GPU copy back and is read from its file when shown again;
// a texture written at run time (a clean mask) has no file and keeps its copy. A hint that came
// while the copy was there is given again when it goes, so the picture is read ahead of its draw.
TEST_F(Renderer, PicturesNotDrawnForAWhileGiveBackTheirGpuCopy) {
  auto log = std::make_shared<HintLog>();
  // The logging loader is put in before the picture is made and hinted, so the hints given in this
  // test land in the log.
  scene.runtime().SetPictureLoader(log);
  int reads = 0;
  auto picture = std::make_shared<Engine::Texture2D>(
      10, 10, Engine::TextureFormat::RGBA32, "wall",
      [&reads] {
        // Counts how often the pixels are asked for, which tells a picture kept on the GPU from
        // one that was read again.
        ++reads;
        std::vector<uint8_t> pixels(400, 0);
        for (size_t i = 1; i < pixels.size(); i += 4) pixels[i] = pixels[i + 2] = 255;  // green, opaque
        return pixels;
      },
      scene.runtime().pictureLoading());
  // Built from pixels alone with no function to read them back, so dropping its GPU copy would
  // lose it.
  auto written = Solid(10, 10, Red);
  Engine::SpriteRenderer& wall = AddSprite("wall", SpriteOf(picture), {0, 0});
  Engine::SpriteRenderer& mask = AddSprite("mask", SpriteOf(written), {0.6f, 0});
  Draw();
  EXPECT_TRUE(picture->Released()) << "drawn once, its pixels live on the GPU only";
  scene.runtime().pictureLoader().PrefetchSprites({wall.sprite.get()});
  EXPECT_TRUE(log->hinted.empty()) << "on the GPU: nothing to read yet";
  wall.gameObject().SetActive(false);
  mask.gameObject().SetActive(false);
  // Runs one frame more than the cache keeps an unused copy, because the bounds are 0 and
  // DefaultKeepFrames, both included.
  for (uint64_t frame = 0; frame <= Engine::TextureCache::DefaultKeepFrames; ++frame) Draw();
  // Find gives 0 for a texture without a GPU copy, which is how the picture and the written
  // texture are told apart here.
  EXPECT_EQ(renderer.textures().Find(*picture), 0u);
  EXPECT_FALSE(picture->Released()) << "hints may read it again";
  EXPECT_EQ(log->hinted, std::vector<const Engine::Texture2D*>{picture.get()});
  EXPECT_NE(renderer.textures().Find(*written), 0u);

  wall.gameObject().SetActive(true);
  EXPECT_TRUE(Near(Draw().At(PixelX(0), PixelY(0)), Green));
  // One read for the first draw and one for showing the picture again. The hint in between was
  // only logged, so it added none.
  EXPECT_EQ(reads, 2);
}

TEST_F(Renderer, DrawsParticlesWhereTheyFly) {
  Engine::GameObject& emitter = scene.CreateObject("spray");
  emitter.transform().localPosition = {0, -1, 0};
  auto& particles = emitter.AddComponent<Engine::ParticleSystem>();
  particles.startColor = {1, 1, 0, 1};
  particles.startSize = 0.5f;
  // With no speed, no gravity and a shape of no size, the three particles stay on the emitter, and
  // the pixel at its position is sure to show them.
  particles.startSpeed = 0;
  particles.gravity = 0;
  particles.startLifetime = 0.5f;
  particles.shapeScale = {0, 0, 0};
  particles.Emit(3);

  Engine::FramePixels frame = Draw();
  EXPECT_EQ(renderer.stats().particles, 3u);
  const Color32 center = frame.At(PixelX(0), PixelY(-1));
  EXPECT_GT(center.r, 200);
  EXPECT_GT(center.g, 200);
  EXPECT_LT(center.b, 40);

  // A step of 0.6 seconds outlasts the lifetime of 0.5, so the particles are gone before this
  // frame is drawn.
  Draw(0.6f);
  EXPECT_EQ(renderer.stats().particles, 0u) << "older than their lifetime";
}

// Sends a frame through the PNG file and back. The size proves that the whole frame was written
// and the middle pixel that its colours kept their places.
TEST_F(Renderer, WritesTheFrameAsPng) {
  AddSprite("square", SpriteOf(Solid(10, 10, Red)), {0, 0});
  ScratchRuntime folder;
  const std::string path = folder.File("frame.png");
  ASSERT_TRUE(Draw().WritePng(path));
  const auto picture = Engine::PictureFile::Load(folder.runtime, path, "frame");
  ASSERT_EQ(picture->width(), Width);
  ASSERT_EQ(picture->height(), Height);
  // Pictures load bottom-up: the middle row is the same either way.
  const uint8_t* middle = picture->data() + ((Height / 2) * Width + Width / 2) * 4;
  // The red square is 10 pixels wide around the centre, so a shift of one row or column still
  // lands on red.
  EXPECT_EQ(middle[0], 255);
  EXPECT_EQ(middle[1], 0);
}

}  // namespace RenderTest

namespace RenderTest {

TEST_F(Renderer, WritesOverlayTextAtTheTopLeft) {
  Draw();
  // The overlay goes on top of the frame already drawn, so the pixels are read again afterwards;
  // the picture returned by Draw was taken before the text.
  renderer.RenderOverlay({"Level 3", "Wall 2 / 5"}, Width, Height);
  const Engine::FramePixels frame = Engine::FramePixels::Read(Width, Height);
  // Counts bright pixels in a box whose right and lower edges are left out. The scene holds no
  // sprites, so a bright pixel can only come from the text.
  auto brightIn = [&](int x0, int y0, int x1, int y1) {
    int bright = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) bright += frame.At(x, y).r > 200 ? 1 : 0;
    }
    return bright;
  };
  EXPECT_GT(brightIn(0, 0, Width / 2, Height / 4), 20) << "white letters";
  // The lower half, at its full width, has to stay free of letters, which would catch text drawn
  // upside down or from the wrong corner.
  EXPECT_EQ(brightIn(0, Height / 2, Width, Height), 0) << "nothing below the text";
}

}  // namespace RenderTest
