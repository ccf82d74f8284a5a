/*
 * Gives items a value identity made of an enum category and a string id, and makes that usable as
 * a key in hashed containers. Equality and hash read the same two fields and must change together,
 * or equal keys could land in different buckets.
 */
#pragma once
// An item type: a category plus a string id, compared and hashed by value.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Kesta::Toolkit::Inventory {

template <class EnumType>
  requires std::is_enum_v<EnumType>
class TUTypeStrId {
 public:
  EnumType type{};
  std::string id;

  TUTypeStrId() = default;
  TUTypeStrId(EnumType typeValue, std::string idValue) : type(typeValue), id(std::move(idValue)) {}

  bool Equals(const TUTypeStrId& other) const { return type == other.type && id == other.id; }
  friend bool operator==(const TUTypeStrId& a, const TUTypeStrId& b) { return a.Equals(b); }

  size_t GetHashCode() const {
    const size_t categoryHash = std::hash<std::underlying_type_t<EnumType>>{}(
        static_cast<std::underlying_type_t<EnumType>>(type));
    // Multiplication binds before the xor: a category hash of 2 gives 62, which is then mixed with
    // the id's hash.
    return categoryHash * 31u ^ std::hash<std::string>{}(id);
  }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("type", self.type);
    visit("id", self.id);
  }
};

}  // namespace Kesta::Toolkit::Inventory

// Lets std::unordered_map, and so SerializableDictionary, take this type as a key without naming a
// hasher.
template <class EnumType>
struct std::hash<Kesta::Toolkit::Inventory::TUTypeStrId<EnumType>> {
  size_t operator()(const Kesta::Toolkit::Inventory::TUTypeStrId<EnumType>& value) const {
    return value.GetHashCode();
  }
};
