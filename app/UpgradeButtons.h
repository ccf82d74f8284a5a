#pragma once
// The upgrade buttons built from their authored values: a rounded panel with the stat's name, its
// level and value, and below them the price with a coin, the "free" badge or the "max" label,
// under a lock while the stat needs a cleaner first.
#include <vector>

#include "app/UpgradeButtonsConf.h"
#include "game/screens/UIUpgradeButton.h"
#include "platform/core/Scene.h"

struct UpgradeButtonSet {
  // In the authored order.
  std::vector<UIUpgradeButton*> all;
  // Those locked until the first autonomous cleaner is bought.
  std::vector<UIUpgradeButton*> needingCleaner;
};

namespace UpgradeButtons {

// One button under parent (an element of a canvas), centred on its anchors.
UIUpgradeButton& Build(Engine::Scene& scene, Engine::GameObject& parent, const UpgradeButtonConf& button,
                       const UpgradeButtonsConf& look);
// Every authored button, in rows of `columns` centred on the parent's anchors, from the top row down.
UpgradeButtonSet BuildAll(Engine::Scene& scene, Engine::GameObject& parent, const UpgradeButtonsConf& conf);

}  // namespace UpgradeButtons
