/*
 * Builds the version record by copying the stored asset, or the defaults without one, and laying
 * the build's branch and commit over it. The build source sits in one process-wide slot that
 * SetBuildSource fills, so it affects only the GetVersionData calls made after it.
 */
#include "toolkit/core/VersionUtils.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace Kesta::Toolkit {

namespace {

struct BuildSource {
  std::string branch;
  std::string commitId;
};

std::optional<BuildSource>& Recorded() {
  static std::optional<BuildSource> source;
  return source;
}

}  // namespace

VersionData VersionUtils::GetVersionData() {
  const std::shared_ptr<const VersionData> asset = Engine::AssetDatabase::Load<VersionData>(VersionDataPath);
  VersionData version = asset ? *asset : VersionData{};
  if (const std::optional<BuildSource>& source = Recorded()) {
    // Each part is checked by itself: branch "main" with an empty commit replaces Branch and
    // leaves the asset's CommitId.
    if (!source->branch.empty()) version.Branch = source->branch;
    if (!source->commitId.empty()) version.CommitId = source->commitId;
  }
  return version;
}

void VersionUtils::SaveVersionData(const VersionData&) {
  Engine::Log::Error("SaveVersionData should be called only in editor (nothing done outside editor)");
}

void VersionUtils::SetBuildSource(const std::string& branch, const std::string& commitId) {
  Recorded() = BuildSource{branch, commitId};
}

}  // namespace Kesta::Toolkit
