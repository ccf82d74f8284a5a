#pragma once
// The outcome of one rewarded-video request, and the callable that receives it.
#include <cstdint>
#include <functional>

namespace Kesta::Toolkit::Ads {

enum class AdResult : int32_t {
  // Watched to the end: the reward is earned.
  Finished = 0,
  // Closed early.
  Skipped = 1,
  // No video could be shown.
  Failed = 2,
};

using AdCallback = std::function<void(AdResult)>;

}  // namespace Kesta::Toolkit::Ads
