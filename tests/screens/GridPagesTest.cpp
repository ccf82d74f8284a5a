/*
 * Fills a list with slots and checks which of them the pager leaves active, how many pages it
 * counts and when its arrows show. The pager and the grid sit on the same object: the one picks
 * the slots, the other places them. Slots added or destroyed are taken into account at the next
 * frame, whereas Move takes effect at once.
 */
#include <gtest/gtest.h>

#include "game/screens/UIGridLayout.h"
#include "game/screens/UIGridPages.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/RectTransform.h"

namespace {

class GridPagesTest : public ::testing::Test {
 protected:
  // The list is given its size for the grid to lay out in; at this width a row holds four slots,
  // which the row check below relies on.
  GridPagesTest() {
    list.AddComponent<Engine::RectTransform>().SetSizeDelta({1000, 1000});
    grid = &list.AddComponent<UIGridLayout>();
    pages = &list.AddComponent<UIGridPages>();
    pages->perPage = 30;
    pages->previousButton = &scene.CreateObject("previous");
    pages->nextButton = &scene.CreateObject("next");
  }
  void Add(int count) {
    for (int i = 0; i < count; ++i) scene.CreateObject("slot", &list).AddComponent<Engine::RectTransform>();
  }
  // Which slots show, as first and one past the last.
  std::pair<int, int> Shown() const {
    // Slots 30 to 59 active give {30, 60}; with none active the result stays {-1, -1}.
    int first = -1, end = -1, index = 0;
    for (const auto& child : list.children()) {
      if (child->activeSelf()) {
        if (first < 0) first = index;
        end = index + 1;
      }
      ++index;
    }
    return {first, end};
  }

  Engine::Scene scene;
  // Created from the scene in its initializer, so it has to be declared after it.
  Engine::GameObject& list = scene.CreateObject("list");
  UIGridLayout* grid = nullptr;
  UIGridPages* pages = nullptr;
  Engine::HeadlessRunner runner{scene};
};

TEST_F(GridPagesTest, ShowsOnePageAtATimeAndTheArrowsWrap) {
  // 70 slots at 30 a page make three pages, the last with 10.
  Add(70);
  runner.Frame(0.016f);
  EXPECT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(Shown(), (std::pair{0, 30}));
  EXPECT_TRUE(pages->nextButton->activeSelf());
  const int row = 4;  // columns of the grid
  // Slot 4 opens the second row, so it stands one row, 162, below slot 0; y grows upwards.
  EXPECT_FLOAT_EQ(list.children()[row]->GetComponent<Engine::RectTransform>()->anchoredPosition().y,
                  list.children()[0]->GetComponent<Engine::RectTransform>()->anchoredPosition().y - 162)
      << "the page shown is placed by the grid";
  // The moves build on each other: from page 0 to 1, 2, back round to 0, then backwards to 2. That
  // leaves slot 59, the last of page 1, hidden.
  for (const auto& [direction, shown] : {std::pair{1, std::pair{30, 60}}, std::pair{1, std::pair{60, 70}},
                                         std::pair{1, std::pair{0, 30}}, std::pair{-1, std::pair{60, 70}}}) {
    pages->Move(direction);
    EXPECT_EQ(Shown(), shown) << direction;
  }
  EXPECT_FALSE(list.children()[59]->activeSelf());
}

TEST_F(GridPagesTest, ArrowsHideWhileEverythingFitsAndSlotsAddedLaterFindTheirPage) {
  Add(30);
  runner.Frame(0.016f);
  EXPECT_EQ(pages->PageCount(), 1);
  EXPECT_FALSE(pages->previousButton->activeSelf());
  EXPECT_FALSE(pages->nextButton->activeSelf());
  // The 31st slot is the first that needs a second page.
  Add(1);
  runner.Frame(0.016f);
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(Shown(), (std::pair{0, 30})) << "the new slot waits on page 2";
  EXPECT_TRUE(pages->nextButton->activeSelf());
  // A list emptied while on a later page shows its first.
  pages->Move(1);
  // The list is emptied and refilled before a frame runs. Three slots make a single page, so the
  // pager must fall back from page 1 to 0 instead of showing nothing.
  for (const auto& child : list.children()) scene.Destroy(*child);
  Add(3);
  runner.Frame(0.016f);
  EXPECT_EQ(pages->page(), 0);
  EXPECT_EQ(Shown(), (std::pair{0, 3}));
}

}  // namespace
