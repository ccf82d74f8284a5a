#pragma once
// Raised while reading or writing JSON; the file boundary catches it and logs it.
#include <stdexcept>
#include <string>

namespace Engine {

// A place in a text, both counted from 1; line 0 when no place is known.
struct TextPosition {
  int line = 0;
  int column = 0;
  bool Known() const { return line > 0; }
  friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message, TextPosition where = {}) : std::runtime_error(message), at(where) {}
  // Where the text breaks, for a syntax error.
  TextPosition at;
};

// A record's own rule broken after its fields were read (a dictionary's keys and values that do not
// pair up): no single field can be repaired, the record as a whole is unreadable.
class JsonStructureError : public JsonError {
 public:
  using JsonError::JsonError;
};

}  // namespace Engine
