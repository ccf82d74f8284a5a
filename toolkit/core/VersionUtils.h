#pragma once
// Where the version asset lives, and what the build knows of itself.
#include <optional>
#include <string>

#include "platform/core/AssetDatabase.h"
#include "toolkit/core/VersionData.h"

namespace Kesta::Toolkit {

class VersionUtils {
 public:
  static constexpr const char* VersionDataPath = "Version";

  // The version asset, with the build's branch and commit where the build supplied them; the
  // defaults (logged once) when there is no such asset.
  static VersionData GetVersionData(Engine::AssetDatabase& assets);
  static void SaveVersionData(const VersionData& version);
  // Set by the app from what the build process recorded.
  static void SetBuildSource(const std::string& branch, const std::string& commitId);
};

}  // namespace Kesta::Toolkit
