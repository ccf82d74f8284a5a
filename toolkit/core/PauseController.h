#pragma once
// Pauses a running game when the application goes to the background and resumes it, after an
// optional countdown of real time, telling the screens at each step.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Kesta::Toolkit {

class PauseController final : public Engine::ComponentT<PauseController> {
 public:
  // Off: background notifications are ignored while running inside the authoring tools. This
  // engine has no such tools, so the switch never changes anything here.
  bool pauseInEditor = false;
  // Seconds of real time between a resume request and the resume; 0 or less resumes at once.
  int resumingCountdown = 0;
  bool autoResume = false;

  Engine::Event<> onGamePaused;
  Engine::Event<> onGameResuming;
  Engine::Event<> onGameResumed;

  bool Started() const { return started_; }
  bool Paused() const { return paused_; }
  bool Resuming() const { return resuming_; }

  void StartGame();
  void StopGame();
  void Pause();
  void Resume();
  float ResumingRemainingTime() const;

 protected:
  void OnApplicationPause(bool paused) override;
  void Update() override;

 private:
  void FinishResume();

  bool started_ = false;
  bool paused_ = false;
  bool resuming_ = false;
  // Real time at which the countdown started.
  double resumingTime = 0;
};

}  // namespace Kesta::Toolkit
