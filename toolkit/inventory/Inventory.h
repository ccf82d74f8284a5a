#pragma once
// Counts of typed items. Absent types read as 0; a count that would pass the limits of 64 bits
// stays at the limit (a rich player must never turn poor).
#include <cstdint>

#include "platform/core/Saturating.h"
#include "toolkit/inventory/SerializableDictionary.h"
#include "toolkit/inventory/TransactionUnit.h"
#include "toolkit/inventory/TransactionUnitList.h"

namespace Kesta::Toolkit::Inventory {

template <class TUType>
class Inventory : public SerializableDictionary<TUType, int64_t> {
 public:
  int64_t GetCount(const TUType& type) const {
    const int64_t* stored = this->Find(type);
    return stored ? *stored : 0;
  }

  // An entry is created even for a count of 0; a negative count lowers the stored one.
  void AddReward(const TUType& tuType, int64_t count) {
    if (int64_t* stored = this->Find(tuType)) {
      *stored = Engine::SaturatingAdd(*stored, count);
    } else {
      this->Set(tuType, count);
    }
  }

  void AddReward(const TransactionUnit<TUType>& tu) { AddReward(tu.type, tu.count); }

  template <class T>
  void AddRewards(const TransactionUnitList<T>& rewards) {
    for (const T& tu : rewards.content) AddReward(tu);
  }

  void SetCount(const TUType& type, int64_t count) { this->Set(type, count); }

  // A cost of exactly 0 is always held, even without an entry.
  bool HasCost(const TransactionUnit<TUType>& tu) const {
    if (tu.count == 0) return true;
    const int64_t* stored = this->Find(tu.type);
    return stored && *stored >= tu.count;
  }

  bool PayCost(const TransactionUnit<TUType>& tu) {
    if (tu.count == 0) return true;
    if (!HasCost(tu)) return false;
    int64_t* stored = this->Find(tu.type);
    *stored = Engine::SaturatingSub(*stored, tu.count);
    return true;
  }
};

}  // namespace Kesta::Toolkit::Inventory
