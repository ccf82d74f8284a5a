/*
 * Sets up small canvases in a headless scene and checks the geometry CanvasMesh makes of them:
 * vertex positions, indices, runs, tints and opaque parts. A test adds images and texts under one
 * canvas, changes their fields, calls Build and reads the result from its return value or from
 * mesh.mesh(). A changed field shows up after the next Build, so the order of setting, building
 * and reading matters. Elements added later lie in front of earlier ones, which the grouping,
 * shade and depth tests rely on. The last test leaves the canvas out and looks at how SpriteAtlas
 * packs pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "platform/core/ui/UiText.h"
#include "platform/render/ui/CanvasMesh.h"

namespace {

// A 1080 x 1920 screen: canvas units are pixels, the origin of placements is the screen centre.
class CanvasMeshFixture : public ::testing::Test {
 protected:
  CanvasMeshFixture() {
    scene.input().SetScreenSize({1080, 1920});
    Engine::GameObject& root = scene.CreateObject("canvas");
    root.AddComponent<Engine::RectTransform>();
    canvas = &root.AddComponent<Engine::Canvas>();
    // The family gets one regular file and an empty list of bold ones.
    fonts.Load(std::vector<Engine::FontFamilyFiles>{{"body", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, {}}});
  }
  // Adds an image as the canvas's newest child, so it lies in front of what was added before. The
  // position is that of its centre: {0, 0} with a size of {400, 200} spans x 340 to 740 and y 860
  // to 1060 on the screen. Without a sprite the image is a plain rectangle.
  Engine::Image& ImageAt(Engine::Vec2 position, Engine::Vec2 size, std::shared_ptr<Engine::Sprite> sprite = nullptr) {
    Engine::GameObject& object = scene.CreateObject("image", &canvas->gameObject());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    auto& image = object.AddComponent<Engine::Image>();
    image.sprite = std::move(sprite);
    return image;
  }
  // The sprite covers its whole texture. The border is given as left, bottom, right, top, in
  // pixels of the picture.
  static std::shared_ptr<Engine::Sprite> Picture(int width, int height, Engine::SpriteBorder border = {}) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32);
    auto sprite = Engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                         {0.5f, 0.5f}, 100);
    sprite->border = border;
    return sprite;
  }
  // Screen positions of the mesh's vertices.
  std::vector<Engine::Vec2> Points() {
    std::vector<Engine::Vec2> points;
    // Builds anew on each call, so it sees fields changed since the last one. Some tests call it
    // just to bring mesh.mesh() up to date.
    for (const Engine::UiVertex& vertex : mesh.Build(scene).vertices) points.push_back({vertex.x, vertex.y});
    return points;
  }

  Engine::Scene scene;
  Engine::Canvas* canvas = nullptr;
  Engine::FontLibrary fonts;
  // Must stay below fonts, which it is built from: members are initialised in the order they are
  // declared.
  Engine::CanvasMesh mesh{fonts};
};

TEST_F(CanvasMeshFixture, SlicedKeepsItsCornersAndShrinksThemInASmallRect) {
  Engine::Image& panel = ImageAt({0, 0}, {400, 200}, Picture(64, 64, {16, 8, 16, 24}));
  panel.type = Engine::Image::Type::Sliced;
  std::vector<Engine::Vec2> points = Points();
  // Three columns by three rows of cells share a grid of 4 x 4 vertices.
  ASSERT_EQ(points.size(), 16u);
  // Columns at the left edge, 16 in, 16 from the right, the right edge; rows likewise.
  const float xs[] = {340, 356, 724, 740}, ys[] = {860, 868, 1036, 1060};
  // Vertices run left to right, then row by row from the bottom. Vertex 6 is column 2 of row 1, so
  // (724, 868).
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_FLOAT_EQ(points[i].x, xs[i % 4]) << i;
    EXPECT_FLOAT_EQ(points[i].y, ys[i / 4]) << i;
  }
  // Nine cells of two triangles, six indices each.
  EXPECT_EQ(mesh.mesh().indices.size(), 9u * 6);

  panel.rectTransform()->SetSizeDelta({16, 16});  // half the width and height of the borders
  points = Points();
  // The borders want 16 + 16 across and 8 + 24 up, 32 both ways, but have 16. Both axes shrink by
  // half: the left border from 16 to 8, the bottom one from 8 to 4. The outer edges still span the
  // full 16.
  EXPECT_FLOAT_EQ(points[1].x - points[0].x, 8);
  EXPECT_FLOAT_EQ(points[4].y - points[0].y, 4);
  EXPECT_FLOAT_EQ(points[3].x - points[0].x, 16);
}

TEST_F(CanvasMeshFixture, FillsCutTheirPictureFromTheirOrigin) {
  Engine::Image& bar = ImageAt({0, 0}, {200, 100}, Picture(8, 8));
  bar.type = Engine::Image::Type::Filled;
  bar.fillAmount = 0.25f;
  bar.fillOrigin = Engine::Image::FillOrigin::Right;
  std::vector<Engine::Vec2> points = Points();
  ASSERT_EQ(points.size(), 4u);
  // The whole bar spans x 440 to 640. A quarter of its 200 units, filled from the right, starts at
  // 640 - 50 = 590.
  EXPECT_FLOAT_EQ(std::min_element(points.begin(), points.end(), [](auto a, auto b) { return a.x < b.x; })->x, 590);
  // Reads the mesh as last built, so a build has to come between changing the bar and calling
  // this.
  auto uSpan = [this] {
    const auto& v = mesh.mesh().vertices;
    return std::pair{v[0].u, v[1].u};  // bottom-left, bottom-right
  };
  const auto [cutLeft, cutRight] = uSpan();
  bar.fillAmount = 1;
  // Called for the rebuild alone; without it uSpan would return the quarter fill again.
  Points();
  const auto [wholeLeft, wholeRight] = uSpan();
  EXPECT_FLOAT_EQ(cutRight, wholeRight) << "the picture is cut, not squeezed";
  // A quarter of the width has to show a quarter of the u range. The full range over those 50
  // units would be the picture squeezed.
  EXPECT_NEAR(cutRight - cutLeft, (wholeRight - wholeLeft) / 4, 1e-6f);
  bar.fillAmount = 0.25f;

  // Radial, a quarter clockwise from the top: the fan stays in the top-right quarter.
  bar.fillMethod = Engine::Image::FillMethod::Radial360;
  bar.fillOrigin = Engine::Image::FillOrigin::Top;
  points = Points();
  ASSERT_EQ(points.size(), 4u) << "centre, top middle, the corner, right middle";
  for (const Engine::Vec2 point : points) {
    // The centre of the screen is (540, 960), so the top-right quarter is what lies at or beyond
    // it on both axes. The tolerance allows for rounding in the fan's points.
    EXPECT_GE(point.x, 540 - 1e-3f);
    EXPECT_GE(point.y, 960 - 1e-3f);
  }
  bar.fillAmount = 1;
  // The centre, the starting point at the top middle, four corners, and the end point, which falls
  // on the starting point again but is a vertex of its own.
  EXPECT_EQ(Points().size(), 7u) << "a full turn passes all four corners";
  bar.fillAmount = 0;
  EXPECT_TRUE(Points().empty());

  // fillAmount is still 0 here, so getting any points at all also shows that a Simple image
  // disregards it.
  bar.type = Engine::Image::Type::Simple;
  bar.preserveAspect = true;  // a square picture in a 2:1 rectangle
  points = Points();
  // The rectangle is 200 x 100; its height is the tighter side, so the square picture becomes 100
  // x 100.
  EXPECT_FLOAT_EQ(points[1].x - points[0].x, 100);
}

TEST_F(CanvasMeshFixture, TextIsLaidOutAgainOnlyWhenItChanges) {
  ImageAt({0, 0}, {600, 200}, Picture(8, 8));
  Engine::GameObject& object = scene.CreateObject("label", &canvas->gameObject());
  object.AddComponent<Engine::RectTransform>().SetSizeDelta({600, 200});
  auto& text = object.AddComponent<Engine::UiText>();
  text.text = "Level 3";
  ImageAt({0, -300}, {100, 100});  // a plain rectangle above the text

  mesh.Build(scene);
  // The count covers the latest Build alone, which is why the unchanged second build below reports
  // 0 rather than 1.
  EXPECT_EQ(mesh.textsLaidOut(), 1);
  // Four vertices for the picture, 6 x 4 for the letters of "Level 3" and four for the plain
  // rectangle: 32.
  EXPECT_EQ(mesh.mesh().vertices.size(), 4u + 6 * 4 + 4) << "six letters, no blank";
  mesh.Build(scene);
  EXPECT_EQ(mesh.textsLaidOut(), 0) << "nothing changed";
  text.text = "Level 4";
  mesh.Build(scene);
  EXPECT_EQ(mesh.textsLaidOut(), 1);
  object.SetActive(false);
  // The two images remain, four vertices each; the inactive label adds none.
  EXPECT_EQ(mesh.Build(scene).vertices.size(), 8u);

  // A counter too wide for its box: named once, whatever it counts to next.
  object.SetActive(true);
  // With wrapping off the number cannot move on to a second line, so a box 60 wide is too narrow
  // for it.
  text.wrap = false;
  object.GetComponent<Engine::RectTransform>()->SetSizeDelta({60, 200});
  // Capturing starts after the earlier builds, so the count below belongs to the loop alone.
  Engine::LogCapture log;
  // Ten different texts, each laid out anew, must yield one warning between them. It quotes the
  // first, '1000', so warnings are not told apart by the text shown.
  for (int count = 1000; count < 1010; ++count) {
    text.text = std::to_string(count);
    mesh.Build(scene);
  }
  ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
  EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("'1000' does not fit its 60 x 200 box"), std::string::npos)
      << log.Messages(Engine::LogLevel::Warning)[0];
}

}  // namespace

namespace {

// Elements arrive as panel, label, panel, label. Drawn strictly in that order they would need four
// runs; an element may join an earlier run as long as it overlaps nothing drawn in between.
TEST_F(CanvasMeshFixture, GroupsWhatDrawsTheSameWayWithoutChangingWhatCoversWhat) {
  // The name doubles as the text shown. The 300 x 100 box lies inside its 400 x 200 card.
  auto text = [this](const char* name, Engine::Vec2 position) {
    Engine::GameObject& object = scene.CreateObject(name, &canvas->gameObject());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({300, 100});
    object.AddComponent<Engine::UiText>().text = name;
  };
  // Two cards of a panel and its label: two runs, all panels then all labels.
  ImageAt({-300, 0}, {400, 200});
  text("one", {-300, 0});
  ImageAt({300, 0}, {400, 200});
  text("two", {300, 0});
  // The cards span x 40 to 440 and 640 to 1040. The second panel touches nothing of the first
  // label, so it can be drawn ahead of it, together with the first panel.
  ASSERT_EQ(mesh.Build(scene).runs.size(), 2u);
  EXPECT_FALSE(mesh.mesh().runs[0].glyphs);
  EXPECT_EQ(mesh.mesh().runs[0].vertexCount, 8u);
  EXPECT_TRUE(mesh.mesh().runs[1].glyphs);

  // A popup over the first label must still cover it: a third run after the labels.
  ImageAt({-300, 0}, {100, 100});
  // The popup spans x 190 to 290, across the first label's box. Joining the other panels in run 0
  // would put it underneath that label.
  ASSERT_EQ(mesh.Build(scene).runs.size(), 3u);
  EXPECT_FALSE(mesh.mesh().runs[2].glyphs);
  EXPECT_EQ(mesh.mesh().runs[2].vertexCount, 4u);
}

TEST_F(CanvasMeshFixture, ADropShadowIsTheLettersAgainUnderneathAndOffset) {
  Engine::GameObject& object = scene.CreateObject("title", &canvas->gameObject());
  object.AddComponent<Engine::RectTransform>().SetSizeDelta({600, 200});
  auto& title = object.AddComponent<Engine::RichText>();
  title.text = "Hi";
  // The vertex count without a shadow. Once the shadow is on, this is also the index of the first
  // vertex of the letters themselves, as the shadow's vertices come before them.
  const size_t plain = mesh.Build(scene).vertices.size();
  title.shadowColor = {0, 0, 0, 0.5f};
  title.shadowOffset = {5, -7};
  const std::vector<Engine::UiVertex>& vertices = mesh.Build(scene).vertices;
  ASSERT_EQ(vertices.size(), 2 * plain);
  EXPECT_EQ(mesh.mesh().runs.size(), 1u) << "in the same run as the letters";
  // An alpha of 0.5 becomes 127.5 of 255, rounded up to 128.
  EXPECT_EQ(vertices[0].color, (Engine::Color32{0, 0, 0, 128})) << "drawn first";
  // The shadow's boxes are a little larger (a softer edge keeps more margin), so compare centres.
  const auto centre = [&](size_t first) {
    // Vertices first and first + 2 are opposite corners of one quad, so their average is its
    // centre.
    return Engine::Vec2{(vertices[first].x + vertices[first + 2].x) / 2, (vertices[first].y + vertices[first + 2].y) / 2};
  };
  EXPECT_NEAR(centre(0).x - centre(plain).x, 5, 1e-3f);
  EXPECT_NEAR(centre(0).y - centre(plain).y, -7, 1e-3f);
}

// A full-screen shade of colour c and alpha a turns what lies behind it into behind x (1 - a) + c
// x a. The mesh applies this to the vertices behind and reports it as sceneTint (keep and add) for
// the scene, which spares drawing a quad over the whole screen.
TEST_F(CanvasMeshFixture, AFullScreenShadeIsFoldedIntoTheColoursBehindIt) {
  Engine::Image& behind = ImageAt({0, 0}, {100, 100});
  behind.color = {1, 0.5f, 0, 1};
  Engine::Image& shade = ImageAt({0, 0}, {0, 0});
  // Once stretched, the size is relative to the canvas: {0, 0} covers it exactly.
  shade.rectTransform()->Stretch();
  shade.color = {0.2f, 0.4f, 0.6f, 0.5f};
  ImageAt({0, 0}, {50, 50}).color = {0, 0, 1, 1};
  ASSERT_EQ(mesh.Build(scene).vertices.size(), 8u) << "the shade is not drawn";
  const Engine::UiVertex& under = mesh.mesh().vertices[0];
  // 1 x 0.5 x 255 rounds to 128 and 0.5 x 0.5 x 255 to 64. The alpha stays at 255, as the shade
  // darkens the image without making it see-through.
  EXPECT_EQ(under.color, (Engine::Color32{128, 64, 0, 255})) << "behind: its colour scaled by what shows through";
  // For a plain image the outline colour carries the part to add: 0.2, 0.4 and 0.6 times 0.5 give
  // 26, 51 and 77 of 255.
  EXPECT_EQ(under.outlineColor, (Engine::Color32{26, 51, 77, 0})) << "and the shade's colour added";
  const Engine::UiVertex& above = mesh.mesh().vertices[4];
  EXPECT_EQ(above.color, (Engine::Color32{0, 0, 255, 255})) << "in front: untouched";
  EXPECT_EQ(above.outlineColor, (Engine::Color32{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(mesh.sceneTint().keep, 0.5f);
  EXPECT_NEAR(mesh.sceneTint().add.y, 0.2f, 1e-6f);

  // Two shades: the nearer one darkens the farther one's colour too.
  Engine::Image& second = ImageAt({0, 0}, {0, 0});
  second.rectTransform()->Stretch();
  second.color = {0, 0, 0, 0.5f};
  mesh.Build(scene);
  // Shades combine from back to front: keep is 0.5 x 0.5 = 0.25, and the red of the first, 0.2 x
  // 0.5 = 0.1, is halved by the second to 0.05.
  EXPECT_FLOAT_EQ(mesh.sceneTint().keep, 0.25f);
  EXPECT_NEAR(mesh.sceneTint().add.x, 0.05f, 1e-6f);

  // An opaque one hides all behind it, the scene included; one short of the screen is drawn.
  second.color = {0, 0, 0, 1};
  EXPECT_EQ(mesh.Build(scene).vertices.size(), 0u);
  EXPECT_TRUE(mesh.sceneTint().IsOpaque());
  // Two units narrower than the screen, it no longer covers everything and has to be drawn as a
  // quad.
  second.rectTransform()->SetSizeDelta({-2, 0});
  // Both small images and the second shade, four vertices each. The first shade is still folded
  // in, so keep is back at 0.5.
  EXPECT_EQ(mesh.Build(scene).vertices.size(), 12u);
  EXPECT_FLOAT_EQ(mesh.sceneTint().keep, 0.5f);
}

TEST_F(CanvasMeshFixture, OpaqueMiddlesComeApartToBeDrawnFirstAndElementsInFrontAreNearer) {
  // A 16 x 16 picture, see-through on its outer 4 pixels, opaque inside.
  auto sprite = Picture(16, 16, {4, 4, 4, 4});
  Engine::Texture2D& texture = *sprite->texture();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Opaque from texel 3 to 12, one more on each side than the sliced middle (4 to 11), so that
      // filtering at the middle's edge finds opaque texels too.
      const bool inside = x >= 3 && x < 13 && y >= 3 && y < 13;
      texture.data()[(y * 16 + x) * 4 + 3] = inside ? 255 : 128;
    }
  }
  Engine::Image& panel = ImageAt({0, 0}, {400, 400}, sprite);
  panel.type = Engine::Image::Type::Sliced;
  Engine::Image& faded = ImageAt({0, 0}, {100, 100}, sprite);
  faded.type = Engine::Image::Type::Sliced;
  // A tint with alpha below 1 makes even the opaque texels blend, so none of this panel may be
  // split off.
  faded.color = {1, 1, 1, 0.9f};
  ImageAt({0, 0}, {20, 20});  // untextured and opaque: whole

  mesh.Build(scene);
  EXPECT_TRUE(mesh.opaqueParts().vertices.empty()) << "only when asked";
  mesh.SetSplitsOpaqueParts(true);
  mesh.Build(scene);
  const Engine::UiMesh& opaque = mesh.opaqueParts();
  ASSERT_EQ(opaque.vertices.size(), 8u) << "the panel's middle and the small square";
  // The panel keeps 8 of its 9 cells and the faded one all 9. The small square has moved to the
  // opaque parts entirely.
  EXPECT_EQ(mesh.mesh().indices.size(), (8u + 9u) * 6) << "the panel's rim and the faded panel stay blended";
  // The panel's left edge is 540 - 200 = 340 and its border is 4 wide, so its middle starts at
  // 344.
  EXPECT_FLOAT_EQ(opaque.vertices[4].x, 340 + 4) << "front to back: the square's quad after the panel's middle";
  // A smaller z is nearer. The interface keeps to the range between -1 and 0, in front of the
  // scene.
  const float square = opaque.vertices[0].z, middle = opaque.vertices[4].z;
  EXPECT_LT(square, middle) << "later elements are nearer";
  EXPECT_LT(middle, 0.0f) << "the interface is in front of the scene";
  EXPECT_GT(middle, -1.0f);

  // A picture opaque only in part of its middle keeps it.
  texture.data()[(8 * 16 + 8) * 4 + 3] = 200;
  // Writing through data() does not announce itself; this tells the mesh to look at the alpha
  // again.
  texture.MarkAllChanged();
  mesh.Build(scene);
  // One texel of alpha 200 in the middle sends that whole cell back to the blended mesh, leaving
  // the small square's four vertices.
  EXPECT_EQ(mesh.opaqueParts().vertices.size(), 4u);
}

TEST(SpriteAtlas, PacksSmallPicturesWithTheirEdgesRepeatedAndRecopiesChangedOnes) {
  Engine::SpriteAtlas atlas;
  auto texture = std::make_shared<Engine::Texture2D>(2, 1, Engine::TextureFormat::RGBA32);
  const uint8_t pixels[] = {10, 20, 30, 255, 40, 50, 60, 255};
  std::copy(std::begin(pixels), std::end(pixels), texture->data());
  const auto sprite = Engine::Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 100);
  const Engine::TextureRegion region = atlas.Find(*sprite);
  ASSERT_EQ(region.texture, atlas.texture());
  const Engine::Texture2D& packed = *atlas.texture();
  // Region coordinates are fractions of the atlas. Rounding, not truncating, gets the whole texel
  // back when the product lands just below it.
  const int x = static_cast<int>(std::lround(region.u0 * static_cast<float>(packed.width())));
  const int y = static_cast<int>(std::lround(region.v0 * static_cast<float>(packed.height())));
  // The red byte of a texel, enough to tell the two pixels apart: 10 on the left, 40 on the right.
  auto at = [&](int px, int py) { return packed.data()[(static_cast<size_t>(py) * packed.width() + px) * 4]; };
  EXPECT_EQ(at(x, y), 10);
  EXPECT_EQ(at(x + 1, y), 40);
  EXPECT_EQ(at(x - 1, y), 10) << "left edge repeated";
  EXPECT_EQ(at(x + 2, y + 1), 40) << "right edge and row repeated";

  texture->data()[0] = 99;
  texture->MarkAllChanged();
  // Looking the sprite up again is what copies the changed texture. The check reads the old x and
  // y, so the new pixels have to arrive in the same place.
  atlas.Find(*sprite);
  EXPECT_EQ(at(x, y), 99);

  const auto large = Engine::Sprite::Create(
      std::make_shared<Engine::Texture2D>(1024, 16, Engine::TextureFormat::RGBA32), {0, 0, 1024, 16}, {0.5f, 0.5f}, 100);
  EXPECT_EQ(atlas.Find(*large).texture, large->texture()) << "too wide: drawn from its own texture";
}

}  // namespace
