#pragma once
// The build's version, as the debug panel shows it.
#include <string>

namespace Kesta::Toolkit {

struct VersionData {
  int VersionMajor = 0;
  int VersionMinor = 1;
  int VersionBuild = 1;
  int CloudBuildNumber = 0;
  std::string Branch = "local";
  std::string CommitId = "unknown";

  // major x 1000000 + minor x 1000 + build (wrapping like the 32-bit value it is).
  int GetVersionCode() const;
  std::string GetVersionLongName() const;
  std::string GetVersionName() const;
  std::string GetSourceVersion() const;
  std::string GetFullDebugVersion() const;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("VersionMajor", self.VersionMajor);
    visit("VersionMinor", self.VersionMinor);
    visit("VersionBuild", self.VersionBuild);
    visit("CloudBuildNumber", self.CloudBuildNumber);
    visit("Branch", self.Branch);
    visit("CommitId", self.CommitId);
  }
};

}  // namespace Kesta::Toolkit
