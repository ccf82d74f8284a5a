#pragma once
// Shows the children of its element a page at a time (perPage of them, in order; the others are
// switched off), so that a long list of slots keeps slots a finger can read. The arrows step
// through the pages, wrapping, and are hidden while everything fits one page; the page text reads
// "2/4". A grid layout on the same element places the page shown.
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "toolkit/localization/TextWrapper.h"

class UIGridPages final : public Engine::ComponentT<UIGridPages> {
 public:
  int perPage = 30;
  Engine::Ref<Engine::GameObject> previousButton;
  Engine::Ref<Engine::GameObject> nextButton;
  Engine::Ref<TextWrapper> pageText;

  // Bound to the arrows with -1 and +1.
  void Move(int direction);
  int page() const { return page_; }
  int PageCount() const;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(previousButton);
    visit(nextButton);
    visit(pageText);
  }

 protected:
  void Update() override;

 private:
  int ItemCount() const;
  void Apply();

  int page_ = 0;
  int appliedItems_ = -1;
  size_t appliedChildren_ = 0;  // the destroyed ones too, until they go
  int appliedPage_ = -1;
};
