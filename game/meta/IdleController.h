#pragma once
// Pays currency for the time since the player last collected idle earnings, measured on the
// device's UTC clock; an offer is made at start and when the game comes back from the background.
#include <cstdint>
#include <optional>

#include "game/meta/IdleConf.h"
#include "game/meta/SavedDataController.h"
#include "game/meta/SavedDataTU.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class IdleController final : public Engine::ComponentT<IdleController> {
 public:
  class RewardEvent : public Engine::Event<const SavedDataTU&> {};

  Engine::Ref<SavedDataController> savedDataController;
  RewardEvent onRewardsGivenEvent;
  std::optional<IdleConf> conf;
  int idleSpeed = 1;
  bool shouldGiveRewards = false;
  bool justStarted = true;
  SavedDataTU pendingIdleRewards{SavedDataTUType::CURRENCY, 0};
  // UTC ticks.
  int64_t pendingIdleTime = 0;
  bool hasPending = false;
  bool doubled = false;

  void SetConf(const IdleConf& newConf);
  void InitIdle();
  bool IsMinIdleDurationDone() const;
  bool ShouldGiveIdleRewards() const;
  // Opens the offer.
  SavedDataTU GetPendingIdleRewards();
  void DoubleRewards();
  // Pays the open offer and saves the record.
  void ApplyPendingIdleRewards();
  void SetIdleSpeed(int speed) { idleSpeed = speed; }

  void VisitRefs(Engine::RefVisitor& visit) override { visit(savedDataController); }

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  // Seconds, capped by the maximum; 0 when the clock stands before the stored moment.
  double GetIdleDurations() const;
  SavedDataTU GetCurrentIdleRewards() const;
  void TakeFutureMomentAsNow(SavedData& record);
  // The live record, or nothing (the missing owner is logged once).
  SavedData* Record() const;

  mutable bool missingRecordLogged_ = false;
};
