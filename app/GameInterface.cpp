/*
 * Builds the game's interface from its layouts and wires it to the game controller. Assemble makes
 * the slot templates first, then the HUD, the popups that share those templates, and the album and
 * city lists; the small helpers look parts up by path and attach components. It all happens under
 * an inactive canvas, which is switched on once the controller and the first menu are set. Paths
 * are relative to a layout's root, and many missing parts are skipped or left null, so a renamed
 * layout object tends to lose its function quietly.
 */
#include "app/GameInterface.h"

#include <string>

#include "app/InterfaceLanguage.h"
#include "app/LanguagePickerView.h"
#include "app/ScreenLayout.h"
#include "app/UpgradeButtons.h"
#include "game/screens/UIAlbumCities.h"
#include "game/screens/UIButtonRow.h"
#include "game/screens/UICityPopup.h"
#include "game/screens/UICoreGame.h"
#include "game/screens/UIGridLayout.h"
#include "game/screens/UIGridPages.h"
#include "game/screens/UILevelUpPopup.h"
#include "game/screens/UIRewardsPopup.h"
#include "game/screens/UIRightToLeftMirror.h"
#include "game/screens/UIRootController.h"
#include "game/screens/UIToggleGroup.h"
#include "game/screens/UIToggleMenu.h"
#include "game/screens/UIWorldCopyView.h"
#include "game/screens/WallFraming.h"
#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Camera.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/pooling/DelayedDestroy.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/ui/UIMenusController.h"
#include "toolkit/ui/UIMoveToTarget.h"
#include "toolkit/ui/UIToggleOffGraphic.h"

