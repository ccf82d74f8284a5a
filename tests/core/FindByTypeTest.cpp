/*
 * Checks that look-ups by type find components by their own type, by a base type and, on a single
 * object, by a class that is no component. Scene-wide queries must stay right whatever the order
 * of queries, additions and removals, and must pass over templates and inactive objects. Destroy
 * takes effect over a frame, so those tests run one before they ask again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"

using namespace Engine;

namespace {

// Not a component. Its virtual destructor makes it polymorphic, so a dynamic cast can reach it
// from a component.
class Listener {
 public:
  virtual ~Listener() = default;
};
class Base : public ComponentT<Base> {};
// Naming Base as the second argument makes it the component's base type, so queries for either
// type should find it.
class Derived : public ComponentT<Derived, Base>, public Listener {};
class Unrelated : public ComponentT<Unrelated> {};

class FindByTypeTest : public ::testing::Test {
 protected:
  Scene scene;
  // Declared after the scene it refers to, so it is built after it and destroyed before it.
  HeadlessRunner runner{scene};
};

TEST_F(FindByTypeTest, FindsDerivedTypesWhicheverComesFirstTheQueryOrTheComponent) {
  // Asked before any Derived exists, then again once one does.
  EXPECT_EQ(scene.FindObjectOfType<Base>(), nullptr);
  auto& derived = scene.CreateObject("d").AddComponent<Derived>();
  EXPECT_EQ(scene.FindObjectOfType<Base>(), &derived);
  // A type asked for only now still finds what was filed before.
  EXPECT_EQ(scene.FindObjectOfType<Derived>(), &derived);
  EXPECT_EQ(scene.FindObjectOfType<Unrelated>(), nullptr);
}

TEST_F(FindByTypeTest, AnObjectsLookUpsAnswerTheSameTheSecondTime) {
  GameObject& object = scene.CreateObject("o");
  auto& unrelated = object.AddComponent<Unrelated>();
  auto& derived = object.AddComponent<Derived>();
  // The second pass repeats the same questions, so an answer remembered from the first must agree
  // with a fresh one.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(object.GetComponent<Base>(), &derived);
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    EXPECT_EQ(object.GetComponent<Unrelated>(), &unrelated);
    // A type that is not a component is still found through its cast.
    EXPECT_EQ(object.GetComponent<Listener>(), static_cast<Listener*>(&derived));
    EXPECT_EQ(object.GetComponentsInChildren<Base>().size(), 1u);
  }
}

TEST_F(FindByTypeTest, SkipsInactiveObjectsAndTemplates) {
  GameObject& original = scene.CreateTemplate("template");
  original.AddComponent<Derived>();
  EXPECT_EQ(scene.FindObjectOfType<Derived>(), nullptr);
  GameObject& parent = scene.CreateObject("parent");
  GameObject& copy = scene.Instantiate(original, &parent);
  // The template still holds a Derived of its own, so the match must be the copy's component.
  EXPECT_EQ(scene.FindObjectOfType<Base>(), copy.GetComponent<Derived>());
  // Only the parent is switched off; the copy below it must vanish from the results as well, and
  // return with it.
  parent.SetActive(false);
  EXPECT_EQ(scene.FindObjectOfType<Base>(), nullptr);
  parent.SetActive(true);
  EXPECT_EQ(scene.FindObjectOfType<Base>(), copy.GetComponent<Derived>());
}

TEST_F(FindByTypeTest, DestroyedComponentsLeaveAndTheOthersStay) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 3; ++i) {
    objects.push_back(&scene.CreateObject("o" + std::to_string(i)));
    objects.back()->AddComponent<Derived>();
  }
  // The first one filed goes: another takes its place in the table.
  scene.Destroy(*objects[0]->GetComponent<Derived>());
  runner.Frame(0.016f);
  Base* found = scene.FindObjectOfType<Base>();
  ASSERT_NE(found, nullptr);
  EXPECT_NE(&found->gameObject(), objects[0]);
  // With objects[0] stripped of its component and objects[1] inactive, objects[2] is the only
  // match left.
  objects[1]->SetActive(false);
  EXPECT_EQ(scene.FindObjectOfType<Base>(), objects[2]->GetComponent<Derived>());
  scene.Destroy(*objects[2]);
  runner.Frame(0.016f);
  EXPECT_EQ(scene.FindObjectOfType<Base>(), nullptr);
  // This component was inactive while the others were removed, and must still be on file when it
  // returns.
  objects[1]->SetActive(true);
  EXPECT_EQ(scene.FindObjectOfType<Base>(), objects[1]->GetComponent<Derived>());
}

TEST_F(FindByTypeTest, ATypeEmptiedWhileANewQueryCameIsFiledUnderItOnItsReturn) {
  GameObject& first = scene.CreateObject("first");
  first.AddComponent<Derived>();
  EXPECT_NE(scene.FindObjectOfType<Derived>(), nullptr);
  scene.Destroy(first);
  runner.Frame(0.016f);
  // The base query is made while no Derived lives.
  EXPECT_EQ(scene.FindObjectOfType<Base>(), nullptr);
  // Base was first asked for when no Derived was left, so the new component has to be filed under
  // that query as well as under its own type.
  auto& again = scene.CreateObject("again").AddComponent<Derived>();
  EXPECT_EQ(scene.FindObjectOfType<Base>(), &again);
  EXPECT_EQ(scene.FindObjectOfType<Derived>(), &again);
}

}  // namespace
