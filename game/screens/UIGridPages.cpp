#include "game/screens/UIGridPages.h"

#include <algorithm>
#include <string>

#include "game/screens/UIGridLayout.h"

int UIGridPages::ItemCount() const {
  int count = 0;
  for (const auto& child : gameObject().children()) count += child->IsPendingDestroy() ? 0 : 1;
  return count;
}

int UIGridPages::PageCount() const {
  const int size = std::max(1, perPage);
  return std::max(1, (ItemCount() + size - 1) / size);
}

void UIGridPages::Move(int direction) {
  const int pages = PageCount();
  page_ = ((page_ + direction) % pages + pages) % pages;
  Apply();
}

void UIGridPages::Update() {
  // Slots added or removed (a list filled, a container emptied, or both at once for a list built
  // again with as many slots) show their page again.
  if (ItemCount() != appliedItems_ || gameObject().children().size() != appliedChildren_ || page_ != appliedPage_) Apply();
}

void UIGridPages::Apply() {
  const int pages = PageCount();
  page_ = std::clamp(page_, 0, pages - 1);
  const int size = std::max(1, perPage);
  int index = 0;
  for (const auto& child : gameObject().children()) {
    if (child->IsPendingDestroy()) continue;
    child->SetActive(index / size == page_);
    ++index;
  }
  if (previousButton) previousButton->SetActive(pages > 1);
  if (nextButton) nextButton->SetActive(pages > 1);
  if (pageText) {
    pageText->gameObject().SetActive(pages > 1);
    pageText->SetText(std::to_string(page_ + 1) + "/" + std::to_string(pages));
  }
  if (auto* grid = gameObject().GetComponent<UIGridLayout>()) grid->Arrange();
  appliedItems_ = index;
  appliedChildren_ = gameObject().children().size();
  appliedPage_ = page_;
}
