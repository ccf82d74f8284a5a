#pragma once
// A picture loader that reads nothing ahead and keeps the hints it was given, in order.
#include <memory>
#include <vector>

#include "platform/core/PictureLoader.h"

class HintLog : public Engine::LazyPictureLoader {
 public:
  void Prefetch(const std::shared_ptr<Engine::Texture2D>& texture) override { hinted.push_back(texture.get()); }
  std::vector<const Engine::Texture2D*> hinted;
};
