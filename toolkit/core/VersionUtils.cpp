/*
 * Builds the version from the loaded asset, or from the struct's defaults, then overlays the
 * branch and commit recorded for the process. One mutex guards that record, which callers share,
 * so SetBuildSource has to run before GetVersionData for its values to show.
 */
#include "toolkit/core/VersionUtils.h"

#include <mutex>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace Kesta::Toolkit {

namespace {

struct BuildSource {
  std::string branch;
  std::string commitId;
};

// Told by every game the process assembles, on its own thread.
std::mutex recordedLock;
std::optional<BuildSource> recorded;

}  // namespace

VersionData VersionUtils::GetVersionData(Engine::AssetDatabase& assets) {
  const std::shared_ptr<const VersionData> asset = assets.Load<VersionData>(VersionDataPath);
  // A copy, because the loaded asset is const and the overlay must not reach it.
  VersionData version = asset ? *asset : VersionData{};
  const std::lock_guard<std::mutex> lock(recordedLock);
  if (const std::optional<BuildSource>& source = recorded) {
    // Each field is overlaid separately: with a branch but an empty commit, the asset's CommitId
    // stays.
    if (!source->branch.empty()) version.Branch = source->branch;
    if (!source->commitId.empty()) version.CommitId = source->commitId;
  }
  return version;
}

void VersionUtils::SaveVersionData(const VersionData&) {
  Engine::Log::Error("SaveVersionData should be called only in editor (nothing done outside editor)");
}

void VersionUtils::SetBuildSource(const std::string& branch, const std::string& commitId) {
  const std::lock_guard<std::mutex> lock(recordedLock);
  recorded = BuildSource{branch, commitId};
}

}  // namespace Kesta::Toolkit
