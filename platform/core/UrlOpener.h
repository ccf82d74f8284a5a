#pragma once
// Opening an address with the operating system (a store page, a promoted game). Only http and
// https addresses are ever handed on; a backend gives its runtime the platform's way of opening
// them. Without one (headless runs, tests) the address is logged and remembered, not opened.
#include <string>
#include <vector>

namespace Engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // Checks the address, then hands it to the platform. False for a refused address.
  bool OpenURL(const std::string& url);
  // http:// or https:// followed by a host, with no white space or control characters.
  static bool IsOpenable(const std::string& url);

 protected:
  // Whether the platform took the address.
  virtual bool Open(const std::string& url) = 0;
};

class RecordingUrlOpener final : public UrlOpener {
 public:
  // What it was asked to open, in order.
  std::vector<std::string> recorded;

 protected:
  bool Open(const std::string& url) override;
};

}  // namespace Engine
