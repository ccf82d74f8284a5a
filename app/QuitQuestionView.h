#pragma once
// Builds the desktop game's "Quit?" question: its own canvas in front of every screen, a dimmed
// backdrop, a panel with the question and the Yes and No buttons. Hidden until asked.
#include "platform/core/Scene.h"
#include "platform/core/ui/Button.h"

struct QuitQuestionView {
  static constexpr int SortingOrder = 110;

  struct Parts {
    Engine::GameObject& root;
    Engine::Button& yes;
    Engine::Button& no;
  };
  static Parts Build(Engine::Scene& scene);
};
