// The authored scene values: any bytes in place of the cleaning or meta scene file are read, or
// refused with a logged error and the built-in values, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "app/CleaningSceneConf.h"
#include "app/MetaSceneConf.h"
#include "platform/core/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  const std::string root = folder.Path().string();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Engine::Files::WriteAllText(root + "/" + CleaningSceneConf::FileName, text);
  Engine::Files::WriteAllText(root + "/" + MetaSceneConf::FileName, text);
  CleaningSceneConf::Load(root).TransitionCurve();
  MetaSceneConf::Load(root);
  return 0;
}
