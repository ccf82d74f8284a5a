#include "platform/core/JsonSyntax.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Engine::JsonSyntax {

namespace {

// "[json.exception.parse_error.101] parse error at line 1, column 3: syntax..." -> "syntax..."
std::string_view WithoutPrefix(std::string_view message) {
  // Each cut first checks that its closing mark is there, so a message in another form passes
  // through unchanged. The result is a view into the caller's message.
  if (message.rfind("[json.exception.", 0) == 0 && message.find("] ") != std::string_view::npos) {
    message.remove_prefix(message.find("] ") + 2);
  }
  if (message.rfind("parse error", 0) == 0 && message.find(": ") != std::string_view::npos) {
    message.remove_prefix(message.find(": ") + 2);
  }
  return message;
}

std::string Replaced(std::string text, const std::vector<std::pair<std::string_view, std::string_view>>& words) {
  for (const auto& [from, to] : words) {
    // The search goes on after the inserted text, so a replacement that contains its own search
    // word cannot loop forever. An empty search word would, so none may be given.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

// The parser's token names in the words of someone editing the file.
std::string Plain(std::string_view part) {
  // Order matters: "unexpected end of input" contains "expected end of input", so the longer
  // phrase has to be replaced first.
  return Replaced(std::string(part), {{"unexpected end of input", "the text ends too soon"},
                                      {"'[', '{', or a literal", "a value"},
                                      {"expected end of input", "expected nothing more"},
                                      {"invalid literal", "not a JSON value"},
                                      {"string literal", "text in quotes"},
                                      {"number literal", "number"},
                                      {"number overflow parsing", "number too large:"}});
}

// Up to 24 characters of the line before the break and the one it broke at, control bytes as '?'.
std::string Near(std::string_view text, size_t at) {
  // Without an earlier newline find_last_of gives npos, and npos + 1 wraps to 0, the start of the
  // text. Offset 0 is handled apart because at - 1 would wrap.
  const size_t lineStart = at == 0 ? 0 : text.find_last_of('\n', at - 1) + 1;
  size_t from = std::max(lineStart, at > 24 ? at - 24 : 0);
  // Never start inside a UTF-8 sequence.
  while (from < at && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
  std::string shown(text.substr(from, std::min(at + 1, text.size()) - from));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

}  // namespace

TextPosition PositionAt(std::string_view text, size_t offset) {
  const size_t at = std::min(offset, text.size());
  const size_t lineStart = at == 0 ? 0 : text.find_last_of('\n', at - 1) + 1;
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n');
  return {static_cast<int>(line), static_cast<int>(at - lineStart + 1)};
}

std::string Describe(std::string_view text, size_t byte, std::string_view parserMessage) {
  // byte counts from 1, so byte 5 is offset 4, and 0 is treated as the start. Anything past the
  // text is cut to its length and worded as "at the end".
  const size_t at = std::min(byte > 0 ? byte - 1 : 0, text.size());
  const TextPosition position = PositionAt(text, at);
  std::string where = at >= text.size() ? "at the end (line " + std::to_string(position.line) + ")"
                                        : "at line " + std::to_string(position.line) + ", column " +
                                              std::to_string(position.column);
  // "syntax error while parsing object key - unexpected '}'; expected string literal"
  std::string_view problem = WithoutPrefix(parserMessage);
  if (problem.rfind("syntax error while parsing ", 0) == 0 && problem.find(" - ") != std::string_view::npos) {
    problem.remove_prefix(problem.find(" - ") + 3);
  }
  std::string said;
  std::string expected;
  // The last part ends at the problem's size, so start then lands two past it and the loop stops.
  for (size_t start = 0; start <= problem.size();) {
    const size_t end = std::min(problem.find("; ", start), problem.size());
    const std::string_view part = problem.substr(start, end - start);
    // The parser's "last read" is its token so far; the text around the break says more.
    if (part.rfind("last read:", 0) != 0) {
      // An "expected" part is kept apart only once something has been said, so a message that
      // opens with one still has a main clause. "unexpected '}'; expected string literal" becomes
      // "unexpected '}', expected text in quotes".
      std::string& into = part.rfind("expected ", 0) == 0 && !said.empty() ? expected : said;
      into += (into.empty() ? "" : "; ") + Plain(part);
    }
    start = end + 2;
  }
  if (!expected.empty()) said += ", " + expected;
  // Two members or items with nothing between them.
  const bool missingComma = said.rfind("unexpected", 0) == 0 && (expected == "expected '}'" || expected == "expected ']'");
  if (missingComma) said += " (is a ',' missing?)";
  if (!text.empty()) where += ", near '" + Near(text, at) + "'";
  return "invalid JSON " + where + ": " + said;
}

std::string Describe(std::string_view parserMessage) { return "invalid JSON: " + Plain(WithoutPrefix(parserMessage)); }

namespace {

// Walks a JSON text far enough to find where one field starts; gives up (nothing found) on
// anything it does not understand, since the text parsed before it was asked.
class FieldFinder {
 public:
  // Keeps views only, so both strings have to outlive the finder.
  FieldFinder(std::string_view text, std::string_view field) : text_(text), field_(field) {}

  std::optional<size_t> Find() {
    Value("", 0);
    return found_;
  }

 private:
  // Value calls itself for each level, so the limit keeps deeply nested text from using up the
  // stack.
  static constexpr int MaxDepth = 100;

  void Space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
  }
  // Skips white space but leaves the character itself unread; callers step over it.
  bool Is(char c) {
    Space();
    return at_ < text_.size() && text_[at_] == c;
  }
  // The string's text as written (escapes kept): our field names have none.
  std::optional<std::string> String() {
    if (!Is('"')) return std::nullopt;
    const size_t start = ++at_;
    while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
    // A backslash as the last character steps one past the end, hence the comparison with >= here.
    if (at_ >= text_.size()) return std::nullopt;
    return std::string(text_.substr(start, at_++ - start));
  }
  bool Done() const { return found_.has_value() || failed_; }
  void Value(const std::string& path, int depth) {
    if (Done()) return;
    if (depth > MaxDepth) {
      failed_ = true;
      return;
    }
    Space();
    if (Is('{')) {
      ++at_;
      for (bool first = true; !Done() && !Is('}'); first = false) {
        if (!first && !Is(',')) return Fail();
        if (!first) ++at_;
        Space();
        const size_t keyAt = at_;
        const std::optional<std::string> key = String();
        if (!key || !Is(':')) return Fail();
        ++at_;
        // In {"a":{"b":[1,2]}} the top key has no dot before it and the second item is "a.b[1]".
        const std::string child = path.empty() ? *key : path + "." + *key;
        if (child == field_) {
          // The place of the key, not of its value. The walk stops here, so the first of two equal
          // keys counts.
          found_ = keyAt;
          return;
        }
        Value(child, depth + 1);
      }
      // Also reached when a nested value ended the walk; at_ no longer matters then, since found_
      // keeps its own offset.
      ++at_;
    } else if (Is('[')) {
      ++at_;
      for (size_t i = 0; !Done() && !Is(']'); ++i) {
        if (i > 0 && !Is(',')) return Fail();
        if (i > 0) ++at_;
        Space();
        const std::string child = path + "[" + std::to_string(i) + "]";
        if (child == field_) {
          // An item has no key, so the place is where its value starts.
          found_ = at_;
          return;
        }
        Value(child, depth + 1);
      }
      ++at_;
    } else if (Is('"')) {
      if (!String()) Fail();
    } else {
      while (at_ < text_.size() && std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos) ++at_;
    }
  }
  void Fail() { failed_ = true; }

  std::string_view text_;
  std::string_view field_;
  size_t at_ = 0;
  std::optional<size_t> found_;
  bool failed_ = false;
};

}  // namespace

TextPosition FieldPosition(std::string_view text, std::string_view field) {
  if (field.empty()) return {};
  const std::optional<size_t> at = FieldFinder(text, field).Find();
  return at ? PositionAt(text, *at) : TextPosition{};
}

// Looks up the first quoted name after the marker: "field 'a.b' is missing" asks for a.b. Without
// the marker or a closing quote the place stays unknown.
TextPosition FirstFieldPosition(std::string_view text, std::string_view message) {
  constexpr std::string_view marker = "field '";
  const size_t start = message.find(marker);
  if (start == std::string_view::npos) return {};
  const size_t from = start + marker.size();
  const size_t end = message.find('\'', from);
  if (end == std::string_view::npos) return {};
  return FieldPosition(text, message.substr(from, end - from));
}

}  // namespace Engine::JsonSyntax
