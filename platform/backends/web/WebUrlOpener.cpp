#include "platform/backends/web/WebUrlOpener.h"

#include <emscripten.h>

namespace Engine {

namespace {

// "noopener" by hand: with that feature window.open() returns null whether or not the tab opened,
// so a blocked tab could not be told from an opened one. The blank tab is ours until it navigates,
// and its opener is cut before the address loads.
// clang-format off
EM_JS(int, OpenInNewTab, (const char* address), {
  const tab = window.open("", "_blank");
  if (!tab) return 0;
  tab.opener = null;
  tab.location.replace(UTF8ToString(address));
  return 1;
});
// clang-format on

}  // namespace

bool WebUrlOpener::Open(const std::string& url) { return OpenInNewTab(url.c_str()) != 0; }

}  // namespace Engine
