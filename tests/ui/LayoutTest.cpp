#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vec2;

namespace {

struct AspectCase {
  const char* name;
  Vec2 screen;
  Rect badge, bar, barChild;
};
void PrintTo(const AspectCase& c, std::ostream* out) { *out << c.name; }

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

class LayoutAtAspect : public UiFixture, public ::testing::WithParamInterface<AspectCase> {};

}  // namespace

// A badge pinned to the top-right corner, a bar stretched along the bottom, and a child hung off
// the bar's centre by its left edge.
TEST_P(LayoutAtAspect, AnchorsAndPivotsFollowTheScreen) {
  scene.input().SetScreenSize(GetParam().screen);
  RectTransform& badge = Element("badge", {-20, -20}, {200, 100});
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  RectTransform& bar = Element("bar", {0, 40}, {0, 150});
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  RectTransform& barChild = Element("child", {10, 0}, {100, 50}, &bar.gameObject());
  barChild.SetPivot({0, 0.5f});
  RectTransform& reference = Element("reference", {0, 0}, {1080, 1920});

  ExpectRect(badge.ScreenRect(), GetParam().badge, "badge");
  ExpectRect(bar.ScreenRect(), GetParam().bar, "bar");
  ExpectRect(barChild.ScreenRect(), GetParam().barChild, "bar child");
  // The reference layout always fits the window.
  const Rect fit = reference.ScreenRect();
  EXPECT_GE(fit.x, -0.01f);
  EXPECT_GE(fit.y, -0.01f);
  EXPECT_LE(fit.x + fit.width, GetParam().screen.x + 0.01f);
  EXPECT_LE(fit.y + fit.height, GetParam().screen.y + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, LayoutAtAspect,
    ::testing::Values(
        // 9:21, scaled by its width: the canvas is 1080 x 2520.
        AspectCase{"tall", {540, 1260}, {430, 1200, 100, 50}, {0, 20, 540, 75}, {275, 45, 50, 25}},
        // 9:16, the reference shape: the canvas is 1080 x 1920.
        AspectCase{"reference",
                   {720, 1280},
                   {573.333f, 1200, 133.333f, 66.667f},
                   {0, 26.667f, 720, 100},
                   {366.667f, 60, 66.667f, 33.333f}},
        // 4:3, scaled by its height: the canvas is 2560 x 1920.
        AspectCase{"wide", {1024, 768}, {936, 720, 80, 40}, {0, 16, 1024, 60}, {516, 36, 40, 20}}),
    [](const ::testing::TestParamInfo<AspectCase>& aspect) { return std::string(aspect.param.name); });

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, RotationAndScaleTurnTheRectangleAboutItsPivot) {
  RectTransform& bar = Element("bar", {100, 0}, {200, 50});
  bar.SetPivot({0, 0.5f});
  bar.SetLocalRotation(90);
  bar.SetLocalScale({2, 1});
  const auto corners = bar.ScreenCorners();
  // The pivot sits 100 px right of the centre; the bar now points up, 400 long and 50 wide.
  const Vec2 expected[4] = {{665, 960}, {615, 960}, {615, 1360}, {665, 1360}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 0.01f) << "corner " << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 0.01f) << "corner " << i;
  }
  EXPECT_TRUE(bar.ContainsScreenPoint(AtCentre({100, 390})));
  EXPECT_FALSE(bar.ContainsScreenPoint(AtCentre({150, 20})));
}

TEST_F(LayoutTest, OnlyWhatChangedIsComputedAgain) {
  RectTransform& panel = Element("panel", {0, 0}, {600, 600});
  RectTransform& leaf = Element("leaf", {0, 0}, {50, 50}, &panel.gameObject());
  Element("other", {0, 0}, {50, 50}, &panel.gameObject());
  Element("elsewhere", {300, 300}, {50, 50});
  canvas->UpdateLayout();
  const int64_t passes = canvas->layoutPasses();
  const int64_t computed = canvas->elementsComputed();

  for (int i = 0; i < 3; ++i) leaf.ScreenRect();
  leaf.SetAnchoredPosition(leaf.anchoredPosition());  // same value: nothing to do
  canvas->UpdateLayout();
  EXPECT_EQ(canvas->layoutPasses(), passes);
  EXPECT_EQ(canvas->elementsComputed(), computed);

  leaf.SetAnchoredPosition({10, 0});
  EXPECT_NEAR(leaf.ScreenRect().x, 525, 0.01f);
  EXPECT_EQ(canvas->elementsComputed(), computed + 1);

  // A parent takes its subtree along, once, however often it changed.
  panel.SetSizeDelta({400, 400});
  panel.SetAnchoredPosition({0, 100});
  canvas->UpdateLayout();
  EXPECT_EQ(canvas->elementsComputed(), computed + 4);
  EXPECT_NEAR(leaf.ScreenRect().y, 1035, 0.01f);

  // A new window size redoes everything.
  scene.input().SetScreenSize({540, 960});
  EXPECT_NEAR(leaf.ScreenRect().y, 1035 / 2.0f, 0.01f);
  EXPECT_EQ(canvas->elementsComputed(), computed + 8);
}

TEST_F(LayoutTest, MovedAndNewlyShownElementsAreLaidOutInTheirNewPlace) {
  RectTransform& left = Element("left", {-300, 0}, {200, 200});
  RectTransform& right = Element("right", {300, 0}, {200, 200});
  RectTransform& item = Element("item", {0, 0}, {20, 20}, &left.gameObject());
  EXPECT_NEAR(item.ScreenRect().x, 230, 0.01f);
  item.transform().SetParent(&right.transform());
  EXPECT_NEAR(item.ScreenRect().x, 830, 0.01f);

  // Changed while hidden, then shown.
  right.gameObject().SetActive(false);
  item.SetAnchoredPosition({50, 0});
  EXPECT_NEAR(item.ScreenRect().x, 880, 0.01f);
  right.gameObject().SetActive(true);
  ASSERT_EQ(canvas->Elements().size(), 3u);
  EXPECT_EQ(canvas->Elements().back(), &item);
  EXPECT_NEAR(item.ScreenRect().x, 880, 0.01f);
}
