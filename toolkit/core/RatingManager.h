#pragma once
// Opens the store page where the player can rate the game on the platform it runs on.
#include <memory>

#include "toolkit/core/RatingConf.h"
#include "toolkit/core/UniqueInstance.h"

namespace Kesta::Toolkit {

class RatingManager final : public Engine::ComponentT<RatingManager, UniqueInstance<RatingManager>> {
 public:
  static constexpr const char* FullTypeName = "Kesta::Toolkit::RatingManager";

  std::shared_ptr<const RatingConf> conf;

  bool OpenRating();
  static void TryOpenRating(const Engine::Scene& scene);
};

}  // namespace Kesta::Toolkit
