#pragma once
// Word-at-a-time operations on a bit array held in 64-bit words: bit i lives in word i / 64 at i % 64.
// Every range is inclusive and must lie inside the array.
#include <bit>
#include <cstdint>

namespace BitRange {

// One instruction where the target has it (x86-64 builds enable POPCNT), a short sequence elsewhere.
inline int64_t Popcount(uint64_t word) { return std::popcount(word); }

// The bits from..to of one word, 0 <= from <= to <= 63.
inline uint64_t WordMask(int64_t from, int64_t to) {
  const uint64_t high = to == 63 ? ~uint64_t{0} : (uint64_t{1} << (to + 1)) - 1;
  return high & (~uint64_t{0} << from);
}

// Calls visit(word, mask) for every word the range touches, in ascending order.
template <class Words, class Visit>
inline void ForEachWord(Words* words, int64_t from, int64_t to, Visit&& visit) {
  const int64_t first = from >> 6;
  const int64_t last = to >> 6;
  if (first == last) {
    visit(words[first], WordMask(from & 63, to & 63));
    return;
  }
  visit(words[first], WordMask(from & 63, 63));
  for (int64_t i = first + 1; i < last; ++i) visit(words[i], ~uint64_t{0});
  visit(words[last], WordMask(0, to & 63));
}

// Sets the range; returns how many of its bits were clear before.
inline int64_t Set(uint64_t* words, int64_t from, int64_t to) {
  int64_t changed = 0;
  ForEachWord(words, from, to, [&](uint64_t& word, uint64_t mask) {
    changed += Popcount(~word & mask);
    word |= mask;
  });
  return changed;
}

// Clears the range; returns how many of its bits were set before.
inline int64_t Clear(uint64_t* words, int64_t from, int64_t to) {
  int64_t changed = 0;
  ForEachWord(words, from, to, [&](uint64_t& word, uint64_t mask) {
    changed += Popcount(word & mask);
    word &= ~mask;
  });
  return changed;
}

inline int64_t Count(const uint64_t* words, int64_t from, int64_t to) {
  int64_t count = 0;
  ForEachWord(words, from, to, [&](const uint64_t& word, uint64_t mask) { count += Popcount(word & mask); });
  return count;
}

// Lowest set bit of the range, or -1.
inline int64_t FindLowest(const uint64_t* words, int64_t from, int64_t to) {
  if (from > to) return -1;
  const int64_t last = to >> 6;
  int64_t i = from >> 6;
  uint64_t word = words[i] & (~uint64_t{0} << (from & 63));
  for (;;) {
    if (i == last) word &= WordMask(0, to & 63);
    if (word != 0) return (i << 6) + std::countr_zero(word);
    if (++i > last) return -1;
    word = words[i];
  }
}

// Highest set bit of the range, or -1.
inline int64_t FindHighest(const uint64_t* words, int64_t from, int64_t to) {
  if (from > to) return -1;
  const int64_t first = from >> 6;
  int64_t i = to >> 6;
  uint64_t word = words[i] & WordMask(0, to & 63);
  for (;;) {
    if (i == first) word &= ~uint64_t{0} << (from & 63);
    if (word != 0) return (i << 6) + 63 - std::countl_zero(word);
    if (--i < first) return -1;
    word = words[i];
  }
}

// First set bit met when walking n bits from start in direction step (+1 or -1), wrapping around; -1 if none.
inline int64_t FindCircular(const uint64_t* words, int64_t n, int64_t start, int step) {
  if (step > 0) {
    const int64_t found = FindLowest(words, start, n - 1);
    return found >= 0 ? found : FindLowest(words, 0, start - 1);
  }
  const int64_t found = FindHighest(words, 0, start);
  return found >= 0 ? found : FindHighest(words, start + 1, n - 1);
}

}  // namespace BitRange
