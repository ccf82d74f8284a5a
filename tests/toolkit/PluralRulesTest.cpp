/*
 * Checks which plural form a count takes in each language, and how a counted text is looked up
 * from that form. FormsOf turns a row of counts into one string of form names, so a whole language
 * is compared in one line. The lookup tests then build a small Russian locale that lacks some
 * forms and follow the fallbacks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/localization/PluralRules.h"

using Engine::SystemLanguage;
using namespace Kesta::Toolkit::Localization;

namespace {

// The forms of 0, 1, 2 ... in one language, as their names joined by spaces.
std::string FormsOf(SystemLanguage language, std::initializer_list<int64_t> counts) {
  // Stays empty until the first form is added, which is how the loop knows to leave out the
  // leading space.
  std::string forms;
  for (const int64_t count : counts) forms += std::string(forms.empty() ? "" : " ") + ToString(PluralCategoryOf(language, count));
  return forms;
}

}  // namespace

TEST(PluralRules, EachLanguageTakesItsOwnForms) {
  struct Case {
    SystemLanguage language;
    const char* forms;  // of 0 1 2 3 5 11 12 21 22 25 101 102 111 112
  };
  // The counts are picked where rules part. In Russian 21 and 101 end in 1 and take one, but 11
  // and 111 take many. Polish gives one to 1 alone, so 21 is many while 22 is still few. Arabic
  // goes by the last two digits past 100: 101 is other, 111 is many.
  const Case cases[] = {
      {SystemLanguage::English, "other one other other other other other other other other other other other other"},
      {SystemLanguage::German, "other one other other other other other other other other other other other other"},
      {SystemLanguage::Turkish, "other one other other other other other other other other other other other other"},
      {SystemLanguage::French, "one one other other other other other other other other other other other other"},
      {SystemLanguage::Portuguese, "one one other other other other other other other other other other other other"},
      {SystemLanguage::Russian, "many one few few many many many one few many one few many many"},
      {SystemLanguage::Polish, "many one few few many many many many few many many few many many"},
      {SystemLanguage::Japanese, "other other other other other other other other other other other other other other"},
      {SystemLanguage::Chinese, "other other other other other other other other other other other other other other"},
      {SystemLanguage::Arabic, "zero one two few few many many many many many other other many many"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FormsOf(test.language, {0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 102, 111, 112}), test.forms)
        << Engine::ToString(test.language);
  }
}

TEST(PluralRules, NegativeAndExtremeCountsTakeTheFormOfTheirSize) {
  // The size of INT64_MIN is 9223372036854775808, one more than int64_t can hold, so a plain
  // negation would overflow. Its last digit 8 gives many, as does the 7 that ends INT64_MAX.
  EXPECT_EQ(FormsOf(SystemLanguage::Russian, {-1, -3, INT64_MIN, INT64_MAX}), "one few many many");
  EXPECT_EQ(FormsOf(SystemLanguage::English, {-1, INT64_MIN}), "one other");
}

TEST(PluralRules, ACountedTextTakesItsFormElseOtherElseThePlainKey) {
  LocaleDef russian;
  russian.language = SystemLanguage::Russian;
  russian.keys.Set("washers.one", "{0} мойщик");
  russian.keys.Set("washers.few", "{0} мойщика");
  russian.keys.Set("washers.other", "{0} мойщиков");
  russian.keys.Set("plain", "просто");
  // The result keeps its {0}, so the lookup picks the text but does not put the number in.
  EXPECT_EQ(LocalizationUtils::LocalizePlural(&russian, "washers", 21), "{0} мойщик");
  EXPECT_EQ(LocalizationUtils::LocalizePlural(&russian, "washers", 4), "{0} мойщика");
  EXPECT_EQ(LocalizationUtils::LocalizePlural(&russian, "washers", 5), "{0} мойщиков") << "no many form: other";
  // Count 5 asks for the many form, then other. This key has neither, so the text under the bare
  // key is used.
  EXPECT_EQ(LocalizationUtils::LocalizePlural(&russian, "plain", 5), "просто");
  // A key found in no form comes back between hash signs, while a null locale gives a fixed row of
  // them without the key.
  EXPECT_EQ(LocalizationUtils::LocalizePlural(&russian, "absent", 5), "#absent#");
  EXPECT_EQ(LocalizationUtils::LocalizePlural(nullptr, "washers", 1), "#####");
  EXPECT_EQ(LocalizationUtils::LocalizePlural(nullptr, "", 1), "");
}
