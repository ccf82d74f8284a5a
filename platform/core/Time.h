#pragma once
// The scene's clocks, advanced once per frame by the frame loop. The running clocks are doubles: a
// float stops advancing by a 60 Hz frame after about six days.
namespace Engine {

struct Time {
  double time = 0;              // game time: scaled by timeScale
  double unscaledTime = 0;      // real time since start
  float deltaTime = 0;          // game-time length of the current frame
  float unscaledDeltaTime = 0;  // real length of the current frame
  float timeScale = 1;
  int frameCount = 0;
  int targetFrameRate = -1;  // what the game asked for; the app's loop honours it
};

}  // namespace Engine
