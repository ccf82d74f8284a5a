#include "game/screens/UIUpgradeButton.h"

#include <cmath>

#include "platform/core/Log.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/ui/NumberFormat.h"

using Kesta::Toolkit::Localization::LocalizationManager;

void UIUpgradeButton::Start() {
  if (button) button->onClick.AddListener(*this, [this] { OnClick(); });
}

bool UIUpgradeButton::Refresh(const LevelsHandler& levels, AppController& controller) {
  app = &controller;
  const BaseLevelHandler* handler = levels.GetLevel(type);
  if (!handler) {
    if (!missingStatLogged_) Engine::Log::Warning("UIUpgradeButton '{0}': the game has no stat {1} to show", name(), type.ToString());
    missingStatLogged_ = true;
    return false;
  }
  const bool free = controller.IsUpgradeFree(handler->type);
  const bool ready = controller.CanUpgrade(*handler, free);
  if (cost) cost->Init(controller.GetLevelCost(*handler).count);
  if (level) level->Init(static_cast<int64_t>(handler->levelIdx) + 1);
  if (value) {
    const auto* floatLevel = dynamic_cast<const LevelHandler<UpgradableFloat>*>(handler);
    const float current = floatLevel && floatLevel->levelDef ? floatLevel->levelDef->value : 0.0f;
    // Counted values ("1 washer", "2 washers") take the form of their whole part.
    const int64_t whole = std::fabs(current) < 1e18f ? static_cast<int64_t>(current) : 0;
    const std::string shown = LocalizationManager::LocalizePluralWithInstance(scene(), format, whole);
    value->SetText(Kesta::Toolkit::UI::NumberFormat::Format(shown, current));
  }
  if (animator) {
    animator->SetBool("ready", ready);
    animator->SetBool("free", free);
    // Not even a free level can be taken: the stat is at its maximum.
    animator->SetBool("max", !controller.CanUpgrade(*handler, true));
  }
  return ready;
}

std::string UIUpgradeButton::GetDescription() const { return value ? value->text() : std::string(); }

void UIUpgradeButton::SetLocked(bool locked) {
  if (animator) animator->SetBool("locked", locked);
}

void UIUpgradeButton::OnClick() {
  // The display refreshes every button when it is shown, before any press can come.
  if (!app) {
    Engine::Log::Warning("UIUpgradeButton '{0}' was pressed before its first refresh: nothing is bought", name());
    return;
  }
  // The answer may come much later, so the callback holds a reference it can test and not a bare
  // pointer.
  Engine::Ref<UIUpgradeButton> self = this;
  app->TryUpgrade(type, [self](bool upgraded) {
    // A rewarded video may end after the button is gone.
    if (!upgraded || !self) return;
    if (self->animator) self->animator->SetTrigger("upgrade");
    self->onUpgrade.Invoke();
  });
}

void UIUpgradeButton::VisitRefs(Engine::RefVisitor& visit) {
  visit(cost);
  visit(level);
  visit(value);
  visit(button);
  visit(animator);
  visit(eventTrigger);
  visit(app);
}
