#pragma once
// The store link of the running platform: Android's, iOS's, or the web one anywhere else.
#include <string>

#include "platform/core/RuntimePlatform.h"

namespace Kesta::Toolkit::CrossPromo {

inline const std::string& LinkForPlatform(const std::string& android, const std::string& ios, const std::string& web) {
  switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Android:
      return android;
    case Engine::RuntimePlatform::IPhonePlayer:
      return ios;
    default:
      return web;
  }
}

}  // namespace Kesta::Toolkit::CrossPromo
