#pragma once
// How well each text shown under a screen's root reads against what is behind it, measured on the
// drawn frame: the frame is drawn again with those texts hidden, the pixels that changed are the
// letters, and behind them is the outline where the text has one, else that second frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/backends/gles2/FrameCapture.h"
#include "platform/core/GameObject.h"

struct TextContrast {
  std::string text;
  // The WCAG ratio (1 to 21) at the median letter pixel.
  float ratio = 21;
};

// draw renders the scene once and returns its pixels.
std::vector<TextContrast> MeasureTextContrasts(Engine::GameObject& root,
                                               const std::function<Engine::FramePixels()>& draw);
