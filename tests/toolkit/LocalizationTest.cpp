/*
 * Checks how keys become texts, how the manager chooses a locale, how labels follow it, and
 * whether the shipped tables agree with each other. StartManager sets the device language, fills
 * in the locales and switches the manager on, which is when the locale is chosen. A change of
 * locale then passes from the manager to LocalizedText and through TextWrapper to the label. The
 * last two tests need no scene and load tables from disk, one set shipped and one deliberately
 * broken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/ui/RichText.h"
#include "platform/core/ui/UiText.h"
#include "support/QuietLog.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/localization/TextWrapper.h"

using namespace Engine;
using namespace Kesta::Toolkit::Localization;

namespace {

// Fills the locale while it can still be changed and hands it out as const, as the lists and
// managers hold it.
std::shared_ptr<const LocaleDef> Locale(SystemLanguage language, const std::string& code,
                                        std::initializer_list<std::pair<std::string, std::string>> texts) {
  auto locale = std::make_shared<LocaleDef>();
  locale->language = language;
  locale->languageCode = code;
  for (const auto& [key, text] : texts) locale->keys.Set(key, text);
  return locale;
}

class LocalizationTest : public ::testing::Test {
 protected:
  // The device language is set through a static call and would otherwise carry over into later
  // tests.
  ~LocalizationTest() override { Application::SetSystemLanguage(std::nullopt); }

  // A manager over English (the default) and German, created on a device speaking `device`.
  LocalizationManager& StartManager(SystemLanguage device, bool autoSetLang = true) {
    // Must come before the manager is switched on, since it picks its locale from this language at
    // that moment.
    Application::SetSystemLanguage(device);
    auto list = std::make_shared<LocalesList>();
    // The order matters: the first locale is the fallback for a device language that has none.
    list->locales = {english, german};
    GameObject& object = scene.CreateObject("localization");
    // Off while the list and the flag are set, so the manager does not start without them.
    object.SetActive(false);
    LocalizationManager& manager = object.AddComponent<LocalizationManager>();
    manager.localesList = list;
    manager.autoSetLang = autoSetLang;
    // The choice is made right here. Tests read CurrentLocale straight after this, without running
    // a frame.
    object.SetActive(true);
    return manager;
  }

  // Both locales hold the same keys, so after a switch a label shows another text and never a
  // missing-key mark.
  std::shared_ptr<const LocaleDef> english = Locale(SystemLanguage::English, "en", {{"hello", "Hello"}, {"bye", "Bye"}});
  std::shared_ptr<const LocaleDef> german = Locale(SystemLanguage::German, "de", {{"hello", "Hallo"}, {"bye", "Tschüss"}});
  Scene scene;
  HeadlessRunner runner{scene};
};

}  // namespace

TEST_F(LocalizationTest, KeysBecomeTextsOrVisibleMarks) {
  struct Case {
    const LocaleDef* locale;
    std::string key;
    std::string text;
  };
  // An empty key gives an empty text, even without a locale. Any other key becomes "#####" when
  // there is no locale, and the key between two # signs when the locale lacks it. Keys are
  // case-sensitive, so "Hello" does not find "hello".
  const Case cases[] = {
      {nullptr, "", ""},
      {nullptr, "hello", "#####"},
      {english.get(), "", ""},
      {english.get(), "hello", "Hello"},
      {english.get(), "Hello", "#Hello#"},
      {english.get(), "missing.key", "#missing.key#"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizationUtils::Localize(c.locale, c.key), c.text) << c.key;
}

TEST_F(LocalizationTest, ADeviceLanguageWithoutLocaleFallsBackToTheFirst) {
  LogCapture log;
  // French is in neither locale, which forces the fallback to English.
  LocalizationManager& manager = StartManager(SystemLanguage::French);
  EXPECT_EQ(manager.CurrentLocale(), english.get());
  EXPECT_TRUE(log.Contains("No specific locale found for languageFrench. Using default : English"));
  EXPECT_EQ(manager.Localize("hello"), "Hello");
}

TEST_F(LocalizationTest, PicksTheDeviceLanguageAndAnnouncesEveryChange) {
  LocalizationManager& manager = StartManager(SystemLanguage::German);
  EXPECT_EQ(manager.CurrentLocale(), german.get());
  int changes = 0;
  // The listener is added after the start, so the manager's first choice is not counted.
  manager.OnLangChanged.AddListener([&] { ++changes; });
  manager.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(manager.CurrentLocale(), english.get());
  // Unknown stands for the device's own language.
  manager.SetLanguage(SystemLanguage::Unknown);
  EXPECT_EQ(manager.CurrentLocale(), german.get());
  // TestLocale takes a locale directly instead of a language, and it is announced as well. With
  // the two SetLanguage calls that makes three changes.
  manager.TestLocale(english);
  EXPECT_EQ(changes, 3);
}

TEST_F(LocalizationTest, WithoutLocalesEveryKeyIsMarkedAndTheErrorLogged) {
  LogCapture log;
  Application::SetSystemLanguage(SystemLanguage::English);
  GameObject& object = scene.CreateObject("localization");
  object.SetActive(false);
  LocalizationManager& manager = object.AddComponent<LocalizationManager>();
  // Built by hand because StartManager always supplies two locales.
  manager.localesList = std::make_shared<LocalesList>();
  manager.autoSetLang = true;
  int changes = 0;
  // Added before the manager is switched on, so an announcement made during the start would be
  // counted. None may come, as no locale was chosen.
  manager.OnLangChanged.AddListener([&] { ++changes; });
  object.SetActive(true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No locale defined"));
  EXPECT_EQ(manager.CurrentLocale(), nullptr);
  EXPECT_EQ(manager.Localize("hello"), "#####");
  EXPECT_EQ(changes, 0);
}

TEST_F(LocalizationTest, WithoutAutoSetLangNoLocaleIsChosen) {
  // The device speaks English and an English locale exists, so only the flag keeps the manager
  // from choosing it.
  LocalizationManager& manager = StartManager(SystemLanguage::English, false);
  EXPECT_EQ(manager.CurrentLocale(), nullptr);
  EXPECT_EQ(manager.Localize("hello"), "#####");
  EXPECT_EQ(manager.Localize(""), "");
}

TEST_F(LocalizationTest, StartedLabelsFollowTheLocale) {
  LocalizationManager& manager = StartManager(SystemLanguage::English);
  GameObject& label = scene.CreateObject("label");
  UiText& renderer = label.AddComponent<UiText>();
  TextWrapper& wrapper = label.AddComponent<TextWrapper>();
  LocalizedText& localized = label.AddComponent<LocalizedText>();
  // The key is set before the first frame, in which the label starts and fetches its text.
  localized.key = "hello";
  runner.Frame(0.016f);
  EXPECT_EQ(renderer.text, "Hello");
  // No frame runs between the change and the check, so a started label has to update at once.
  manager.TestLocale(german);
  EXPECT_EQ(renderer.text, "Hallo");
  EXPECT_EQ(wrapper.text(), "Hallo");
  localized.ChangeKey("bye");
  EXPECT_EQ(renderer.text, "Tschüss");
  // An empty key clears the label instead of leaving a mark on it.
  localized.ChangeKey("");
  EXPECT_EQ(renderer.text, "");
}

TEST_F(LocalizationTest, AWrapperWritesToBothKindsOfLabelBelowIt) {
  GameObject& root = scene.CreateObject("price");
  UiText& basic = scene.CreateObject("basic", &root).AddComponent<UiText>();
  RichText& rich = scene.CreateObject("rich", &root).AddComponent<RichText>();
  GameObject& hidden = scene.CreateObject("hidden", &root);
  UiText& hiddenText = hidden.AddComponent<UiText>();
  // Switched off before the wrapper is even added, so this label is off whenever the wrapper looks
  // for its labels.
  hidden.SetActive(false);
  TextWrapper& wrapper = root.AddComponent<TextWrapper>();
  wrapper.SetText("120");
  EXPECT_EQ(basic.text, "120");
  EXPECT_EQ(rich.text, "120");
  EXPECT_EQ(hiddenText.text, "") << "a label switched off is not one of the wrapper's";
  // Found once: a label switched on later stays out.
  hidden.SetActive(true);
  // The second write goes to the labels found for the first one. Searching again would now pick up
  // the hidden label too.
  wrapper.SetText("130");
  EXPECT_EQ(hiddenText.text, "");
}

TEST_F(LocalizationTest, AWrapperWrittenWhileItsTemplateIsParkedStillFindsItsLabels) {
  GameObject& popping = scene.CreateTemplate("popping");
  RichText& rich = scene.CreateObject("amount", &popping).AddComponent<RichText>();
  TextWrapper& wrapper = popping.AddComponent<TextWrapper>();
  // The label itself is on here and only the template above it is parked. The wrapper must tell
  // this apart from a label that was switched off, or text written to a template would be lost.
  wrapper.SetText("+25");
  EXPECT_EQ(rich.text, "+25");
}

TEST(ShippedLocales, EveryTableHasEveryEnglishKeyAndItsPlaceholders) {
  LogCapture log;
  // Loads the real tables from the source tree, so a translation mistake fails here rather than on
  // a player's screen.
  const auto list = LocalesList::Load(SPOTLESS_SOURCE_DIR "/assets");
  // The text after << is evaluated only if the check fails, so [0] is not read from an empty list.
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error)[0];
  // An ASSERT, because the next line reads the first locale and the test must stop if there is
  // none.
  ASSERT_EQ(list->locales.size(), 6u);
  const LocaleDef& english = *list->locales[0];
  EXPECT_EQ(english.language, SystemLanguage::English) << "English is the default";
  std::set<std::string> codes;
  for (const auto& locale : list->locales) {
    codes.insert(locale->languageCode);
    // Equal counts, together with every English key being found below, mean that a table has no
    // extra keys either.
    EXPECT_EQ(locale->keys.Count(), english.keys.Count()) << locale->languageCode;
    for (const auto& [key, text] : english.keys) {
      const std::string* translated = locale->keys.Find(key);
      // Stops the test here, as the pointer is dereferenced right after.
      ASSERT_NE(translated, nullptr) << locale->languageCode << " lacks " << key;
      EXPECT_FALSE(translated->empty()) << locale->languageCode << " " << key;
      // Searching for "{0" without the closing brace also finds placeholders that carry a format,
      // such as "{0:N0}". What is compared is whether one occurs, not how often.
      EXPECT_EQ(translated->find("{0") != std::string::npos, text.find("{0") != std::string::npos)
          << locale->languageCode << " " << key;
    }
  }
  // Six locales and six different codes also mean that no code is used twice.
  EXPECT_EQ(codes, (std::set<std::string>{"en", "fr", "de", "es", "pt", "nl"}));
}

TEST(ShippedLocales, ABrokenTableIsLeftOutAndNamed) {
  const std::string root = testing::TempDir() + "/locales-broken";
  // The list names three tables: "en" is sound, "xx" gets no file, and "fr" gets a language that
  // does not exist.
  Files::WriteAllText(root + "/locales/locales.json", R"({"locales": ["en", "xx", "fr"]})");
  Files::WriteAllText(root + "/locales/en.json", R"({"language": "English", "languageCode": "en", "texts": {"a": "A"}})");
  Files::WriteAllText(root + "/locales/fr.json", R"({"language": "Klingon", "languageCode": "fr", "texts": {}})");
  LogCapture log;
  const auto list = LocalesList::Load(root);
  // A table that fails does not end the loading. "fr" comes after the missing "xx" and still gets
  // its own error.
  ASSERT_EQ(list->locales.size(), 1u);
  EXPECT_EQ(list->locales[0]->languageCode, "en");
  const auto errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  // Errors come in the order of the list, and the first gives the full path of the table that
  // could not be loaded.
  EXPECT_NE(errors[0].find(root + "/locales/xx.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("unknown language 'Klingon'"), std::string::npos) << errors[1];
}
