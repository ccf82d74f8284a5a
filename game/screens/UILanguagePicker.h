#pragma once
// The language setting: a panel listing every shipped language by its own name, the current one
// marked; a press takes effect at once and is kept for later starts.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Button.h"
#include "toolkit/localization/LocaleDef.h"

class UILanguagePicker final : public Engine::ComponentT<UILanguagePicker> {
 public:
  struct Choice {
    std::shared_ptr<const Kesta::Toolkit::Localization::LocaleDef> locale;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
  };
  std::vector<Choice> choices;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Color chosenColor{0.13f, 0.5f, 0.24f, 1};
  Engine::Color otherColor{0.33f, 0.43f, 0.62f, 1};

  void Open();
  void Close();
  bool IsOpen() const;

  void VisitRefs(Engine::RefVisitor& visit) override {
    for (Choice& choice : choices) {
      visit(choice.button);
      visit(choice.image);
    }
    visit(closeButton);
  }

 protected:
  void Start() override;

 private:
  void Pick(const std::shared_ptr<const Kesta::Toolkit::Localization::LocaleDef>& locale);
  void MarkCurrent();
};
