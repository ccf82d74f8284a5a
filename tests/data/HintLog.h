#pragma once
// A picture loader that reads nothing ahead and keeps the hints it was given, in order.
#include <memory>
#include <vector>

#include "platform/core/PictureLoader.h"

class HintLog : public Engine::LazyPictureLoader {
 public:
  void Hint(const std::shared_ptr<Engine::Texture2D>& texture, uint64_t /*order*/) override { hinted.push_back(texture.get()); }
  std::vector<const Engine::Texture2D*> hinted;
};
