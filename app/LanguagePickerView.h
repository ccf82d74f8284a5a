#pragma once
// Builds the language setting: its own canvas in front of the screens, a dimmed backdrop, a panel
// with one button per shipped language (each in its own name and script) and a close button.
// Hidden until the display's language button opens it.
#include "game/screens/UILanguagePicker.h"
#include "platform/core/Scene.h"
#include "toolkit/localization/LocalesList.h"

struct LanguagePickerView {
  static constexpr int SortingOrder = 90;  // below the privacy question

  static UILanguagePicker& Build(Engine::Scene& scene, const Kesta::Toolkit::Localization::LocalesList& locales);
};
