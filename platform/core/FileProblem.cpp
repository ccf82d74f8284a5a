#include "platform/core/FileProblem.h"

#include <exception>

#include "platform/core/Files.h"
#include "platform/core/JsonSyntax.h"

namespace Engine {

std::string FileProblem::Describe() const {
  const std::string place = "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
  // A syntax error's reason names its place already: said once.
  if (!at.Known() || reason.find(place) != std::string::npos) return file + ": " + reason;
  return file + ", " + place + ": " + reason;
}

FileProblem FileProblem::OfJson(std::string file, std::string reason, TextPosition at) {
  if (!at.Known()) {
    try {
      at = JsonSyntax::FirstFieldPosition(Files::ReadAllText(file), reason);
    } catch (const std::exception&) {
      // Gone or unreadable again: the reason says enough.
    }
  }
  return {std::move(file), at, std::move(reason)};
}

}  // namespace Engine
