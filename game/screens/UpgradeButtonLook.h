#pragma once
// How an upgrade button shows the states its animator holds: the panel's colour, the price or the
// "free" badge or the "max" label, and the lock over a button that cannot be used yet (which also
// stops its presses). An upgrade gives the button a short pop.
#include "game/screens/UIUpgradeButton.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

struct UpgradeButtonColors {
  Engine::Color ready{0.17f, 0.6f, 0.98f, 1};
  Engine::Color unaffordable{0.55f, 0.62f, 0.72f, 1};
  Engine::Color free{1.0f, 0.74f, 0.16f, 1};
  Engine::Color max{0.36f, 0.8f, 0.46f, 1};
};

class UpgradeButtonLook final : public Engine::ComponentT<UpgradeButtonLook> {
 public:
  Engine::Ref<UIUpgradeButton> upgradeButton;
  Engine::Ref<Engine::Image> panel;
  Engine::Ref<Engine::GameObject> price;
  Engine::Ref<Engine::GameObject> freeBadge;
  Engine::Ref<Engine::GameObject> maxLabel;
  Engine::Ref<Engine::GameObject> lock;
  UpgradeButtonColors colors;
  // Seconds of the pop after an upgrade, and how much it grows.
  float popDuration = 0.25f;
  float popScale = 0.15f;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(upgradeButton);
    visit(panel);
    visit(price);
    visit(freeBadge);
    visit(maxLabel);
    visit(lock);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct State {
    bool ready = false, free = false, locked = false, max = false;
    friend bool operator==(const State&, const State&) = default;
  };
  void Apply(const State& state);

  State shown_;
  bool applied_ = false;
  // Unscaled time of the last upgrade's pop; -1 when none plays.
  double popStart_ = -1;
};
