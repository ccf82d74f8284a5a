// The interface on a 390 x 844 phone (CSS pixels) at pixel ratio 3, with nothing open and with each
// panel and popup a player can open: every button a finger can reach takes a press over at least
// 44 CSS px each way through its middle, and every text shown is at least 12 CSS px (its em, as a
// browser's font size) and whole, in each shipped language for the texts that are looked up by key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/Selectable.h"
#include "platform/core/ui/TextGraphic.h"
#include "platform/render/text/FontFace.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/InterfaceFonts.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"
#include "platform/render/ui/CanvasMesh.h"
#include "tests/app/GamePanels.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/localization/LocalizedText.h"

namespace {

using Kesta::Toolkit::Localization::LocalesList;
using Kesta::Toolkit::Localization::LocalizationUtils;
using Kesta::Toolkit::Localization::LocalizedText;

constexpr float PixelRatio = 3;
constexpr Engine::Vec2 Phone{390 * PixelRatio, 844 * PixelRatio};
constexpr float SmallestTargetCss = 44;
constexpr float SmallestTextCss = 12;

std::string PathOf(const Engine::GameObject& object) {
  const Engine::Transform* parent = object.transform().parent();
  return parent && parent->gameObject().GetComponent<Engine::Canvas>() == nullptr
             ? PathOf(parent->gameObject()) + "/" + object.name
             : object.name;
}

std::string Css(float pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f CSS px", static_cast<double>(pixels / PixelRatio));
  return text;
}

bool OnScreen(const Engine::Rect& rect) {
  return rect.x < Phone.x && rect.x + rect.width > 0 && rect.y < Phone.y && rect.y + rect.height > 0;
}

// The object a press at the point goes to, as the event system picks it: the front-most hit's
// nearest pressable ancestor.
const Engine::GameObject* PressedAt(const Engine::Scene& scene, Engine::Vec2 point) {
  const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::RaycastAll(scene, point);
  if (hits.empty()) return nullptr;
  for (const Engine::GameObject* object = hits.front().gameObject; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<const Engine::IPointerDownHandler*>(component.get())) {
        return object;
      }
    }
  }
  return nullptr;
}

// How far a press still lands on the object from the point, in steps of a CSS pixel.
float Reach(const Engine::Scene& scene, const Engine::GameObject& target, Engine::Vec2 from, Engine::Vec2 step) {
  float reach = 0;
  for (Engine::Vec2 at = from + step; PressedAt(scene, at) == &target && reach < Phone.y; at = at + step) {
    reach += PixelRatio;
  }
  return reach;
}

// Problems with the buttons a press can reach (those covered at their middle by something in front,
// a popup's shade say, cannot be pressed and are left out); how many were measured.
int CheckTargets(const Engine::Scene& scene, std::vector<std::string>& problems) {
  int measured = 0;
  for (Engine::Canvas* canvas : Engine::Canvas::Enabled(scene)) {
    canvas->UpdateLayout();
    for (Engine::RectTransform* element : canvas->Elements()) {
      const Engine::GameObject& object = element->gameObject();
      const auto* selectable = object.GetComponent<Engine::Selectable>();
      if (!selectable || !selectable->isActiveAndEnabled() || !selectable->IsInteractable()) continue;
      if (Engine::CanvasGroup::AlphaAt(object) < 0.05f) continue;
      const Engine::Rect rect = element->ScreenRect();
      const Engine::Vec2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
      if (!OnScreen(rect) || PressedAt(scene, middle) != &object) continue;
      ++measured;
      const float across = PixelRatio + Reach(scene, object, middle, {-PixelRatio, 0}) +
                           Reach(scene, object, middle, {PixelRatio, 0});
      const float down = PixelRatio + Reach(scene, object, middle, {0, -PixelRatio}) +
                         Reach(scene, object, middle, {0, PixelRatio});
      if (std::min(across, down) < SmallestTargetCss * PixelRatio) {
        problems.push_back(PathOf(object) + ": pressed over " + Css(across) + " x " + Css(down));
      }
    }
  }
  return measured;
}

// Counts and amounts in place of the placeholders: three digits, as a mid-game player sees.
std::string Filled(std::string text) {
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) text.replace(at, 3, "888");
  return text;
}

