#pragma once
// A list of transaction units, such as a bundle of rewards.
#include <vector>

namespace Kesta::Toolkit::Inventory {

template <class T>
class TransactionUnitList {
 public:
  std::vector<T> content;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("content", self.content);
  }
};

}  // namespace Kesta::Toolkit::Inventory
