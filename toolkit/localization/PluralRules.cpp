/*
 * Sorts languages into a few families of plural rules and works out a count's form from the family
 * and the count's last digits. RuleOf is the one place that ties a language to a family, and both
 * the choice of a form and the list of forms go through it. A new family therefore needs a case in
 * each of those two switches.
 */
#include "toolkit/localization/PluralRules.h"

namespace Kesta::Toolkit::Localization {

using Engine::SystemLanguage;

namespace {

enum class Rule { OneOther, ZeroOneOther, OneFewMany, PolishOneFewMany, Single, Arabic };

Rule RuleOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::French:
    case SystemLanguage::Portuguese:  // Brazilian Portuguese, as the table is written
      return Rule::ZeroOneOther;
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
      return Rule::OneFewMany;
    case SystemLanguage::Polish:
      return Rule::PolishOneFewMany;
    case SystemLanguage::Japanese:
    case SystemLanguage::Korean:
    case SystemLanguage::Chinese:
    case SystemLanguage::Thai:
    case SystemLanguage::Vietnamese:
    case SystemLanguage::Indonesian:
      return Rule::Single;
    case SystemLanguage::Arabic:
      return Rule::Arabic;
    // Languages not named above, English among them, share the plain rule of one against the rest.
    default:
      return Rule::OneOther;
  }
}

}  // namespace

const char* ToString(PluralCategory category) {
  switch (category) {
    case PluralCategory::Zero: return "zero";
    case PluralCategory::One: return "one";
    case PluralCategory::Two: return "two";
    case PluralCategory::Few: return "few";
    case PluralCategory::Many: return "many";
    case PluralCategory::Other: return "other";
  }
  return "other";
}

PluralCategory PluralCategoryOf(SystemLanguage language, int64_t count) {
  // The size of the most negative count does not fit: its last digits are all that matter.
  const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  const uint64_t lastDigit = n % 10, lastTwo = n % 100;
  // True for 2 to 4, 22 to 24 and 102 to 104, but not for 12 to 14 or 112 to 114, where the teens
  // override the last digit.
  const bool fewEnding = lastDigit >= 2 && lastDigit <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
  switch (RuleOf(language)) {
    case Rule::OneOther:
      return n == 1 ? PluralCategory::One : PluralCategory::Other;
    case Rule::ZeroOneOther:
      return n <= 1 ? PluralCategory::One : PluralCategory::Other;
    case Rule::OneFewMany:
      // 1, 21 and 101 are One; 11 and 111 fall through and, not having a few ending, become Many.
      if (lastDigit == 1 && lastTwo != 11) return PluralCategory::One;
      return fewEnding ? PluralCategory::Few : PluralCategory::Many;
    case Rule::PolishOneFewMany:
      // Only 1 itself is One here: 21 ends in 1, which is no few ending, so it is Many, unlike in
      // the rule above.
      if (n == 1) return PluralCategory::One;
      return fewEnding ? PluralCategory::Few : PluralCategory::Many;
    case Rule::Single:
      return PluralCategory::Other;
    case Rule::Arabic:
      if (n == 0) return PluralCategory::Zero;
      if (n == 1) return PluralCategory::One;
      if (n == 2) return PluralCategory::Two;
      // Goes by the last two digits: 103 is Few and 111 is Many, while 100, 101 and 102 reach
      // Other.
      if (lastTwo >= 3 && lastTwo <= 10) return PluralCategory::Few;
      if (lastTwo >= 11) return PluralCategory::Many;
      return PluralCategory::Other;
  }
  return PluralCategory::Other;
}

// Must list every form PluralCategoryOf can return for the same rule.
std::vector<PluralCategory> PluralCategoriesOf(SystemLanguage language) {
  switch (RuleOf(language)) {
    case Rule::OneOther:
    case Rule::ZeroOneOther:
      return {PluralCategory::One, PluralCategory::Other};
    case Rule::OneFewMany:
    case Rule::PolishOneFewMany:
      // Whole counts never take "other" here; a table still writes it, for the texts it stands in for.
      return {PluralCategory::One, PluralCategory::Few, PluralCategory::Many, PluralCategory::Other};
    case Rule::Single:
      return {PluralCategory::Other};
    case Rule::Arabic:
      return {PluralCategory::Zero, PluralCategory::One, PluralCategory::Two,
              PluralCategory::Few,  PluralCategory::Many, PluralCategory::Other};
  }
  return {PluralCategory::Other};
}

std::string PluralKey(const std::string& key, PluralCategory category) { return key + "." + ToString(category); }

}  // namespace Kesta::Toolkit::Localization
