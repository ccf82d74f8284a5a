#pragma once
// Mirrors chosen elements of a screen while the language is written right to left, as the genre
// does for Arabic: the bottom bar's order, the page arrows of the album and the city list (their
// sides and the way they point). Texts mirror their alignment by themselves. Follows every change
// of language.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

class UIRightToLeftMirror final : public Engine::ComponentT<UIRightToLeftMirror> {
 public:
  // Placed on the other side of their parent, at the same distance from it.
  std::vector<Engine::Ref<Engine::RectTransform>> swapSides;
  // Turned half round where they are: arrows.
  std::vector<Engine::Ref<Engine::RectTransform>> turnRound;

  bool mirrored() const { return mirrored_; }

  void VisitRefs(Engine::RefVisitor& visit) override {
    for (auto& ref : swapSides) visit(ref);
    for (auto& ref : turnRound) visit(ref);
  }

 protected:
  void Start() override;

 private:
  void Follow();
  void Mirror();

  bool mirrored_ = false;
};
