/*
 * Checks how keys become texts: the lookup itself, the manager that picks a locale, the labels
 * that follow it and the loading of locale tables from JSON. The fixture tests use two small
 * locales made in memory and a manager that chooses one when its object is activated. The
 * ShippedLocales tests load tables through LocalesList::Load, either the project's assets or
 * folders written to the temporary directory, and read the captured log to see what was refused or
 * replaced.
 */
#include <gtest/gtest.h>

#include <filesystem>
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

// Builds a locale in memory, without the checks that loading a table makes. It is returned as
// const, so a manager and a test can share it without either changing it.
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
  // The device language is set for the whole process. Clearing it in the destructor also covers a
  // test that stops early at a failed assertion.
  ~LocalizationTest() override { Application::SetSystemLanguage(std::nullopt); }

  // A manager over English (the default) and German, created on a device speaking `device`.
  LocalizationManager& StartManager(SystemLanguage device, bool autoSetLang = true) {
    // The language must be set before the activation below, which is when the manager chooses its
    // locale. The object stays inactive until then, so that the list and autoSetLang are in place
    // for that choice.
    Application::SetSystemLanguage(device);
    auto list = std::make_shared<LocalesList>();
    // The order matters: the first locale is the fallback for a language that has none.
    list->locales = {english, german};
    GameObject& object = scene.CreateObject("localization");
    object.SetActive(false);
    LocalizationManager& manager = object.AddComponent<LocalizationManager>();
    manager.localesList = list;
    manager.autoSetLang = autoSetLang;
    object.SetActive(true);
    return manager;
  }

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
  // An empty key gives an empty text even without a locale, so it is never marked. Without a
  // locale a key shows as five hashes; with one, an unknown key shows its own name between hashes,
  // which tells the two failures apart. Keys are matched by case: Hello is not hello.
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
  // French is in neither locale, so the manager must take the first of the list and say so in the
  // log.
  LocalizationManager& manager = StartManager(SystemLanguage::French);
  EXPECT_EQ(manager.CurrentLocale(), english.get());
  EXPECT_TRUE(log.Contains("No specific locale found for languageFrench. Using default : English"));
  EXPECT_EQ(manager.Localize("hello"), "Hello");
}

TEST_F(LocalizationTest, PicksTheDeviceLanguageAndAnnouncesEveryChange) {
  LocalizationManager& manager = StartManager(SystemLanguage::German);
  EXPECT_EQ(manager.CurrentLocale(), german.get());
  int changes = 0;
  // Added after the start, so the first choice of German is not counted. The three changes are the
  // two SetLanguage calls and TestLocale.
  manager.OnLangChanged.AddListener([&] { ++changes; });
  manager.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(manager.CurrentLocale(), english.get());
  // Unknown stands for the device's own language.
  manager.SetLanguage(SystemLanguage::Unknown);
  EXPECT_EQ(manager.CurrentLocale(), german.get());
  manager.TestLocale(english);
  EXPECT_EQ(changes, 3);
}

