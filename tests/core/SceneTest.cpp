/*
 * Checks the scene's object model by comparing what a recording component writes with the exact
 * order each test expects. The recorder appends its lifecycle callbacks to one shared journal,
 * which the fixture empties before a test, and a headless runner steps the scene by a fixed frame
 * time. Direct tests cover activation, deferred destruction, copying of templates, reparenting and
 * component lookup. The parameterised test at the end settles two objects, applies one change
 * between frames, then checks the scene's change counter and who updates next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

using namespace Engine;

namespace {

// One list for all recorders, so callbacks of different objects keep their order relative to each
// other. It outlives a single test and must be emptied before the next one.
std::vector<std::string> journal;

class Recorder : public ComponentT<Recorder> {
 public:
  std::string label = "r";
  // Two kinds of reference, one to an object and one to a component, so that the copy test can
  // check both.
  Ref<GameObject> other;
  Ref<Recorder> peer;
  // Hands both references to the visitor. A Ref member added to this class has to be listed here
  // too, or code that walks references through this method will not see it.
  void VisitRefs(RefVisitor& visit) override {
    visit(other);
    visit(peer);
  }

 protected:
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void Update() override { journal.push_back(label + ".Update"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
  // One callback serves both directions, and the flag decides whether Pause or Resume is written.
  void OnApplicationPause(bool paused) override { journal.push_back(label + (paused ? ".Pause" : ".Resume")); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Scene scene;
  // Declared after the scene because it is built from it; members are destroyed in reverse order,
  // so the runner goes first.
  HeadlessRunner runner{scene};
};

}  // namespace

TEST_F(SceneTest, LifecycleRunsInOrder) {
  GameObject& object = scene.CreateObject("o");
  object.AddComponent<Recorder>();
  runner.Frame(0.016f);
  runner.Frame(0.016f);
  scene.SetApplicationPaused(true);
  object.SetActive(false);
  object.SetActive(true);
  scene.Destroy(object);
  // Destruction waits for the end of the frame: the object still updates once.
  runner.Frame(0.016f);
  // The first frame gives Start and Update, the second only Update. Switching the object off and
  // on adds OnDisable and OnEnable, but no second Awake or Start. The application is still paused
  // in the last frame, yet Update is expected there, followed by OnDisable and OnDestroy.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update", "r.Pause",
                                               "r.OnDisable", "r.OnEnable", "r.Update", "r.OnDisable",
                                               "r.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>();
  // The child is active itself, but its parent is not, so even a whole frame must not wake its
  // component.
  runner.Frame(0.016f);
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  // Waking happens inside SetActive, without a frame. Start is missing because it waits for the
  // next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(SceneTest, DestroyIsDeferredAndTakesTheSubtree) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  Ref<GameObject> parentRef(&parent);
  Ref<Recorder> childRecorder(&child.AddComponent<Recorder>());
  scene.Destroy(parent);
  EXPECT_TRUE(parentRef);
  EXPECT_TRUE(childRecorder);
  runner.Frame(0.016f);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(childRecorder.Get(), nullptr);
  // IsAssigned stays true after the target has died, which tells a reference that lost its target
  // from one that was never set.
  EXPECT_TRUE(childRecorder.IsAssigned());
}

TEST_F(SceneTest, CopiesRemapInnerReferencesAndKeepOuterOnes) {
  GameObject& outside = scene.CreateObject("outside");
  GameObject& original = scene.CreateTemplate("template");
  GameObject& inner = scene.CreateObject("inner", &original);
  auto& rootRecorder = original.AddComponent<Recorder>();
  auto& innerRecorder = inner.AddComponent<Recorder>();
  // Two references point inside the template and one points outside it. The copy must redirect the
  // first two to its own child and leave the third alone.
  rootRecorder.other = &inner;
  rootRecorder.peer = &innerRecorder;
  innerRecorder.other = &outside;
  EXPECT_TRUE(journal.empty()) << "templates never run";

  GameObject& copy = scene.Instantiate(original);
  auto* copiedRoot = copy.GetComponent<Recorder>();
  GameObject* copiedInner = copy.children().front().get();
  EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
  EXPECT_EQ(copiedRoot->other.Get(), copiedInner);
  EXPECT_EQ(copiedRoot->peer.Get(), copiedInner->GetComponent<Recorder>());
  EXPECT_EQ(copiedInner->GetComponent<Recorder>()->other.Get(), &outside);
  // Two recorders with Awake and OnEnable each make 4 entries. Both ran during Instantiate, and no
  // Start is among them since no frame has passed.
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(SceneTest, CopyOfAnInactiveTemplateIsBornInactive) {
  GameObject& original = scene.CreateTemplate("template");
  original.AddComponent<Recorder>();
  original.SetActive(false);
  GameObject& copy = scene.Instantiate(original);
  // The copy takes over the template's own switch, so nothing wakes until the copy itself is
  // activated.
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_TRUE(journal.empty());
  copy.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneTest, ReparentingKeepsLocalPlacementUnlessAsked) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  GameObject& child = scene.CreateObject("child");
  a.transform().localPosition = {10, 0, 0};
  b.transform().localPosition = {0, 5, 0};
  b.transform().localAngle = 90;
  child.transform().localPosition = {1, 0, 0};
  child.transform().SetParent(&a.transform());
  // The local position stays (1, 0, 0) and is now read relative to a, so the world position
  // becomes 10 + 1 = 11.
  EXPECT_EQ(child.transform().position(), (Vec3{11, 0, 0}));
  // With true the world position is kept instead: the child stays at (11, 0, 0), although b is
  // moved and turned by 90 degrees.
  child.transform().SetParent(&b.transform(), true);
  EXPECT_NEAR(child.transform().position().x, 11, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 0, 1e-4);
  b.transform().localScale = {2, 2, 1};
  child.transform().SetParent(nullptr);
  // The move to b rewrote the local position, so a known one is set before the last case.
  child.transform().localPosition = {1, 0, 0};
  child.transform().SetParent(&b.transform());
  // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves by (0, 5) to (0, 7). The tolerance absorbs rounding in the
  // rotation.
  EXPECT_NEAR(child.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 7, 1e-4);
}

TEST_F(SceneTest, LooksUpComponentsAcrossTheHierarchy) {
  GameObject& root = scene.CreateObject("root");
  GameObject& hidden = scene.CreateObject("hidden", &root);
  hidden.AddComponent<Recorder>();
  hidden.SetActive(false);
  // Lookups skip inactive objects unless the caller passes true.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
  hidden.SetActive(true);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), hidden.GetComponent<Recorder>());
  // The search upwards begins at the object itself, so its own Transform is found before that of
  // root.
  EXPECT_EQ(hidden.GetComponentInParent<Transform>(), &hidden.transform());
}

namespace {

// A change of the scene between two frames, and who updates in the frame after it.
struct ShapeChange {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and get all they need as
  // arguments.
  void (*change)(Scene& scene, GameObject& a, GameObject& b);
  // Labels in the order in which they must update, not just the set of them.
  std::vector<std::string> updated;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeChange. Failures then print the case name instead of raw bytes.
void PrintTo(const ShapeChange& change, std::ostream* out) { *out << change.name; }

class SceneShapeTest : public SceneTest, public ::testing::WithParamInterface<ShapeChange> {};

TEST_P(SceneShapeTest, TheNextFrameUpdatesWhatTheChangeLeft) {
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Recorder>().label = "a";
  GameObject& b = scene.CreateObject("b");
  b.AddComponent<Recorder>().label = "b";
  runner.Frame(0.016f);
  // A frame that changes nothing leaves the shape as it was, so that finds can be kept.
  const uint64_t before = scene.shapeChanges();
  runner.Frame(0.016f);
  EXPECT_EQ(scene.shapeChanges(), before);

  GetParam().change(scene, a, b);
  EXPECT_NE(scene.shapeChanges(), before);
  // The change may have written entries of its own, such as OnDisable or the updates of an extra
  // step. Only the frame after it counts.
  journal.clear();
  runner.Frame(0.016f);
  std::vector<std::string> updated;
  for (const std::string& line : journal) {
    // Keeps the label before the dot, so "copy.Update" gives "copy", and drops other callbacks
    // such as the Start of a new component.
    if (line.ends_with(".Update")) updated.push_back(line.substr(0, line.find('.')));
  }
  EXPECT_EQ(updated, GetParam().updated);
}

// The expected lists show the update order: a parent comes before its child, so moving a under b
// gives b, a. A component added to a runs right after the first one and before b, while a copied
// object comes last.
const ShapeChange shapeChanges[] = {
    {"ObjectSwitchedOff", [](Scene&, GameObject& a, GameObject&) { a.SetActive(false); }, {"b"}},
    {"ComponentDisabled", [](Scene&, GameObject& a, GameObject&) { a.GetComponent<Recorder>()->SetEnabled(false); }, {"b"}},
    {"ComponentEnabledAgain",
     [](Scene& scene, GameObject& a, GameObject&) {
       a.GetComponent<Recorder>()->SetEnabled(false);
       // A step passes while the component is off, so enabling it is a change of its own and not
       // one undone before any step ran.
       scene.Step(0);
       a.GetComponent<Recorder>()->SetEnabled(true);
     },
     {"a", "b"}},
    {"MovedUnderTheOther", [](Scene&, GameObject& a, GameObject& b) { a.transform().SetParent(&b.transform()); }, {"b", "a"}},
    {"ComponentAdded", [](Scene&, GameObject& a, GameObject&) { a.AddComponent<Recorder>().label = "c"; }, {"a", "c", "b"}},
    {"ObjectCopied",
     [](Scene& scene, GameObject& a, GameObject&) { scene.Instantiate(a).GetComponent<Recorder>()->label = "copy"; },
     {"a", "b", "copy"}},
    {"ObjectDestroyed",
     [](Scene& scene, GameObject& a, GameObject&) {
       scene.Destroy(a);
       // Destruction waits for the end of a frame.
       scene.Step(0);
     },
     {"b"}},
};

INSTANTIATE_TEST_SUITE_P(Changes, SceneShapeTest, ::testing::ValuesIn(shapeChanges),
                         [](const ::testing::TestParamInfo<ShapeChange>& change) { return change.param.name; });

}  // namespace
