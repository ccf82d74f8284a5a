/*
 * Follows pooled copies through their life: handed out from a prefab, released to the free list,
 * reused, or destroyed when no manager exists. HandOut goes through the static InstantiatePrefab,
 * which finds the manager of the scene, and ReleaseObject sends the copy back to the pool that its
 * id names. Pools are keyed by the prefab's instance id, and each keeps free and used copies
 * apart. The later tests cover a second manager, a second scene, and the components that release
 * or respawn copies by themselves. Destruction takes effect only when a frame runs, so tests run
 * one before they look at its result.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "toolkit/pooling/DelayedDestroy.h"
#include "toolkit/pooling/GenericPrefabSpawner.h"
#include "toolkit/pooling/PoolsManager.h"

using namespace Engine;
using Kesta::Toolkit::DelayedDestroy;
using Kesta::Toolkit::PooledObjectListener;
using Kesta::Toolkit::PrefabSpawner;
using Kesta::Toolkit::Pooling::PooledObject;
using Kesta::Toolkit::Pooling::PoolsManager;

namespace {

// Sits on the prefab, so each copy carries its own counters and the prefab's counters show whether
// the template itself was ever notified.
class ListenerProbe : public ComponentT<ListenerProbe>, public PooledObjectListener {
 public:
  int releases = 0;
  int resets = 0;
  void OnRelease() override { ++releases; }
  void OnReset() override { ++resets; }
};

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    GameObject& managerObject = scene.CreateObject("pools");
    GameObject& container = scene.CreateObject("container", &managerObject);
    manager = &managerObject.AddComponent<PoolsManager>();
    // Released copies are parented here, which takes them out from under the object that used
    // them.
    manager->poolsContainer = &container.transform();
    // The prefab is a template rather than an object of the running scene.
    GameObject& prefabObject = scene.CreateTemplate("Coin");
    prefab = &prefabObject.AddComponent<PooledObject>();
    probe = &prefabObject.AddComponent<ListenerProbe>();
    parent = &scene.CreateObject("parent").transform();
  }

  // Uses the default position and activity, so the copy arrives inactive. The result is
  // dereferenced unchecked, so a copy must come back even when the scene has no manager.
  PooledObject& HandOut() { return *PoolsManager::InstantiatePrefab(*prefab, parent); }

  Scene scene;
  HeadlessRunner runner{scene};
  PoolsManager* manager = nullptr;
  PooledObject* prefab = nullptr;
  ListenerProbe* probe = nullptr;
  Transform* parent = nullptr;
};

}  // namespace

TEST_F(PoolTest, NamesCopiesInOrderAndRestartsAfterClear) {
  PooledObject& first = HandOut();
  PooledObject& second = HandOut();
  EXPECT_EQ(first.name(), "Coin_0");
  EXPECT_EQ(second.name(), "Coin_1");
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(first.PoolId(), prefab->gameObject().GetInstanceID());
  EXPECT_EQ(first.transform().parent(), parent);
  // Turns the present pool sizes into preload entries: two copies of one prefab become one entry
  // with count 2.
  manager->SaveCurrentToPreloading();
  ASSERT_EQ(manager->preloadPrefabs.size(), 1u);
  EXPECT_EQ(manager->preloadPrefabs[0].preloadCount, 2);

  // The old manager must be gone before the new one is added, or the new one would be the second
  // instance. The frame carries out the destruction.
  scene.Destroy(manager->gameObject());
  runner.Frame(0.016f);
  GameObject& managerObject = scene.CreateObject("pools again");
  manager = &managerObject.AddComponent<PoolsManager>();
  // Numbering belongs to the pool, so a new manager starts again at 0 although earlier copies had
  // used that name.
  EXPECT_EQ(HandOut().name(), "Coin_0");
}

TEST_F(PoolTest, ReusesTheOldestFreeCopyAndNotifiesListeners) {
  PooledObject& a = HandOut();
  PooledObject& b = HandOut();
  PooledObject& c = HandOut();
  // The order of release decides the order of reuse: a goes in first and comes out first.
  PoolsManager::ReleaseObject(a.gameObject());
  PoolsManager::ReleaseObject(b.gameObject());
  PoolsManager::ReleaseObject(c.gameObject());
  EXPECT_EQ(a.transform().parent(), manager->poolsContainer.Get());
  EXPECT_FALSE(a.Used());
  auto* aProbe = a.gameObject().GetComponent<ListenerProbe>();
  EXPECT_EQ(aProbe->releases, 1);
  PooledObject& reused = HandOut();
  EXPECT_EQ(&reused, &a);
  // One reset from the first hand-out and one from the reuse, so a new copy is notified just like
  // a reused one.
  EXPECT_EQ(aProbe->resets, 2);
  EXPECT_EQ(reused.transform().parent(), parent);
  const auto& pool = manager->pools.at(prefab->gameObject().GetInstanceID());
  // Of three copies, b and c are still free and a is in use again.
  EXPECT_EQ(pool.freeObjects.size(), 2u);
  EXPECT_EQ(pool.usedObjets.size(), 1u);
}

TEST_F(PoolTest, CopyIsBornAsAskedAndTheTemplateKeepsItsFlag) {
  LogCapture log;
  PooledObject& inactive = HandOut();
  // The probe on the template has seen nothing, so the reset went to the copy alone.
  EXPECT_EQ(probe->resets, 0);
  EXPECT_FALSE(inactive.gameObject().activeSelf());
  EXPECT_TRUE(prefab->gameObject().activeSelf());
  // The template is now off while the copy is asked to be on, so the copy cannot simply inherit
  // the flag. The template's own flag must read the same afterwards.
  prefab->gameObject().SetActive(false);
  PooledObject& active = *PoolsManager::InstantiatePrefab(*prefab, parent, {1, 2, 0}, 0, true);
  EXPECT_TRUE(active.gameObject().activeInHierarchy());
  EXPECT_EQ(active.transform().localPosition, (Vec3{1, 2, 0}));
  EXPECT_FALSE(prefab->gameObject().activeSelf());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PoolTest, ReleaseWarnings) {
  LogCapture log;
  PooledObject& copy = HandOut();
  PoolsManager::ReleaseObject(copy.gameObject());
  // The first release already marked the copy as free, so this one only warns.
  PoolsManager::ReleaseObject(copy.gameObject());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Releasing a non used object"));
  // The pool has one free copy, so this is the same object as before. That is why the warning
  // further down names Coin_0.
  PooledObject& other = HandOut();
  // An id that no pool has. The release finds nowhere to put the copy and leaves it marked as
  // used.
  other.poolId = 12345;
  PoolsManager::ReleaseObject(other.gameObject());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Releasing used object but no pool found"));
  EXPECT_TRUE(other.Used());

  // The real id is restored, so what follows tests a copy destroyed while still in use, not one
  // with a lost pool.
  other.poolId = prefab->gameObject().GetInstanceID();
  other.gameObject().SetActive(true);
  scene.Destroy(other.gameObject());
  runner.Frame(0.016f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Pooled object Coin_0destroyed whereas not ready. You should not destroy a pooled , but use "
                           "the PoolsManager"));
}

TEST_F(PoolTest, ReleaseAllPooledChildrenReleasesOnlyHandedOutCopies) {
  PooledObject& kept = HandOut();
  PooledObject& freed = HandOut();
  GameObject& plain = scene.CreateObject("plain", &parent->gameObject());
  Ref<GameObject> plainRef(&plain);
  PoolsManager::ReleaseObject(freed.gameObject());
  // Puts a free copy back under the parent, where the sweep will meet it. Releasing it again would
  // log a warning, so the empty log shows it was skipped.
  freed.transform().SetParent(parent);
  LogCapture log;
  PoolsManager::ReleaseAllPooledChildren(*parent);
  EXPECT_FALSE(kept.Used());
  EXPECT_TRUE(log.Entries().empty());
  // An object that was never pooled is simply destroyed. The Ref turns empty once that has
  // happened, where a raw pointer would dangle.
  PoolsManager::ReleaseObject(plain);
  runner.Frame(0.016f);
  EXPECT_FALSE(plainRef);
}

TEST_F(PoolTest, WithoutAManagerCopiesArePlainAndDestroyedOnRelease) {
  scene.Destroy(manager->gameObject());
  runner.Frame(0.016f);
  LogCapture log;
  PooledObject& copy = HandOut();
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Trying to instantiate a pooled object whereas ther is no PoolsManager in the scene"));
  // The id -1 marks a copy that belongs to no pool, and its release destroys it.
  EXPECT_EQ(copy.PoolId(), -1);
  Ref<GameObject> copyRef(&copy.gameObject());
  PoolsManager::ReleaseObject(copy.gameObject());
  runner.Frame(0.016f);
  EXPECT_FALSE(copyRef);
}

TEST_F(PoolTest, SecondManagerWarnsAndPreloadsIntoItsOwnMap) {
  LogCapture log;
  GameObject& other = scene.CreateObject("other");
  // Preloading happens on activation, so the list and the container have to be filled in while the
  // object is off.
  other.SetActive(false);
  auto& second = other.AddComponent<PoolsManager>();
  second.preloadPrefabs.push_back({prefab, 3});
  second.poolsContainer = &other.transform();
  other.SetActive(true);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is more than one instance of type Kesta::Toolkit::Pooling::PoolsManager"));
  // The first manager stays the scene's instance. The second still preloads its three copies, but
  // into its own map, and the first map stays empty because nothing was handed out.
  EXPECT_EQ(PoolsManager::Instance(scene), manager);
  EXPECT_EQ(second.pools.at(prefab->gameObject().GetInstanceID()).freeObjects.size(), 3u);
  EXPECT_TRUE(manager->pools.empty());
}

// Two games in one process: each scene's manager is its own scene's one instance, and each hands
// out copies from its own pools.
TEST_F(PoolTest, AManagerInAnotherSceneIsThatScenesOwn) {
  LogCapture log;
  Scene otherScene;
  GameObject& other = otherScene.CreateObject("pools");
  auto& second = other.AddComponent<PoolsManager>();
  second.poolsContainer = &other.transform();
  GameObject& otherPrefabObject = otherScene.CreateTemplate("Coin");
  PooledObject& otherPrefab = otherPrefabObject.AddComponent<PooledObject>();
  HeadlessRunner otherRunner{otherScene};
  otherRunner.Frame(0.016f);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "There is more than one instance"));
  EXPECT_EQ(PoolsManager::Instance(scene), manager);
  EXPECT_EQ(PoolsManager::Instance(otherScene), &second);

  HandOut();
  PoolsManager::InstantiatePrefab(otherPrefab, &other.transform());
  EXPECT_EQ(manager->pools.at(prefab->gameObject().GetInstanceID()).usedObjets.size(), 1u);
  EXPECT_EQ(second.pools.at(otherPrefab.gameObject().GetInstanceID()).usedObjets.size(), 1u);
  // Both prefabs are called Coin, so a pool keyed by name could mix them up. The instance id keeps
  // them apart.
  EXPECT_FALSE(manager->pools.contains(otherPrefab.gameObject().GetInstanceID()));
}

TEST_F(PoolTest, DelayedDestroyReleasesAfterItsDelayAndRestartsOnReuse) {
  auto& delayed = prefab->gameObject().AddComponent<DelayedDestroy>();
  // Set on the prefab before the first copy is made, so the copy starts with delay 0 and is
  // released within its first frame.
  delayed.delay = 0;
  PooledObject& copy = HandOut();
  copy.gameObject().SetActive(true);
  runner.Frame(0.016f);
  EXPECT_FALSE(copy.Used());
  delayed.delay = 0.5f;
  // The existing copy has its own delay, which a change to the prefab does not reach, so both are
  // set.
  copy.gameObject().GetComponent<DelayedDestroy>()->delay = 0.5f;
  PooledObject& again = HandOut();
  ASSERT_EQ(&again, &copy);
  again.gameObject().SetActive(true);
  // Twenty steps of 0.02 s make 0.4 s, short of the 0.5 s delay. Ten more bring it to 0.6 s and
  // past it, counted from the second activation.
  runner.Run(20, 0.02f);
  EXPECT_TRUE(again.Used());
  runner.Run(10, 0.02f);
  EXPECT_FALSE(again.Used());
}

TEST_F(PoolTest, SpawnerKeepsOnePooledCopyAndRespawnsOnReuse) {
  GameObject& spawnerObject = scene.CreateObject("spawner");
  // The spawner creates its copy on activation, so the prefab must be set first.
  spawnerObject.SetActive(false);
  auto& spawner = spawnerObject.AddComponent<PrefabSpawner>();
  spawner.prefab = &prefab->transform();
  spawnerObject.SetActive(true);
  ASSERT_EQ(spawnerObject.children().size(), 1u);
  GameObject* first = spawnerObject.children().front().get();
  EXPECT_TRUE(first->activeSelf());
  // Gives the old copy back before asking for a new one, so the pool returns the same object and
  // its total stays at 1. The other order would create a second copy.
  spawner.Spawn();
  ASSERT_EQ(spawnerObject.children().size(), 1u);
  EXPECT_EQ(spawnerObject.children().front().get(), first) << "the released copy is the one reused";
  EXPECT_EQ(manager->pools.at(prefab->gameObject().GetInstanceID()).totalObjectsCount, 1);
  // Called directly, as a pool would call it when the spawner itself is released. The spawned copy
  // goes back to its own pool instead of staying under the spawner.
  spawner.OnRelease();
  EXPECT_TRUE(spawnerObject.children().empty());
  EXPECT_FALSE(first->GetComponent<PooledObject>()->Used());
}
