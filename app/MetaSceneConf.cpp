#include "app/MetaSceneConf.h"

#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"

MetaSceneConf MetaSceneConf::Load(const std::string& assetsRoot) {
  const std::string path = assetsRoot + "/" + FileName;
  MetaSceneConf conf;
  try {
    Engine::JsonUtility::FromJsonOverwrite(Engine::Files::ReadAllText(path), conf);
  } catch (const std::runtime_error& error) {
    Engine::Log::Error("{0}: {1}; the meta-game uses its built-in values", path, error.what());
    return MetaSceneConf{};
  }
  return conf;
}
