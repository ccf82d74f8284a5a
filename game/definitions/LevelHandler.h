#pragma once
// The current level of one upgrade stat and the definition of that level.
#include <cstdint>
#include <memory>

#include "game/definitions/CoreGameDef.h"
#include "game/definitions/Upgradable.h"
#include "game/meta/SavedDataInventory.h"
#include "game/meta/SavedDataTUType.h"

class BaseLevelHandler {
 public:
  virtual ~BaseLevelHandler() = default;

  SavedDataTUType type;
  int levelIdx = 0;

  virtual std::shared_ptr<const UpgradableBase> BaseDef() const = 0;
  virtual void Refresh(const CoreGameDef& coreDef, const SavedDataInventory& inventory) = 0;

 protected:
  explicit BaseLevelHandler(SavedDataTUType typeValue) : type(std::move(typeValue)) {}
};

template <class LevelDefType>
class LevelHandler : public BaseLevelHandler {
 public:
  // None before the first refresh, or when the definition has no table of this class for the type.
  std::shared_ptr<const LevelDefType> levelDef;

  explicit LevelHandler(SavedDataTUType typeValue) : BaseLevelHandler(std::move(typeValue)) {}

  std::shared_ptr<const UpgradableBase> BaseDef() const override { return levelDef; }

  void Refresh(const CoreGameDef& coreDef, const SavedDataInventory& inventory) override {
    levelIdx = static_cast<int32_t>(inventory.GetCount(type));
    levelDef = std::dynamic_pointer_cast<const LevelDefType>(coreDef.GetLevel(type, levelIdx));
  }
};
