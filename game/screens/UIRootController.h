#pragma once
// The root of the game's interface: hands the game controller to every screen below it when it is
// created, and shows the main screen on its first frame.
#include "game/meta/AppController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UICoreGame;

class UIRootController final : public Engine::ComponentT<UIRootController> {
 public:
  Engine::Ref<AppController> appController;
  Engine::Ref<UICoreGame> coreGame;

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Awake() override;
  void Start() override;
};
