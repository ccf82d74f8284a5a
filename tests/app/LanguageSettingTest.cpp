// The language setting in the assembled game: a pick takes effect at once on every label and is
// kept for the next start; no text a player reads stays English in another language; right to
// left the bottom bar and the page arrows turn round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "app/InterfaceLanguage.h"
#include "app/ScreenLayout.h"
#include "game/screens/UILanguagePicker.h"
#include "platform/core/Preferences.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/TextGraphic.h"
#include "tests/app/AssembledGame.h"
#include "toolkit/localization/LanguagePreference.h"
#include "toolkit/localization/LocalizationManager.h"

namespace {

using Kesta::Toolkit::Localization::LanguagePreference;
using Kesta::Toolkit::Localization::LocaleDef;
using Kesta::Toolkit::Localization::LocalizationManager;

constexpr float FrameSeconds = 1.0f / 60.0f;

// The device speaks the given language for the test's length.
struct Device {
  explicit Device(Engine::SystemLanguage language) { Engine::Application::SetSystemLanguage(language); }
  ~Device() { Engine::Application::SetSystemLanguage(std::nullopt); }
};

const LocaleDef& Table(const std::string& code) {
  for (const auto& locale : InterfaceLanguage::Locales(Engine::Runtime())->locales) {
    if (locale->languageCode == code) return *locale;
  }
  throw std::runtime_error("no table " + code);
}

// Every text on the scene's labels, shown or (unless shownOnly) waiting to be; but the language
// setting's, each language in its own words, and the hidden debug panel's, a developer's tool in
// English.
std::vector<std::string> Labels(const Engine::Scene& scene, bool shownOnly = false) {
  std::vector<std::string> texts;
  std::function<void(const Engine::GameObject&)> walk = [&](const Engine::GameObject& object) {
    if (object.name == "LanguagePicker" || object.name == "DebugPanel") return;
    if (shownOnly && !object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      if (const auto* text = dynamic_cast<const Engine::TextGraphic*>(component.get()); text && !text->text.empty()) {
        texts.push_back(text->text);
      }
    }
    for (const auto& child : object.children()) walk(*child);
  };
  for (const auto& root : scene.roots()) walk(*root);
  return texts;
}

// English texts (with a letter in them) that the other table does not write the same way.
std::set<std::string> OnlyEnglish(const LocaleDef& other) {
  std::set<std::string> theirs;
  for (const auto& [key, text] : other.keys) theirs.insert(text);
  std::set<std::string> english;
  for (const auto& [key, text] : Table("en").keys) {
    const bool wordy = std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (wordy && !theirs.contains(text)) english.insert(text);
  }
  return english;
}

UILanguagePicker& Picker(Engine::Scene& scene) { return *scene.Find("LanguagePicker")->GetComponent<UILanguagePicker>(); }

void Pick(AssembledGame& game, const std::string& code) {
  UILanguagePicker& picker = Picker(game.scene);
  ScreenLayout::Get<Engine::Button>(*game.scene.Find("UICoreGame"), "Top/Language")->onClick.Invoke();
  game.runner.Frame(FrameSeconds);
  ASSERT_TRUE(picker.IsOpen());
  for (const auto& choice : picker.choices) {
    if (choice.locale->languageCode == code) choice.button->onClick.Invoke();
  }
  game.runner.Frame(FrameSeconds);
}

// Which way an arrow's picture points on the screen, as drawn: its own right-hand edge's side.
float Heading(const Engine::RectTransform& arrow) {
  const auto corners = arrow.ScreenCorners();
  return corners[2].x - corners[1].x;
}

float Middle(const Engine::RectTransform& rect) {
  const Engine::Rect screen = rect.ScreenRect();
  return screen.x + screen.width / 2;
}

}  // namespace

TEST(LanguageSetting, APickTakesEffectAtOnceAndIsKeptForTheNextStart) {
  Device english(Engine::SystemLanguage::English);
  AssembledGame game;
  Pick(game, "ja");
  EXPECT_FALSE(Picker(game.scene).IsOpen()) << "the pick closes the setting";
  const LocalizationManager* manager = game.scene.FindObjectOfType<LocalizationManager>();
  ASSERT_NE(manager->CurrentLocale(), nullptr);
  EXPECT_EQ(manager->CurrentLocale()->languageCode, "ja");
  EXPECT_EQ(game.scene.textLanguage(), "ja") << "the fonts and line breaks follow";
  EXPECT_EQ(game.data.runtime.preferences().GetString(LanguagePreference::key), "ja");
  const std::set<std::string> stillEnglish = OnlyEnglish(Table("ja"));
  for (const std::string& text : Labels(game.scene, true)) EXPECT_FALSE(stillEnglish.contains(text)) << text;
  // What was set up in English while hidden reads Japanese once shown: the city list.
  ScreenLayout::Get<Engine::Button>(*game.scene.Find("UICoreGame"), "Bottom/Cities")->onClick.Invoke();
  for (float t = 0; t < 1; t += FrameSeconds) game.runner.Frame(FrameSeconds);
  const std::vector<std::string> shown = Labels(game.scene, true);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "パリ"), shown.end()) << "the first city, in Japanese";
  for (const std::string& text : shown) EXPECT_FALSE(stillEnglish.contains(text)) << text;

  // The next start, the device still English: the pick holds.
  Engine::Application::SetSystemLanguage(std::nullopt);
  Engine::Scene again{game.data.runtime};
  GameScene::Assemble(again);
  Engine::HeadlessRunner{again}.Frame(FrameSeconds);
  EXPECT_EQ(again.FindObjectOfType<LocalizationManager>()->CurrentLocale()->languageCode, "ja");
}