namespace {

using Kesta::Toolkit::UI::UIIncrementableCounter;
using ScreenLayout::Find;
using ScreenLayout::Get;

// Shared by the three popping templates. An animation longer than this would be cut off, since the
// copy is released when the time is up.
constexpr float PopSeconds = 1.2f;

// A counter writing into the text of the object at path (the object itself for an empty path).
UIIncrementableCounter* Counter(Engine::GameObject& root, const std::string& path, const std::string& format = "") {
  // Gives null when the object is missing, so callers that set more fields must test the result. A
  // counter already on the object is reused, so that two do not write into one text. A format is
  // taken as a localization key, such as "popup.collectAmount"; without one the counter keeps its
  // own default.
  Engine::GameObject* object = path.empty() ? &root : Find(root, path);
  if (!object) return nullptr;
  UIIncrementableCounter* counter = object->GetComponent<UIIncrementableCounter>();
  if (!counter) counter = &object->AddComponent<UIIncrementableCounter>();
  counter->text = object->GetComponent<TextWrapper>();
  if (!format.empty()) {
    counter->strFormat = format;
    counter->localized = true;
  }
  return counter;
}

// A missing button is passed over, which lets layouts leave out controls they do not need.
template <class Action>
void OnClick(Engine::GameObject& root, const std::string& path, Action action) {
  if (auto* button = Get<Engine::Button>(root, path)) button->onClick.AddListener(root, action);
}

// A copy of a popping template releases itself after its animation.
Engine::GameObject& PoppingTemplate(Engine::Scene& scene, const std::string& layout, const std::string& animation) {
  Engine::GameObject& root = ScreenLayout::BuildTemplate(scene, layout);
  root.AddComponent<Kesta::Toolkit::Pooling::PooledObject>();
  root.AddComponent<Kesta::Toolkit::DelayedDestroy>().delay = PopSeconds;
  GameInterface::Animate(root, animation);
  return root;
}

// The one sticker slot that the album, the city popup and both level-up popups are given, so a
// change here shows in each of them. The animator is read after Animate, which is what adds it
// when the layout has none.
UIStickerSlot& StickerSlotTemplate(Engine::Scene& scene) {
  Engine::GameObject& root = ScreenLayout::BuildTemplate(scene, "sticker_slot");
  UIStickerSlot& slot = root.AddComponent<UIStickerSlot>();
  slot.stickerImage = Get<Engine::Image>(root, "Sticker");
  slot.rewardsCounter = Counter(root, "Rewards/Value");
  slot.nameText = Get<TextWrapper>(root, "Name");
  GameInterface::Animate(root, "sticker_slot_state");
  slot.animator = root.GetComponent<Engine::Animator>();
  return slot;
}

// Given both to the city list and to the level-up popups. As with the sticker slot, Animate has to
// come before the animator is read.
UISurfaceSlot& SurfaceSlotTemplate(Engine::Scene& scene) {
  Engine::GameObject& root = ScreenLayout::BuildTemplate(scene, "city_slot");
  UISurfaceSlot& slot = root.AddComponent<UISurfaceSlot>();
  slot.surfaceImage = Get<Engine::Image>(root, "Thumb");
  slot.title = Get<TextWrapper>(root, "Title");
  slot.button = root.GetComponent<Engine::Button>();
  slot.completionGauge = Get<Engine::RectTransform>(root, "Thumb/Missing");
  slot.completedObj = Find(root, "Completed");
  slot.lockLevelCounter = Counter(root, "Lock/Level", "collection.unlockAtLevel");
  GameInterface::Animate(root, "city_slot_state");
  slot.animator = root.GetComponent<Engine::Animator>();
  return slot;
}

// Accepts null, so callers can pass on the result of a lookup without testing it.
void Grid(Engine::GameObject* object, Engine::Vec2 cell, int columns) {
  if (!object) return;
  UIGridLayout& grid = object->AddComponent<UIGridLayout>();
  grid.cellSize = cell;
  grid.columns = columns;
}

// A list shown a page at a time, with the arrows and page text found under the path.
void Pages(Engine::GameObject& list, Engine::GameObject& root, const std::string& path, int perPage) {
  // The path is a prefix ending in a slash: "AlbumPanel/Content/" gives
  // "AlbumPanel/Content/Previous", "Next" and "Page". The component goes on the list, while the
  // arrows and text lie beside it.
  UIGridPages& pages = list.AddComponent<UIGridPages>();
  pages.perPage = perPage;
  pages.previousButton = Find(root, path + "Previous");
  pages.nextButton = Find(root, path + "Next");
  pages.pageText = Get<TextWrapper>(root, path + "Page");
  Engine::Ref<UIGridPages> paged(&pages);
  OnClick(root, path + "Previous", [paged] {
    if (paged) paged->Move(-1);
  });
  OnClick(root, path + "Next", [paged] {
    if (paged) paged->Move(1);
  });
}

// The fields every reward popup shares.
void WireRewards(UIRewardsPopup& popup, Engine::GameObject& root) {
  // Used for the plain rewards popup and for both level-up popups, so their layouts have to keep
  // the same names under "Panel". The two buttons' amounts use one text key and differ only in the
  // number they are given.
  popup.currency = Counter(root, "Panel/Reward/Value");
  popup.currencyBtn = Counter(root, "Panel/Collect/Value", "popup.collectAmount");
  popup.doubleCurrencyBtn = Counter(root, "Panel/Double/Value", "popup.collectAmount");
  popup.collectBtn = Find(root, "Panel/Collect");
  popup.doubleBtn = Find(root, "Panel/Double");
  if (Engine::GameObject* panel = Find(root, "Panel")) {
    UIButtonRow& row = panel->AddComponent<UIButtonRow>();
    row.buttons = {Get<Engine::RectTransform>(root, "Panel/Collect"), Get<Engine::RectTransform>(root, "Panel/Double")};
  }
  popup.reasonTxt = Get<TextWrapper>(root, "Panel/Reason");
  popup.coinsSpawnPos = Get<Engine::RectTransform>(root, "CoinsStart");
  // The popup is held by a Ref tested at each press, so a press after it is gone has no effect.
  Engine::Ref<UIRewardsPopup> self(&popup);
  OnClick(root, "Panel/Collect", [self] {
    if (self) self->CollectAndQuit();
  });
  OnClick(root, "Panel/Double", [self] {
    if (self) self->DoubleAndQuit();
  });
}

// The burst of coins flying from the popup to the currency counter.
Engine::RectTransform& CoinsTemplate(Engine::Scene& scene, Engine::RectTransform& target) {
  Engine::GameObject& root = ScreenLayout::BuildTemplate(scene, "coins_burst");
  auto& move = root.AddComponent<Kesta::Toolkit::UI::UIMoveToTarget>();
  move.target = &target;
  move.animDuration = 0.55f;
  // Out along x at once, then a swoop up to the counter.
  move.xCurve = Engine::AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
  // The keys are time, value and the slopes in and out. Halfway through the 0.55 seconds, x = 2t -
  // t² has covered 0.75 of its way and y = t² only 0.25, which bends the path.
  move.yCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
  // A layout that could not be read (already logged) builds a bare object.
  Engine::RectTransform* rect = root.GetComponent<Engine::RectTransform>();
  return rect ? *rect : root.AddComponent<Engine::RectTransform>();
}

// Makes either of two popups from one set of steps: the plain one lists new cities and stickers,
// the ticket one shows the city's name with a title and a hint. Fields of the other kind stay
// unset, so code using them has to allow for null.
UILevelUpPopup& LevelUpPopup(Engine::Scene& scene, Engine::GameObject& canvas, const std::string& layout, bool ticket,
                             UIStickerSlot& stickerSlot, UISurfaceSlot& surfaceSlot, Engine::RectTransform& coins) {
  Engine::GameObject& root = ScreenLayout::Build(scene, layout, canvas);
  // Off before the popup component is added, so that it neither appears nor plays its way out
  // during the build.
  root.SetActive(false);
  UILevelUpPopup& popup = root.AddComponent<UILevelUpPopup>();
  popup.hideOnBack = true;
  WireRewards(popup, root);
  popup.coinPrefab = &coins;
  popup.withScratchingTicket = ticket;
  popup.levelBeforeTxt = Get<TextWrapper>(root, "Panel/Levels/Before/Value");
  popup.levelAfterTxt = Get<TextWrapper>(root, "Panel/Levels/After/Value");
  popup.surfaceSlotPrefab = &surfaceSlot;
  popup.stickerSlotPrefab = &stickerSlot;
  if (ticket) {
    // The ticket itself reveals the new city: no slot lists under it.
    popup.newDestinationName = Get<TextWrapper>(root, "Banner/City");
    popup.ticketTitle = Get<Kesta::Toolkit::Localization::LocalizedText>(root, "Banner/Title");
    popup.ticketHint = Get<Kesta::Toolkit::Localization::LocalizedText>(root, "Banner/Hint");
  } else {
    popup.surfacesGroup = Find(root, "Panel/Cities");
    popup.newSurfaces = Counter(root, "Panel/Cities/Count", "popup.newCities");
    popup.surfacesCont = Get<Engine::RectTransform>(root, "Panel/Cities/Slots");
    // Slots keep the proportions of the city list's, shrunk to fit.
    Grid(popup.surfacesCont ? &popup.surfacesCont->gameObject() : nullptr, {470, 250}, 2);
    popup.stickersGroup = Find(root, "Panel/Stickers");
    popup.newStickers = Counter(root, "Panel/Stickers/Count", "popup.stickersToFind");
    popup.stickersCont = Get<Engine::RectTransform>(root, "Panel/Stickers/Slots");
    // 120 x 168 has the same 5:7 shape as the album's 190 x 266 and the city popup's 130 x 182.
    // The slot template is shared, so another shape here would distort it.
    Grid(popup.stickersCont ? &popup.stickersCont->gameObject() : nullptr, {120, 168}, 6);
  }
  GameInterface::Animate(root, ticket ? "ticket_popup" : "popup");
  // After Animate, which makes sure there is an animator to hand over.
  popup.SetAnimator(root.GetComponent<Engine::Animator>());
  return popup;
}

// Shows one city at a time: Previous and Next move by -1 and +1 through MoveNext, and Close hides
// the popup. Like the others it is switched off before its component is added.
UICityPopup& CityPopup(Engine::Scene& scene, Engine::GameObject& canvas, UIStickerSlot& stickerSlot) {
  Engine::GameObject& root = ScreenLayout::Build(scene, "city_popup", canvas);
  root.SetActive(false);
  UICityPopup& popup = root.AddComponent<UICityPopup>();
  popup.hideOnBack = true;
  popup.bgCont = Get<Engine::RectTransform>(root, "Panel/View");
  // The view component goes on the same object the popup knows as its backdrop container, and only
  // when the layout has one.
  if (popup.bgCont) popup.bgCont->gameObject().AddComponent<UIWorldCopyView>();
  popup.cityName = Get<TextWrapper>(root, "Panel/Name");
  popup.stickersCont = Get<Engine::RectTransform>(root, "Panel/Stickers");
  Grid(popup.stickersCont ? &popup.stickersCont->gameObject() : nullptr, {130, 182}, 6);
  popup.stickerSlotPrefab = &stickerSlot;
  popup.lockedFront = Find(root, "Panel/Locked");
  popup.locekdLevel = Counter(root, "Panel/Locked/Level", "collection.unlockAfterLevel");
  popup.completedObj = Find(root, "Panel/Completed");
  Engine::Ref<UICityPopup> self(&popup);
  OnClick(root, "Panel/Previous", [self] {
    if (self) self->MoveNext(-1);
  });
  OnClick(root, "Panel/Next", [self] {
    if (self) self->MoveNext(1);
  });
  OnClick(root, "Panel/Close", [self] {
    if (self) self->Hide();
  });
  GameInterface::Animate(root, "city_popup");
  popup.SetAnimator(root.GetComponent<Engine::Animator>());
  return popup;
}

// A bottom-bar tab opening its panel; the group keeps one panel open at a time.
void TogglePanel(Engine::GameObject& hud, const std::string& tab, const std::string& panel) {
  // Without the panel the tab gets no action at all. The tab toggles, so a second press closes
  // what the first opened, while the button inside the panel can only close it.
  Engine::GameObject* object = Find(hud, panel);
  if (!object) return;
  UIToggleMenu& menu = object->AddComponent<UIToggleMenu>();
  GameInterface::Animate(*object, "toggle_panel");
  menu.animator = object->GetComponent<Engine::Animator>();
  Engine::Ref<UIToggleMenu> ref(&menu);
  OnClick(hud, tab, [ref] {
    if (ref) ref->ToggleState();
  });
  OnClick(hud, panel + "/Content/Close", [ref] {
    if (ref) ref->Close();
  });
}

void WireHud(Engine::Scene& scene, UICoreGame& hud, Engine::GameObject& root, AppController& app) {
  hud.core = app.coreGame;
  hud.levelGauge = Get<Engine::Image>(root, "Top/Gauge/Fill");
  hud.levelCurrent = Counter(root, "Top/Current/Value");
  hud.levelNext = Counter(root, "Top/Next/Value");
  // Two fields share one counter on purpose: the level shown on the left of the gauge is also the
  // HUD's level counter.
  hud.levelCounter = hud.levelCurrent;
  hud.currentSectionCount = Get<TextWrapper>(root, "Top/Gauge/Sections");
  hud.currencyCounter = Counter(root, "Top/Currency/Value");
  if (hud.currencyCounter) hud.currencyCounter->incDuration = 0.4f;
  hud.upgradesNotif = Find(root, "Bottom/Upgrades/Badge");
  if (Engine::GameObject* buttons = Find(root, "UpgradesPanel/Content/Panel/Buttons")) {
    // The buttons are made from a configuration read under the asset folder. Those that need a
    // cleaner go into a list of their own, so the HUD can treat them apart from the rest.
    const UpgradeButtonSet set = UpgradeButtons::BuildAll(scene, *buttons, UpgradeButtonsConf::Load(scene.runtime().assets().Root()));
    for (UIUpgradeButton* button : set.all) hud.upgrades.emplace_back(button);
    for (UIUpgradeButton* button : set.needingCleaner) hud.lockedCleanerUpgrades.emplace_back(button);
  }
  if (Engine::GameObject* levelUp = Find(root, "LevelUp")) {
    GameInterface::Animate(*levelUp, "levelup_button");
    hud.levelUpAnimator = levelUp->GetComponent<Engine::Animator>();
  }
  // Shared by the callbacks below; each tests it before calling the HUD.
  Engine::Ref<UICoreGame> self(&hud);
  OnClick(root, "LevelUp/Button", [self] {
    if (self) self->LevelUp();
  });
  hud.levelUpTutoObj = Find(root, "LevelUpHint");
  hud.levelUpTutoDelay = 4;
  hud.vibrationToggle = Get<Engine::Toggle>(root, "Side/Vibration");
  hud.autoCleanerToggle = Get<Engine::Toggle>(root, "Side/AutoCleaners");
  // Only later changes are passed on: the switch's starting position is not set or reported here.
  if (hud.vibrationToggle) hud.vibrationToggle->onValueChanged.AddListener(hud, [self](bool on) {
    if (self) self->ToggleVibrate(on);
  });
  if (hud.autoCleanerToggle) hud.autoCleanerToggle->onValueChanged.AddListener(hud, [self](bool on) {
    if (self) self->ToggleAutoCleaners(on);
  });
  hud.gdprButton = Find(root, "Side/Privacy");
  OnClick(root, "Side/Privacy", [self] {
    if (self) self->ShowGdpr();
  });
  hud.leaderboardButton = Find(root, "Side/Leaderboard");
  OnClick(root, "Side/Leaderboard", [self] {
    if (self) self->ShowLeaderboard();
  });
  hud.cleanTutoObj = Find(root, "CleanHint");
  // The debug panel reaches this object as UICoreGame/Spawn and hides it along with whatever pops
  // up inside it.
  if (Engine::GameObject* spawn = Find(root, "Spawn")) hud.spawnCont = &spawn->transform();
  hud.defaultCurrencyPopOrigin = Get<Engine::RectTransform>(root, "PopOrigin");
  Engine::GameObject& pop = PoppingTemplate(scene, "popping_currency", "pop_rise");
  // On the template's root, so that the copies are the pooled ones that hand themselves back.
  auto& popCounter = pop.AddComponent<UIIncrementableCounter>();
  popCounter.text = Get<TextWrapper>(pop, "Value");
  popCounter.strFormat = "hud.gain";
  popCounter.localized = true;
  hud.poppingCurrency = &popCounter;
  // Both banners use the same animation and differ only in their layout. The HUD gets the
  // transform of each template's root, where the pooling components sit.
  hud.buildingUnlockPoppingPrefab = &PoppingTemplate(scene, "pop_new_sticker", "pop_banner").transform();
  hud.cityCompletePrefab = &PoppingTemplate(scene, "pop_city_complete", "pop_banner").transform();
  hud.idleRewardLocKey = "popup.idleReward";
  hud.toolTip = Get<TextWrapper>(root, "ToolTip/Text");
  if (Engine::GameObject* tip = Find(root, "ToolTip")) {
    GameInterface::Animate(*tip, "tooltip");
    hud.toolTipAnim = tip->GetComponent<Engine::Animator>();
  }
  if (auto* gauge = Get<Engine::Image>(root, "Bottom/Album/Completion")) hud.globalCompletionGauges.emplace_back(gauge);
  hud.completionPercent = Counter(root, "AlbumPanel/Content/Completion", "collection.completion");
  TogglePanel(root, "Bottom/Upgrades", "UpgradesPanel");
  TogglePanel(root, "Bottom/Album", "AlbumPanel");
  TogglePanel(root, "Bottom/Cities", "CitiesPanel");
  // On the HUD's root, above the three panels that TogglePanel has just given their menus.
  hud.panels = &root.AddComponent<UIToggleGroup>();
  // Sound and vibration switched off are crossed out, not only faded.
  for (const char* toggle : {"Side/Vibration", "Top/Sound"}) {
    Engine::GameObject* object = Find(root, toggle);
    // The crossing-out picture is looked for as a child named Off, for example Side/Vibration/Off.
    // A switch without one is left as it is.
    Engine::Image* cross = Get<Engine::Image>(root, std::string(toggle) + "/Off");
    if (object && cross) object->AddComponent<Kesta::Toolkit::UIToggleOffGraphic>().offGraphic = cross;
  }
  // Framing needs a camera to work on, so without a main camera the component is not added. It
  // gets both bars and both curtains from this layout, and the camera's CameraSizeMin, which may
  // be absent.
  if (Engine::Camera* camera = Engine::Camera::Main(scene)) {
    WallFraming& framing = root.AddComponent<WallFraming>();
    framing.camera = camera;
    framing.sizeMin = camera->gameObject().GetComponent<CameraSizeMin>();
    framing.core = app.coreGame;
    framing.topBar = Get<Engine::RectTransform>(root, "Top");
    framing.bottomBar = Get<Engine::RectTransform>(root, "Bottom");
    framing.leftCurtain = Get<Engine::RectTransform>(root, "CurtainLeft");
    framing.rightCurtain = Get<Engine::RectTransform>(root, "CurtainRight");
  }
}

// The language setting behind the display's language button, and what turns round when the
// language is written right to left: the bottom bar's order, the page arrows' sides and heads.
void WireLanguage(Engine::Scene& scene, Engine::GameObject& root) {
  // The picker is built once with the scene, and the language button only opens it. The locales
  // are dereferenced straight away, so they must be available by the time the interface is
  // assembled.
  Engine::Ref<UILanguagePicker> picker = &LanguagePickerView::Build(scene, *InterfaceLanguage::Locales(scene.runtime()));
  OnClick(root, "Top/Language", [picker] {
    if (picker) picker->Open();
  });
  auto& mirror = root.AddComponent<UIRightToLeftMirror>();
  // Album and Cities trade places while the Upgrades tab is not listed and stays put. The page
  // arrows trade sides too, so their icons are turned in the loop below to keep pointing outwards;
  // only the icon turns, not the button around it.
  for (const char* path : {"Bottom/Album", "Bottom/Cities", "AlbumPanel/Content/Previous", "AlbumPanel/Content/Next",
                           "CitiesPanel/Content/Previous", "CitiesPanel/Content/Next"}) {
    if (auto* rect = Get<Engine::RectTransform>(root, path)) mirror.swapSides.emplace_back(rect);
  }
  for (const char* path : {"AlbumPanel/Content/Previous/Icon", "AlbumPanel/Content/Next/Icon",
                           "CitiesPanel/Content/Previous/Icon", "CitiesPanel/Content/Next/Icon"}) {
    if (auto* rect = Get<Engine::RectTransform>(root, path)) mirror.turnRound.emplace_back(rect);
  }
}

}  // namespace