TEST_F(LocalizationTest, WithoutLocalesEveryKeyIsMarkedAndTheErrorLogged) {
  LogCapture log;
  Application::SetSystemLanguage(SystemLanguage::English);
  // Built by hand instead of with StartManager, because the list must be empty and the listener
  // must be attached before activation. Only then does a count of 0 prove that no change was
  // announced at the start.
  GameObject& object = scene.CreateObject("localization");
  object.SetActive(false);
  LocalizationManager& manager = object.AddComponent<LocalizationManager>();
  manager.localesList = std::make_shared<LocalesList>();
  manager.autoSetLang = true;
  int changes = 0;
  manager.OnLangChanged.AddListener([&] { ++changes; });
  object.SetActive(true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No locale defined"));
  EXPECT_EQ(manager.CurrentLocale(), nullptr);
  EXPECT_EQ(manager.Localize("hello"), "#####");
  EXPECT_EQ(changes, 0);
}

// The device language has a locale here, so it is the flag alone that keeps the manager from
// choosing one.
TEST_F(LocalizationTest, WithoutAutoSetLangNoLocaleIsChosen) {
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
  localized.key = "hello";
  // The label gets its first text during this frame. After it, TestLocale and ChangeKey show their
  // result at once, with no further frame.
  runner.Frame(0.016f);
  EXPECT_EQ(renderer.text, "Hello");
  manager.TestLocale(german);
  EXPECT_EQ(renderer.text, "Hallo");
  EXPECT_EQ(wrapper.text(), "Hallo");
  localized.ChangeKey("bye");
  EXPECT_EQ(renderer.text, "Tschüss");
  localized.ChangeKey("");
  EXPECT_EQ(renderer.text, "");
}

TEST_F(LocalizationTest, AWrapperWritesToBothKindsOfLabelBelowIt) {
  GameObject& root = scene.CreateObject("price");
  UiText& basic = scene.CreateObject("basic", &root).AddComponent<UiText>();
  RichText& rich = scene.CreateObject("rich", &root).AddComponent<RichText>();
  GameObject& hidden = scene.CreateObject("hidden", &root);
  UiText& hiddenText = hidden.AddComponent<UiText>();
  // Switched off before the wrapper exists, so the label is inactive whenever the wrapper first
  // looks for its labels.
  hidden.SetActive(false);
  TextWrapper& wrapper = root.AddComponent<TextWrapper>();
  wrapper.SetText("120");
  EXPECT_EQ(basic.text, "120");
  EXPECT_EQ(rich.text, "120");
  EXPECT_EQ(hiddenText.text, "") << "a label switched off is not one of the wrapper's";
  // Found once: a label switched on later stays out.
  hidden.SetActive(true);
  wrapper.SetText("130");
  EXPECT_EQ(hiddenText.text, "");
}

TEST_F(LocalizationTest, AWrapperWrittenWhileItsTemplateIsParkedStillFindsItsLabels) {
  // The wrapper sits on a template instead of a live object, and no frame runs. Text written at
  // this point must still reach the child label, so that the template is filled in before it is
  // used.
  GameObject& popping = scene.CreateTemplate("popping");
  RichText& rich = scene.CreateObject("amount", &popping).AddComponent<RichText>();
  TextWrapper& wrapper = popping.AddComponent<TextWrapper>();
  wrapper.SetText("+25");
  EXPECT_EQ(rich.text, "+25");
}

// Every shipped table holds every text, with the right placeholders and every plural form of its
// language: loading them needs no English stand-in and says nothing.
TEST(ShippedLocales, EveryTableIsCompleteInItsLanguagesForms) {
  LogCapture log;
  const auto list = LocalesList::Load(SPOTLESS_SOURCE_DIR "/assets");
  // The message after << is evaluated only when the check fails, and then the list has at least
  // one entry, so [0] does not index an empty list.
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error)[0];
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << log.Messages(LogLevel::Warning)[0];
  // at() throws on an empty list, which fails the test cleanly instead of reading past the end.
  const LocaleDef& english = *list->locales.at(0);
  EXPECT_EQ(english.language, SystemLanguage::English) << "English is the default";
  std::set<std::string> codes;
  std::set<SystemLanguage> languages;
  for (const auto& locale : list->locales) {
    codes.insert(locale->languageCode);
    languages.insert(locale->language);
    EXPECT_EQ(locale->languageCode, LanguageCode(locale->language)) << "the code the device reports";
    for (const auto& [key, text] : locale->keys) EXPECT_FALSE(text.empty()) << locale->languageCode << " " << key;
  }
  // A new table needs its code here too, as the sets must be equal. A set hides repeats, so the
  // next check compares sizes: two codes for one language would leave fewer languages than codes.
  EXPECT_EQ(codes, (std::set<std::string>{"en", "fr", "de", "es", "pt", "nl", "it", "pl", "tr", "ru", "ja", "ko", "zh", "ar"}));
  EXPECT_EQ(languages.size(), codes.size()) << "one table per language";
}

