/*
 * Tracks three flags through start, pause, countdown and resume. A game stays paused during the
 * countdown, and Update ends it once enough unscaled time has passed.
 */
#include "toolkit/core/PauseController.h"

#include "platform/core/Scene.h"

namespace Kesta::Toolkit {

void PauseController::StartGame() {
  started_ = true;
  paused_ = false;
  resuming_ = false;
}

void PauseController::StopGame() {
  started_ = false;
  paused_ = false;
  resuming_ = false;
}

void PauseController::OnApplicationPause(bool paused) {
  if (paused) {
    if (started_ && !paused_) Pause();
  } else if (started_ && paused_ && autoResume) {
    Resume();
  }
}

void PauseController::Pause() {
  if (!isActiveAndEnabled() || !started_) return;
  // Cancels a countdown in progress, so Update will not resume the game just paused.
  resuming_ = false;
  // Listeners run before the flag changes and still see Paused() as false; in FinishResume they
  // likewise still see it as true.
  onGamePaused.Invoke();
  paused_ = true;
}

void PauseController::Resume() {
  if (resumingCountdown <= 0) {
    FinishResume();
    return;
  }
  resuming_ = true;
  onGameResuming.Invoke();
  resumingTime = scene().time().unscaledTime;
}

void PauseController::Update() {
  if (resuming_ && scene().time().unscaledTime - resumingTime > resumingCountdown) FinishResume();
}

void PauseController::FinishResume() {
  resuming_ = false;
  onGameResumed.Invoke();
  paused_ = false;
}

float PauseController::ResumingRemainingTime() const {
  const double elapsed = scene().time().unscaledTime - resumingTime;
  return elapsed > resumingCountdown ? 0.0f : static_cast<float>(resumingCountdown - elapsed);
}

}  // namespace Kesta::Toolkit
