#pragma once
// A user-interface picture; a filled image shows only the fraction fillAmount of its sprite.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Sprite.h"

namespace Engine {

class Image final : public ComponentT<Image> {
 public:
  std::shared_ptr<const Sprite> sprite;
  // 0 to 1.
  float fillAmount = 1;
};

}  // namespace Engine
