/*
 * Steps an Animator through small controllers and checks the state it reaches and the values its
 * clips write. The builder functions fill in states, parameters, transitions and clips; the
 * fixture puts the animator and a FakeMenu on one popup object with a Title child, which clip
 * paths name. A test sets triggers, bools or ints, then runs frames, in which transitions are
 * taken, curves applied and events sent to the menu. One test loads its controller and clip from
 * JSON, and the last sets triggers without running a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AnimationEvent.h"
#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/ui/CanvasGroup.h"
#include "support/ScratchRuntime.h"
#include "tests/ui/UiFixture.h"

using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::ClipKey;

namespace {

// Stands for a menu: its hide clip ends by calling DisableNow.
class FakeMenu final : public Engine::ComponentT<FakeMenu>, public Engine::IAnimationEventReceiver {
 public:
  bool OnAnimationEvent(const Engine::AnimationEvent& event) override {
    // False marks the event as not handled; the animator then logs that it has no receiver, as
    // Sparkle shows in the JSON test.
    if (event.functionName != "DisableNow") return false;
    // The count would reveal an event sent twice, which the active flag alone could not.
    ++disabled;
    gameObject().SetActive(false);
    return true;
  }
  int disabled = 0;
};

Engine::AnimatorState State(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr) {
  Engine::AnimatorState state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  return state;
}

Engine::AnimatorControllerParameter Parameter(std::string name, std::string type, int defaultInt = 0) {
  Engine::AnimatorControllerParameter parameter;
  parameter.name = std::move(name);
  parameter.type = std::move(type);
  parameter.defaultInt = defaultInt;
  return parameter;
}

Engine::AnimatorTransition Transition(std::string from, std::string to, std::string parameter = {},
                                      std::string mode = "if", int threshold = 0) {
  Engine::AnimatorTransition transition;
  transition.from = std::move(from);
  transition.to = std::move(to);
  // Without a parameter the transition has no conditions, which is how the exit-time transition
  // from Late to After is built.
  if (!parameter.empty()) {
    Engine::AnimatorCondition condition;
    condition.parameter = std::move(parameter);
    condition.mode = std::move(mode);
    condition.threshold = threshold;
    transition.conditions.push_back(condition);
  }
  return transition;
}

std::shared_ptr<AnimationClip> Clip(const std::string& name, float from, float to) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  // The empty path means the animator's own object, "Title" its child of that name. Both curves
  // run over 0.5 s; the smooth one is also halfway at 0.25 s, so a check there expects 0.5 from
  // either.
  clip->AddCurve("", "scale", {{0, from}, {0.5f, to}});
  clip->AddCurve("Title", "color.a", {{0, from}, {0.5f, to}}, "smooth");
  return clip;
}

// Hidden -> (Show) -> Shown -> (Hide) -> Hiding, whose clip ends with DisableNow.
std::shared_ptr<AnimatorController> PopupController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "popup";
  controller->parameters = {Parameter("Show", "trigger"), Parameter("Hide", "trigger"), Parameter("Big", "bool")};
  auto hide = Clip("popup_hide", 1, 0);
  Engine::AnimationEvent disableNow;
  // The event shares the time of the last keys, so it has to fire in the frame that reaches the
  // end.
  disableNow.time = 0.5f;
  disableNow.functionName = "DisableNow";
  hide->events.push_back(disableNow);
  controller->states = {State("Hidden"), State("Shown", Clip("popup_show", 0, 1)), State("Hiding", hide)};
  controller->transitions = {Transition("Any", "Shown", "Show"), Transition("Shown", "Hiding", "Hide")};
  // Controllers built by hand call Prepare once their lists are filled and before an animator gets
  // them.
  controller->Prepare();
  return controller;
}

class AnimatorStateMachineTest : public UiFixture {
 protected:
  AnimatorStateMachineTest() {
    popup = &Element("popup", {0, 0}, {400, 300});
    // The name has to be "Title" under popup, because the clips find the image by that path.
    title = &ImageElement("Title", {0, 0}, {300, 60}, &popup->gameObject());
    menu = &popup->gameObject().AddComponent<FakeMenu>();
    animator = &popup->gameObject().AddComponent<Animator>();
    animator->runtimeAnimatorController = PopupController();
  }

  // The default step of 0.125 s is exact in binary floating point, so four frames add up to
  // exactly 0.5 s and checks at a key's time do not hang on rounding.
  void Frames(int count, float seconds = 0.125f) {
    for (int i = 0; i < count; ++i) runner.Frame(seconds);
  }

  Engine::RectTransform* popup = nullptr;
  Engine::Image* title = nullptr;
  FakeMenu* menu = nullptr;
  Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorStateMachineTest, TriggersPlayTheClipsAndTheHideClipEndsByDisablingTheMenu) {
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Hidden");
  EXPECT_TRUE(animator->parameters().size() == 3 && animator->parameters()[2].name == "Big");

  // A pause stops game time, not the interface.
  scene.time().timeScale = 0;
  animator->SetTrigger("Show");
  Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
  // The frame that takes the transition already advances the clip: two frames give 0.25 s of 0.5
  // s, so the scale is halfway.
  EXPECT_NEAR(popup->localScale().x, 0.5f, 1e-5f);
  EXPECT_NEAR(title->color.a, 0.5f, 1e-5f);
  Frames(4);
  EXPECT_EQ(popup->localScale(), (Vec2{1, 1}));
  EXPECT_TRUE(animator->TakeTriggers().empty()) << "the transition used the trigger";

  animator->SetTrigger("Hide");
  // Three frames reach 0.375 s of the 0.5 s clip, which leaves a scale of 1 - 0.75 = 0.25; the
  // fourth reaches the event.
  Frames(3);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_NEAR(popup->localScale().x, 0.25f, 1e-5f);
  Frames(1);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(menu->disabled, 1);

  // Shown again, it starts over from its default state.
  popup->gameObject().SetActive(true);
  animator->SetTrigger("Show");
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
  // One frame gives 0.125 / 0.5 = 0.25, so the show clip began again from zero.
  EXPECT_NEAR(popup->localScale().x, 0.25f, 1e-5f);
}

TEST_F(AnimatorStateMachineTest, BoolsIntsAndExitTimesChooseTheTransitions) {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {Parameter("Open", "bool"), Parameter("stage", "int", 2)};
  auto wait = std::make_shared<AnimationClip>();
  wait->length = 1;
  controller->states = {State("Closed"), State("Open"), State("Late", wait), State("After")};
  Engine::AnimatorTransition afterHalf = Transition("Late", "After");
  afterHalf.hasExitTime = true;
  afterHalf.exitTime = 0.5f;
  // stage starts at 2, which is not greater than 2, so Closed holds at first; raising it to 3
  // opens the way to Late.
  controller->transitions = {Transition("Closed", "Open", "Open", "if"), Transition("Open", "Closed", "Open", "ifNot"),
                             Transition("Closed", "Late", "stage", "greater", 2), afterHalf};
  controller->Prepare();
  animator->runtimeAnimatorController = controller;
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
  EXPECT_EQ(animator->GetInteger("stage"), 2) << "the authored default";
  animator->SetBool("Open", true);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  animator->SetBool("Open", false);
  animator->SetInteger("stage", 3);
  Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Late");
  // Half of the 1 s clip is 0.5 s, or four steps of 0.125 s, so the exit must not happen within
  // these three frames.
  Frames(3, 0.125f);
  EXPECT_EQ(animator->CurrentStateName(), "Late") << "before half of its clip";
  Frames(2, 0.125f);
  EXPECT_EQ(animator->CurrentStateName(), "After");
}

TEST_F(AnimatorStateMachineTest, ActiveFlagsHoldEachKeyUntilTheNext) {
  auto blink = std::make_shared<AnimationClip>();
  blink->loop = true;
  blink->length = 1;
  blink->AddCurve("Title", "active", {{0, 1}, {0.5f, 0}});
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {State("Blink", blink)};
  controller->Prepare();
  animator->runtimeAnimatorController = controller;
  // The frames fall at 0.125 s to 1 s: three come before the key at 0.5, four from that key on,
  // and the eighth wraps to time 0, where the flag is on again. The animator sits on popup, so
  // switching Title off does not stop it.
  const bool expected[] = {true, true, true, false, false, false, false, true};
  for (bool shown : expected) {
    Frames(1);
    EXPECT_EQ(title->gameObject().activeSelf(), shown) << animator->CurrentStateTime();
  }
}

TEST_F(AnimatorStateMachineTest, ControllersAndClipsLoadFromJsonAndBadPartsAreDroppedWithOneMessage) {
  ScratchRuntime folder;
  const std::filesystem::path root = folder.Path() / "assets";
  std::filesystem::create_directories(root / "definitions");
  Engine::Files::WriteAllText((root / "definitions" / "fade_out.json").string(), R"({
    "name": "fade_out", "length": 0.5,
    "curves": [
      {"path": "Title", "property": "color.a", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]},
      {"path": "Title", "property": "colour.a", "keys": [{"time": 0, "value": 1}]}
    ],
    "events": [{"time": 0.25, "functionName": "Sparkle"}, {"time": 0.5, "functionName": "DisableNow"}]
  })");
  Engine::Files::WriteAllText((root / "definitions" / "fading.json").string(), R"({
    "name": "fading",
    "parameters": [{"name": "Hide", "type": "trigger"}, {"name": "Odd", "type": "float"}],
    "states": [{"name": "Idle"}, {"name": "Fade", "clip": "fade_out"}],
    "transitions": [
      {"from": "Idle", "to": "Fade", "conditions": [{"parameter": "Hide"}]},
      {"from": "Idle", "to": "Nowhere", "conditions": [{"parameter": "Hide"}]}
    ]
  })");
  scene.runtime().assets().SetRoot(root.string());
  Engine::LogCapture log;
  const auto controller = scene.runtime().assets().Load<AnimatorController>("fading");
  ASSERT_TRUE(controller);
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
            (std::vector<std::string>{
                "Animation clip fade_out: unknown property 'colour.a' on 'Title'; the curve is ignored",
                "Animator controller fading: parameter 'Odd' has the unknown type 'float'; it is ignored",
                "Animator controller fading: the transition from 'Idle' to 'Nowhere' leads to an unknown state; it is ignored"}));

  // Clearing drops the loading errors, so the check at the end sees only those logged while
  // playing.
  log.Clear();
  animator->runtimeAnimatorController = controller;
  animator->SetTrigger(Engine::StringToHash("Hide"));
  // Four frames reach the clip's end at 0.5 s, where DisableNow hides the popup; the fifth must
  // not fire it again.
  Frames(5);
  EXPECT_EQ(menu->disabled, 1);
  EXPECT_NEAR(title->color.a, 0, 1e-5f);
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
            std::vector<std::string>{"Animation event Sparkle of clip fade_out has no receiver on popup"});
}

// A backdrop's animator is told "CleanWall" for every wall of a week-long run: what it keeps stays
// small, while a reader counting the triggers still sees each one.
TEST(AnimatorTriggers, ATriggerSetAgainIsOneAndTheHistoryStaysBounded) {
  Engine::Scene scene;
  Animator& animator = scene.CreateObject("Backdrop").AddComponent<Animator>();
  for (int i = 0; i < 10000; ++i) animator.SetTrigger(i % 2 ? "CleanWall" : "reset");
  animator.SetTrigger("CleanLevel");
  // Pending triggers are listed once each, in the order first set: reset leads because i starts at
  // 0, which is even. No frame runs here, so no transition uses them up.
  EXPECT_EQ(animator.TakeTriggers(), (std::vector<std::string>{"reset", "CleanWall", "CleanLevel"}));
  EXPECT_EQ(animator.firedCount(), 10001u);
  EXPECT_LE(animator.firedTriggers().size(), 2 * Animator::FiredKept);
  ASSERT_GE(animator.firedTriggers().size(), Animator::FiredKept);
  EXPECT_EQ(animator.firedTriggers().back(), "CleanLevel");
}
