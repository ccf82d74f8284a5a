#pragma once
// Opens addresses in a new browser tab that cannot reach back into the game's page. The address
// has passed UrlOpener's check (http or https) before it gets here.
#include "platform/core/UrlOpener.h"

namespace Engine {

class WebUrlOpener final : public UrlOpener {
 public:
  // False when the browser refused the tab (a pop-up blocker, no user gesture close enough).
  bool Open(const std::string& url) override;
};

}  // namespace Engine
