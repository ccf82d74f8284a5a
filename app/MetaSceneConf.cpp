/*
 * Loads the meta-game's values from FileName under the given assets root.
 */
#include "app/MetaSceneConf.h"

#include "app/AuthoredValues.h"

MetaSceneConf MetaSceneConf::Load(const std::string& assetsRoot) {
  return LoadAuthoredValues<MetaSceneConf>(assetsRoot + "/" + FileName, "the meta-game");
}
