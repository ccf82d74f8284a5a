#pragma once
// An amount of one of the game's items: prices, level-up rewards, idle rewards.
#include <cstdint>
#include <string>

#include "game/meta/SavedDataTUType.h"
#include "toolkit/inventory/TransactionUnit.h"

class SavedDataTU : public Kesta::Toolkit::Inventory::TransactionUnit<SavedDataTUType> {
 public:
  SavedDataTU() = default;
  SavedDataTU(SavedDataTUCategory cat, std::string id, int64_t countValue)
      : TransactionUnit(SavedDataTUType(cat, std::move(id)), countValue) {}
  SavedDataTU(SavedDataTUType typeValue, int64_t countValue) : TransactionUnit(std::move(typeValue), countValue) {}
};
