#pragma once
// What is wrong with a file the game reads, and where: a game watching its files shows it over
// the game until the file is mended.
#include <optional>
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

// What reading a changed file again did: whether the game took anything from it (false for a file
// nothing in play came from), or why everything stays as it was.
struct ReloadOutcome {
  bool taken = false;
  std::optional<FileProblem> problem;

  static ReloadOutcome Taken() { return {true, std::nullopt}; }
  static ReloadOutcome Refused(FileProblem problem) { return {false, std::move(problem)}; }
};

}  // namespace Engine