// Closed without a pick, the setting leaves the language as it was.
TEST(LanguageSetting, TheCloseButtonClosesTheSettingWithoutAPick) {
  Device english(Engine::SystemLanguage::English);
  AssembledGame game;
  UILanguagePicker& picker = Picker(game.scene);
  ScreenLayout::Get<Engine::Button>(*game.scene.Find("UICoreGame"), "Top/Language")->onClick.Invoke();
  game.runner.Frame(FrameSeconds);
  ASSERT_TRUE(picker.IsOpen());
  ASSERT_TRUE(picker.closeButton);
  picker.closeButton->onClick.Invoke();
  for (float t = 0; t < 1; t += FrameSeconds) game.runner.Frame(FrameSeconds);
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_EQ(game.scene.FindObjectOfType<LocalizationManager>()->CurrentLocale()->languageCode, "en");
}

// Each language's game, its display and every panel, popup and template: no label left in English,
// none showing a missing key.
TEST(LanguageSetting, NoLabelStaysEnglishInAnotherLanguage) {
  for (const auto& locale : InterfaceLanguage::Locales(Engine::Runtime())->locales) {
    if (locale->languageCode == "en") continue;
    Device device(locale->language);
    AssembledGame game;
    for (float t = 0; t < 1; t += FrameSeconds) game.runner.Frame(FrameSeconds);
    const std::set<std::string> english = OnlyEnglish(*locale);
    const std::vector<std::string> labels = Labels(game.scene);
    EXPECT_GT(labels.size(), 40u);
    for (const std::string& text : labels) {
      EXPECT_FALSE(english.contains(text)) << locale->languageCode << ": '" << text << "'";
      EXPECT_EQ(text.find('#'), std::string::npos) << locale->languageCode << ": '" << text << "'";
    }
  }
}

TEST(LanguageSetting, RightToLeftTurnsTheBottomBarAndThePageArrowsRound) {
  Device english(Engine::SystemLanguage::English);
  AssembledGame game;
  Engine::GameObject& hud = *game.scene.Find("UICoreGame");
  auto* album = ScreenLayout::Get<Engine::RectTransform>(hud, "Bottom/Album");
  auto* cities = ScreenLayout::Get<Engine::RectTransform>(hud, "Bottom/Cities");
  ASSERT_TRUE(album && cities);
  for (const char* panel : {"AlbumPanel", "CitiesPanel"}) {
    SCOPED_TRACE(panel);
    const std::string content = std::string(panel) + "/Content/";
    auto* previous = ScreenLayout::Get<Engine::RectTransform>(hud, content + "Previous");
    auto* next = ScreenLayout::Get<Engine::RectTransform>(hud, content + "Next");
    auto* previousArrow = ScreenLayout::Get<Engine::RectTransform>(hud, content + "Previous/Icon");
    auto* nextArrow = ScreenLayout::Get<Engine::RectTransform>(hud, content + "Next/Icon");
    ASSERT_TRUE(previous && next && previousArrow && nextArrow);
    const auto expectLeftToRight = [&] {
      EXPECT_LT(Middle(*album), Middle(*cities)) << "the album opens the bar on the left";
      EXPECT_LT(Middle(*previous), Middle(*next)) << "the next page is to the right";
      EXPECT_GT(Heading(*nextArrow), 0) << "and its arrow points there";
      EXPECT_LT(Heading(*previousArrow), 0);
    };
    expectLeftToRight();

    Pick(game, "ar");
    EXPECT_GT(Middle(*album), Middle(*cities)) << "the album closes it on the right";
    EXPECT_GT(Middle(*previous), Middle(*next)) << "the next page is to the left";
    EXPECT_LT(Heading(*nextArrow), 0) << "and its arrow points there";
    EXPECT_GT(Heading(*previousArrow), 0);

    Pick(game, "fr");
    expectLeftToRight();
  }
}
