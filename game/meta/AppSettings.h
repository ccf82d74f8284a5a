#pragma once
// The player's settings kept in the saved record: for now the haptics switch.
#include "game/meta/SavedDataController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "toolkit/core/UniqueInstance.h"

class AppSettings : public Engine::ComponentT<AppSettings, Kesta::Toolkit::UniqueInstance<AppSettings>> {
 public:
  static constexpr const char* FullTypeName = "AppSettings";

  Engine::Ref<SavedDataController> savedDataController;

  // Without a record to read, haptics stay on (the new-record value) and the fault is logged.
  bool VibrationsEnabled() const;
  // Applies the switch at once, then stores and saves it.
  void SetVibrationsEnabled(bool enabled);

  void VisitRefs(Engine::RefVisitor& visit) override { visit(savedDataController); }

 protected:
  void AwakeInstance() override;

 private:
  bool HasController() const;
};
