#pragma once
// Opens addresses with the desktop's own browser through SDL (no shell, no command line).
#include "platform/core/UrlOpener.h"

namespace Engine {

class SdlUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace Engine
