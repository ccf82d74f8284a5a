// What the renderer spares the GPU: opaque sprites drawn front to back over the depth buffer, a
// sprite and its one mask in a single pass, and the fragment counts that show it.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/render/OffscreenView.h"

namespace RenderTest {

using Engine::SpriteMaskInteraction;

using Overdraw = OffscreenView;

// Parts of a count: the view's sorting layers, then the masks, then the interface.
double PartOf(const std::vector<Engine::FragmentShare>& shares, const std::string& part) {
  for (const Engine::FragmentShare& share : shares) {
    if (share.part == part) return share.perPixel;
  }
  ADD_FAILURE() << "no part " << part;
  return 0;
}

TEST_F(Overdraw, OpaqueSpritesHideWhatIsBehindThemAndTranslucentOnesStillBlend) {
  // The whole view green at the back, a red square in front of it, and two half-clear blue
  // squares: one below the red in the drawing order (hidden under it), one above (blended over it).
  AddSprite("back", SpriteOf(Solid(100, 200, Green)), {0, 0}).sortingLayerName = "Back";
  Engine::SpriteRenderer& red = AddSprite("red", SpriteOf(Solid(50, 50, Red)), {0, 0});
  red.sortingOrder = 2;
  Engine::SpriteRenderer& under = AddSprite("under", SpriteOf(Solid(50, 50, Blue)), {-0.25f, 0});
  under.color = {1, 1, 1, 0.5f};
  under.sortingOrder = 1;
  Engine::SpriteRenderer& over = AddSprite("over", SpriteOf(Solid(20, 20, Blue)), {0.3f, 1.2f});
  over.color = {1, 1, 1, 0.5f};
  over.sortingLayerName = "Front";

  const Engine::FramePixels frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(0), PixelY(0)), Red)) << "the half-clear square under the red one is hidden";
  EXPECT_TRUE(Near(frame.At(PixelX(-0.6f), PixelY(0)), {0, 128, 128, 255})) << "it blends over the green";
  EXPECT_TRUE(Near(frame.At(PixelX(0.3f), PixelY(1.2f)), {0, 128, 128, 255}));
  EXPECT_TRUE(Near(frame.At(PixelX(0.9f), PixelY(-1.9f)), Green));

  // A sprite made half clear by its colour is no longer drawn as opaque.
  red.color = {1, 1, 1, 0.5f};
  EXPECT_TRUE(Near(Draw().At(PixelX(0.4f), PixelY(0)), {128, 128, 0, 255}));
}

TEST_F(Overdraw, EachPixelIsFilledOnceUnderOpaqueSpritesAndMoreUnderClearOnes) {
  AddSprite("back", SpriteOf(Solid(100, 200, Green)), {0, 0}).sortingLayerName = "Back";
  // Half the view, in front.
  AddSprite("front", SpriteOf(Solid(100, 100, Red)), {0, 1}).sortingLayerName = "Front";
  Draw();
  std::vector<Engine::FragmentShare> shares = renderer.CountFragments(scene, Width, Height);
  EXPECT_NEAR(PartOf(shares, "Back"), 0.5, 0.01) << "what the front hides is not filled";
  EXPECT_NEAR(PartOf(shares, "Front"), 0.5, 0.01);
  EXPECT_NEAR(PartOf(shares, "masks"), 0, 1e-9);

  // A clear quarter of the view over it all adds its fragments.
  AddSprite("glass", SpriteOf(Solid(50, 100, {255, 255, 255, 100})), {-0.5f, -1}).sortingLayerName = "Front";
  Draw();
  shares = renderer.CountFragments(scene, Width, Height);
  EXPECT_NEAR(PartOf(shares, "Back"), 0.5, 0.01);
  EXPECT_NEAR(PartOf(shares, "Front"), 0.75, 0.01);
}

// A brown square over a green one, shown through a mask of 40 x 40 texels whose left half is
// cleared; a mask acts on what shares its parent.
class OneMask : public OffscreenView {
 protected:
  void SetUp() override {
    OffscreenView::SetUp();
    wall = &scene.CreateObject("wall");
    AddSprite("clean", SpriteOf(Solid(40, 40, Green)), {0, 0}, wall);
    dirt = &AddSprite("dirt", SpriteOf(Solid(40, 40, Brown)), {0, 0}, wall);
    dirt->sortingOrder = 1;
    dirt->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    mask = std::make_shared<Engine::Texture2D>(40, 40, Engine::TextureFormat::Alpha8);
    for (int y = 0; y < 40; ++y) std::memset(mask->data() + y * 40 + 20, 255, 20);
    AddMask({0, 0});
  }
  Engine::SpriteMask& AddMask(Engine::Vec3 position) {
    Engine::GameObject& object = scene.CreateObject("mask", wall);
    object.transform().localPosition = position;
    auto& added = object.AddComponent<Engine::SpriteMask>();
    added.sprite = SpriteOf(mask);
    return added;
  }
  Engine::GameObject* wall = nullptr;
  Engine::SpriteRenderer* dirt = nullptr;
  std::shared_ptr<Engine::Texture2D> mask;
};

TEST_F(OneMask, InsideAndOutsideTheMaskInOnePass) {
  Engine::FramePixels frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(-0.2f), PixelY(0)), Green));
  EXPECT_TRUE(Near(frame.At(PixelX(0.2f), PixelY(0)), Brown));
  const std::vector<Engine::FragmentShare> shares = renderer.CountFragments(scene, Width, Height);
  EXPECT_NEAR(PartOf(shares, "masks"), 0, 1e-9) << "no stencil pass";
  // Only the mask's tiles with something in them are drawn: the whole 40 x 40 here (tiles of 32).
  EXPECT_NEAR(PartOf(shares, "Default"), 2 * 1600.0 / (Width * Height), 0.01);

  dirt->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(-0.2f), PixelY(0)), Brown));
  EXPECT_TRUE(Near(frame.At(PixelX(0.2f), PixelY(0)), Green));
}

TEST_F(OneMask, TwoMasksStillGoThroughTheStencil) {
  // A second mask shows the right half's twin moved left: between them the whole square.
  AddMask({-0.4f, 0});
  const Engine::FramePixels frame = Draw();
  EXPECT_TRUE(Near(frame.At(PixelX(-0.1f), PixelY(0)), Brown));
  EXPECT_TRUE(Near(frame.At(PixelX(0.3f), PixelY(0)), Brown));
  EXPECT_GT(PartOf(renderer.CountFragments(scene, Width, Height), "masks"), 0);
}

}  // namespace RenderTest
