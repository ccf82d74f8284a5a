#pragma once
// A table checked against the default one: a text it lacks, or whose placeholders ("{0}",
// "{1:N0}") are not the default text's, is named in a warning and the default text stands in, so
// that the player reads English rather than a key or a wrong number. The forms of a counted text
// follow the table's own language: Japanese needs only "other", Russian "one", "few", "many" and
// "other"; the "zero", "one" and "two" forms may leave the count out ("один", "واحد").
#include "toolkit/localization/LocaleDef.h"

namespace Kesta::Toolkit::Localization {

// Returns how many texts were taken from the default table.
int CompleteFromDefault(LocaleDef& locale, const LocaleDef& fallback, const std::string& tableName);

}  // namespace Kesta::Toolkit::Localization
