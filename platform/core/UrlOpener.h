#pragma once
// Opening an address with the operating system (a store page, a promoted game). Only http and
// https addresses are ever handed on; a backend installs the platform's way of opening them.
// Without one (headless runs, tests) the address is logged and remembered, not opened.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Whether the platform took the address.
  virtual bool Open(const std::string& url) = 0;

  // Checks the address, then hands it to the installed opener. False for a refused address.
  static bool OpenURL(const std::string& url);
  // http:// or https:// followed by a host, with no white space or control characters.
  static bool IsOpenable(const std::string& url);
  // Nothing (or none) puts the recording one back.
  static void Install(std::shared_ptr<UrlOpener> opener);
  // What the recording opener was asked to open, in order.
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();
};

}  // namespace Engine
