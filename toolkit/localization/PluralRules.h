#pragma once
// Which plural form a count takes in a language (the common plural rules for whole numbers):
// English "1 washer" / "2 washers", French singular for 0 and 1 too, Russian and Polish one / few /
// many, Arabic six forms, Japanese, Korean and Chinese a single form. A table writes the forms of a
// counted text under its key followed by the form's name: "popup.newCities.one",
// "popup.newCities.other".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/SystemLanguage.h"

namespace Kesta::Toolkit::Localization {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// "zero", "one", "two", "few", "many", "other": the suffix of the form's key.
const char* ToString(PluralCategory category);
// A negative count takes the form of its size.
PluralCategory PluralCategoryOf(Engine::SystemLanguage language, int64_t count);
// Every form a whole count can take in the language, "other" last.
std::vector<PluralCategory> PluralCategoriesOf(Engine::SystemLanguage language);
// The key of one form of a counted text.
std::string PluralKey(const std::string& key, PluralCategory category);

}  // namespace Kesta::Toolkit::Localization
