#include "game/screens/UILanguagePicker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "toolkit/localization/LanguagePreference.h"
#include "toolkit/localization/LocalizationManager.h"

using Kesta::Toolkit::Localization::LanguagePreference;
using Kesta::Toolkit::Localization::LocaleDef;
using Kesta::Toolkit::Localization::LocalizationManager;

void UILanguagePicker::Start() {
  for (const Choice& choice : choices) {
    if (!choice.button) continue;
    const std::shared_ptr<const LocaleDef> locale = choice.locale;
    choice.button->onClick.AddListener(*this, [this, locale] { Pick(locale); });
  }
  if (closeButton) closeButton->onClick.AddListener(*this, [this] { Close(); });
}

void UILanguagePicker::Open() {
  gameObject().SetActive(true);
  MarkCurrent();
}

void UILanguagePicker::Close() { gameObject().SetActive(false); }

bool UILanguagePicker::IsOpen() const { return gameObject().activeSelf(); }

void UILanguagePicker::Pick(const std::shared_ptr<const LocaleDef>& locale) {
  LocalizationManager* manager = LocalizationManager::Instance(scene());
  if (!manager || !locale) {
    Engine::Log::Warning("UILanguagePicker: no localisation manager to take the language");
    return;
  }
  LanguagePreference::Choose(*manager, locale);
  MarkCurrent();
  Close();
}

void UILanguagePicker::MarkCurrent() {
  const LocalizationManager* manager = LocalizationManager::Instance(scene());
  const LocaleDef* current = manager ? manager->CurrentLocale() : nullptr;
  for (const Choice& choice : choices) {
    if (choice.image) choice.image->color = choice.locale.get() == current ? chosenColor : otherColor;
  }
}
