/*
 * Writes the translation of a key into the text component found beside it, again at each language
 * change or new key.
 */
#include "toolkit/localization/LocalizedText.h"

#include "platform/core/GameObject.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Kesta::Toolkit::Localization {

void LocalizedText::Awake() { text = gameObject().GetComponent<TextWrapper>(); }

void LocalizedText::Start() {
  // Applied once directly, since a language chosen before the listener is added will not fire the
  // event for it.
  ApplyLocalization();
  if (LocalizationManager* manager = LocalizationManager::Instance(scene())) {
    manager->OnLangChanged.AddListener(*this, [this] { ApplyLocalization(); });
  }
}

void LocalizedText::ChangeKey(const std::string& newKey) {
  key = newKey;
  ApplyLocalization();
}

void LocalizedText::ApplyLocalization() {
  if (!text) return;
  text->SetText(LocalizationManager::LocalizeWithInstance(scene(), key));
}

}  // namespace Kesta::Toolkit::Localization