namespace GameInterface {

// Can be called on an object that already has an animator: that one is kept and only its
// controller is replaced. Controllers are loaded by name, so the name must match an asset.
void Animate(Engine::GameObject& object, const std::string& controller) {
  Engine::Animator* animator = object.GetComponent<Engine::Animator>();
  if (!animator) animator = &object.AddComponent<Engine::Animator>();
  animator->runtimeAnimatorController = object.scene().runtime().assets().Load<Engine::AnimatorController>(controller);
}

// The order matters: templates before the views that copy them, the HUD before the popups that
// need its currency counter, and the city popup before the list that opens it. The camera's mask
// loses just the interface layer: if that were layer 5, bit 32 would be cleared and the others
// kept. The returned HUD belongs to the scene.
UICoreGame& Assemble(Engine::Scene& scene, AppController& app) {
  // The scene's camera leaves the interface's objects (a city popup's backdrop) to the canvas.
  if (Engine::Camera* camera = Engine::Camera::Main(scene)) camera->cullingMask &= ~(1u << UICityPopup::InterfaceLayer);
  scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
  // The debug panel looks this canvas up by its name to find the parts it can hide.
  Engine::GameObject& canvas = scene.CreateObject("Interface");
  // Inactive until wired: the root hands the game controller out when it is created.
  canvas.SetActive(false);
  canvas.AddComponent<Engine::RectTransform>();
  canvas.AddComponent<Engine::Canvas>();

  UIStickerSlot& stickerSlot = StickerSlotTemplate(scene);
  UISurfaceSlot& surfaceSlot = SurfaceSlotTemplate(scene);

  // ConnectInterface expects this root to be called UICoreGame, a name that has to come from the
  // layout.
  Engine::GameObject& hudRoot = ScreenLayout::Build(scene, "hud", canvas);
  UICoreGame& hud = hudRoot.AddComponent<UICoreGame>();
  WireHud(scene, hud, hudRoot, app);
  WireLanguage(scene, hudRoot);
  // Where the coins fly to. If the layout has no such object, the canvas's own rectangle stands in
  // below, because the template needs a target.
  Engine::RectTransform* coinsTarget = Get<Engine::RectTransform>(hudRoot, "Top/Currency");

  // Popups start hidden, without playing their way out.
  Engine::GameObject& rewardsRoot = ScreenLayout::Build(scene, "rewards_popup", canvas);
  rewardsRoot.SetActive(false);
  UIRewardsPopup& rewards = rewardsRoot.AddComponent<UIRewardsPopup>();
  rewards.hideOnBack = true;
  WireRewards(rewards, rewardsRoot);
  // One coin template serves the rewards popup and both level-up popups, so it is made before
  // them.
  Engine::RectTransform& coins = CoinsTemplate(scene, coinsTarget ? *coinsTarget : *canvas.GetComponent<Engine::RectTransform>());
  rewards.coinPrefab = &coins;
  GameInterface::Animate(rewardsRoot, "popup");
  rewards.SetAnimator(rewardsRoot.GetComponent<Engine::Animator>());
  hud.rewardsPopup = &rewards;
  // Two popups are kept ready and the HUD holds both; the flag picks the plain version or the one
  // with the scratching ticket.
  hud.levelUpPopup = &LevelUpPopup(scene, canvas, "levelup_popup", false, stickerSlot, surfaceSlot, coins);
  hud.levelUpPopupTicket = &LevelUpPopup(scene, canvas, "ticket_popup", true, stickerSlot, surfaceSlot, coins);

  UICityPopup& city = CityPopup(scene, canvas, stickerSlot);
  if (Engine::GameObject* album = Find(hudRoot, "AlbumPanel/Content/Slots")) {
    UIStickers& stickers = album->AddComponent<UIStickers>();
    stickers.slotPrefab = &stickerSlot;
    stickers.slotsCont = album->GetComponent<Engine::RectTransform>();
    // A city's ten stickers a page, in two rows of five, each with its name once found.
    Grid(album, {190, 266}, 5);
    Pages(*album, hudRoot, "AlbumPanel/Content/", 10);
    hud.stickers = &stickers;
    // On the album's button, which is always there: the mark follows finds while the album is shut.
    Engine::GameObject* button = Find(hudRoot, "Bottom/Album");
    // Without the album button the component goes on the HUD's root, which is also there while the
    // album is shut.
    UIAlbumCities& cities = (button ? *button : hudRoot).AddComponent<UIAlbumCities>();
    cities.app = &app;
    cities.stickers = &stickers;
    // Can be read only because Pages was called above. The panel's menu on the next line likewise
    // comes from TogglePanel, which ran in WireHud.
    cities.pages = album->GetComponent<UIGridPages>();
    cities.panel = Get<UIToggleMenu>(hudRoot, "AlbumPanel");
    cities.cityTitle = Get<TextWrapper>(hudRoot, "AlbumPanel/Content/City");
    cities.newMark = Find(hudRoot, "Bottom/Album/NewMark");
  }
  if (Engine::GameObject* cities = Find(hudRoot, "CitiesPanel/Content/Slots")) {
    UISurfaces& surfaces = cities->AddComponent<UISurfaces>();
    surfaces.slotPrefab = &surfaceSlot;
    surfaces.slotsCont = cities->GetComponent<Engine::RectTransform>();
    // Gives the list the popup built earlier, so that a city chosen in it can be shown there.
    surfaces.cityPopup = &city;
    Grid(cities, {470, 250}, 2);
    // Six cities in two columns make three rows of 250, or 750 in height before any spacing.
    Pages(*cities, hudRoot, "CitiesPanel/Content/", 6);
    hud.surfaces = &surfaces;
  }

  // The root hands the game controller out before the menus' controller shows the first screen.
  UIRootController& root = canvas.AddComponent<UIRootController>();
  root.appController = &app;
  root.coreGame = &hud;
  // The HUD is the first screen. It is named before the canvas is switched on, so the menus'
  // controller finds it when it starts.
  canvas.AddComponent<Kesta::Toolkit::UI::UIMenusController>().defaultMenu = &hud;
  // From here the components wake up, so wiring they need at the start has to be placed above this
  // line.
  canvas.SetActive(true);
  return hud;
}

}  // namespace GameInterface
