#pragma once
// Where a line may end inside a paragraph: after the spaces that follow a word, after a hyphen
// between letters, and between the characters of scripts written without spaces (Chinese and
// Japanese; Korean breaks at its spaces), never before a mark that may not start a line (closing
// brackets and punctuation, small kana, the prolonged sound mark: "、", "。", "」", "ッ", "ー",
// and "!" or "?" after a French space) nor after one that may not end it ("「", "(", "¿").
// The common rules of Japanese and Chinese typesetting; Debian's line-breaking library has no
// source package to build for the browser.
#include <string_view>
#include <vector>

namespace Engine {

// The positions in (begin, end) where a line may end (before the character there), ascending.
void LineEnds(std::u32string_view text, size_t begin, size_t end, std::vector<size_t>& ends);

}  // namespace Engine
