#pragma once
// The main in-game screen over the cleaning scene: level and progress, currency, the upgrade
// buttons with their tool tip, the vibration and cleaner toggles, the collections and completion
// gauges; it offers the level-up, shows the two hints, pops earned amounts and opens the idle and
// level-up popups. It changes the game only through the game controller's operations.
#include <cstdint>
#include <vector>

#include "game/flow/CoreController.h"
#include "game/screens/UICityPopup.h"
#include "game/screens/UILevelUpPopup.h"
#include "game/screens/UIMenu.h"
#include "game/screens/UIRewardsPopup.h"
#include "game/screens/UIStickers.h"
#include "game/screens/UISurfaces.h"
#include "game/screens/UIToggleGroup.h"
#include "game/screens/UIUpgradeButton.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/Toggle.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

class UICoreGame final : public Engine::ComponentT<UICoreGame, UIMenu> {
 public:
  using Counter = Kesta::Toolkit::UI::UIIncrementableCounter;
  static constexpr const char* AutoLevelUpCohort = "Auto_Level_Up";
  static constexpr const char* ReadyBool = "ready";
  static constexpr const char* ToolTipShowBool = "Show";
  static constexpr const char* ToolTipUpgradeTrigger = "Upgrade";

  Engine::Ref<CoreController> core;
  Engine::Ref<Engine::Image> levelGauge;
  Engine::Ref<Counter> levelSectionsCount;
  Engine::Ref<Counter> levelCurrent;
  Engine::Ref<Counter> levelNext;
  Engine::Ref<Engine::GameObject> upgradesNotif;
  std::vector<Engine::Ref<UIUpgradeButton>> upgrades;
  std::vector<Engine::Ref<UIUpgradeButton>> lockedCleanerUpgrades;
  Engine::Ref<Counter> currencyCounter;
  Engine::Ref<Engine::Animator> levelUpAnimator;
  Engine::Ref<UIRewardsPopup> rewardsPopup;
  Engine::Ref<UILevelUpPopup> levelUpPopup;
  Engine::Ref<UILevelUpPopup> levelUpPopupTicket;
  Engine::Ref<Engine::GameObject> levelUpTutoObj;
  float levelUpTutoDelay = 5;
  Engine::Ref<Counter> levelCounter;
  Engine::Ref<TextWrapper> currentSectionCount;
  Engine::Ref<Engine::Toggle> vibrationToggle;
  Engine::Ref<Engine::Toggle> autoCleanerToggle;
  Engine::Ref<Engine::GameObject> cleanTutoObj;
  Engine::Ref<Counter> poppingCurrency;
  Engine::Ref<Engine::Transform> spawnCont;
  Engine::Ref<Engine::RectTransform> defaultCurrencyPopOrigin;
  Engine::Ref<UIStickers> stickers;
  Engine::Ref<UISurfaces> surfaces;
  std::vector<Engine::Ref<Engine::Image>> globalCompletionGauges;
  Engine::Ref<Counter> completionPercent;
  std::string idleRewardLocKey;
  Engine::Ref<Engine::Transform> buildingUnlockPoppingPrefab;
  Engine::Ref<Engine::Transform> cityCompletePrefab;
  Engine::Ref<Engine::GameObject> gdprButton;
  Engine::Ref<Engine::GameObject> leaderboardButton;
  Engine::Ref<TextWrapper> toolTip;
  Engine::Ref<Engine::Animator> toolTipAnim;
  // The privacy question, asked over everything at the first start: the idle earnings wait until it
  // is answered rather than open under it.
  Engine::Ref<UIConsentDialog> consentDialog;
  // The bottom bar's panels (upgrades, album, cities): the back key closes the one open.
  Engine::Ref<UIToggleGroup> panels;

  // Game time at which the level-up became available; -1 while it is not.
  float levelReadySince = -1;
  // A popup this screen opened is between its opening and its collect step.
  bool inReward = false;

  void Show() override;
  // Closes an open panel of the bottom bar; the screen itself never closes.
  bool OnBack() override;

  // Bound to the controls.
  void LevelUp();
  void ToggleVibrate(bool on);
  void ToggleAutoCleaners(bool on);
  void InitVibrate();
  void InitAutoCleaners();
  void ShowLeaderboard();
  void ShowGdpr();
  void CheckShowTuto();

  void RefreshUpgrades();
  void UpdateCurrency();
  void PopCurrency(int64_t amount, const Engine::Transform* origin);
  void UpdateCompletionGauge();

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnCurrencyChanged();
  void OnLevelChanged();
  void OnNewStickerFound();
  void UpdateLevelUp();
  void GiveIdleRewards();
  bool PopupOpen() const;
  // The surface being cleaned: the first of the clean controller's list.
  CleanableSurface* SurfaceBeingCleaned() const;
  void SpawnPop(const Engine::Transform& prefab);

  bool started_ = false;
};
