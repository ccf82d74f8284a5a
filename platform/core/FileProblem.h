#pragma once
// What is wrong with a file the game reads, and where: a game watching its files shows it over
// the game until the file is mended.
#include <string>
#include <string_view>

#include "platform/core/JsonError.h"

namespace Engine {

struct FileProblem {
  std::string file;
  TextPosition at;  // unknown for a problem of the whole file
  std::string reason;

  // "file, line 3, column 7: reason" (the place left out when unknown).
  std::string Describe() const;
  // A JSON file's: the place given, else that of the first field the reason names, looked up in
  // the file's text as it is now.
  static FileProblem OfJson(std::string file, std::string reason, TextPosition at = {});

  friend bool operator==(const FileProblem&, const FileProblem&) = default;
};

}  // namespace Engine
