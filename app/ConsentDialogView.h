#pragma once
// Builds the privacy-consent dialog: its own canvas in front of every screen, a dimmed backdrop,
// a panel with the question and two buttons. Hidden until the ad service asks.
#include "game/services/UIConsentDialog.h"
#include "platform/core/Scene.h"

struct ConsentDialogView {
  static constexpr int SortingOrder = 100;

  static UIConsentDialog& Build(Engine::Scene& scene);
};