struct TextChecker {
  std::shared_ptr<const LocalesList> locales;
  Engine::FontLibrary fonts;

  explicit TextChecker(const Engine::Scene& scene) : locales(LocalesList::Load(scene.runtime().assets().Root())) {
    fonts.Load(Engine::DefaultInterfaceFonts());
  }

  Engine::LaidOutText LayOut(const Engine::TextGraphic& text, const std::string& shown, const std::string& language) {
    fonts.SetLanguage(language);
    const Engine::Rect box = text.rectTransform()->rect();
    return Engine::LayOutText(fonts.Find(text.font, text.bold), fonts.glyphs(), Engine::DecodeUtf8(shown),
                              Engine::StyleOf(text), {box.width, box.height});
  }

  // Problems with the texts shown; how many were measured.
  int Check(const Engine::Scene& scene, std::vector<std::string>& problems) {
    int measured = 0;
    for (Engine::Canvas* canvas : Engine::Canvas::Enabled(scene)) {
      canvas->UpdateLayout();
      for (Engine::Graphic* graphic : canvas->Graphics()) {
        const auto* text = dynamic_cast<const Engine::TextGraphic*>(graphic);
        if (!text || text->text.empty() || text->EffectiveColor().a < 0.05f) continue;
        const Engine::RectTransform& element = *text->rectTransform();
        const Engine::Rect screenRect = element.ScreenRect();
        if (!OnScreen(screenRect) || element.rect().height <= 0) continue;
        const float screenScale = screenRect.height / element.rect().height;
        const auto* localized = text->gameObject().GetComponent<LocalizedText>();
        std::vector<std::pair<std::string, std::string>> shown;  // language, text
        if (localized && !localized->key.empty()) {
          for (const auto& locale : locales->locales) {
            shown.emplace_back(locale->languageCode, Filled(LocalizationUtils::Localize(locale.get(), localized->key)));
          }
        } else {
          shown.emplace_back(scene.textLanguage(), text->text);
        }
        ++measured;
        for (const auto& [language, value] : shown) {
          const Engine::LaidOutText laid = LayOut(*text, value, language);
          // The em in screen pixels: a browser's font size.
          const float em = laid.size * Engine::FontFace::EmShare * screenScale;
          if (em < SmallestTextCss * PixelRatio || !laid.fits) {
            problems.push_back(PathOf(text->gameObject()) + " (" + language + " '" + value +
                               "'): " + (laid.fits ? Css(em) : "cut off"));
            break;
          }
        }
      }
    }
    return measured;
  }
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

// What the player sees: the game with nothing open, then each panel and popup over it.
std::vector<PanelCase> Screens() {
  std::vector<PanelCase> screens{PanelCase{"Game", [](GameAtStart&) {}, [](GameAtStart&) { return true; }}};
  for (PanelCase& panel : EveryPanel()) {
    // The hidden debug panel is the developers' (four taps and a password), not made for fingers.
    if (std::string(panel.name) != "DebugPanel") screens.push_back(std::move(panel));
  }
  return screens;
}

class FingerSizes : public ::testing::TestWithParam<PanelCase> {};

}  // namespace

TEST_P(FingerSizes, ButtonsAndTextsAreBigEnoughOnAPhone) {
  GameAtStart g(Phone);
  GetParam().open(g);
  g.Wait(1.5f);
  ASSERT_TRUE(GetParam().isOpen(g)) << "opened";

  std::vector<std::string> small;
  const int targets = CheckTargets(g.game.scene, small);
  EXPECT_GT(targets, 0) << "buttons were found to press";
  EXPECT_TRUE(small.empty()) << "under " << SmallestTargetCss << " CSS px:" << Lines(small);

  std::vector<std::string> tiny;
  const int texts = TextChecker{g.game.scene}.Check(g.game.scene, tiny);
  EXPECT_GT(texts, 0) << "texts were found";
  EXPECT_TRUE(tiny.empty()) << "under " << SmallestTextCss << " CSS px or cut off:" << Lines(tiny);
}

INSTANTIATE_TEST_SUITE_P(Screens, FingerSizes, ::testing::ValuesIn(Screens()), PanelName);
