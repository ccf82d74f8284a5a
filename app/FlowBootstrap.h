#pragma once
// Starts the section flow until the app controller takes over: on its first frame it installs the
// authored game definition and resets to level 0, section 0 with every stat at level 0.
#include <memory>

#include "game/definitions/LevelsHandler.h"
#include "game/flow/CoreController.h"
#include "platform/core/Component.h"

class FlowBootstrap final : public Engine::ComponentT<FlowBootstrap> {
 public:
  static constexpr const char* DefinitionName = "core_game";

  Engine::Ref<CoreController> coreController;

  void VisitRefs(Engine::RefVisitor& visit) override { visit(coreController); }

 protected:
  void Start() override;

 private:
  std::shared_ptr<LevelsHandler> levelsHandler_;
};
