#pragma once
// Keeps a label showing the text of its key in the current locale.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "toolkit/localization/TextWrapper.h"

namespace Kesta::Toolkit::Localization {

class LocalizedText final : public Engine::ComponentT<LocalizedText> {
 public:
  std::string key;
  Engine::Ref<TextWrapper> text;

  void ChangeKey(const std::string& newKey);
  void ApplyLocalization();

  void VisitRefs(Engine::RefVisitor& visit) override { visit(text); }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Kesta::Toolkit::Localization