// A counted text in each language's own words, for counts that take different forms.
TEST(ShippedLocales, CountedTextsTakeEachLanguagesPluralForms) {
  const auto list = LocalesList::Load(SPOTLESS_SOURCE_DIR "/assets");
  // Asks for the plural form that fits the count and puts the number in place of {0}, three
  // characters long. A form without a placeholder is returned whole, as Arabic needs for 1 and 2.
  // A code with no table yields a text that names it, so the failure explains itself.
  auto shown = [&](const std::string& code, int64_t count) {
    for (const auto& locale : list->locales) {
      if (locale->languageCode != code) continue;
      const std::string format = LocalizationUtils::LocalizePlural(locale.get(), "popup.newCities", count);
      const size_t at = format.find("{0}");
      return at == std::string::npos ? format : format.substr(0, at) + std::to_string(count) + format.substr(at + 3);
    }
    return std::string("no table ") + code;
  };
  // The counts sit where the rules of the languages part. Russian uses its singular again at 21
  // but not at 12, while Polish does not at 21 yet has its few form at 22. French treats 0 as
  // singular, English as plural. Japanese has one form throughout. Arabic uses the same words for
  // 11 and 100, so those rows cannot tell its last two forms apart.
  const struct {
    const char* code;
    int64_t count;
    const char* text;
  } cases[] = {
      {"en", 1, "1 new city"},        {"en", 0, "0 new cities"},         {"en", 2, "2 new cities"},
      {"fr", 0, "0 nouvelle ville"},  {"fr", 1, "1 nouvelle ville"},     {"fr", 2, "2 nouvelles villes"},
      {"pt", 1, "1 cidade nova"},     {"de", 3, "3 neue Städte"},        {"ru", 1, "1 новый город"},
      {"ru", 3, "3 новых города"},    {"ru", 5, "5 новых городов"},      {"ru", 21, "21 новый город"},
      {"ru", 12, "12 новых городов"}, {"pl", 1, "1 nowe miasto"},        {"pl", 22, "22 nowe miasta"},
      {"pl", 21, "21 nowych miast"},  {"ja", 1, "新しい街 1"},           {"ja", 5, "新しい街 5"},
      {"ar", 1, "مدينة جديدة واحدة"}, {"ar", 2, "مدينتان جديدتان"},      {"ar", 3, "3 مدن جديدة"},
      {"ar", 11, "11 مدينة جديدة"},   {"ar", 100, "100 مدينة جديدة"},
  };
  for (const auto& test : cases) EXPECT_EQ(shown(test.code, test.count), test.text) << test.code << " " << test.count;
}

TEST(ShippedLocales, ABrokenTableIsLeftOutAndNamed) {
  const std::string root = testing::TempDir() + "/locales-broken";
  // Three codes are listed: en is sound, xx has no file, and fr names a language that does not
  // exist. Each bad table costs only itself, and the errors come in the order of the list.
  Files::WriteAllText(root + "/locales/locales.json", R"({"locales": ["en", "xx", "fr"]})");
  Files::WriteAllText(root + "/locales/en.json", R"({"language": "English", "languageCode": "en", "texts": {"a": "A"}})");
  Files::WriteAllText(root + "/locales/fr.json", R"({"language": "Klingon", "languageCode": "fr", "texts": {}})");
  LogCapture log;
  const auto list = LocalesList::Load(root);
  ASSERT_EQ(list->locales.size(), 1u);
  EXPECT_EQ(list->locales[0]->languageCode, "en");
  const auto errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find(root + "/locales/xx.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("unknown language 'Klingon'"), std::string::npos) << errors[1];
}

namespace {

// A locales folder of the given list file and tables (code -> whole file).
std::string LocalesFolder(const std::string& name, const std::string& list,
                          std::initializer_list<std::pair<std::string, std::string>> tables) {
  // Tests share the temporary directory, so each needs its own name here.
  const std::string root = testing::TempDir() + "/" + name;
  // Clears what an earlier run left, so that an old table cannot stand in for one the test means
  // to be absent.
  std::filesystem::remove_all(root);
  Files::WriteAllText(root + "/locales/locales.json", list);
  for (const auto& [code, table] : tables) Files::WriteAllText(root + "/locales/" + code + ".json", table);
  return root;
}

}  // namespace

// Of nine listed codes three load, five are refused and one is a repeat. A code becomes a file
// name, so its form is checked first: the errors speak of the code, not of a file that could not
// be read. Tags with a region or a script, pt-BR and zh-Hans, are accepted.
TEST(ShippedLocales, CodesThatAreNotLanguageTagsAreRefusedAndARepeatIsReadOnce) {
  const std::string english = R"({"language": "English", "languageCode": "en", "texts": {"a": "A"}})";
  const std::string root = LocalesFolder(
      "locales-codes", R"({"locales": ["en", "../en", "en", "/etc/passwd", "EN", "e", "pt-BR", "zh-Hans", "x-"]})",
      {{"en", english},
       {"pt-BR", R"({"language": "Portuguese", "languageCode": "pt-BR", "texts": {"a": "Á"}})"},
       {"zh-Hans", R"({"language": "Chinese", "languageCode": "zh-Hans", "texts": {"a": "阿"}})"}});
  LogCapture log;
  const auto list = LocalesList::Load(root);
  ASSERT_EQ(list->locales.size(), 3u);
  EXPECT_EQ(list->locales[1]->languageCode, "pt-BR");
  EXPECT_EQ(list->locales[2]->languageCode, "zh-Hans");
  const auto errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 5u);
  // Errors follow the order of the list, so index i pairs each with its code; the size asserted
  // above keeps refused[i] within its five entries. The quotes in the search text stop 'e' from
  // matching inside a longer code.
  for (size_t i = 0; i < errors.size(); ++i) {
    const char* refused[] = {"'../en'", "'/etc/passwd'", "'EN'", "'e'", "'x-'"};
    EXPECT_NE(errors[i].find(refused[i]), std::string::npos) << errors[i];
    EXPECT_NE(errors[i].find("is not a language code"), std::string::npos) << errors[i];
  }
  ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("'en' is listed twice"), std::string::npos);
}

