/*
 * Keeps the entries in a vector, which gives the order, and a hash index from each key to its
 * position there. The public lists are only a snapshot for the serializer: OnBeforeSerialize must
 * fill them before writing, and OnAfterDeserialize must rebuild the entries after reading. Lookups
 * never consult those lists.
 */
#pragma once
// A dictionary that the JSON serializer writes as two parallel lists, `keys` and `values`.
// Entries enumerate in the order their keys were first added.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Text.h"

namespace Kesta::Toolkit {

template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using Entry = std::pair<TKey, TValue>;

  // Changing these lists has no effect on lookups until OnAfterDeserialize runs.
  std::vector<TKey> keys;
  std::vector<TValue> values;

  size_t Count() const { return entries_.size(); }
  bool ContainsKey(const TKey& key) const { return index_.contains(key); }

  const TValue* Find(const TKey& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  // The pointer goes into the entries vector, so adding a key or clearing may leave it dangling;
  // use it before either.
  TValue* Find(const TKey& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }

  // Fails on a key that is already present.
  void Add(const TKey& key, TValue value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
    Insert(key, std::move(value));
  }

  // Stores the value, adding the key when it is new.
  void Set(const TKey& key, TValue value) {
    // Overwriting keeps the key's original place in the order.
    if (TValue* stored = Find(key)) {
      *stored = std::move(value);
    } else {
      Insert(key, std::move(value));
    }
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const Entry& entry : entries_) {
      keys.push_back(entry.first);
      values.push_back(entry.second);
    }
  }

  void OnAfterDeserialize() {
    // Old entries go first, so a size mismatch leaves the dictionary empty rather than with its
    // former content.
    Clear();
    if (keys.size() != values.size()) {
      throw std::runtime_error(Engine::Format(
          "there are {0} keys and {1} values after deserialization. Make sure that both key and value types are "
          "serializable.",
          keys.size(), values.size()));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      // For keys a, b, a this throws at i = 2, with a and b already inserted.
      if (ContainsKey(keys[i])) {
        throw std::invalid_argument(
            Engine::Format("An item with the same key has already been added: key {0} repeats an earlier key.", i));
      }
      Insert(keys[i], values[i]);
    }
  }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("keys", self.keys);
    visit("values", self.values);
  }

 private:
  // The key must be absent, as emplace would keep the old index while the vector still grew. Add,
  // Set and OnAfterDeserialize check this first.
  void Insert(const TKey& key, TValue value) {
    // The size before the append is the new entry's position: with two entries stored, the third
    // gets index 2. Positions stay valid because entries are never removed one by one.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
  }

  std::vector<Entry> entries_;
  std::unordered_map<TKey, size_t> index_;
};

}  // namespace Kesta::Toolkit
