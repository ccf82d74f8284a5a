/*
 * Moves the panel and shows the score at once, without counting.
 */
#include "toolkit/ui/UIBestScorePanel.h"

#include "platform/core/Transform.h"

void UIBestScorePanel::Setup(Engine::Vec3 position, int score) {
  transform().SetPosition(position);
  if (scoreCounter) scoreCounter->Init(score);
}
