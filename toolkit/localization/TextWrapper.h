#pragma once
// The one text component screens write to: it forwards each text to every basic and rich text
// renderer it holds, so screen code never cares which kind a label uses.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RichText.h"
#include "platform/core/ui/UiText.h"

class TextWrapper final : public Engine::ComponentT<TextWrapper> {
 public:
  // Find the renderers on this object and below it, once; else the authored lists serve.
  bool autoFind = true;
  std::vector<Engine::Ref<Engine::UiText>> uiTexts;
  std::vector<Engine::Ref<Engine::RichText>> tmTexts;
  bool autoFindDone = false;

  const std::string& text() const { return _text; }
  void SetText(const std::string& value);

  void VisitRefs(Engine::RefVisitor& visit) override {
    for (auto& ref : uiTexts) visit(ref);
    for (auto& ref : tmTexts) visit(ref);
  }

 protected:
  void Awake() override { AutoFind(); }

 private:
  void AutoFind();

  std::string _text;
};
