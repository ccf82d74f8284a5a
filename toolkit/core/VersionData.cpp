/*
 * Formats the version fields into display names and packs three of them into one number.
 */
#include "toolkit/core/VersionData.h"

#include <cstdint>

#include "platform/core/Text.h"

namespace Kesta::Toolkit {

int VersionData::GetVersionCode() const {
  // Version 2.13.7 becomes 2013007. Minor and build must stay within 0 to 999, or they spill into
  // the next field and codes stop sorting by version.
  const int64_t code = static_cast<int64_t>(VersionMajor) * 1000000 + static_cast<int64_t>(VersionMinor) * 1000 + VersionBuild;
  // The sum is made in 64 bits, then wrapped to 32: major 2148 alone gives -2146967296.
  return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(code)));
}

std::string VersionData::GetVersionLongName() const {
  return Engine::Format("{0}.{1}.{2}", VersionMajor, VersionMinor, VersionBuild);
}

std::string VersionData::GetVersionName() const { return Engine::Format("{0}.{1}", VersionMajor, VersionMinor); }

std::string VersionData::GetSourceVersion() const { return Engine::Format("{0}-{1}", Branch, CommitId); }

std::string VersionData::GetFullDebugVersion() const {
  return Engine::Format("{0}.{1}.{2}-{3}-{4}-{5}", VersionMajor, VersionMinor, VersionBuild, CloudBuildNumber, Branch,
                        CommitId);
}

}  // namespace Kesta::Toolkit
