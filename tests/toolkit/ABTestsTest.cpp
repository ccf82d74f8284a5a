/*
 * Tests the two halves of the A/B test toolkit. The cohort provider reads a player's saved cohort
 * through one delegate, draws one if that is empty, and saves the draw through another. The
 * features controller asks a provider for the cohort and applies the modifiers of a feature to its
 * default. The provider tests replace storage with lambdas, and the feature tests replace the
 * provider with a fixed cohort, so each half is checked without the other.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/QuietLog.h"
#include "toolkit/abtests/ABFeaturesController.h"
#include "toolkit/abtests/ToolkitABCohortProvider.h"

using namespace Kesta::Toolkit::ABTests;

namespace {

// Each candidate gets a share of 0.3. The list names two cohorts, and Control joins them as the
// first candidate.
ABCohortsDef TwoCohorts() { return ABCohortsDef{0.3f, {"A", "B"}}; }

// A provider answering a cohort the test chooses.
class FixedCohort final : public Engine::ComponentT<FixedCohort, IABCohortProvider> {
 public:
  // Read again on each call, so a test can move the player to another cohort midway.
  std::string cohort;
  std::string GetPlayerCohort() override { return cohort; }
  std::vector<std::string> GetAvailableCohorts() override { return {cohort}; }
};

}  // namespace

// The order of the candidates matters as well as their shares, since the draw walks up through the
// ranges from Control.
TEST(CohortDraw, EachCandidateTakesItsShareAndTheRestIsTheEmptyCohort) {
  // With three candidates of 0.3 each: [0, 0.3] Control, (0.3, 0.6] A, (0.6, 0.9] B, beyond: none.
  std::map<std::string, int> seen;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    Engine::Prng rand(seed);
    // The copy yields the same first number as the draw will, so the expected cohort can be worked
    // out without using up rand. For example, r = 0.45 is above 0.3 and not above 0.6, which gives
    // A.
    Engine::Prng copy = rand;
    const double r = copy.NextDouble();
    const std::string expected = r <= 0.3 ? "Control" : r <= 0.6 ? "A" : r <= 0.9 ? "B" : "";
    ASSERT_EQ(ToolkitABCohortProvider::DrawRandomCohort(rand, TwoCohorts()), expected) << "r = " << r;
    ++seen[expected];
  }
  // Four different results over the 400 seeds: the three cohorts and the empty one, so no range
  // went untested.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(ToolkitABCohortProvider::GetAvailableCohorts(TwoCohorts()), (std::vector<std::string>{"Control", "A", "B"}));
}

TEST(CohortProvider, ASavedCohortIsKeptAndAnEmptyOneIsDrawnAndSaved) {
  Engine::Scene scene;
  auto& provider = scene.CreateObject("ab").AddComponent<ToolkitABCohortProvider>();
  provider.cohortsDef = std::make_shared<ABCohortsDef>(TwoCohorts());
  std::string stored = "B";
  std::vector<std::string> saves;
  // The getter captures stored by reference, so changing the variable later changes what the
  // provider reads.
  provider.Setup([&] { return stored; }, [&](const std::string& cohort) { saves.push_back(cohort); });

  Engine::LogCapture log;
  EXPECT_EQ(provider.GetPlayerCohort(), "B");
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Saved cohort was : B"}));
  EXPECT_TRUE(saves.empty());

  stored = "";
  // Setting up again makes the provider forget "B" and read anew; otherwise the cohort it already
  // holds would be returned and nothing saved.
  provider.Setup([&] { return stored; }, [&](const std::string& cohort) { saves.push_back(cohort); });
  const std::string drawn = provider.GetPlayerCohort();
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0], drawn);
  // Read once: later calls neither read nor draw again.
  EXPECT_EQ(provider.GetPlayerCohort(), drawn);
  EXPECT_EQ(saves.size(), 1u);
}

// A draw that lands on no cohort gives the empty cohort: it counts as set for the rest of the run
// (read and drawn once), and is drawn again only after a restart.
TEST(CohortProvider, TheEmptyCohortCountsAsSetUntilTheNextRun) {
  Engine::Scene scene;
  auto& provider = scene.CreateObject("ab").AddComponent<ToolkitABCohortProvider>();
  // With a share of 0 the ranges of all candidates end at 0, so a draw above 0 lands on none of
  // them.
  provider.cohortsDef = std::make_shared<ABCohortsDef>(ABCohortsDef{0.0f, {"A", "B"}});
  int reads = 0;
  std::vector<std::string> saves;
  provider.Setup([&] { ++reads; return std::string(); }, [&](const std::string& cohort) { saves.push_back(cohort); });
  Engine::LogCapture log;
  for (int call = 0; call < 3; ++call) EXPECT_EQ(provider.GetPlayerCohort(), "");
  EXPECT_EQ(reads, 1);
  // The empty result is saved too, and once only, although the cohort was asked for three times.
  EXPECT_EQ(saves, std::vector<std::string>{""});
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{"Saved cohort was : ", "Draw cohort result : ", "New cohort  set"}));
}

// Setup is never called here. Asking for the cohort reports the missing getter, and setting one
// reports the missing save delegate and leaves currentCohort unset.
TEST(CohortProvider, MissingDelegatesAreReportedAndChangeNothing) {
  Engine::Scene scene;
  auto& provider = scene.CreateObject("ab").AddComponent<ToolkitABCohortProvider>();
  Engine::LogCapture log;
  EXPECT_EQ(provider.GetPlayerCohort(), "");
  provider.SetCurrentCohort("A");
  EXPECT_FALSE(provider.currentCohort);
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
            (std::vector<std::string>{"Please call setup of ToolkitABCohortProvider with a valid getSavedCohortDelegate",
                                      "Please call setup of ToolkitABCohortProvider with a valid set saveCohortDelegate"}));
}

TEST(FeatureSwitch, TheLastMatchingModifierWinsAndUnknownFeaturesAreOff) {
  struct Case {
    std::vector<ABCohortDef> modifiers;
    std::string cohort;
    bool active;
  };
  // In the first case both modifiers match B, so the later false overrides the earlier true. For
  // cohort A neither matches, and the default of false stands. The last case shows that names are
  // compared with their case.
  const std::vector<Case> cases{
      {{{"B", true}, {"B", false}}, "B", false},
      {{{"B", true}, {"B", false}}, "A", false},
      {{{"B", true}}, "B", true},
      {{{"B", true}}, "A", false},
      {{{"B", true}}, "b", false},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so nothing carries over from the one before.
    Engine::Scene scene;
    auto& cohort = scene.CreateObject("cohort").AddComponent<FixedCohort>();
    cohort.cohort = c.cohort;
    auto& features = scene.CreateObject("features").AddComponent<ABFeaturesController>();
    features.cohortProvider = &cohort;
    features.def = std::make_shared<ABFeaturesDef>(ABFeaturesDef{{ABFeature{"f", false, c.modifiers}}});
    EXPECT_EQ(features.IsFeatureActive("f", false), c.active) << "cohort " << c.cohort;
    EXPECT_FALSE(features.IsFeatureActive("unknown", false));
  }
}

// Without its definition every feature is off; without a cohort provider every cohort modifier
// fails (said once per test) and features keep their defaults.
TEST(FeatureSwitch, WithoutDefinitionOrCohortProviderFeaturesKeepTheirDefaults) {
  Engine::Scene scene;
  auto& features = scene.CreateObject("features").AddComponent<ABFeaturesController>();
  EXPECT_FALSE(features.IsFeatureActive("on", false));
  // Each default is the opposite of what its modifier would set for cohort B, so a modifier
  // applied by mistake would flip the answer.
  features.def = std::make_shared<ABFeaturesDef>(
      ABFeaturesDef{{ABFeature{"on", true, {{"B", false}}}, ABFeature{"off", false, {{"B", true}}}}});
  Engine::LogCapture log;
  EXPECT_TRUE(features.IsFeatureActive("on", false));
  EXPECT_FALSE(features.IsFeatureActive("off", false));
  // Two questions about features with one cohort modifier each make two messages.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
            (std::vector<std::string>(2, "ABFeaturesController has no cohort provider: every cohort test fails")));
}

// The second argument of IsFeatureActive chooses whether a cached answer may be used.
TEST(FeatureSwitch, CachedAnswersSurviveACohortChangeUntilCleared) {
  Engine::Scene scene;
  auto& cohort = scene.CreateObject("cohort").AddComponent<FixedCohort>();
  cohort.cohort = "B";
  auto& features = scene.CreateObject("features").AddComponent<ABFeaturesController>();
  features.cohortProvider = &cohort;
  features.def = std::make_shared<ABFeaturesDef>(ABFeaturesDef{{ABFeature{"f", false, {{"B", true}}}}});
  EXPECT_TRUE(features.IsFeatureActive("f", true));
  cohort.cohort = "A";
  // The cohort is now A, but the answer cached under B is still returned. The same question
  // without the cache finds no matching modifier and gives the default, false.
  EXPECT_TRUE(features.IsFeatureActive("f", true));
  EXPECT_FALSE(features.IsFeatureActive("f", false));
  features.ClearCache();
  EXPECT_FALSE(features.IsFeatureActive("f", true));
}
