/*
 * Pairs an item type with a signed amount for rewards and costs; it checks nothing, so zero and
 * negative counts are left to the code that uses it.
 */
#pragma once
// An amount of one item type.
#include <cstdint>
#include <utility>

namespace Kesta::Toolkit::Inventory {

template <class TUType>
class TransactionUnit {
 public:
  TUType type{};
  int64_t count = 0;

  TransactionUnit() = default;
  TransactionUnit(TUType typeValue, int64_t countValue) : type(std::move(typeValue)), count(countValue) {}

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("type", self.type);
    visit("count", self.count);
  }
};

}  // namespace Kesta::Toolkit::Inventory
