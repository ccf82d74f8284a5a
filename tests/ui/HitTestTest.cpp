/*
 * Checks which elements lie under a screen point and in what order, front-most first. Elements
 * overlap on purpose around the centre, and each test compares the list of names, so a missing,
 * extra or misplaced hit fails. The second test changes canvas groups between queries on the same
 * elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ui/CanvasGroup.h"
#include "tests/ui/UiFixture.h"

using Engine::EventSystem;
using Engine::GameObject;

namespace {

class HitTestTest : public UiFixture {
 protected:
  // Keeps the order in which the raycast returns its hits.
  std::vector<std::string> HitNames(Engine::Vec2 screen) const {
    std::vector<std::string> names;
    for (const Engine::RaycastResult& hit : EventSystem::RaycastAll(scene, screen)) names.push_back(hit.gameObject->name);
    return names;
  }
};

}  // namespace

TEST_F(HitTestTest, FrontMostFirstAcrossCanvasesAndSiblings) {
  // A canvas with a higher sorting order, created first, stays in front of the main one.
  GameObject& popupCanvas = scene.CreateObject("popup canvas");
  popupCanvas.AddComponent<Engine::RectTransform>();
  popupCanvas.AddComponent<Engine::Canvas>().sortingOrder = 5;
  Engine::Image& panel = ImageElement("panel", {0, 0}, {800, 800});
  ImageElement("icon", {0, 0}, {100, 100}, &panel.gameObject());
  ImageElement("later sibling", {50, 0}, {100, 100});
  ImageElement("popup", {0, 0}, {300, 300}, &popupCanvas);
  // A canvas inside another is part of the outer one: hit once, in its hierarchy place (last).
  Engine::Image& nested = ImageElement("nested", {0, 0}, {100, 100}, &canvas->gameObject());
  nested.gameObject().AddComponent<Engine::Canvas>().sortingOrder = 9;
  // This and the next three elements reach 450 px from the centre, over the points at 20 and -200,
  // so any one that was wrongly hit would show up in those lists.
  ImageElement("not a target", {0, 0}, {900, 900}).raycastTarget = false;
  ImageElement("hidden", {0, 0}, {900, 900}).gameObject().SetActive(false);
  ImageElement("switched off", {0, 0}, {900, 900}).SetEnabled(false);
  Element("no graphic", {0, 0}, {900, 900});

  // At x = 20 the later sibling (0 to 100) overlaps the icon (-50 to 50) and wins by its place.
  // Nested stays behind popup although its order 9 is above 5.
  EXPECT_EQ(HitNames(AtCentre({20, 0})), (std::vector<std::string>{"popup", "nested", "later sibling", "icon", "panel"}));
  // The popup ends at -150 and the panel at -400, so -200 meets the panel alone.
  EXPECT_EQ(HitNames(AtCentre({-200, 0})), std::vector<std::string>{"panel"});
  EXPECT_TRUE(HitNames(AtCentre({500, 0})).empty());
}

TEST_F(HitTestTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
  Engine::Image& back = ImageElement("back", {0, 0}, {400, 400});
  Engine::Image& overlay = ImageElement("overlay", {0, 0}, {400, 400});
  Engine::Image& inner = ImageElement("inner", {0, 0}, {100, 100}, &overlay.gameObject());
  Engine::CanvasGroup& group = overlay.gameObject().AddComponent<Engine::CanvasGroup>();
  // The group covers inner as well, as its child, so both let the pointer through.
  group.blocksRaycasts = false;
  EXPECT_EQ(HitNames(AtCentre()), std::vector<std::string>{"back"});

  // A group that ignores its parents catches again below a transparent one.
  Engine::CanvasGroup& innerGroup = inner.gameObject().AddComponent<Engine::CanvasGroup>();
  innerGroup.ignoreParentGroups = true;
  EXPECT_EQ(HitNames(AtCentre()), (std::vector<std::string>{"inner", "back"}));

  group.blocksRaycasts = true;
  group.alpha = 0.5f;
  // Back under its parent's group, inner multiplies both alphas: 0.5 * 0.5 = 0.25. Being half
  // transparent does not stop the hits.
  innerGroup.ignoreParentGroups = false;
  innerGroup.alpha = 0.5f;
  EXPECT_EQ(HitNames(AtCentre()), (std::vector<std::string>{"inner", "overlay", "back"}));
  EXPECT_FLOAT_EQ(inner.EffectiveColor().a, 0.25f);
  EXPECT_FLOAT_EQ(back.EffectiveColor().a, 1);
}
