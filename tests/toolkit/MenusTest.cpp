/*
 * Drives a menus controller and its menus through start-up, show, hide and the back key, and
 * checks the events, the popup stack and the active flags that result. The fixture builds the tree
 * switched off; a test may still adjust it, then Start activates it and runs one frame, in which
 * the controller shows the default menu and hides the rest. Show and Hide report through listeners
 * into one shared event list, so order across menus can be compared. The animators here carry
 * trigger parameters but no clips, so a menu with a Hide trigger stays active after Hide until
 * something else ends it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/CanvasGroup.h"
#include "toolkit/ui/UIMenuBase.h"
#include "toolkit/ui/UIMenusController.h"

using namespace Engine;
using Kesta::Toolkit::UI::UIMenuBase;
using Kesta::Toolkit::UI::UIMenusController;

namespace {

// A menu that closes through its own Hide, as a popup with a closing routine would.
class CountingMenu final : public ComponentT<CountingMenu, UIMenuBase> {
 public:
  int hides = 0;
  void Hide() override {
    ++hides;
    UIMenuBase::Hide();
  }
};

// The cast brings the signed difference type of std::count down to the int that the tests compare
// with.
int Count(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// The three menus cover the three ways to hide: Screen has no animator, Popup has both triggers,
// and ShowOnly can animate in but not out. Only Popup is set to accept the back key.
class MenusTest : public ::testing::Test {
 protected:
  MenusTest() {
    // Must come before the menus are added: their animators and listeners are attached one by one,
    // and start-up has to find them complete.
    root.SetActive(false);
    controller = &root.AddComponent<UIMenusController>();
    screen = &AddMenu<UIMenuBase>("Screen", {});
    popup = &AddMenu<CountingMenu>("Popup", {"Show", "Hide"});
    popup->hideOnBack = true;
    showOnly = &AddMenu<UIMenuBase>("ShowOnly", {"Show"});
  }

  // Creates the menu as a child of the root, where the controller finds it. An empty trigger list
  // means no animator at all, which is a different case from an animator without a Hide trigger.
  // Call it before Start if the menu is to be part of the start-up hide.
  template <class T>
  T& AddMenu(const std::string& name, const std::vector<std::string>& triggers) {
    GameObject& object = scene.CreateObject(name, &root);
    T& menu = object.AddComponent<T>();
    if (!triggers.empty()) menu.SetAnimator(&AnimatorWith(object, triggers));
    menu.onShow.AddListener([this](const std::string& who) { events.push_back("show " + who); });
    menu.onHide.AddListener([this](const std::string& who) { events.push_back("hide " + who); });
    return menu;
  }

  // Builds a controller asset in memory with one parameter per trigger and no states. Triggers can
  // be recorded, but no clip plays and no closing event arrives.
  static Animator& AnimatorWith(GameObject& object, const std::vector<std::string>& triggers) {
    auto controllerAsset = std::make_shared<AnimatorController>();
    controllerAsset->name = object.name;
    for (const std::string& trigger : triggers) controllerAsset->parameters.push_back({trigger});
    // Runs after the parameters are filled in and before the animator receives the asset.
    controllerAsset->Prepare();
    Animator& animator = object.AddComponent<Animator>();
    animator.runtimeAnimatorController = controllerAsset;
    return animator;
  }

  void Start() {
    root.SetActive(true);
    runner.Frame(0.016f);
  }

  // The key goes down, one step handles it, and only then is it released. The release is left for
  // a later step, so each call is a fresh press rather than a held key.
  void PressBack() {
    scene.input().FeedBackKey(true);
    scene.Step(0.016f);
    scene.input().FeedBackKey(false);
  }

  // Lists the stack from bottom to top as plain pointers, so it can be compared with a literal
  // list. A menu shown twice appears twice.
  std::vector<const UIMenuBase*> Stack() const {
    std::vector<const UIMenuBase*> stack;
    for (const auto& menu : controller->PopupStack()) stack.push_back(menu.Get());
    return stack;
  }

  // Counts over the animator's whole record of fired triggers, not just the pending ones. The menu
  // must have an animator, since the pointer is used without a check.
  static int Fired(const UIMenuBase& menu, const std::string& trigger) {
    return Count(menu.Animator()->firedTriggers(), trigger);
  }

  // Members are initialised in this order, so the scene has to stand before the runner and the
  // root that are built from it.
  Scene scene;
  HeadlessRunner runner{scene};
  GameObject& root = scene.CreateObject("Menus");
  UIMenusController* controller = nullptr;
  UIMenuBase* screen = nullptr;
  CountingMenu* popup = nullptr;
  UIMenuBase* showOnly = nullptr;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(MenusTest, WithoutADefaultEveryMenuIsHiddenAtStart) {
  Start();
  // The events follow the order in which the fixture added the menus.
  EXPECT_EQ(events, (std::vector<std::string>{"hide Screen", "hide Popup", "hide ShowOnly"}));
  EXPECT_EQ(controller->AllSubMenus().size(), 3u);
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "the popup hides through its animation";
  EXPECT_FALSE(showOnly->gameObject().activeSelf()) << "no Hide trigger: off at once";
  EXPECT_TRUE(Stack().empty());
}

TEST_F(MenusTest, TheDefaultMenuIsShownAndTheOthersHidden) {
  controller->defaultMenu = screen;
  Start();
  EXPECT_EQ(events, (std::vector<std::string>{"show Screen", "hide Popup", "hide ShowOnly"}));
  EXPECT_EQ(Stack(), (std::vector<const UIMenuBase*>{screen}));
  EXPECT_TRUE(screen->gameObject().activeSelf());
}

TEST_F(MenusTest, AMenuWithoutAnimatorShowsAndHidesAtOnce) {
  Start();
  events.clear();
  screen->Show();
  EXPECT_TRUE(screen->gameObject().activeSelf());
  screen->Hide();
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"show Screen", "hide Screen"}));
}

TEST_F(MenusTest, AShowOnlyAnimatorAnimatesInAndSwitchesOffAtOnce) {
  Start();
  showOnly->Show();
  // The start-up hide fired no Show trigger, so the single count comes from this call.
  EXPECT_EQ(Fired(*showOnly, "Show"), 1);
  showOnly->Hide();
  EXPECT_FALSE(showOnly->gameObject().activeSelf());
  EXPECT_EQ(Fired(*showOnly, "Hide"), 0);
}

TEST_F(MenusTest, TheStackHoldsEveryShowAndOneHideClearsThemAll) {
  Start();
  screen->Show();
  popup->Show();
  popup->Show();
  // Showing an already shown menu pushes it again. One Hide then removes both entries, taking the
  // stack from screen, popup, popup to screen alone.
  EXPECT_EQ(Stack(), (std::vector<const UIMenuBase*>{screen, popup, popup}));
  popup->Hide();
  EXPECT_EQ(Stack(), (std::vector<const UIMenuBase*>{screen}));
  events.clear();
  showOnly->Hide();
  EXPECT_EQ(events, (std::vector<std::string>{"hide ShowOnly"})) << "a menu off the stack still says it hides";
  EXPECT_EQ(Stack(), (std::vector<const UIMenuBase*>{screen}));
}

TEST_F(MenusTest, TheBackKeyClosesTheTopMenuThatAcceptsIt) {
  int unclaimed = 0;
  controller->onBackUnclaimed.AddListener([&] { ++unclaimed; });
  Start();
  PressBack();
  EXPECT_EQ(unclaimed, 1) << "an empty stack takes nothing";
  screen->Show();
  popup->Show();
  // Only the change matters, because the popup has already been hidden once at start-up.
  const int hidesBefore = popup->hides;
  PressBack();
  EXPECT_EQ(popup->hides, hidesBefore + 1) << "closed through its own Hide";
  EXPECT_EQ(Stack(), (std::vector<const UIMenuBase*>{screen}));
  EXPECT_EQ(unclaimed, 1);
  PressBack();
  EXPECT_EQ(Stack(), (std::vector<const UIMenuBase*>{screen})) << "the screen refuses the back key";
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_EQ(unclaimed, 2);
  // A refusing menu on top passes the key to the one below.
  popup->Show();
  // The stack is now screen, popup, screen. The key skips the upper screen and closes the popup
  // beneath it, leaving the two screen entries.
  screen->Show();
  PressBack();
  EXPECT_EQ(Stack(), (std::vector<const UIMenuBase*>{screen, screen}));
}

TEST_F(MenusTest, TheBackKeyWalksTheStackFromTheTopDown) {
  // Both are added before Start so that they are hidden at start-up with the others.
  UIMenuBase& album = AddMenu<UIMenuBase>("Album", {});
  UIMenuBase& city = AddMenu<UIMenuBase>("City", {});
  album.hideOnBack = city.hideOnBack = true;
  Start();
  screen->Show();
  album.Show();
  popup->Show();
  city.Show();
  // Four presses on screen, album, popup, city remove city, then popup, then album. The fourth
  // finds only the screen, which refuses, so the stack stays as it was.
  const std::vector<std::vector<const UIMenuBase*>> after = {
      {screen, &album, popup}, {screen, &album}, {screen}, {screen}};
  for (const auto& stack : after) {
    PressBack();
    EXPECT_EQ(Stack(), stack);
  }
  // Neither has an animator, so both are off at once. The popup is left out because it would still
  // be waiting for its animation.
  EXPECT_FALSE(city.gameObject().activeSelf());
  EXPECT_FALSE(album.gameObject().activeSelf());
}

TEST_F(MenusTest, AHidingMenuTakesNoPressesAndComesBackWhenShownAgain) {
  // Added before Start, so the group already exists when the menu is first hidden.
  CanvasGroup& group = popup->gameObject().AddComponent<CanvasGroup>();
  Start();
  popup->Show();
  popup->Hide();
  EXPECT_TRUE(popup->IsHiding());
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "the hide animation ends the hiding";
  EXPECT_FALSE(group.interactable);
  popup->Show();
  EXPECT_FALSE(popup->IsHiding());
  EXPECT_TRUE(group.interactable);
  // Hide queued its trigger and no frame has run since. Show has to withdraw it, or the animator
  // would play the hide on a menu that was just shown.
  const std::vector<std::string> pending = popup->Animator()->TakeTriggers();
  EXPECT_EQ(Count(pending, "Hide"), 0) << "a pending hide must not fire after the show";
  popup->Hide();
  // Ends the hide by hand, as no clip does it here. It must also restore the group, or the menu
  // would come back deaf to presses.
  popup->DisableNow();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(group.interactable) << "ready for the next show";
}

TEST_F(MenusTest, AnAnimatorOnAnObjectSwitchedOffIsSkipped) {
  GameObject& visual = scene.CreateObject("Visual", &popup->gameObject());
  // Replaces the animator the fixture gave the popup with one on a child, so the child can be off
  // while the menu itself is on.
  popup->SetAnimator(&AnimatorWith(visual, {"Show", "Hide"}));
  visual.SetActive(false);
  Start();
  popup->Show();
  EXPECT_EQ(Fired(*popup, "Show"), 0);
  popup->Hide();
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "no parameter to ask: off at once";
}
