#pragma once
// Hands the renderer the current language's whole table to render its glyphs ahead, at start and
// again whenever the language changes, so that a screen opened later finds its glyphs ready.
#include <string>

#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/core/Scene.h"

class TextsAhead {
 public:
  // Before the frame is drawn.
  void Update(const Engine::Scene& scene, Engine::GlesRenderer& renderer);

 private:
  std::string language_;
  bool prepared_ = false;
};
