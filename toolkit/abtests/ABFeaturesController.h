/*
 * Combines a cohort provider and a feature definition into yes-or-no answers, remembered by
 * feature id. The cached entries carry no trace of the cohort or definition behind them, so
 * ClearCache is needed after either one changes.
 */
#pragma once
// Answers whether a feature is on for the player's cohort, caching answers until told to forget.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "toolkit/abtests/ABFeaturesDef.h"
#include "toolkit/abtests/IABCohortProvider.h"
#include "toolkit/core/UniqueInstance.h"

namespace Kesta::Toolkit::ABTests {

class ABFeaturesController final : public Engine::ComponentT<ABFeaturesController, UniqueInstance<ABFeaturesController>> {
 public:
  static constexpr const char* FullTypeName = "Kesta::Toolkit::ABTests::ABFeaturesController";

  Engine::Ref<IABCohortProvider> cohortProvider;
  std::shared_ptr<const ABFeaturesDef> def;
  std::map<std::string, bool> features;

  bool IsFeatureActive(const std::string& id, bool useCache);
  void ClearCache() { features.clear(); }
  void VisitRefs(Engine::RefVisitor& visit) override { visit(cohortProvider); }

 protected:
  // An empty optional means nothing is cached for the id, which keeps a cached false distinct from
  // an unknown answer.
  std::optional<bool> GetCachedValue(const std::string& id) const;
  void CacheValue(const std::string& id, bool value) { features[id] = value; }
  bool CheckFeatureActiveInternal(const std::string& id);
  bool CohortIs(const std::string& value);
};

}  // namespace Kesta::Toolkit::ABTests
