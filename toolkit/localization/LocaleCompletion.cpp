/*
 * Repairs a locale table in place against the default one, in two passes. The first takes each
 * counted text and checks the forms the locale's own language needs; the second checks the
 * remaining keys one to one. Both compare sets of placeholder numbers, so order and repetition
 * don't matter, and both write the default text over a missing or mismatched entry.
 */
#include "toolkit/localization/LocaleCompletion.h"

#include <set>
#include <string_view>

#include "platform/core/Log.h"
#include "toolkit/localization/PluralRules.h"

namespace Kesta::Toolkit::Localization {

namespace {

// The argument numbers a text's placeholders use; "{{" is a brace, not a placeholder.
std::set<int> Placeholders(std::string_view text) {
  std::set<int> found;
  // "{0} of {1:N0}" yields 0 and 1, while "{{0}" yields nothing because both braces are skipped
  // together.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t end = i + 1;
    int number = 0;
    // At most three digits are read, so the number stays below 1000 and cannot overflow; "{1234}"
    // stops before the 4 and is not counted.
    while (end < text.size() && end - i <= 3 && text[end] >= '0' && text[end] <= '9') {
      number = number * 10 + (text[end] - '0');
      ++end;
    }
    if (end > i + 1 && end < text.size() && (text[end] == '}' || text[end] == ':')) found.insert(number);
  }
  return found;
}

bool MayLeaveTheCountOut(PluralCategory category) {
  return category == PluralCategory::Zero || category == PluralCategory::One || category == PluralCategory::Two;
}

// A counted text of the default table is one whose key ends in ".other".
std::string CountedBase(const std::string& key) {
  constexpr std::string_view suffix = ".other";
  // A key that is only the suffix has no base, and is treated as an ordinary text.
  if (key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0) return {};
  return key.substr(0, key.size() - suffix.size());
}

// With "coins" among the bases, "coins.few" is a form but "coins.title" is not, so the latter
// still gets the plain check.
bool IsFormOf(const std::string& key, const std::set<std::string>& countedBases) {
  const size_t dot = key.rfind('.');
  if (dot == std::string::npos || !countedBases.contains(key.substr(0, dot))) return false;
  for (const auto category : {PluralCategory::Zero, PluralCategory::One, PluralCategory::Two, PluralCategory::Few,
                              PluralCategory::Many, PluralCategory::Other}) {
    if (key.compare(dot + 1, std::string::npos, ToString(category)) == 0) return true;
  }
  return false;
}

// One text of the table against the default's: kept, or replaced with a warning.
bool Check(LocaleDef& locale, const std::string& key, const std::string& fallbackText, const std::set<int>& expected,
           bool countMayGo, const std::string& tableName) {
  const std::string* text = locale.keys.Find(key);
  if (!text) {
    Engine::Log::Warning("Locale table '{0}' has no text for '{1}'; the default text \"{2}\" stands in", tableName, key,
                         fallbackText);
    locale.keys.Set(key, fallbackText);
    return false;
  }
  std::set<int> used = Placeholders(*text);
  // Adding the expected numbers forgives those left out but not strays: with 0 expected, a text
  // using only {1} becomes {0, 1} and is still rejected.
  if (countMayGo) used.insert(expected.begin(), expected.end());
  if (used == expected) return true;
  Engine::Log::Warning("Locale table '{0}': the text of '{1}' (\"{2}\") does not hold the placeholders of \"{3}\"; "
                       "the default text stands in",
                       tableName, key, *text, fallbackText);
  locale.keys.Set(key, fallbackText);
  return false;
}

}  // namespace

int CompleteFromDefault(LocaleDef& locale, const LocaleDef& fallback, const std::string& tableName) {
  int replaced = 0;
  // Has to be complete before the second pass, which uses it to skip plural forms wherever they
  // stand in the table.
  std::set<std::string> countedBases;
  for (const auto& [key, text] : fallback.keys) {
    const std::string base = CountedBase(key);
    if (base.empty()) continue;
    countedBases.insert(base);
    const std::set<int> expected = Placeholders(text);
    for (const PluralCategory category : PluralCategoriesOf(locale.language)) {
      // Every form is measured against the default's ".other" text, which also replaces it on
      // failure.
      const bool kept = Check(locale, PluralKey(base, category), text, expected, MayLeaveTheCountOut(category), tableName);
      replaced += kept ? 0 : 1;
    }
  }
  for (const auto& [key, text] : fallback.keys) {
    // The default table's forms of a counted text are its own language's, checked above.
    if (IsFormOf(key, countedBases)) continue;
    replaced += Check(locale, key, text, Placeholders(text), false, tableName) ? 0 : 1;
  }
  return replaced;
}

}  // namespace Kesta::Toolkit::Localization
