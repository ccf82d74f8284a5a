/*
 * Filters addresses before they reach the platform: OpenURL runs IsOpenable first and calls the
 * virtual Open only for an address that passes, and both a refusal and a failed Open are logged
 * and returned as false. RecordingUrlOpener supplies an Open that stores the address and reports
 * success.
 */
#include "platform/core/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace Engine {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool UrlOpener::IsOpenable(const std::string& url) {
  size_t hostStart = 0;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (url.size() == hostStart || url[hostStart] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

bool RecordingUrlOpener::Open(const std::string& url) {
  recorded.push_back(url);
  Log::Info("No system browser here: would open {0}", url);
  return true;
}

bool UrlOpener::OpenURL(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Error("Refused to open \"{0}\": only http and https addresses are opened", Escaped(url));
    return false;
  }
  Log::Info("Opening {0}", url);
  if (!Open(url)) {
    Log::Warning("The system could not open {0}", url);
    return false;
  }
  return true;
}

}  // namespace Engine