TEST(ShippedLocales, AListFarTooLongIsCutAndNamed) {
  std::string list = R"({"locales": ["en")";
  // With the first entry the list holds 100001 codes, all the same, so a loader without a limit
  // would log 100000 repeats.
  for (int i = 0; i < 100000; ++i) list += R"(, "en")";
  list += "]}";
  const std::string root =
      LocalesFolder("locales-long", list, {{"en", R"({"language": "English", "languageCode": "en", "texts": {}})"}});
  LogCapture log;
  const auto locales = LocalesList::Load(root);
  EXPECT_EQ(locales->locales.size(), 1u);
  ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Messages(LogLevel::Error)[0].find("more than 64 locales"), std::string::npos);
  // The first 64 entries are read: one loads and 63 are repeats. The number in the error text
  // above is written out, so a change of maxLocales has to be made there as well.
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), LocalesList::maxLocales - 1) << "each repeat named, within the cap";
}

TEST(ShippedLocales, AMissingTextOrAWrongPlaceholderIsNamedAndTheDefaultTextShown) {
  // English, first in the list, is the table the others are compared with. German loses a
  // placeholder in coins and uses an unknown one in cities.other; Russian lacks its many form;
  // Japanese is complete with a single form.
  const std::string root = LocalesFolder(
      "locales-incomplete", R"({"locales": ["en", "de", "ru", "ja"]})",
      {{"en", R"({"language": "English", "languageCode": "en", "texts": {
          "title": "Washer", "coins": "{0} coins", "pair": "{0} of {1}",
          "cities.one": "{0} new city", "cities.other": "{0} new cities"}})"},
       {"de", R"({"language": "German", "languageCode": "de", "texts": {
          "title": "Wäscher", "coins": "Münzen", "pair": "{1} von {0}", "cities.one": "eine neue Stadt",
          "cities.other": "{2} neue Städte"}})"},
       {"ru", R"({"language": "Russian", "languageCode": "ru", "texts": {
          "title": "Мойщик", "coins": "{0} монет", "pair": "{0} из {1}",
          "cities.one": "{0} новый город", "cities.few": "{0} новых города", "cities.other": "{0} новых городов"}})"},
       {"ja", R"({"language": "Japanese", "languageCode": "ja", "texts": {
          "title": "洗浄機", "coins": "{0}コイン", "pair": "{0}/{1}", "cities.other": "新しい都市{0}つ"}})"}});
  LogCapture log;
  const auto list = LocalesList::Load(root);
  ASSERT_EQ(list->locales.size(), 4u);
  // Locales keep the order of the list, and the size asserted above makes these indexes valid.
  const LocaleDef& german = *list->locales[1];
  EXPECT_EQ(*german.keys.Find("title"), "Wäscher");
  // Find returns a pointer that is null for a missing key, so reading through it relies on the
  // loader having put the English text in place.
  EXPECT_EQ(*german.keys.Find("coins"), "{0} coins") << "its number went missing";
  EXPECT_EQ(*german.keys.Find("pair"), "{1} von {0}") << "the order of placeholders is the language's";
  EXPECT_EQ(*german.keys.Find("cities.one"), "eine neue Stadt") << "the singular may leave the count out";
  EXPECT_EQ(*german.keys.Find("cities.other"), "{0} new cities");
  const LocaleDef& russian = *list->locales[2];
  // The gap is filled from the English cities.other, since English has no many form to offer.
  EXPECT_EQ(*russian.keys.Find("cities.many"), "{0} new cities") << "Russian needs its many form";
  EXPECT_EQ(russian.keys.Find("cities.two"), nullptr) << "no form another language needs is added";
  const LocaleDef& japanese = *list->locales[3];
  EXPECT_EQ(japanese.keys.Find("cities.one"), nullptr) << "Japanese has one form";
  const auto warnings = log.Messages(LogLevel::Warning);
  // One warning for each replaced text and none for Japanese. Within a table they come by key and
  // not in file order: cities.other is named before coins, although coins is written first.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find(root + "/locales/de.json"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("'cities.other'"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("'coins'"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("ru.json' has no text for 'cities.many'"), std::string::npos) << warnings[2];
}
