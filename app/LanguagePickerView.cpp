#include "app/LanguagePickerView.h"

#include <string>

#include "app/PanelParts.h"
#include "platform/core/Image.h"
#include "platform/core/ui/UiText.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIBackClaim.h"

using namespace PanelParts;
using Kesta::Toolkit::Localization::LocalizationUtils;

UILanguagePicker& LanguagePickerView::Build(Engine::Scene& scene,
                                            const Kesta::Toolkit::Localization::LocalesList& locales) {
  Engine::GameObject& root = OverlayCanvas(scene, "LanguagePicker", SortingOrder);
  // Two columns of buttons, as many rows as the languages need.
  constexpr float Row = 144, Column = 400;
  const size_t rows = (locales.locales.size() + 1) / 2;
  const float height = 300 + static_cast<float>(rows) * Row;
  Engine::GameObject& panel = Popup(scene, root, {900, height});
  Label(scene, "Title", panel, "settings.language", 64, {0, height / 2 - 90}, {800, 100}, true).font = "display";
  auto& picker = root.AddComponent<UILanguagePicker>();
  float top = height / 2 - 200;
  for (size_t i = 0; i < locales.locales.size(); ++i) {
    const auto& locale = locales.locales[i];
    const float x = i % 2 == 0 ? -Column / 2 : Column / 2;
    const float y = top - static_cast<float>(i / 2) * Row;
    Engine::Button& button = CaptionButton(scene, "Language", panel, "", {x, y}, {370, 128}, picker.otherColor);
    // Each language in its own words, whatever the current one.
    if (auto* caption = button.gameObject().GetComponentInChildren<TextWrapper>(true)) {
      caption->SetText(LocalizationUtils::Localize(locale.get(), "language.name"));
    }
    // ...in its own script's fonts too, which the current language's chain may not hold.
    if (auto* text = button.gameObject().GetComponentInChildren<Engine::UiText>(true)) text->language = locale->languageCode;
    picker.choices.push_back({locale, &button, button.gameObject().GetComponent<Engine::Image>()});
  }
  // The back key closes it, as it does every panel.
  Engine::Ref<UILanguagePicker> ref = &picker;
  root.AddComponent<Kesta::Toolkit::UI::UIBackClaim>().onBack = [ref] {
    if (ref) ref->Close();
  };
  picker.closeButton = &CaptionButton(scene, "Close", panel, "popup.close", {0, -height / 2 + 100}, {340, 132},
                                      GreyButton);
  return picker;
}
